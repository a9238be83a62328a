#include "toolkit/draw_context.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cmath>

#include "toolkit/image_list.h"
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
    font_face_ = face;
    font_size_pt_ = size_pt > 0 ? drawableFontSize(size_pt) : 9;
    font_colour_ = colour;
    font_bold_ = bold;
    font_italic_ = italic;
}

PangoLayout* DrawContext::fontLayout() const {
    PangoLayout* layout = pango_cairo_create_layout(cr_);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font_face_.c_str());
    pango_font_description_set_size(desc, static_cast<int>(font_size_pt_ * PANGO_SCALE));
    pango_font_description_set_weight(desc, font_bold_ ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, font_italic_ ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    return layout;
}

double DrawContext::TextWidth(const std::string& text) {
    PangoLayout* layout = fontLayout();
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

void DrawContext::DrawText(double x, double y, double dx, double dy, const std::string& text,
                           bool singleLine, int hAlign, double innerSpace, bool vCenter,
                           double alpha) {
    if (alpha <= 0 || text.empty()) return;
    PangoLayout* layout = fontLayout();

    const double inner_w = std::max(0.0, dx - 2 * innerSpace);
    pango_layout_set_width(layout, static_cast<int>(inner_w * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (singleLine) {
        pango_layout_set_width(layout, -1);
        pango_layout_set_single_paragraph_mode(layout, TRUE);
    }
    pango_layout_set_alignment(layout, hAlign == 1   ? PANGO_ALIGN_RIGHT
                                       : hAlign == 2 ? PANGO_ALIGN_CENTER
                                                     : PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));

    int text_w = 0, text_h = 0;
    pango_layout_get_pixel_size(layout, &text_w, &text_h);
    const double top = vCenter ? y + (dy - text_h) / 2 : y + innerSpace;

    cairo_save(cr_);
    cairo_rectangle(cr_, x, y, dx, dy);
    cairo_clip(cr_);
    cairo_set_source_rgba(cr_, (font_colour_ & 0xff) / 255.0, ((font_colour_ >> 8) & 0xff) / 255.0,
                          ((font_colour_ >> 16) & 0xff) / 255.0, alpha);
    cairo_move_to(cr_, x + innerSpace, top);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
    g_object_unref(layout);
}

void releaseTextCaches() {
    pango_cairo_font_map_set_default(nullptr);
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace tk
