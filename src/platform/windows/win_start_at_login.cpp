#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/windows/win_start_at_login.h"

#include "platform/windows/wide.h"
#include "platform/windows/win_error_text.h"

namespace platform {

std::string runValueData(const std::string& program) {
    std::string path = program;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    const std::size_t name = path.find_last_of('\\') + 1;
    if (path.find('.', name) == std::string::npos) path += ".exe";
    return "\"" + path + "\"";
}

std::string WindowsStartAtLogin::save(const std::string& name, const std::string& program,
                                      bool enabled) {
    HKEY key = nullptr;
    LSTATUS status = ::RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE,
                                       nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return "Cannot open the Run key: " + errorText(status);
    const std::wstring valueName = toWide(name);
    if (enabled) {
        const std::wstring data = toWide(runValueData(program));
        status = ::RegSetValueExW(key, valueName.c_str(), 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(data.c_str()),
                                  static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    } else {
        status = ::RegDeleteValueW(key, valueName.c_str());
        if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;
    }
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return "Cannot write the Run value " + name + ": " + errorText(status);
    return "";
}

}  // namespace platform
