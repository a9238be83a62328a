#pragma once

namespace tk::gtk {

// Check marks, bullets and arrows of every window of the program drawn from
// GTK's own symbolic PNG copies instead of the theme's SVGs. The first SVG
// maps librsvg with its XML and Unicode libraries (some 8 MB) into the
// process for good; the PNGs are recoloured the same way and need none of it.
// Installed once, on the default screen; later calls do nothing.
void useSymbolicPngIcons();

}  // namespace tk::gtk
