#include "text_block.h"

#include <pango/pangocairo.h>

#include <stdexcept>

namespace kelvara_assets {

namespace {

PangoLayout* make_layout(cairo_t* cr, const std::string& markup, const std::string& font) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    // Broken markup would silently draw nothing; fail the build instead.
    if (!pango_parse_markup(markup.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr)) {
        g_object_unref(layout);
        throw std::invalid_argument("bad Pango markup: " + markup);
    }
    pango_layout_set_markup(layout, markup.c_str(), -1);
    return layout;
}

}  // namespace

double draw_text(cairo_t* cr, const std::string& markup, const TextStyle& style, double x,
                 double y) {
    PangoLayout* layout = make_layout(cr, markup, style.font);
    if (style.width > 0) {
        pango_layout_set_width(layout, static_cast<int>(style.width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    if (style.centred) pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    const double left = style.centred && style.width <= 0 ? x - w / 2.0
                        : style.centred                   ? x - style.width / 2.0
                                                          : x;
    cairo_save(cr);
    cairo_set_source_rgb(cr, style.colour.r, style.colour.g, style.colour.b);
    cairo_move_to(cr, left, y);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
    return h;
}

double text_width(cairo_t* cr, const std::string& markup, const std::string& font) {
    PangoLayout* layout = make_layout(cr, markup, font);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return w;
}

}  // namespace kelvara_assets
