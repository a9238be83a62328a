#pragma once
#include <optional>
#include <string>

// Single-key access to the settings file and the file-system tests the
// commands share.
namespace kelvara {

// The value, or "" for a missing file, section or key.
std::string fGetINISetting(const std::string& section, const std::string& key,
                           const std::string& file);
// Writes one key; an absent value removes it. Failures are silent.
void sPutINISetting(const std::string& section, const std::string& key,
                    const std::optional<std::string>& value, const std::string& file);

// The same for the program's own section and file (settingsSection, settingsFile).
std::string readSetting(const std::string& key);
void saveSetting(const std::string& key, const std::optional<std::string>& value);

// True when a file exists at path and can be opened (a folder gives false).
bool fFExists(const std::string& path);
// True when path exists and is a folder.
bool fDirExists(const std::string& path);
// The shell folder for a classic folder id, without a trailing separator, or "".
std::string fSpecialFolder(int folder_id);

}  // namespace kelvara
