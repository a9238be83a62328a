#pragma once
#include <cairo.h>

#include "toolkit/tooltip.h"

namespace tk::gtk {

// The measured box of a tooltip: the whole window (stem included for a balloon)
// and where its parts go.
struct TooltipSize {
    int width = 0;
    int height = 0;
    int stem = 0;     // height of the stem band (0 for a plain tip)
    int titleH = 0;   // height of the title row (icon or title)
    int bodyTop = 0;  // body text top, from the top of the box
};

TooltipSize measureTooltip(const TooltipLook& look);
// Draws the tooltip onto an ARGB surface of the placed window's size.
void drawTooltip(cairo_surface_t* surface, const TooltipLook& look, const TooltipSize& size,
                 const TooltipPlacement& place, bool hardEdges);

}  // namespace tk::gtk
