#include "placement/hiding.h"

#include "placement/frm_timer.h"
#include "platform/error_box.h"
#include "prefs/planet_prefs.h"
#include "program/program_control.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "text/numbers.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {
const platform::Unit kModMain{platform::UnitKind::Module, "modMain"};
const platform::Unit kTimerForm{platform::UnitKind::Form, "frmTimer"};
constexpr int kTicksPerMinute = 12;  // one tick every 5 s
}  // namespace

void setHidingTime() {
    platform::guarded("setHidingTime", kModMain, [] {
        static const struct {
            const char* choice;
            int16_t minutes;
        } kChoices[] = {{"0", 1}, {"1", 5}, {"2", 10}, {"3", 20}, {"4", 30}, {"5", 60}};
        for (const auto& c : kChoices) {
            if (state().hidingTime == c.choice) state().hidingMinutes = c.minutes;
        }
    });
}

bool isUnhideCommand(const std::string& commandLine) {
    return commandLine == "unhide";
}

void handleUnhideMode(const std::string& commandLine) {
    platform::Steps step("handleUnhideMode", kModMain);
    if (!isUnhideCommand(commandLine)) return;
    ModuleState& s = state();
    step([&] {
        s.unhideRequest = "true";
        saveSetting("unhide", s.unhideRequest);
    });
    // Not Form_Unload: this copy's own (never shown) position must not replace
    // the one the running copy saved.
    step([] { program().end(); });
}

void startTimedHide() {
    ModuleState& s = state();
    planetWidget().Hidden(true);
    // Its own count: a hide after an early reveal must not inherit the old one.
    s.revealTicks = 0;
    tk::Timer& timer = *frmTimer().revealWidgetTimer;
    timer.Enabled(false);
    timer.Enabled(true);
    s.widgetHidden = "1";
    saveSetting("widgetHidden", s.widgetHidden);
}

void showPlanetOnRequest() {
    cwPlanet& planet = planetWidget();
    planet.Hidden(false);
    const double alpha = configuredOpacity();
    if (planet.opacity() != alpha) {
        planet.opacity(alpha);
        planet.Widget().Refresh();
    }
    planetForm().ShowAgain();
}

void revealWidgetTimer_Timer() {
    platform::Steps step("revealWidgetTimer_Timer", kTimerForm);
    ModuleState& s = state();
    bool due = false;
    step([&] {
        s.revealTicks = text::roundToInt16(s.revealTicks + 1.0);
        due = s.revealTicks >= s.hidingMinutes * kTicksPerMinute;
    });
    if (!due) return;
    step([&] { s.revealTicks = 0; });
    step([] { planetWidget().Hidden(false); });
    step([] { planetForm().ShowAgain(); });
    step([] { frmTimer().revealWidgetTimer->Enabled(false); });
    step([&] {
        s.widgetHidden = "0";
        saveSetting("widgetHidden", s.widgetHidden);
    });
    step([] { mirrorWidgetStateInPrefs(); });
}

}  // namespace kelvara
