// Writes the About card shown by the About overlay.
// Usage: make_about <images-folder>
#include <cstdio>
#include <exception>
#include <string>

#include "planet_painter.h"
#include "shapes.h"
#include "surface.h"
#include "text_block.h"
#include "tool_main.h"

namespace {

using namespace kelvara_assets;

constexpr int kWidth = 470, kHeight = 670;
const Rgb kNavy = rgb8(27, 42, 68);
const Rgb kSlate = rgb8(61, 90, 128);
const Rgb kGrey = rgb8(84, 94, 110);

void card(cairo_t* cr) {
    round_rect(cr, 5.5, 5.5, kWidth - 11, kHeight - 11, 26);
    cairo_pattern_t* paper = cairo_pattern_create_linear(0, 0, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(paper, 0, 0.975, 0.968, 0.945);
    cairo_pattern_add_color_stop_rgb(paper, 1, 0.91, 0.93, 0.955);
    cairo_set_source(cr, paper);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paper);
    cairo_set_source_rgb(cr, 0.6, 0.68, 0.79);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A window onto space with the planet in it.
void space_view(cairo_t* cr, cairo_surface_t* planet, double size) {
    const double x = 30, y = 208, w = kWidth - 60, h = 292;
    cairo_save(cr);
    round_rect(cr, x, y, w, h, 18);
    cairo_clip_preserve(cr);
    cairo_pattern_t* sky = cairo_pattern_create_radial(x + w * 0.45, y + h * 0.45, 10, x + w * 0.5,
                                                       y + h * 0.5, w * 0.75);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.07, 0.13, 0.25);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.01, 0.02, 0.06);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    draw_stars(cr, x, y, w, h, 140, 2024);
    cairo_set_source_surface(cr, planet, x + (w - size) / 2, y + (h - size) / 2);
    cairo_paint(cr);
    cairo_restore(cr);
    round_rect(cr, x, y, w, h, 18);
    cairo_set_source_rgba(cr, 0.1, 0.16, 0.27, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// scale 2 draws the same card with twice the pixels, for HiDPI screens.
void write_about(const std::string& path, int scale) {
    Surface s = make_surface(kWidth * scale, kHeight * scale);
    Context c = make_context(s.get());
    cairo_t* cr = c.get();
    cairo_scale(cr, scale, scale);
    card(cr);

    draw_text(cr, "Kelvara", {"DejaVu Serif Bold 52px", kNavy}, 34, 26);
    draw_text(cr, "<i>A planet on your desktop</i>", {"DejaVu Sans 19px", kSlate}, 38, 104);
    // The overlay prints the version over the right half of the band between
    // the tagline and the rule, in black: that area stays plain paper.
    cairo_set_source_rgb(cr, 0.78, 0.82, 0.87);
    cairo_rectangle(cr, 34, 188, kWidth - 68, 1);
    cairo_fill(cr);

    Surface big = paint_planet(560 * scale);
    Surface planet = scaled_copy(big.get(), 262 * scale, 262 * scale);
    cairo_surface_set_device_scale(planet.get(), scale, scale);
    space_view(cr, planet.get(), 262);

    const double mid = kWidth / 2.0;
    draw_text(cr, "Made by the Kelvara team", {"DejaVu Sans Bold 18px", kNavy, -1, true}, mid, 522);
    draw_text(cr,
              "A transparent planet that lives on your desktop. Drag it anywhere, resize it "
              "with Ctrl + mouse wheel and right\u2011click it for the menu.",
              {"DejaVu Sans 13px", kGrey, 380, true}, mid, 556);
    draw_text(cr, "Click anywhere to close",
              {"DejaVu Sans Oblique 12px", rgb8(122, 133, 148), -1, true}, mid, 628);
    save_png(s.get(), path);
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, "images", [](const std::string& dir) {
        write_about(dir + "/about.png", 1);
        write_about(dir + "/about@2x.png", 2);
    });
}
