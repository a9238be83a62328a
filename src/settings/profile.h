#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"

// Single-key access to the settings file and the file-system tests the
// commands share.
namespace kelvara {

// The value, or "" for a missing file, section or key.
std::string fGetINISetting(const std::string& section, const std::string& key,
                           const std::string& file);
// Writes one key; an absent value removes it. Failures are silent.
void sPutINISetting(const std::string& section, const std::string& key,
                    const std::optional<std::string>& value, const std::string& file);

// One key of a batch write: an absent value removes the key.
using SettingWrite = std::pair<std::string, std::optional<std::string>>;
// Writes several keys of one section in one locked read-modify-write (one temporary
// file, one rename). The file ends as if the keys had been written one by one in the
// order given: new keys appear in that order, a key given twice keeps its last value.
// Any invalid key or value refuses the whole batch and the file stays as it is; a
// batch that changes nothing writes nothing. False on failure; callers may ignore it.
bool sPutINISettings(const std::string& section, const std::vector<SettingWrite>& writes,
                     const std::string& file);

// Settles settingsDir and settingsFile and creates the folder and an empty file
// when missing (a step of the start-up unit modMain, also used by Save).
void getToolSettingsFile();

// The same for the program's own section and file (settingsSection, settingsFile).
// Nothing is written while this start could not read the file (settingsUnreadable):
// the values in memory are then defaults, not the user's. A write that finds another
// writer's lock held for the whole wait goes to pendingSettings for the settings
// watcher to try again, unless retryLater is false (Save tells the user instead).
// True when the file holds the values.
std::string readSetting(const std::string& key);
bool saveSetting(const std::string& key, const std::optional<std::string>& value);
bool saveSettings(const std::vector<SettingWrite>& writes, bool retryLater = true,
                  std::chrono::milliseconds lockWait = platform::kLockWait);
// The waiting writes in one batch, the lock waited for at most lockWait. True when
// none is left.
bool writePendingSettings(std::chrono::milliseconds lockWait);

// The start-at-login entry `name` that runs program (the classic "Run" value):
// enabled or switched off (platform::StartAtLogin). A failure shows the error box.
void savestring(const std::string& name, const std::string& program, bool enabled);

// The existence tests take path as spelled, as the file functions then open it.
// Application-folder files, whose names match regardless of case, are looked up
// with platform::resolveCaseInsensitive first and used by that resolved path.
// True when a file exists at path and can be opened (a folder gives false).
bool fFExists(const std::string& path);
// True when path exists and is a folder.
bool fDirExists(const std::string& path);
// The shell folder for a classic folder id, without a trailing separator, or "".
std::string fSpecialFolder(int folder_id);

}  // namespace kelvara
