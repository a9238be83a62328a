// Text through pango (Linux).
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "toolkit/draw_context.h"
#include "toolkit/text/text_box.h"

namespace tk {

namespace {

PangoLayout* fontLayout(cairo_t* cr, const TextFont& font) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font.face.c_str());
    pango_font_description_set_size(desc, static_cast<int>(font.size_pt * PANGO_SCALE));
    pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    return layout;
}

}  // namespace

double DrawContext::TextWidth(const std::string& text) {
    PangoLayout* layout = fontLayout(cr_, font_);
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
    PangoLayout* layout = fontLayout(cr_, font_);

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
    const double top = textTop(y, dy, text_h, innerSpace, vCenter);

    beginTextBox(cr_, x, y, dx, dy, font_.colour, alpha);
    cairo_move_to(cr_, x + innerSpace, top);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
    g_object_unref(layout);
}

void releaseTextCaches() {
    // Pango's font-loading thread may still hold the font map, and with it
    // cairo fonts: resetting cairo under live fonts aborts, so wait for the
    // map to go and leave the caches alone if it does not.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    gpointer watched = map;
    g_object_add_weak_pointer(G_OBJECT(map), &watched);
    pango_cairo_font_map_set_default(nullptr);
    for (int waited_ms = 0; watched && waited_ms < 2000; ++waited_ms) g_usleep(1000);
    if (watched) {
        g_object_remove_weak_pointer(G_OBJECT(watched), &watched);
        return;
    }
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace tk
