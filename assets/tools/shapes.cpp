#include "shapes.h"

#include <cmath>
#include <random>

namespace kelvara_assets {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void round_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void draw_stars(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed) {
    std::mt19937 rng(seed);
    auto unit = [&rng] { return static_cast<double>(rng()) / 4294967296.0; };
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        const double sx = x + unit() * w, sy = y + unit() * h;
        const double bright = 0.25 + 0.75 * std::pow(unit(), 3.0);
        const double radius = 0.45 + 1.1 * std::pow(unit(), 4.0);
        const double warm = unit() * 0.15;
        cairo_set_source_rgba(cr, 1.0, 1.0 - warm * 0.5, 1.0 - warm, bright);
        cairo_arc(cr, sx, sy, radius, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace kelvara_assets
