#pragma once

#include "surface.h"

namespace kelvara_assets {

// Renders the Kelvara planet centred in a transparent size × size square:
// a lit, cloud-covered world with an atmosphere glow around it. Everything
// beyond the glow is left at alpha 0, because the widget window lets mouse
// clicks through exactly there.
Surface paint_planet(int size);

// Radius of the disc and outer radius of the glow, in pixels, for a square
// of the given size (the glow ends a little inside the square's edge).
double planet_disc_radius(int size);
double planet_glow_radius(int size);

}  // namespace kelvara_assets
