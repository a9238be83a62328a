#include "placement/displays.h"

#include <optional>

#include "menu/menu_form.h"
#include "platform/error_box.h"
#include "platform/services.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "text/numbers.h"
#include "text/vb_error.h"
#include "toolkit/toolkit.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {

const platform::Unit kModule1{platform::UnitKind::Module, "Module1"};
const platform::Unit kModule2{platform::UnitKind::Module, "Module2"};
const platform::Unit kTimerForm{platform::UnitKind::Form, "frmTimer"};

// Twips per pixel the runtime assumes when the screen cannot be asked.
constexpr float kDefaultTwipsPerPixel = 15;

platform::Screen& screen() {
    platform::Screen* s = platform::services().screen;
    if (!s) throw text::objectNotSet();
    return *s;
}

float twipsFor(int dpi) {
    return dpi > 0 ? 72.0f / dpi * 20 : kDefaultTwipsPerPixel;
}

// The primary display, measured on the menu window as the program does. While
// no monitor is reported the last known geometry stays, so nothing is moved
// onto a screen of size 0.
void measureScreenPixels() {
    menuForm();
    const std::optional<platform::MonitorArea> monitor = screen().primaryMonitor();
    if (!monitor) return;
    ModuleState& s = state();
    s.screenLeftPixels = monitor->x;
    s.screenTopPixels = monitor->y;
    s.screenHeightPixels = monitor->height;
    s.screenWidthPixels = monitor->width;
}

// Hidden in this orientation: gone at once. Otherwise the configured opacity
// comes back after a rotation out of the hidden one; a timed hide keeps its 0.
void showForOrientation(bool hiddenHere) {
    cwPlanet& planet = planetWidget();
    const double alpha = hiddenHere ? 0 : configuredOpacity();
    if (!hiddenHere && planet.Hidden()) return;
    if (planet.opacity() == alpha) return;
    planet.opacity(alpha);
    planet.Widget().Refresh();
}

}  // namespace

Position clampToScreen(Position p, const platform::MonitorArea& screen) {
    const double right = double(screen.x) + screen.width;
    const double bottom = double(screen.y) + screen.height;
    if (p.left < screen.x) p.left = screen.x + 10;
    if (p.top < screen.y) p.top = screen.y;
    if (p.left > right - 50) p.left = right - 150;
    if (p.top > bottom - 50) p.top = bottom - 150;
    return p;
}

void createFormOnCurrentDisplay() {
    platform::Steps step("createFormOnCurrentDisplay", kModule1);
    int left = 0, top = 0;
    step([&] {
        const auto displays = tk::Cairo().displays();
        if (displays.empty()) throw text::invalidProcedureCall();
        left = displays.front().x;
        top = displays.front().y;
    });
    step([&] { formHost().InitAndShowAsFreeForm(left, top, 1000, 1000, "planet Widget"); });
}

void makeVisibleFormElements(bool show) {
    platform::Steps step("makeVisibleFormElements", kModule1);
    step([&] { planetForm().Left(text::leadingNumber(readSetting("maximiseFormX"))); });
    step([&] { planetForm().Top(text::leadingNumber(readSetting("maximiseFormY"))); });
    if (show) step([] { planetForm().Show(); });
}

float fTwipsPerPixelX() {
    float result = 0;
    platform::guarded("fTwipsPerPixelX", kModule2, [&] { result = twipsFor(screen().dpiX()); });
    return result;
}

float fTwipsPerPixelY() {
    float result = 0;
    platform::guarded("fTwipsPerPixelY", kModule2, [&] { result = twipsFor(screen().dpiY()); });
    return result;
}

void determineScreenDimensions() {
    platform::guarded("determineScreenDimensions", kModule1, [] {
        ModuleState& s = state();
        s.twipsPerPixelX = text::roundToInt32(fTwipsPerPixelX());
        s.twipsPerPixelY = text::roundToInt32(fTwipsPerPixelY());
        measureScreenPixels();
        s.screenHeightTwips = text::multiplyInt32(s.screenHeightPixels, s.twipsPerPixelY);
        s.screenWidthTwips = text::multiplyInt32(s.screenWidthPixels, s.twipsPerPixelX);
        s.oldScreenHeightPixels = s.screenHeightPixels;
        s.oldScreenWidthPixels = s.screenWidthPixels;
    });
}

void mainScreen() {
    platform::guarded("mainScreen", kModule1, [] {
        ModuleState& s = state();
        const platform::MonitorArea area{s.screenLeftPixels, s.screenTopPixels, s.screenWidthPixels,
                                         s.screenHeightPixels};
        // No monitor has been reported yet: there is nothing to place against.
        if (area.width <= 0 || area.height <= 0) return;
        tk::WidgetForm& form = planetForm();
        s.screenOrientation = area.height < area.width ? "landscape" : "portrait";
        bool hiddenHere = false;
        if (s.screenOrientation == "landscape") {
            if (s.widgetLandscape == "1" && !s.landscapeHoffset.empty()) {
                form.Left(text::leadingNumber(s.landscapeHoffset));
                form.Top(text::leadingNumber(s.landscapeYoffset));
            }
            hiddenHere = s.aspectHidden == "2";
        } else {
            // Like the landscape lock: an empty box is no position to jump to.
            if (s.widgetPortrait == "1" && !s.portraitHoffset.empty()) {
                form.Left(text::leadingNumber(s.portraitHoffset));
                form.Top(text::leadingNumber(s.portraitYoffset));
            }
            hiddenHere = s.aspectHidden == "1";
        }
        showForOrientation(hiddenHere);
        const Position clamped = clampToScreen({form.Left(), form.Top()}, area);
        form.Move(clamped.left, clamped.top);
    });
}

void rotationTimer_Timer() {
    platform::Steps step("rotationTimer_Timer", kTimerForm);
    ModuleState& s = state();
    step(measureScreenPixels);
    step([&] {
        if (s.screenHeightPixels != s.oldScreenHeightPixels ||
            s.screenWidthPixels != s.oldScreenWidthPixels) {
            mainScreen();
        }
    });
    step([&] {
        s.oldScreenHeightPixels = s.screenHeightPixels;
        s.oldScreenWidthPixels = s.screenWidthPixels;
    });
}

}  // namespace kelvara
