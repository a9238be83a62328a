#pragma once

#include <cairo.h>

#include <string>

#include "colour.h"

namespace kelvara_assets {

struct TextStyle {
    std::string font;  // Pango font description, e.g. "DejaVu Sans Bold 14px"
    Rgb colour;
    double width = -1;  // wrap width in pixels; -1 for one line
    bool centred = false;
};

// Draws Pango markup with its top-left (or top-centre when centred) at x, y.
// Returns the height used, so callers can stack blocks.
double draw_text(cairo_t* cr, const std::string& markup, const TextStyle& style, double x,
                 double y);

// Width in pixels that the markup takes on one line.
double text_width(cairo_t* cr, const std::string& markup, const std::string& font);

}  // namespace kelvara_assets
