#include "placement/displays.h"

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

// The primary display's size, measured on the menu window as the program does.
void measureScreenPixels() {
    menuForm();
    state().screenHeightPixels = screen().heightPixels();
    state().screenWidthPixels = screen().widthPixels();
}

}  // namespace

Position clampToScreen(Position p, int width, int height) {
    if (p.left < 0) p.left = 10;
    if (p.top < 0) p.top = 0;
    if (p.left > width - 50) p.left = width - 150;
    if (p.top > height - 50) p.top = height - 150;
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

void makeVisibleFormElements() {
    platform::Steps step("makeVisibleFormElements", kModule1);
    step([&] { planetForm().Left(text::leadingNumber(readSetting("maximiseFormX"))); });
    step([&] { planetForm().Top(text::leadingNumber(readSetting("maximiseFormY"))); });
    step([] { planetForm().Show(); });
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
        const int width = s.screenWidthPixels;
        const int height = s.screenHeightPixels;
        tk::WidgetForm& form = planetForm();
        s.screenOrientation = height < width ? "landscape" : "portrait";
        if (s.screenOrientation == "landscape") {
            if (s.widgetLandscape == "1" && !s.landscapeHoffset.empty()) {
                form.Left(text::leadingNumber(s.landscapeHoffset));
                form.Top(text::leadingNumber(s.landscapeYoffset));
            }
            if (s.aspectHidden == "2") planetWidget().opacity(0);
        } else {
            if (s.widgetPortrait == "1") {
                form.Left(text::leadingNumber(s.portraitHoffset));
                form.Top(text::leadingNumber(s.portraitYoffset));
            }
            if (s.aspectHidden == "1") planetWidget().opacity(0);
        }
        const Position clamped = clampToScreen({form.Left(), form.Top()}, width, height);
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
