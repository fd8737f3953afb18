// Loads librsvg by its soname and looks each function up in it and the libraries it brings.
#include "platform/codecs/svg_library.h"

#include <dlfcn.h>

#include <optional>

namespace platform {
namespace {

// librsvg 2.52 and later have every function the reader uses.
constexpr const char* librarySoname = "librsvg-2.so.2";

template <typename Function>
bool lookUp(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<SvgLibrary> loadSvgLibrary() {
  void* library = dlopen(librarySoname, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  SvgLibrary functions{};
#define LOOK_UP(name) lookUp(library, #name, functions.name)
  const bool found = LOOK_UP(rsvg_handle_new_from_data) && LOOK_UP(rsvg_handle_set_dpi) &&
                     LOOK_UP(rsvg_handle_get_geometry_for_layer) &&
                     LOOK_UP(rsvg_handle_get_intrinsic_size_in_pixels) &&
                     LOOK_UP(rsvg_handle_get_intrinsic_dimensions) && LOOK_UP(rsvg_handle_render_document) &&
                     LOOK_UP(g_object_unref) && LOOK_UP(g_error_free) && LOOK_UP(cairo_image_surface_create) &&
                     LOOK_UP(cairo_image_surface_get_data) && LOOK_UP(cairo_image_surface_get_stride) &&
                     LOOK_UP(cairo_image_surface_get_height) && LOOK_UP(cairo_surface_status) &&
                     LOOK_UP(cairo_surface_mark_dirty) && LOOK_UP(cairo_surface_flush) &&
                     LOOK_UP(cairo_surface_destroy) && LOOK_UP(cairo_create) && LOOK_UP(cairo_translate) &&
                     LOOK_UP(cairo_scale) && LOOK_UP(cairo_status) && LOOK_UP(cairo_destroy);
#undef LOOK_UP
  // A library without them stays loaded: unloading GLib's type system is never safe.
  if (!found) return std::nullopt;
  return functions;
}

}  // namespace

const SvgLibrary* svgLibrary() {
  static const std::optional<SvgLibrary> loaded = loadSvgLibrary();
  return loaded ? &*loaded : nullptr;
}

}  // namespace platform
