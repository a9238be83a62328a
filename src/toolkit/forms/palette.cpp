#include "toolkit/forms/palette.h"

#include <cmath>

#include "toolkit/forms/control.h"

namespace tk {

namespace {

// WCAG relative luminance.
double luminance(std::uint32_t rgb) {
    auto channel = [](std::uint32_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
           0.0722 * channel(rgb & 0xFF);
}

}  // namespace

std::uint32_t rgbOf(std::int32_t colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

std::int32_t colorRefOf(std::uint32_t rgb) {
    return static_cast<std::int32_t>(rgbOf(static_cast<std::int32_t>(rgb)));
}

Palette paletteFor(std::int32_t window_colour) {
    std::uint32_t face = 0xF0F0F0;
    if (window_colour == syscolor::kWindowBackground) {
        face = 0xFFFFFF;
    } else if (!syscolor::isSystem(window_colour)) {
        face = rgbOf(window_colour);
    }
    if (luminance(face) >= 0.2) {
        return {face, 0x000000, 0xFFFFFF, 0x000000, 0x6E6E6E, 0x8C8C8C, 0x0A246A, 0xFFFFFF};
    }
    return {face, 0xFFFFFF, 0x1E1E1E, 0xFFFFFF, 0xA0A0A0, 0x7A7A7A, 0x9CC3FF, 0x000000};
}

}  // namespace tk
