// Writes the planet picture and the program icons drawn from it.
// Usage: make_planet <images-folder>
#include <cstdio>
#include <exception>
#include <string>

#include "planet_painter.h"
#include "surface.h"

using namespace kelvara_assets;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <images-folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::string dir = argv[1];
        // Drawn into 570 x 570 units by the widget, so twice that for sharp zooms.
        Surface planet = paint_planet(1140);
        save_png(planet.get(), dir + "/kelvara.png");
        // The icons are the same picture reduced, which keeps the detail calm.
        save_png(scaled_copy(planet.get(), 256, 256).get(), dir + "/kelvara-icon.png");
        save_png(scaled_copy(planet.get(), 48, 48).get(), dir + "/kelvara-icon-48.png");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_planet: %s\n", e.what());
        return 1;
    }
    return 0;
}
