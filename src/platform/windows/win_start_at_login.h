#pragma once
#include <string>

#include "platform/services.h"

namespace platform {

// The key under HKEY_CURRENT_USER whose values Windows runs at logon.
inline constexpr const wchar_t* kRunKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// The Run value's data for program (as the program names it: the application
// folder followed by "/planet"): the executable's full Windows path in quotes, so
// a folder with spaces starts the right file.
std::string runValueData(const std::string& program);

// The "Run" value `name` under HKEY_CURRENT_USER: written when enabled, removed
// when not (an empty value would stay in the user's list of startup programs).
class WindowsStartAtLogin : public StartAtLogin {
  public:
    std::string save(const std::string& name, const std::string& program, bool enabled) override;
};

}  // namespace platform
