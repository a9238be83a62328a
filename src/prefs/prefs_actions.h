#pragma once
#include <string>

// The file-picker helpers behind the two "..." buttons of the preferences window.
namespace kelvara {

// The folder part of path: everything before its last "/" ("/" for a file in
// the root, "" when there is no "/").
std::string fGetDirectory(const std::string& path);
// The folder the picker opens in for the box's current text: none for "", the
// file's folder for an existing file, the folder itself for a folder, else the
// application folder.
std::string pickerStartFolder(const std::string& current);
// Shows the picker starting from current; on OK chosen is the full path, on
// Cancel it is left as it was.
void selectFileTarget(const std::string& current, std::string& chosen);
// Creates path empty; never truncates or touches a file that exists. False
// when it existed already.
bool createEmptyFile(const std::string& path);

}  // namespace kelvara
