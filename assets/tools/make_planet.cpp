// Writes the planet picture and the program icons drawn from it.
// Usage: make_planet <images-folder>
#include <cstdio>
#include <exception>
#include <string>

#include "planet_painter.h"
#include "surface.h"
#include "tool_main.h"

using namespace kelvara_assets;

int main(int argc, char** argv) {
    return runGenerator(argc, argv, "images", [](const std::string& dir) {
        // Drawn into 570 x 570 units by the widget, so twice that for sharp zooms.
        Surface planet = paint_planet(1140);
        save_png(planet.get(), dir + "/kelvara.png");
        // The icons are the same picture reduced, which keeps the detail calm.
        save_png(scaled_copy(planet.get(), 256, 256).get(), dir + "/kelvara-icon.png");
        save_png(scaled_copy(planet.get(), 48, 48).get(), dir + "/kelvara-icon-48.png");
    });
}
