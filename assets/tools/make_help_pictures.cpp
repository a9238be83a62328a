// Writes the two pictures of the help window: the one-page guide, once in
// each desktop's words (how to run the program differs), and the window's
// background behind it.
// Usage: make_help_pictures <images-folder>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "planet_painter.h"
#include "platform/desktop_words.h"
#include "shapes.h"
#include "surface.h"
#include "text_block.h"
#include "tool_main.h"

namespace {

using namespace kelvara_assets;

constexpr int kWidth = 681, kHeight = 520;
const Rgb kNavy = rgb8(29, 58, 102);
const Rgb kInk = rgb8(34, 40, 52);
const Rgb kMuted = rgb8(88, 98, 114);
const char* kBody = "DejaVu Sans 12.5px";

void night_sky(cairo_t* cr, double w, double h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, w * 0.3, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.06, 0.12, 0.22);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.02, 0.04, 0.09);
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
}

void header(cairo_t* cr, cairo_surface_t* small_planet) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kWidth, 76);
    cairo_clip(cr);
    night_sky(cr, kWidth, 76);
    draw_stars(cr, 0, 0, kWidth, 76, 60, 7);
    cairo_set_source_surface(cr, small_planet, 16, 6);
    cairo_paint(cr);
    cairo_restore(cr);
    draw_text(cr, "Kelvara  <span foreground='#9fc1ee'>One-Page Help</span>",
              {"DejaVu Sans Bold 26px", {1, 1, 1}}, 94, 11);
    draw_text(cr, "Everything the planet on your desktop understands, on one page.",
              {"DejaVu Sans 13px", rgb8(201, 216, 238)}, 95, 47);
}

// A key or mouse gesture drawn as a small raised key cap; returns its width.
double key_cap(cairo_t* cr, const std::string& label, double x, double y) {
    const char* font = "DejaVu Sans Bold 11.5px";
    const double w = text_width(cr, label, font) + 14;
    round_rect(cr, x + 0.5, y + 0.5, w, 21, 5);
    cairo_set_source_rgb(cr, 0.99, 0.99, 0.98);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.62, 0.68, 0.77);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + 2, y + 20, w - 3, 1.5);
    cairo_set_source_rgb(cr, 0.8, 0.83, 0.88);
    cairo_fill(cr);
    draw_text(cr, label, {font, kNavy}, x + 7.5, y + 3.5);
    return w;
}

void heading(cairo_t* cr, const std::string& text, double x, double y, double w) {
    draw_text(cr, text, {"DejaVu Sans Bold 16px", kNavy}, x, y);
    cairo_rectangle(cr, x, y + 25, w, 1.5);
    cairo_set_source_rgb(cr, 0.62, 0.7, 0.8);
    cairo_fill(cr);
}

void mouse_column(cairo_t* cr) {
    const double x = 22, w = 306;
    heading(cr, "Mouse and keyboard", x, 92, w);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Left drag", "Move the planet anywhere."},
        {"Ctrl + wheel", "Make the planet bigger or smaller."},
        {"Right-click", "Open the menu with every command."},
        {"Double-click", "Run your command (see Development)."},
        {"Shift + double-click", "Open your file (see Development)."},
        {"F5", "Reload the widget."},
    };
    // Key caps in one column, what they do beside them.
    const double text_x = x + 152;
    double y = 130;
    for (const auto& [key, what] : rows) {
        key_cap(cr, key, x, y);
        const double used = draw_text(cr, what, {kBody, kInk, x + w - text_x}, text_x, y + 2);
        y += std::max(used, 24.0) + 12;
    }
}

void menu_column(cairo_t* cr) {
    const double x = 356, w = 304;
    heading(cr, "The right-click menu", x, 92, w);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Lock Widget", "Pins the planet in place; a tick shows it is locked."},
        {"Hide Widget", "Hides the planet for the minutes set in Preferences."},
        {"Widget Preferences", "Size, opacity, window level, sounds, position and more."},
        {"Switch off my functions", "Stops the double-click; Turn all functions ON restores it."},
        {"Close Widget", "Quits. The planet's place is remembered."},
    };
    double y = 128;
    for (const auto& [item, what] : rows) {
        y += draw_text(cr, item, {"DejaVu Sans Bold 13px", kInk}, x, y) + 1;
        y += draw_text(cr, what, {kBody, kMuted, w}, x, y) + 8;
    }
}

