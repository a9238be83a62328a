#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/ansi_text.h"
#include "platform/windows/wide.h"
#include "text/encoding.h"

namespace platform {

namespace {

// A system that uses UTF-8 as its ANSI code page reads a file that is not UTF-8
// no better than any other: Windows-1252 then, as on Linux.
bool ansiIsUtf8() {
    return ::GetACP() == CP_UTF8;
}

}  // namespace

std::string ansiToUtf8(std::string_view bytes) {
    if (bytes.empty()) return {};
    if (ansiIsUtf8()) return text::cp1252ToUtf8(bytes);
    const int size = static_cast<int>(bytes.size());
    const int n = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    if (n <= 0) return text::cp1252ToUtf8(bytes);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), n);
    return fromWide(wide);
}

std::optional<std::string> utf8ToAnsi(std::string_view utf8) {
    if (utf8.empty()) return std::string();
    if (ansiIsUtf8()) return text::utf8ToCp1252(utf8);
    if (!text::isValidUtf8(utf8)) return std::nullopt;
    const std::wstring wide = toWide(utf8);
    const int size = static_cast<int>(wide.size());
    BOOL lossy = FALSE;
    const int n = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0,
                                        nullptr, &lossy);
    if (n <= 0 || lossy) return std::nullopt;
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, out.data(), n, nullptr,
                          &lossy);
    if (lossy) return std::nullopt;
    return out;
}

}  // namespace platform
