#pragma once
#include <cstdint>
#include <string>

namespace tk {
class TooltipWindow;
class WidgetBase;
}  // namespace tk

namespace kelvara {

// The planet's own tooltip (when enableTooltips is "1") and the toolkit
// tooltip's font from the preferences font.
void setMainTooltips();
// Gives a toolkit widget the preferences font name and size.
void ChangeToolTipWidgetDefaultSettings(tk::WidgetBase& widget);

// Builds the one balloon tooltip for a control (by its window handle), or keeps
// it when the same control, text and title are asked for again.
void CreateToolTip(std::intptr_t parent, const std::string& text, int icon,
                   const std::string& title, long textColour, long backColour, bool centred,
                   bool balloon, int wrapLength, int initialDelay, int visibleTime);
// Destroys the balloon tooltip if there is one; the last request is kept.
void DestroyToolTip();
// The balloon tooltip that exists now, or nullptr.
tk::TooltipWindow* currentToolTip();

}  // namespace kelvara
