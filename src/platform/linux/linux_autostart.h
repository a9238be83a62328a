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

// The Exec line that starts program (a path, or kInstalledCommand). GLib looks
// for its first word before it undoes "%%", so a path holding "%" is started
// through /bin/sh.
std::optional<std::string> desktopExecLine(const std::string& program);

// The command that starts the installed program: kInstalledCommand when a file
// of that name in a PATH folder resolves to program itself (the package links
// <prefix>/bin/kelvara-planet to it), else "".
inline constexpr const char* kInstalledCommand = "kelvara-planet";
std::string installedCommand(const std::string& program);

// The whole autostart entry that runs program; nothing when program cannot be
// written into one.
std::optional<std::string> autostartEntryText(const std::string& program, const std::string& icon,
                                              bool enabled);

// $XDG_CONFIG_HOME/autostart (an absolute XDG_CONFIG_HOME only), else
// $HOME/.config/autostart.
std::string autostartFolder();

// The XDG autostart entry <folder>/<name>.desktop, replaced atomically and only
// when its text changes. A folder it has to create is 0700, a new entry 0600; a
// replaced entry keeps its mode. Exec names the installed command when there is
// one (installedCommand), else the program's path.
class LinuxStartAtLogin : public StartAtLogin {
  public:
    std::string save(const std::string& name, const std::string& program, bool enabled) override;
};

}  // namespace platform
