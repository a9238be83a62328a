#pragma once
#include <string>
#include <string_view>

// The program keeps its text in UTF-8; Windows calls get and give UTF-16 (their
// wide-character forms), so a profile path outside the ANSI code page still works.
namespace platform {

std::wstring toWide(std::string_view utf8);
std::string fromWide(std::wstring_view utf16);

}  // namespace platform
