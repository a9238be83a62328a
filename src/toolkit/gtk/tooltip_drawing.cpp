#include "toolkit/gtk/tooltip_drawing.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace tk::gtk {

namespace {

constexpr int kPad = 10;
constexpr int kPlainPadX = 5;
constexpr int kPlainPadY = 3;
constexpr int kIcon = 16;
constexpr int kIconGap = 6;
constexpr int kTitleGap = 6;
constexpr int kStemHeight = 14;
constexpr int kStemWidth = 18;
constexpr double kRadius = 8;
// The system tooltip colours: info background and text.
constexpr long kInfoBack = 0xE1FFFF;  // COLORREF of #FFFFE1
constexpr long kInfoText = 0x000000;

void setColour(cairo_t* cr, long colourref) {
    cairo_set_source_rgb(cr, (colourref & 0xff) / 255.0, ((colourref >> 8) & 0xff) / 255.0,
                         ((colourref >> 16) & 0xff) / 255.0);
}

// A layout on a scratch context when there is no surface yet (measuring).
PangoLayout* makeLayout(cairo_t* cr, const TooltipLook& look, const std::string& text, bool bold) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, look.fontName.empty() ? "Sans" : look.fontName.c_str());
    pango_font_description_set_size(desc, int(drawableFontSize(look.fontSize) * PANGO_SCALE));
    if (bold) pango_font_description_set_weight(desc, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    return layout;
}

struct Layouts {
    PangoLayout* title = nullptr;
    PangoLayout* body = nullptr;
    int titleW = 0, titleH = 0, bodyW = 0, bodyH = 0;
    Layouts(cairo_t* cr, const TooltipLook& look) {
        if (!look.title.empty()) {
            title = makeLayout(cr, look, look.title, true);
            pango_layout_get_pixel_size(title, &titleW, &titleH);
        }
        body = makeLayout(cr, look, look.text, false);
        pango_layout_get_pixel_size(body, &bodyW, &bodyH);
    }
    ~Layouts() {
        if (title) g_object_unref(title);
        g_object_unref(body);
    }
    Layouts(const Layouts&) = delete;
    Layouts& operator=(const Layouts&) = delete;
};

TooltipSize measureWith(cairo_t* cr, const TooltipLook& look) {
    Layouts l(cr, look);
    TooltipSize s;
    if (!look.balloon) {
        s.width = l.bodyW + 2 * kPlainPadX + 2;
        s.height = l.bodyH + 2 * kPlainPadY + 2;
        s.bodyTop = kPlainPadY + 1;
        return s;
    }
    const bool titled = look.icon != 0 || !look.title.empty();
    const int titleRowW = (look.icon ? kIcon + (look.title.empty() ? 0 : kIconGap) : 0) + l.titleW;
    s.titleH = titled ? std::max(look.icon ? kIcon : 0, l.titleH) : 0;
    s.stem = kStemHeight;
    s.width = std::max({titleRowW, l.bodyW, 2 * kStemWidth}) + 2 * kPad;
    s.bodyTop = kPad + (titled ? s.titleH + kTitleGap : 0);
    s.height = s.stem + s.bodyTop + l.bodyH + kPad;
    return s;
}

void balloonPath(cairo_t* cr, double x0, double y0, double x1, double y1, double stemX, bool stemUp,
                 double stemH) {
    const double r = kRadius;
    const double half = kStemWidth / 2.0;
    // The stem's base stays on the straight part of its edge.
    const double base = std::clamp(stemX, x0 + r + half, x1 - r - half);
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + r, y0);
    if (stemUp) {
        cairo_line_to(cr, base - half, y0);
        cairo_line_to(cr, stemX, y0 - stemH);
        cairo_line_to(cr, base + half, y0);
    }
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    if (!stemUp) {
        cairo_line_to(cr, base + half, y1);
        cairo_line_to(cr, stemX, y1 + stemH);
        cairo_line_to(cr, base - half, y1);
    }
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void drawIcon(cairo_t* cr, int icon, double x, double y) {
    const double c = kIcon / 2.0;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (icon == 2) {  // warning: a yellow triangle with "!"
        cairo_move_to(cr, c, 0.5);
        cairo_line_to(cr, kIcon - 0.5, kIcon - 1);
        cairo_line_to(cr, 0.5, kIcon - 1);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.98, 0.78, 0.1);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, c - 1, 5, 2, 6);
        cairo_rectangle(cr, c - 1, 12, 2, 2);
        cairo_fill(cr);
    } else {
        cairo_arc(cr, c, c, c - 0.5, 0, 2 * M_PI);
        if (icon == 3) {
            cairo_set_source_rgb(cr, 0.85, 0.15, 0.12);
        } else {
            cairo_set_source_rgb(cr, 0.12, 0.44, 0.82);
        }
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        if (icon == 3) {  // error: a white cross
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, 5, 5);
            cairo_line_to(cr, 11, 11);
            cairo_move_to(cr, 11, 5);
            cairo_line_to(cr, 5, 11);
            cairo_stroke(cr);
        } else {  // information: a white "i"
            cairo_arc(cr, c, 4.5, 1.4, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_rectangle(cr, c - 1.2, 7, 2.4, 6);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace

TooltipSize measureTooltip(const TooltipLook& look) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    TooltipSize s = measureWith(cr, look);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return s;
}

void drawTooltip(cairo_surface_t* surface, const TooltipLook& look, const TooltipSize& size,
                 const TooltipPlacement& place, bool hardEdges) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

    const long back = look.backColour == -1 ? kInfoBack : look.backColour;
    const long fore = look.textColour == -1 ? kInfoText : look.textColour;
    const double w = place.window.width;
    const double h = place.window.height;
    // The box is what is left of the window after the stem band.
    const double top = look.balloon && place.stemUp ? size.stem : 0;
    const double bottom = look.balloon && !place.stemUp ? h - size.stem : h;

    if (hardEdges) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    if (look.balloon) {
        balloonPath(cr, 0.5, top + 0.5, w - 0.5, bottom - 0.5, place.stemX, place.stemUp,
                    size.stem);
    } else {
        cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    }
    setColour(cr, back);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 0.46, 0.46, 0.46);
    cairo_stroke(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);

    Layouts l(cr, look);
    const double left = look.balloon ? kPad : kPlainPadX + 1;
    if (look.balloon && size.titleH > 0) {
        double x = left;
        if (look.icon != 0) {
            drawIcon(cr, look.icon, x, top + kPad + (size.titleH - kIcon) / 2.0);
            x += kIcon + kIconGap;
        }
        if (l.title) {
            setColour(cr, fore);
            cairo_move_to(cr, x, top + kPad + (size.titleH - l.titleH) / 2.0);
            pango_cairo_show_layout(cr, l.title);
        }
    }
    setColour(cr, fore);
    cairo_move_to(cr, left, top + size.bodyTop);
    pango_cairo_show_layout(cr, l.body);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

}  // namespace tk::gtk
