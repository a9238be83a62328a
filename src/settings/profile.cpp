#include "settings/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/paths.h"
#include "settings/ini_file.h"
#include "settings/module_state.h"

namespace kelvara {

std::string fGetINISetting(const std::string& section, const std::string& key,
                           const std::string& file) {
    return settings::readProfileString(file, section, key);
}

void sPutINISetting(const std::string& section, const std::string& key,
                    const std::optional<std::string>& value, const std::string& file) {
    if (value) {
        settings::writeProfileString(file, section, key, std::string_view(*value));
    } else {
        settings::writeProfileString(file, section, key, std::nullopt);
    }
}

bool sPutINISettings(const std::string& section, const std::vector<SettingWrite>& writes,
                     const std::string& file) {
    std::vector<settings::ProfileWrite> batch;
    batch.reserve(writes.size());
    for (const auto& [key, value] : writes) {
        batch.push_back({key, value ? std::optional<std::string_view>(*value) : std::nullopt});
    }
    return settings::writeProfileStrings(file, section, batch);
}

std::string readSetting(const std::string& key) {
    return fGetINISetting(state().settingsSection, key, state().settingsFile);
}

void saveSetting(const std::string& key, const std::optional<std::string>& value) {
    sPutINISetting(state().settingsSection, key, value, state().settingsFile);
}

bool saveSettings(const std::vector<SettingWrite>& writes) {
    return sPutINISettings(state().settingsSection, writes, state().settingsFile);
}

bool fFExists(const std::string& path) {
    if (path.empty()) return false;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool fDirExists(const std::string& path) {
    if (path.empty()) return false;
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string fSpecialFolder(int folder_id) {
    std::string path = platform::fSpecialFolderPath(folder_id);
    if (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace kelvara