void footer(cairo_t* cr, const platform::DesktopWords& words) {
    // Room for two lines of each text: Windows' command takes more words.
    const double x = 22, y = 420, w = kWidth - 44, h = 92;
    round_rect(cr, x + 0.5, y + 0.5, w, h, 10);
    cairo_set_source_rgb(cr, 0.89, 0.925, 0.97);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.62, 0.7, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The command and the menu item as this desktop names them.
    const double used = draw_text(
        cr,
        platform::withDesktopWords(
            "<b>Planet gone missing?</b>  Run  <span font_family='DejaVu Sans Mono' "
            "background='#ffffff' foreground='#1d3a66'><b> planet.exe unhide </b></span>  from a "
            "command prompt in the widget's folder.",
            words),
        {"DejaVu Sans 13px", kInk, w - 28}, x + 14, y + 9);
    draw_text(cr,
              platform::withDesktopWords("Click this picture to close it. The full guide is in the "
                                         "menu under <i>Online Help and other options</i> → "
                                         "<i>Open Help CHM</i>.",
                                         words),
              {"DejaVu Sans 12px", kMuted, w - 28}, x + 14, y + 9 + std::max(used, 26.0) + 4);
}

// scale 2 draws the same pictures with twice the pixels, for HiDPI screens.
void write_help(const std::string& path, cairo_surface_t* small_planet, int scale,
                const platform::DesktopWords& words) {
    Surface s = make_surface(kWidth * scale, kHeight * scale);
    Context c = make_context(s.get());
    cairo_t* cr = c.get();
    cairo_scale(cr, scale, scale);
    cairo_set_source_rgb(cr, 0.965, 0.957, 0.937);
    cairo_paint(cr);
    header(cr, small_planet);
    cairo_rectangle(cr, 341, 96, 1, 316);
    cairo_set_source_rgb(cr, 0.82, 0.85, 0.89);
    cairo_fill(cr);
    mouse_column(cr);
    menu_column(cr);
    footer(cr, words);
    save_jpeg(s.get(), path);
}

// Behind the guide: a night sky with the planet rising in the corner.
void write_background(const std::string& path, cairo_surface_t* planet, int scale) {
    Surface s = make_surface(kWidth * scale, kHeight * scale);
    Context c = make_context(s.get());
    cairo_t* cr = c.get();
    cairo_scale(cr, scale, scale);
    night_sky(cr, kWidth, kHeight);
    draw_stars(cr, 0, 0, kWidth, kHeight, 320, 99);
    const double size = cairo_image_surface_get_width(planet) / double(scale);
    cairo_set_source_surface(cr, planet, kWidth - size * 0.62, kHeight - size * 0.58);
    cairo_paint(cr);
    save_jpeg(s.get(), path);
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, "images", [](const std::string& dir) {
        for (int scale : {1, 2}) {
            const std::string suffix = scale == 1 ? "" : "@2x";
            Surface planet = paint_planet(640 * scale);
            Surface small = scaled_copy(planet.get(), 64 * scale, 64 * scale);
            // Drawn in the pictures' own units, at full detail.
            cairo_surface_set_device_scale(planet.get(), scale, scale);
            cairo_surface_set_device_scale(small.get(), scale, scale);
            write_background(dir + "/help-background" + suffix + ".jpg", planet.get(), scale);
            // One guide per word set, under the name the program looks for.
            for (const platform::DesktopWords* words :
                 {&platform::windowsDesktopWords(), &platform::linuxDesktopWords(),
                  &platform::linuxBuildDesktopWords()}) {
                const std::string name =
                    std::filesystem::path(words->helpPicture).stem().string() + suffix + ".jpg";
                write_help(dir + "/" + name, small.get(), scale, *words);
            }
        }
    });
}
