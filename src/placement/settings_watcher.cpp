#include "placement/settings_watcher.h"

#include <optional>
#include <string>

#include "placement/hiding.h"
#include "platform/error_box.h"
#include "settings/ini_file.h"
#include "settings/module_state.h"
#include "settings/profile.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::Form, "frmTimer"};

// The file as the last tick read it: while it stays the same, a tick costs one
// stat and no read.
struct LastRead {
    std::string file;
    std::optional<settings::FileStamp> stamp;
    std::string unhide;
};
LastRead g_last;

std::string unhideSetting() {
    const std::string& file = state().settingsFile;
    // Taken before the read: a write landing in between is seen next tick.
    std::optional<settings::FileStamp> stamp = settings::fileStamp(file);
    if (stamp && g_last.stamp == stamp && g_last.file == file) return g_last.unhide;
    std::string value = readSetting("unhide");
    g_last = {file, stamp, value};
    return value;
}
}  // namespace

void settingsFileChanged() {
    g_last.stamp.reset();
}

bool settingsWatcherIdle() {
    return g_last.stamp && g_last.file == state().settingsFile && g_last.unhide != "true";
}

void settingsTimer_Timer() {
    platform::Steps step("settingsTimer_Timer", kUnit);
    ModuleState& s = state();
    step([&] { s.unhideRequest = unhideSetting(); });
    if (s.unhideRequest != "true") return;
    step(showPlanetOnRequest);
    step([&] { saveSetting("unhide", std::nullopt); });
}

}  // namespace kelvara
