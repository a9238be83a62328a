#include "tab_symbols.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "shapes.h"

namespace kelvara_assets {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = 0.085;  // stroke width as a share of the icon size

void set(cairo_t* cr, Rgb c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// Cut-outs are punched through the symbol only: symbols are drawn into a group.
void punch(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

void gear(cairo_t* cr, const SymbolInks& k) {
    const int teeth = 8;
    const double outer = 0.41, root = 0.31, tip = 0.15, base = 0.24;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * 2 * kPi / teeth;
        const double next = (i + 1) * 2 * kPi / teeth;
        if (i == 0)
            cairo_move_to(cr, 0.5 + root * std::cos(a - base), 0.5 + root * std::sin(a - base));
        cairo_line_to(cr, 0.5 + outer * std::cos(a - tip), 0.5 + outer * std::sin(a - tip));
        cairo_arc(cr, 0.5, 0.5, outer, a - tip, a + tip);
        cairo_line_to(cr, 0.5 + root * std::cos(a + base), 0.5 + root * std::sin(a + base));
        cairo_arc(cr, 0.5, 0.5, root, a + base, next - base);
    }
    cairo_close_path(cr);
    set(cr, k.ink);
    cairo_fill(cr);
    cairo_arc(cr, 0.5, 0.5, 0.15, 0, 2 * kPi);
    punch(cr);
    cairo_arc(cr, 0.5, 0.5, 0.085, 0, 2 * kPi);
    set(cr, k.accent);
    cairo_fill(cr);
}

void wrench(cairo_t* cr, const SymbolInks& k) {
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.5);
    cairo_rotate(cr, kPi / 4);  // head to the upper right
    round_rect(cr, -0.07, -0.15, 0.14, 0.57, 0.07);
    cairo_arc(cr, 0, -0.22, 0.2, 0, 2 * kPi);
    set(cr, k.ink);
    cairo_fill(cr);
    cairo_rectangle(cr, -0.075, -0.5, 0.15, 0.28);
    punch(cr);
    cairo_arc(cr, 0, -0.22, 0.075, 0, 2 * kPi);
    punch(cr);
    cairo_arc(cr, 0, 0.31, 0.035, 0, 2 * kPi);
    set(cr, k.accent);
    cairo_fill(cr);
    cairo_restore(cr);
}

void arrow_head(cairo_t* cr, double angle) {
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.5);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0.46, 0);
    cairo_line_to(cr, 0.33, -0.1);
    cairo_line_to(cr, 0.33, 0.1);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_fill(cr);
}

void crosshair(cairo_t* cr, const SymbolInks& k) {
    set(cr, k.ink);
    cairo_set_line_width(cr, kLine * 0.85);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        cairo_move_to(cr, 0.5 + 0.26 * std::cos(a), 0.5 + 0.26 * std::sin(a));
        cairo_line_to(cr, 0.5 + 0.36 * std::cos(a), 0.5 + 0.36 * std::sin(a));
        cairo_stroke(cr);
        arrow_head(cr, a);
    }
    set(cr, k.accent);
    cairo_set_line_width(cr, kLine * 0.8);
    cairo_arc(cr, 0.5, 0.5, 0.2, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_arc(cr, 0.5, 0.5, 0.055, 0, 2 * kPi);
    cairo_fill(cr);
}

std::string hex(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)),
                  static_cast<int>(std::lround(c.b * 255)));
    return buf;
}

