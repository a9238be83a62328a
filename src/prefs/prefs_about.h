#pragma once
#include <string>

namespace tk {
class TextBox;
}

namespace kelvara {

// A text file into a text box: its text replaces the box's text, or follows it
// with append. A missing or unreadable file leaves the box as it is. The file
// is read as UTF-8 when it is valid UTF-8, otherwise as Windows-1252.
void LoadFileToTB(tk::TextBox& box, const std::string& path, bool append);

}  // namespace kelvara
