#include "settings/profile.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/error_box.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "settings/ini_file.h"
#include "settings/module_state.h"
#include "text/vb_error.h"

namespace kelvara {

namespace {

// A lock file the user cannot open is replaced or stops the writes; either way
// the user hears of it, once per file and outcome rather than at every write.
void tellAboutLock(const settings::WriteReport& report) {
    if (!report.lockUnopenable) return;
    static std::set<std::pair<std::string, bool>> told;
    if (!told.insert({report.lockPath, report.lockReplaced}).second) return;
    platform::Dialogs* dialogs = platform::services().dialogs;
    if (!dialogs) return;
    const std::string prompt =
        report.lockReplaced
            ? "The settings lock file " + report.lockPath +
                  " could not be opened. It has been replaced with a new lock file of your own."
            : "The settings lock file " + report.lockPath +
                  " could not be opened or replaced, so the settings cannot be saved until that "
                  "file is removed or made yours.";
    dialogs->msgBox(prompt, platform::msgbox::kExclamation, platform::kAppTitle);
}

}  // namespace

std::string fGetINISetting(const std::string& section, const std::string& key,
                           const std::string& file) {
    return settings::readProfileString(file, section, key);
}

void sPutINISetting(const std::string& section, const std::string& key,
                    const std::optional<std::string>& value, const std::string& file) {
    settings::WriteReport report;
    settings::writeProfileString(file, section, key,
                                 value ? std::optional<std::string_view>(*value) : std::nullopt,
                                 &report);
    tellAboutLock(report);
}

bool sPutINISettings(const std::string& section, const std::vector<SettingWrite>& writes,
                     const std::string& file) {
    std::vector<settings::ProfileWrite> batch;
    batch.reserve(writes.size());
    for (const auto& [key, value] : writes) {
        batch.push_back({key, value ? std::optional<std::string_view>(*value) : std::nullopt});
    }
    settings::WriteReport report;
    const bool written = settings::writeProfileStrings(file, section, batch, &report);
    tellAboutLock(report);
    return written;
}

void savestring(const std::string& name, const std::string& program, bool enabled) {
    platform::guarded("savestring", {platform::UnitKind::Module, "Module1"}, [&] {
        platform::StartAtLogin* service = platform::services().startAtLogin;
        if (!service) return;
        const std::string failure = service->save(name, program, enabled);
        if (!failure.empty()) throw text::VbError(75, failure);
    });
}

std::string readSetting(const std::string& key) {
    // Not read again before the watcher finds it readable: each read would wait
    // for the other program in vain, and every value is a default meanwhile.
    if (state().settingsUnreadable) return "";
    return fGetINISetting(state().settingsSection, key, state().settingsFile);
}

namespace {

bool writeOwn(const std::vector<SettingWrite>& writes, std::chrono::milliseconds lockWait,
              settings::WriteReport& report) {
    std::vector<settings::ProfileWrite> batch;
    batch.reserve(writes.size());
    for (const auto& [key, value] : writes) {
        batch.push_back({key, value ? std::optional<std::string_view>(*value) : std::nullopt});
    }
    const ModuleState& s = state();
    const bool written =
        settings::writeProfileStrings(s.settingsFile, s.settingsSection, batch, &report, lockWait);
    tellAboutLock(report);
    return written;
}

}  // namespace

bool saveSetting(const std::string& key, const std::optional<std::string>& value) {
    return saveSettings({{key, value}});
}

bool saveSettings(const std::vector<SettingWrite>& writes, bool retryLater,
                  std::chrono::milliseconds lockWait) {
    ModuleState& s = state();
    if (s.settingsUnreadable) return false;
    // A newer value of a key replaces the one still waiting.
    std::erase_if(s.pendingSettings, [&](const SettingWrite& waiting) {
        for (const auto& write : writes) {
            if (write.first == waiting.first) return true;
        }
        return false;
    });
    settings::WriteReport report;
    const bool written = writeOwn(writes, lockWait, report);
    if (!written && report.lockBusy && retryLater) {
        s.pendingSettings.insert(s.pendingSettings.end(), writes.begin(), writes.end());
    }
    return written;
}

bool writePendingSettings(std::chrono::milliseconds lockWait) {
    ModuleState& s = state();
    if (s.pendingSettings.empty()) return true;
    if (s.settingsUnreadable) return false;
    settings::WriteReport report;
    if (writeOwn(s.pendingSettings, lockWait, report) || !report.lockBusy) {
        // Written, or refused for good: waiting longer would not help.
        s.pendingSettings.clear();
    }
    return s.pendingSettings.empty();
}

bool fFExists(const std::string& path) {
    return platform::isOpenableFile(path);
}

bool fDirExists(const std::string& path) {
    return platform::isFolder(path);
}

namespace {

constexpr int kRoamingAppData = 26;

// The product suffix is written with the classic separator; on disk it is a
// plain folder name.
std::string folderName(const std::string& suffix) {
    std::string name = suffix;
    for (char& c : name) {
        if (platform::isPathSeparator(c) || c == '\\') c = platform::kPathSeparator;
    }
    return name;
}

// Creates path and, as the desktop's base-directory rules ask, any missing
// parent, each private to the user.
void createFolder(const std::string& path) {
    std::size_t slash = path.size();
    while (slash > 0 && !platform::isPathSeparator(path[slash - 1])) --slash;
    if (slash > 1) {
        --slash;
        const std::string parent = path.substr(0, slash);
        if (!fDirExists(parent)) createFolder(parent);
    }
    if (!settings::createSettingsFolder(path)) throw text::pathFileAccessError();
}

}  // namespace

void getToolSettingsFile() {
    platform::guarded("getToolSettingsFile", {platform::UnitKind::Module, "modMain"}, [] {
        ModuleState& s = state();
        const std::string appData = fSpecialFolder(kRoamingAppData);
        // Without the user's own folder the settings go nowhere: a folder at the
        // root of the drive would be shared by every user of the machine.
        s.settingsDir.clear();
        s.settingsFile.clear();
        if (appData.empty()) throw text::pathFileAccessError();
        s.settingsDir = appData + folderName(s.productSuffix);
        s.settingsFile = s.settingsDir + platform::kPathSeparator + "settings.ini";
        if (!fDirExists(s.settingsDir)) createFolder(s.settingsDir);
        if (!fFExists(s.settingsFile) && !settings::createEmptySettingsFile(s.settingsFile)) {
            throw text::pathFileAccessError();
        }
    });
}

std::string fSpecialFolder(int folder_id) {
    std::string path = platform::fSpecialFolderPath(folder_id);
    if (!path.empty() && platform::isPathSeparator(path.back())) path.pop_back();
    return path;
}

}  // namespace kelvara
