// librsvg, with the cairo and GLib functions the SVG reader draws with, loaded the first time an
// SVG is read rather than at every start: the library and its own (GLib, cairo, pango, ...) take
// longer to relocate than the whole command line takes without them. Found by its soname, as the
// dynamic linker would have found it at start; never by a path from the environment or the
// working folder. Each function keeps the type its header gives it.
#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace platform {

// Every function the SVG reader calls, named once: the table's members and their look-up both
// come from this list.
#define VANTREL_SVG_FUNCTIONS(F)                                                                  \
  F(rsvg_handle_new_from_data) F(rsvg_handle_set_dpi) F(rsvg_handle_get_geometry_for_layer)      \
  F(rsvg_handle_get_intrinsic_size_in_pixels) F(rsvg_handle_get_intrinsic_dimensions)            \
  F(rsvg_handle_render_document) F(g_object_unref) F(g_error_free) F(cairo_image_surface_create) \
  F(cairo_image_surface_get_data) F(cairo_image_surface_get_stride)                              \
  F(cairo_image_surface_get_height) F(cairo_surface_status) F(cairo_surface_mark_dirty)          \
  F(cairo_surface_flush) F(cairo_surface_destroy) F(cairo_create) F(cairo_translate)             \
  F(cairo_scale) F(cairo_status) F(cairo_destroy)

struct SvgLibrary {
#define VANTREL_SVG_MEMBER(name) decltype(&::name) name;
  VANTREL_SVG_FUNCTIONS(VANTREL_SVG_MEMBER)
#undef VANTREL_SVG_MEMBER
};

// The functions, loaded on the first call (and kept loaded: the library is never unloaded, so a
// leak report can still name its functions); nothing when librsvg is not installed or lacks one.
const SvgLibrary* svgLibrary();

}  // namespace platform
