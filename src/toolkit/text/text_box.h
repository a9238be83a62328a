#pragma once
#include <cairo.h>

// What both text engines share when they draw text in a box.
namespace tk {

// Saves cr, clips it to the box and sets the text colour (COLORREF) with alpha as
// the source; the caller restores cr.
void beginTextBox(cairo_t* cr, double x, double y, double dx, double dy, unsigned colour,
                  double alpha);

// Where the first line's top lies: centred in the box, or below the inner space.
inline double textTop(double y, double dy, double text_h, double innerSpace, bool vCenter) {
    return vCenter ? y + (dy - text_h) / 2 : y + innerSpace;
}

}  // namespace tk
