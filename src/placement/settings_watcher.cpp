#include "placement/settings_watcher.h"

#include <optional>

#include "placement/hiding.h"
#include "platform/error_box.h"
#include "settings/module_state.h"
#include "settings/profile.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::Form, "frmTimer"};
}

void settingsTimer_Timer() {
    platform::Steps step("settingsTimer_Timer", kUnit);
    ModuleState& s = state();
    step([&] { s.unhideRequest = readSetting("unhide"); });
    if (s.unhideRequest != "true") return;
    step(showPlanetOnRequest);
    step([&] { saveSetting("unhide", std::nullopt); });
}

}  // namespace kelvara
