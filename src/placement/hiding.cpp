#include "placement/hiding.h"

#include "app/frm_timer.h"
#include "app/module1.h"
#include "platform/error_box.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "text/numbers.h"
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

void handleUnhideMode(const std::string& commandLine) {
    platform::Steps step("handleUnhideMode", kModMain);
    if (commandLine != "unhide") return;
    ModuleState& s = state();
    step([&] {
        s.unhideRequest = "true";
        saveSetting("unhide", s.unhideRequest);
    });
    step([] { Form_Unload(); });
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
    step([] { frmTimer().revealWidgetTimer->Enabled(false); });
    step([&] {
        s.widgetHidden = "0";
        saveSetting("widgetHidden", s.widgetHidden);
    });
    step([] { mirrorWidgetStateInPrefs(); });
}

}  // namespace kelvara
