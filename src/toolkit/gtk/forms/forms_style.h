#pragma once
#include <cstdint>
#include <string>

#include "toolkit/forms/palette.h"

namespace tk {
class Control;
class Window;
}  // namespace tk

namespace tk::gtk {

// Style class of every forms window: scopes the compact sizes to them.
inline constexpr const char* kFormsClass = "kelvara-forms";

// Adds the compact control sizes to the default screen (once per process):
// the classic sizes (a 21 px list, a 20 px text box) are below the theme's
// minimum heights.
void installCompactStyle();

using tk::Palette;
using tk::paletteFor;
// "rgb(r,g,b)".
std::string cssColour(std::uint32_t rgb);
// Every control kind under scope (a CSS selector) in the palette's colours,
// in every state: disabled controls look disabled, the focus ring is solid.
std::string paletteCss(const Palette& palette, const std::string& scope);

// The font and colour rules of one control whose outer widget is named name,
// in the window named window_name. A system colour is the window palette's.
std::string controlCss(const Control& control, const std::string& name,
                       const std::string& window_name, const Palette& palette);
// The window's palette rules.
std::string windowCss(const Window& window, const std::string& name);

// The palette rules for message boxes (their widgets named kMessageName),
// added to the default screen once per process.
inline constexpr const char* kMessageName = "kelvara-message";
void installMessageStyle();

}  // namespace tk::gtk
