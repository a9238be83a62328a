#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Folder of the running executable, without a trailing separator.
std::string appFolder();
void setAppFolder(const std::string& folder);  // tests

// path with each component matched without regard to letter case when the exact
// spelling does not exist (resources are named as on a case-insensitive system).
// Returns path unchanged when nothing matches, and always on Windows, whose file
// names already match so.
std::string resolveCaseInsensitive(const std::string& path);

// Shell folder by classic id: 26 (roaming application data) maps to
// $XDG_CONFIG_HOME, else $HOME/.config, on Windows to the roaming application
// data folder. "" when unknown. No trailing separator.
std::string fSpecialFolderPath(int folder_id);
#ifdef _WIN32
// Tests: the roaming application data folder to answer instead of the user's own
// (nullopt: the user's own again; "": none found).
void overrideRoamingAppData(std::optional<std::string> folder);
#endif

}  // namespace platform

namespace platform {

// The text after the program path: on Linux the words, joined by single spaces
// ("" when none); on Windows the command line's own text (setCommandLineText).
void setCommandLine(int argc, char** argv);
void setCommandLineText(std::string text);
const std::string& commandLineText();

// What a Windows command line holds after the program's name and the one blank
// that ends it, as written: quotes and further blanks stay, so "unhide" in quotes
// or with a blank more is another text.
std::string textAfterProgramName(std::string_view commandLine);
// The environment variable's value in UTF-8, nullopt when it is not set (on
// Windows from the wide environment, so names outside the ANSI code page survive).
std::optional<std::string> environmentVariable(const char* name);

}  // namespace platform
