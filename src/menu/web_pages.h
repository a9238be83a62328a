#pragma once

// The outside pages the menu and the preferences window open, in one place.
namespace kelvara::web {

inline constexpr const char* kDonate = "https://ko-fi.com/kelvara";
inline constexpr const char* kSupport = "https://github.com/kelvara/kelvara/issues";
// Linux users get the release page rather than a Windows setup program.
inline constexpr const char* kLatest = "https://github.com/kelvara/kelvara/releases/latest";
inline constexpr const char* kFacebook = "https://www.facebook.com/groups/kelvara";
// The program's source code (the preferences window's GitHub link).
inline constexpr const char* kSource = "https://github.com/kelvara/kelvara";
inline constexpr const char* kWidgets = "https://kelvara.github.io/widgets";

}  // namespace kelvara::web