void letters(cairo_t* cr, const SymbolInks& k, double size) {
    // Pango lays out in device pixels: undo the unit scale for this one.
    cairo_save(cr);
    cairo_scale(cr, 1.0 / size, 1.0 / size);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Serif Bold");
    pango_font_description_set_absolute_size(font, size * 0.6 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    const std::string markup = "<span foreground='" + hex(k.ink) + "'>A</span><span foreground='" +
                               hex(k.accent) + "'>a</span>";
    pango_layout_set_markup(layout, markup.c_str(), -1);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    // Centre on the inked area, not the line box, so the pair sits in the middle.
    cairo_move_to(cr, (size - ink.width) / 2.0 - ink.x, (size - ink.height) / 2.0 - ink.y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_restore(cr);
}

void brackets(cairo_t* cr, const SymbolInks& k) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, kLine * 1.05);
    set(cr, k.ink);
    cairo_move_to(cr, 0.30, 0.29);
    cairo_line_to(cr, 0.10, 0.5);
    cairo_line_to(cr, 0.30, 0.71);
    cairo_move_to(cr, 0.70, 0.29);
    cairo_line_to(cr, 0.90, 0.5);
    cairo_line_to(cr, 0.70, 0.71);
    cairo_stroke(cr);
    set(cr, k.accent);
    cairo_move_to(cr, 0.58, 0.22);
    cairo_line_to(cr, 0.42, 0.78);
    cairo_stroke(cr);
}

void speaker(cairo_t* cr, const SymbolInks& k) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 0.12, 0.38);
    cairo_line_to(cr, 0.27, 0.38);
    cairo_line_to(cr, 0.47, 0.2);
    cairo_line_to(cr, 0.47, 0.8);
    cairo_line_to(cr, 0.27, 0.62);
    cairo_line_to(cr, 0.12, 0.62);
    cairo_close_path(cr);
    set(cr, k.ink);
    cairo_set_line_width(cr, 0.04);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    set(cr, k.accent);
    cairo_set_line_width(cr, kLine * 0.85);
    for (double r : {0.15, 0.3}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.5, 0.5, r, -kPi / 4, kPi / 4);
        cairo_stroke(cr);
    }
}

void window_frame(cairo_t* cr, const SymbolInks& k) {
    const double x = 0.12, y = 0.17, w = 0.76, h = 0.66, r = 0.07;
    cairo_save(cr);
    round_rect(cr, x, y, w, h, r);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, 0.19);
    set(cr, k.accent);
    cairo_fill(cr);
    cairo_restore(cr);
    round_rect(cr, x, y, w, h, r);
    set(cr, k.ink);
    cairo_set_line_width(cr, kLine * 0.85);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 0.74 - i * 0.1, y + 0.095, 0.032, 0, 2 * kPi);
        punch(cr);
    }
    cairo_set_line_width(cr, kLine * 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 0.25, 0.52);
    cairo_line_to(cr, 0.62, 0.52);
    cairo_move_to(cr, 0.25, 0.66);
    cairo_line_to(cr, 0.52, 0.66);
    cairo_stroke(cr);
}

void info(cairo_t* cr, const SymbolInks& k) {
    cairo_arc(cr, 0.5, 0.5, 0.41, 0, 2 * kPi);
    set(cr, k.accent);
    cairo_fill(cr);
    cairo_arc(cr, 0.5, 0.3, 0.065, 0, 2 * kPi);
    punch(cr);
    round_rect(cr, 0.45, 0.42, 0.1, 0.34, 0.035);
    punch(cr);
}

}  // namespace

void draw_tab_symbol(cairo_t* cr, std::string_view stem, double size, const SymbolInks& inks) {
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_scale(cr, size, size);
    if (stem == "general")
        gear(cr, inks);
    else if (stem == "config")
        wrench(cr, inks);
    else if (stem == "position")
        crosshair(cr, inks);
    else if (stem == "font")
        letters(cr, inks, size);
    else if (stem == "development")
        brackets(cr, inks);
    else if (stem == "sounds")
        speaker(cr, inks);
    else if (stem == "windows")
        window_frame(cr, inks);
    else if (stem == "about")
        info(cr, inks);
    else {
        cairo_pattern_destroy(cairo_pop_group(cr));
        cairo_restore(cr);
        throw std::invalid_argument("no symbol for tab " + std::string(stem));
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace kelvara_assets
