#include "ui/tooltip_text.h"

namespace kelvara {

namespace {

// Characters, not bytes: a cut must never split a UTF-8 sequence.
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        std::size_t j = i + 1;
        for (; extra > 0 && j < s.size() && (s[j] & 0xC0) == 0x80; --extra, ++j) {
            cp = (cp << 6) | (s[j] & 0x3F);
        }
        out += cp;
        i = j;
    }
    return out;
}

std::string encode(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::u32string wrapLine(std::u32string line, std::size_t n) {
    std::u32string prefix;
    while (line.size() > n) {
        const std::size_t space = line.rfind(U' ', n);
        if (space != std::u32string::npos) {
            prefix += line.substr(0, space) + U"\r\n";
            line.erase(0, space + 1);
        } else {
            prefix += line.substr(0, n) + U"\r\n";
            line.erase(0, n);
        }
    }
    return prefix + line;
}

}  // namespace

void FormatTooltipText(std::string& text, int& wrapLength) {
    if (wrapLength == 0) return;
    if (wrapLength < 40) wrapLength = 40;
    const std::size_t n = static_cast<std::size_t>(wrapLength);
    const std::u32string all = decode(text);
    if (all.size() <= n) return;

    std::u32string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = all.find(U"\r\n", start);
        out += wrapLine(all.substr(start, end == std::u32string::npos ? end : end - start), n);
        if (end == std::u32string::npos) break;
        out += U"\r\n";
        start = end + 2;
    }
    text = encode(out);
}

}  // namespace kelvara
