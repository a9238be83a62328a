#pragma once

#include <cairo.h>

namespace kelvara_assets {

// Adds a closed rounded rectangle to the current path.
void round_rect(cairo_t* cr, double x, double y, double w, double h, double r);

// Scatters faint stars over a rectangle; the same seed gives the same sky.
void draw_stars(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed);

}  // namespace kelvara_assets
