#pragma once
#include <string>
#include <string_view>

#include "settings/module_state.h"

namespace tk {
class Control;
class Window;
}  // namespace tk

namespace kelvara {

// Balloon help of one control of the preferences window and the setting that
// switches it ("1" = on), read on every mouse move.
struct BalloonHelp {
    const char* control;
    std::string ModuleState::*setting;
    const char* title;
    const char* text;
};
const BalloonHelp* balloonHelpFor(std::string_view control);

// The plain tooltips of the preferences window: the table's texts when
// enableTooltips is "1", else empty. Controls outside the table keep theirs.
void setPrefsTooltips(tk::Window& prefs);
// A mouse move over a control with balloon help: its balloon when the setting
// that governs it is "1" and balloon tooltips are on.
void showPrefsBalloon(const tk::Control& control);
// The pointer moved over a control of the preferences window (nullptr: the
// window's background). One tip at a time: a balloon goes when the pointer
// leaves its control or panel, or rests on a control inside the panel that
// has a plain tooltip of its own; it comes back when the pointer returns.
void prefsPointerOver(const tk::Control* control);

}  // namespace kelvara
