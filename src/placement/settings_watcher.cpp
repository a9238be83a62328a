#include "placement/settings_watcher.h"

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "placement/hiding.h"
#include "platform/error_box.h"
#include "platform/services.h"
#include "program/program_control.h"
#include "settings/ini_file.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::Form, "frmTimer"};

// A write tried again waits only briefly for the lock: the tick is on the GUI
// thread, and the next tick tries once more.
constexpr std::chrono::milliseconds kRetryLockWait{100};
// A file another program holds for a moment (a backup, a scanner) is let go within
// seconds: the user hears of it once it has stayed unreadable for about 30 s.
constexpr int kUnreadableTicksBeforeTelling = 5;

// The file as the last tick read it: while it stays the same, a tick costs one
// stat and no read.
struct LastRead {
    std::string file;
    std::optional<settings::FileStamp> stamp;
    std::string unhide;
};
LastRead g_last;
int g_unreadable_ticks = 0;

std::string unhideSetting() {
    const std::string& file = state().settingsFile;
    // Taken before the read: a write landing in between is seen next tick.
    std::optional<settings::FileStamp> stamp = settings::fileStamp(file);
    if (stamp && g_last.stamp == stamp && g_last.file == file) return g_last.unhide;
    std::string value = readSetting("unhide");
    g_last = {file, stamp, value};
    return value;
}

// One try, without waiting on the GUI thread for a file another program holds.
bool settingsFileReadsNow() {
    const ModuleState& s = state();
    const std::string_view key = "firstTimeRun";
    std::vector<std::string> ignored;
    return settings::tryReadProfileStrings(s.settingsFile, s.settingsSection, {&key, 1}, ignored,
                                           false) != settings::FileRead::Unreadable;
}

void tellUnreadable() {
    static std::set<std::string> told;
    const std::string& file = state().settingsFile;
    if (!told.insert(file).second) return;
    platform::Dialogs* dialogs = platform::services().dialogs;
    if (!dialogs) return;
    dialogs->msgBox("The settings file " + file +
                        " is there but cannot be read: another program may be holding it, or "
                        "you may not have permission to open it. The widget runs with its "
                        "default settings and saves nothing over your settings until the file "
                        "can be read; it keeps trying and takes your settings as soon as it can.",
                    platform::msgbox::kExclamation, platform::kAppTitle);
}

}  // namespace

void settingsFileChanged() {
    g_last.stamp.reset();
}

bool settingsWatcherIdle() {
    const ModuleState& s = state();
    return g_last.stamp && g_last.file == s.settingsFile && g_last.unhide != "true" &&
           !s.settingsUnreadable && s.pendingSettings.empty() && !s.gaugeSizeUnsaved;
}

bool settingsTimer_Timer() {
    platform::Steps step("settingsTimer_Timer", kUnit);
    ModuleState& s = state();
    if (s.settingsUnreadable) {
        bool readable = false;
        step([&] { readable = settingsFileReadsNow(); });
        if (!readable) {
            if (++g_unreadable_ticks == kUnreadableTicksBeforeTelling) step(tellUnreadable);
            return true;
        }
        g_unreadable_ticks = 0;
        // The start-up reads the file and applies it, first run included; this
        // timer's window is gone afterwards.
        step([] { program().reload(); });
        return false;
    }
    g_unreadable_ticks = 0;
    step([&] { s.unhideRequest = unhideSetting(); });
    if (s.unhideRequest == "true") {
        step(showPlanetOnRequest);
        step([&] { saveSetting("unhide", std::nullopt); });
    }
    step([] { writePendingSettings(kRetryLockWait); });
    step([] { saveWheelSize(kRetryLockWait); });
    return true;
}

}  // namespace kelvara
