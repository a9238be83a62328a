#pragma once
#include <cstdint>

namespace tk {

// The colours every control of a window is drawn with, all taken from the
// window's own back colour, so a desktop theme's text colour never lands on
// our background (nor ours on the theme's). RGB as 0xRRGGBB.
struct Palette {
    std::uint32_t face;        // window, buttons, labels, check boxes
    std::uint32_t text;        // on face
    std::uint32_t field;       // text boxes, lists, check marks' boxes
    std::uint32_t field_text;  // on field
    std::uint32_t border;
    std::uint32_t disabled_text;
    std::uint32_t highlight;  // selections, links, the focus ring
    std::uint32_t highlight_text;
};
// A window keeping the system button face takes the light classic face.
Palette paletteFor(std::int32_t window_colour);
// A COLORREF (0x00BBGGRR) as 0xRRGGBB, and back.
std::uint32_t rgbOf(std::int32_t colour);
std::int32_t colorRefOf(std::uint32_t rgb);

}  // namespace tk
