#include "settings/settings_watcher.h"

#include <optional>

#include "platform/error_box.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::Form, "frmTimer"};
}

void settingsTimer_Timer() {
    platform::Steps step("settingsTimer_Timer", kUnit);
    ModuleState& s = state();
    step([&] { s.unhideRequest = readSetting("unhide"); });
    if (s.unhideRequest != "true") return;
    step([] { planetWidget().Hidden(false); });
    step([&] { saveSetting("unhide", std::nullopt); });
}

}  // namespace kelvara
