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
#define VANTREL_SVG_LOOK_UP(name) && lookUp(library, #name, functions.name)
  const bool found = true VANTREL_SVG_FUNCTIONS(VANTREL_SVG_LOOK_UP);
#undef VANTREL_SVG_LOOK_UP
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
