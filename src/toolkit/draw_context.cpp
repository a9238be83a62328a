#include "toolkit/draw_context.h"

#include <cmath>

#include "toolkit/image_list.h"
#include "toolkit/text/text_box.h"
#include "toolkit/tooltip.h"

namespace tk {

namespace {

cairo_filter_t filterFor(int code) {
    switch (code) {
        case 0:
            return CAIRO_FILTER_FAST;
        case 2:
            return CAIRO_FILTER_BEST;
        default:
            return CAIRO_FILTER_GOOD;
    }
}

}  // namespace

DrawContext::DrawContext(cairo_t* cr, ImageList& images, std::vector<PaintedImage>* painted,
                         int origin_x, int origin_y)
    : cr_(cr), images_(images), painted_(painted), origin_x_(origin_x), origin_y_(origin_y) {}

DrawContext::~DrawContext() {
    // Keep the caller's cairo state balanced even if a paint handler forgot.
    while (saves_ > 0) Restore();
}

void DrawContext::TranslateDrawings(double x, double y) {
    cairo_translate(cr_, x, y);
}
void DrawContext::ScaleDrawings(double sx, double sy) {
    cairo_scale(cr_, sx, sy);
}

void DrawContext::Save() {
    cairo_save(cr_);
    ++saves_;
}

void DrawContext::Restore() {
    if (saves_ == 0) return;
    cairo_restore(cr_);
    --saves_;
}

void DrawContext::RenderSurfaceContent(const std::string& key, double x, double y, double dx,
                                       double dy, int filter, double alpha) {
    const Size size = images_.PictureSize(key);
    if (size.width <= 0 || size.height <= 0 || alpha <= 0) return;
    if (dx <= 0) dx = size.width;
    if (dy <= 0) dy = size.height;

    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    const cairo_filter_t cf = filterFor(filter);
    if (m.xy != 0 || m.yx != 0) {
        // Rotated or skewed: no cache, let cairo resample.
        cairo_surface_t* source = images_.Surface(key);
        if (!source) return;
        cairo_save(cr_);
        cairo_translate(cr_, x, y);
        cairo_scale(cr_, dx / cairo_image_surface_get_width(source),
                    dy / cairo_image_surface_get_height(source));
        cairo_set_source_surface(cr_, source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr_), cf);
        cairo_paint_with_alpha(cr_, alpha);
        cairo_restore(cr_);
        return;
    }

    // Scale and translate only: blend a cached copy resampled to the exact
    // physical pixel size, so a repaint at an unchanged zoom costs one blend.
    double dev_scale_x = 1, dev_scale_y = 1;
    cairo_surface_get_device_scale(cairo_get_target(cr_), &dev_scale_x, &dev_scale_y);
    double x0 = x, y0 = y, x1 = x + dx, y1 = y + dy;
    cairo_user_to_device(cr_, &x0, &y0);
    cairo_user_to_device(cr_, &x1, &y1);
    // Rounded in form pixels, so the picture lands on the same pixels whatever
    // part of the form the target shows.
    x0 += origin_x_, x1 += origin_x_, y0 += origin_y_, y1 += origin_y_;
    const int left = static_cast<int>(std::lround(std::min(x0, x1)));
    const int top = static_cast<int>(std::lround(std::min(y0, y1)));
    const int width = static_cast<int>(std::lround(std::fabs(x1 - x0)));
    const int height = static_cast<int>(std::lround(std::fabs(y1 - y0)));
    const int phys_w = static_cast<int>(std::lround(width * dev_scale_x));
    const int phys_h = static_cast<int>(std::lround(height * dev_scale_y));
    cairo_surface_t* scaled = images_.Scaled(key, phys_w, phys_h, cf);
    if (!scaled) return;

    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_scale(cr_, 1 / dev_scale_x, 1 / dev_scale_y);
    cairo_set_source_surface(cr_, scaled, (left - origin_x_) * dev_scale_x,
                             (top - origin_y_) * dev_scale_y);
    if (alpha >= 1) {
        cairo_paint(cr_);
    } else {
        cairo_paint_with_alpha(cr_, alpha);
    }
    cairo_restore(cr_);
    if (painted_) painted_->push_back({key, {left, top, width, height}, cf});
}

void DrawContext::SelectFont(const std::string& face, double size_pt, unsigned colour, bool bold,
                             bool italic) {
    font_.face = face;
    font_.size_pt = size_pt > 0 ? drawableFontSize(size_pt) : 9;
    font_.colour = colour;
    font_.bold = bold;
    font_.italic = italic;
}

void beginTextBox(cairo_t* cr, double x, double y, double dx, double dy, unsigned colour,
                  double alpha) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, dx, dy);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, (colour & 0xff) / 255.0, ((colour >> 8) & 0xff) / 255.0,
                          ((colour >> 16) & 0xff) / 255.0, alpha);
}

}  // namespace tk
