#include "surface.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <stdexcept>

namespace kelvara_assets {

Surface make_surface(int width, int height) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a cairo image surface");
    return s;
}

Context make_context(cairo_surface_t* surface) {
    Context cr(cairo_create(surface));
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a cairo context");
    return cr;
}

Surface scaled_copy(cairo_surface_t* source, int width, int height) {
    Surface out = make_surface(width, height);
    Context cr = make_context(out.get());
    cairo_scale(cr.get(), static_cast<double>(width) / cairo_image_surface_get_width(source),
                static_cast<double>(height) / cairo_image_surface_get_height(source));
    cairo_set_source_surface(cr.get(), source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    return out;
}

void save_png(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

void save_jpeg(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* src = cairo_image_surface_get_data(surface);

    GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h);
    if (!pb) throw std::runtime_error("cannot allocate a pixbuf for " + path);
    const int pstride = gdk_pixbuf_get_rowstride(pb);
    guchar* dst = gdk_pixbuf_get_pixels(pb);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        guchar* out = dst + y * pstride;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t px = row[x];
            out[3 * x + 0] = static_cast<guchar>((px >> 16) & 0xff);
            out[3 * x + 1] = static_cast<guchar>((px >> 8) & 0xff);
            out[3 * x + 2] = static_cast<guchar>(px & 0xff);
        }
    }
    GError* err = nullptr;
    const gboolean ok = gdk_pixbuf_save(pb, path.c_str(), "jpeg", &err, "quality", "92", nullptr);
    g_object_unref(pb);
    if (!ok) {
        std::string msg = err ? err->message : "unknown error";
        if (err) g_error_free(err);
        throw std::runtime_error("cannot write " + path + ": " + msg);
    }
}

}  // namespace kelvara_assets
