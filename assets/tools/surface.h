#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace kelvara_assets {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A cleared ARGB32 image surface; throws when cairo cannot make one.
Surface make_surface(int width, int height);
Context make_context(cairo_surface_t* surface);

// A copy scaled to width × height with cairo's area-averaging filter, so a
// big render shrinks without sparkle.
Surface scaled_copy(cairo_surface_t* source, int width, int height);

// PNG keeps the alpha channel as drawn.
void save_png(cairo_surface_t* surface, const std::string& path);
// JPEG through gdk-pixbuf at quality 92; the surface is treated as opaque.
void save_jpeg(cairo_surface_t* surface, const std::string& path);

}  // namespace kelvara_assets
