#pragma once
#include <string>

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

// The font and colour rules of one control whose outer widget is named name.
std::string controlCss(const Control& control, const std::string& name);
// The window's own back colour (empty when it keeps the theme's).
std::string windowCss(const Window& window, const std::string& name);

}  // namespace tk::gtk
