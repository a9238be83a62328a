#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/paths.h"

namespace platform {

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of dir whose name equals name ignoring ASCII case, or "".
std::string matchEntry(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.empty() ? "/" : dir.c_str());
    if (!d) return "";
    std::string found;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

}  // namespace

std::string resolveCaseInsensitive(const std::string& path) {
    if (path.empty() || exists(path)) return path;
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    std::string built = path[0] == '/' ? "" : ".";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        std::string next = built + "/" + parts[i];
        if (!exists(next)) {
            std::string match = matchEntry(built, parts[i]);
            if (match.empty()) return path;
            next = built + "/" + match;
        }
        built = next;
    }
    if (path[0] != '/' && built.rfind("./", 0) == 0) built = built.substr(2);
    return built;
}

std::optional<std::string> environmentVariable(const char* name) {
    if (const char* value = std::getenv(name)) return std::string(value);
    return std::nullopt;
}

std::string fSpecialFolderPath(int folder_id) {
    constexpr int kRoamingAppData = 26;
    if (folder_id != kRoamingAppData) return "";
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && home[0]) {
        return std::string(home) + "/.config";
    }
    return "";
}

}  // namespace platform
