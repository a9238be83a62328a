// Writes the preferences tab icons: every tab, both shades, every icon set,
// plus the pressed picture of set 600.
// Usage: make_tab_icons <images-folder>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "surface.h"
#include "tab_symbols.h"
#include "tool_main.h"

namespace {

using namespace kelvara_assets;

struct Shade {
    const char* name;
    Rgb background;  // the preferences window's colour in that shade
};

const Shade kShades[] = {{"dark", {212 / 255.0, 208 / 255.0, 199 / 255.0}},
                         {"light", {240 / 255.0, 240 / 255.0, 240 / 255.0}}};

const SymbolInks kInks{{0.17, 0.2, 0.26}, {0.1, 0.4, 0.7}};

// Icon sets are named by their size in twips; at 96 dpi one pixel is 15 twips.
// Sizes are rounded to the nearest pixel (730 -> 49, 834 -> 56, 940 -> 63).
const int kSetsTwips[] = {600, 730, 834, 940, 1010};

int pixels_of(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// scale 2 draws the same icon with twice the pixels, for HiDPI screens.
Surface plain_icon(std::string_view stem, const Shade& shade, int px, int scale) {
    Surface s = make_surface(px * scale, px * scale);
    Context cr = make_context(s.get());
    cairo_scale(cr.get(), scale, scale);
    cairo_set_source_rgb(cr.get(), shade.background.r, shade.background.g, shade.background.b);
    cairo_paint(cr.get());
    draw_tab_symbol(cr.get(), stem, px, kInks);
    return s;
}

// The pressed look: a darker face, shadow along the top and left edges, a
// light line along the bottom and right, and the symbol nudged down-right.
Surface clicked_icon(std::string_view stem, const Shade& shade, int px, int scale) {
    Surface s = make_surface(px * scale, px * scale);
    Context c = make_context(s.get());
    cairo_t* cr = c.get();
    cairo_scale(cr, scale, scale);
    const double k = 0.8;
    cairo_set_source_rgb(cr, shade.background.r * k, shade.background.g * k,
                         shade.background.b * k);
    cairo_paint(cr);

    const double edge = px * 0.12;
    cairo_pattern_t* top = cairo_pattern_create_linear(0, 0, 0, edge);
    cairo_pattern_add_color_stop_rgba(top, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(top, 1, 0, 0, 0, 0);
    cairo_set_source(cr, top);
    cairo_paint(cr);
    cairo_pattern_destroy(top);
    cairo_pattern_t* left = cairo_pattern_create_linear(0, 0, edge, 0);
    cairo_pattern_add_color_stop_rgba(left, 0, 0, 0, 0, 0.3);
    cairo_pattern_add_color_stop_rgba(left, 1, 0, 0, 0, 0);
    cairo_set_source(cr, left);
    cairo_paint(cr);
    cairo_pattern_destroy(left);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_rectangle(cr, 0, px - 1, px, 1);
    cairo_rectangle(cr, px - 1, 0, 1, px);
    cairo_fill(cr);

    const SymbolInks pressed{{kInks.ink.r * 0.8, kInks.ink.g * 0.8, kInks.ink.b * 0.8},
                             {kInks.accent.r * 0.8, kInks.accent.g * 0.8, kInks.accent.b * 0.8}};
    const double shrink = 0.94;
    cairo_translate(cr, 1 + px * (1 - shrink) / 2, 1 + px * (1 - shrink) / 2);
    draw_tab_symbol(cr, stem, px * shrink, pressed);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, "images", [](const std::string& dir) {
        for (std::string_view stem : kTabStems) {
            for (const Shade& shade : kShades) {
                const std::string base =
                    dir + "/" + std::string(stem) + "-icon-" + shade.name + "-";
                for (int scale : {1, 2}) {
                    const std::string suffix = scale == 1 ? ".jpg" : "@2x.jpg";
                    for (int twips : kSetsTwips)
                        save_jpeg(plain_icon(stem, shade, pixels_of(twips), scale).get(),
                                  base + std::to_string(twips) + suffix);
                    save_jpeg(clicked_icon(stem, shade, pixels_of(600), scale).get(),
                              base + "600-clicked" + suffix);
                }
            }
        }
    });
}
