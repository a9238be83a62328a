#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <shlobj.h>

#include <utility>

#include "platform/paths.h"
#include "platform/windows/loaded_module.h"
#include "platform/windows/wide.h"

namespace platform {

namespace {
// FOLDERID_RoamingAppData, spelled out so no GUID library is needed.
constexpr GUID kRoamingAppData = {
    0x3EB685DB, 0x65F9, 0x4CF6, {0xA0, 0x3A, 0xE3, 0xEF, 0x65, 0x72, 0x9F, 0x3D}};
std::optional<std::string> g_roaming_override;
}  // namespace

void overrideRoamingAppData(std::optional<std::string> folder) {
    g_roaming_override = std::move(folder);
}

// Windows matches file names without regard to letter case itself.
std::string resolveCaseInsensitive(const std::string& path) {
    return path;
}

// The narrow environment holds ANSI text: "José" would not be UTF-8.
std::optional<std::string> environmentVariable(const char* name) {
    const std::wstring wideName = toWide(name);
    std::wstring value(64, L'\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        ::SetLastError(ERROR_SUCCESS);
        const DWORD n = ::GetEnvironmentVariableW(wideName.c_str(), value.data(),
                                                  static_cast<DWORD>(value.size()));
        if (n == 0) {
            if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::string();
        }
        if (n < value.size()) {
            value.resize(n);
            return fromWide(value);
        }
        value.resize(n);  // n counts the terminating NUL here
    }
    return std::nullopt;
}

std::string fSpecialFolderPath(int folder_id) {
    constexpr int kRoamingAppDataId = 26;
    if (folder_id != kRoamingAppDataId) return "";
    if (g_roaming_override) return *g_roaming_override;
    const LoadedModule shell(L"shell32.dll");
    const auto known_folder =
        shell.function<decltype(&::SHGetKnownFolderPath)>("SHGetKnownFolderPath");
    PWSTR found = nullptr;
    std::string path;
    if (known_folder && SUCCEEDED(known_folder(kRoamingAppData, 0, nullptr, &found)) && found) {
        path = fromWide(found);
    }
    ::CoTaskMemFree(found);
    return path;
}

}  // namespace platform
