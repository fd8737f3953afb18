// librsvg, with the cairo and GLib functions the SVG reader draws with, loaded the first time an
// SVG is read rather than at every start: the library and its own (GLib, cairo, pango, ...) take
// longer to relocate than the whole command line takes without them. Found by its soname, as the
// dynamic linker would have found it at start; never by a path from the environment or the
// working folder. Each function keeps the type its header gives it.
#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace platform {

struct SvgLibrary {
  decltype(&::rsvg_handle_new_from_data) rsvg_handle_new_from_data;
  decltype(&::rsvg_handle_set_dpi) rsvg_handle_set_dpi;
  decltype(&::rsvg_handle_get_geometry_for_layer) rsvg_handle_get_geometry_for_layer;
  decltype(&::rsvg_handle_get_intrinsic_size_in_pixels) rsvg_handle_get_intrinsic_size_in_pixels;
  decltype(&::rsvg_handle_get_intrinsic_dimensions) rsvg_handle_get_intrinsic_dimensions;
  decltype(&::rsvg_handle_render_document) rsvg_handle_render_document;
  decltype(&::g_object_unref) g_object_unref;
  decltype(&::g_error_free) g_error_free;
  decltype(&::cairo_image_surface_create) cairo_image_surface_create;
  decltype(&::cairo_image_surface_get_data) cairo_image_surface_get_data;
  decltype(&::cairo_image_surface_get_stride) cairo_image_surface_get_stride;
  decltype(&::cairo_image_surface_get_height) cairo_image_surface_get_height;
  decltype(&::cairo_surface_status) cairo_surface_status;
  decltype(&::cairo_surface_mark_dirty) cairo_surface_mark_dirty;
  decltype(&::cairo_surface_flush) cairo_surface_flush;
  decltype(&::cairo_surface_destroy) cairo_surface_destroy;
  decltype(&::cairo_create) cairo_create;
  decltype(&::cairo_translate) cairo_translate;
  decltype(&::cairo_scale) cairo_scale;
  decltype(&::cairo_status) cairo_status;
  decltype(&::cairo_destroy) cairo_destroy;
};

// The functions, loaded on the first call (and kept loaded: the library is never unloaded, so a
// leak report can still name its functions); nothing when librsvg is not installed or lacks one.
const SvgLibrary* svgLibrary();

}  // namespace platform
