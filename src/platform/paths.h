#pragma once
#include <string>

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

}  // namespace platform

namespace platform {

// The words after the program path, joined by single spaces ("" when none).
void setCommandLine(int argc, char** argv);
const std::string& commandLineText();

}  // namespace platform
