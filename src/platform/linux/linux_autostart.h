#pragma once
#include <optional>
#include <string>

#include "platform/services.h"

namespace platform {

// One argument of a desktop entry's Exec key, as stored in the file: quoted,
// with ", `, $ and \ escaped for the Exec rules, % doubled, and the result
// escaped again as a key-file string. Nothing for a path holding a line break,
// which no desktop entry can carry.
std::optional<std::string> desktopExecArgument(const std::string& path);

// The whole autostart entry that runs program; nothing when program cannot be
// written into one.
std::optional<std::string> autostartEntryText(const std::string& program, const std::string& icon,
                                              bool enabled);

// $XDG_CONFIG_HOME/autostart (an absolute XDG_CONFIG_HOME only), else
// $HOME/.config/autostart.
std::string autostartFolder();

// The XDG autostart entry <folder>/<name>.desktop, replaced atomically. A folder
// it has to create is 0700, a new entry 0600; a replaced entry keeps its mode.
class LinuxStartAtLogin : public StartAtLogin {
  public:
    std::string save(const std::string& name, const std::string& program, bool enabled) override;
};

}  // namespace platform
