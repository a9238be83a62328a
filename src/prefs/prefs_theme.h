#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/system_theme.h"

namespace kelvara {

// The two shades of the preferences window and the classic button face the
// automatic choice compares the desktop's with.
namespace theme {
inline constexpr std::uint32_t rgb(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue) << 16;
}
inline constexpr std::uint32_t kDarkShade = rgb(212, 208, 199);
inline constexpr std::uint32_t kLightShade = rgb(240, 240, 240);
inline constexpr std::uint32_t kClassicButtonFace = rgb(212, 208, 200);  // 13160660
inline constexpr int kThemeInterval_ms = 10000;
}  // namespace theme

// The name of an OS version record ("" for a platform that is not Windows).
std::string windowsVersionName(const std::optional<platform::OsVersionRecord>& record);
// The running system's version name.
std::string GetWindowsVersion();
// Sets windowsVersionName; true for the versions that offer the classic theme.
bool fTestClassicThemeCapable();

}  // namespace kelvara
