#pragma once
// Callers take the Windows types from here too.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <string_view>

// The program keeps its text in UTF-8; Windows calls get and give UTF-16 (their
// wide-character forms), so a profile path outside the ANSI code page still works.
namespace platform {

std::wstring toWide(std::string_view utf8);
std::string fromWide(std::wstring_view utf16);

}  // namespace platform
