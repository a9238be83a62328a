// Fuzzes the INI parser and editor: no input may crash them, and a sane write must
// read back as the profile rules say while leaving every other key alone.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "settings/ini_file.h"

namespace {

// The classic functions' blanks: space, tab, CR, VT, FF and ^Z.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool hasBreak(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool saneSection(std::string_view s) {
    return !s.empty() && trimmed(s) == s && s.find(']') == s.npos && !hasBreak(s);
}

bool saneKey(std::string_view k) {
    return !k.empty() && trimmed(k) == k && k[0] != ';' && k[0] != '[' && k.find('=') == k.npos &&
           !hasBreak(k);
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// What a read must give for a written value: trimmed, one quote pair gone, at most
// 499 bytes, never ending inside a UTF-8 sequence that continues past the cut.
void checkCooked(std::string_view written, const std::string& read) {
    std::string_view v = trimmed(written);
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) {
        v = v.substr(1, v.size() - 2);
    }
    if (v.size() <= settings::kMaxValueLength) {
        if (read != v) std::abort();
        return;
    }
    if (read.size() > settings::kMaxValueLength || read.size() + 3 < settings::kMaxValueLength ||
        v.substr(0, read.size()) != read) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string section = in.ConsumeRandomLengthString(40);
    const std::string key = in.ConsumeRandomLengthString(40);
    const std::string otherKey = in.ConsumeRandomLengthString(40);
    const bool erase = in.ConsumeBool();
    const std::string valueText = in.ConsumeRandomLengthString(700);
    const std::string content = in.ConsumeRemainingBytesAsString();
    const std::optional<std::string_view> value =
        erase ? std::nullopt : std::optional<std::string_view>(valueText);

    const std::string before = settings::profileValueFromText(content, section, key);
    if (before.size() > settings::kMaxValueLength) std::abort();
    const std::string after = settings::profileTextAfterWrite(content, section, key, value);

    const bool sane = saneSection(section) && saneKey(key) && (erase || !hasBreak(valueText));
    if (!sane) {
        if (after != content) std::abort();
        return 0;
    }
    // A batch ends where the same writes one after another end: the same lines,
    // though a file whose encoding could not hold a value on the way may be
    // re-encoded at another step (the text read from it is the same).
    const settings::ProfileWrite batch[] = {{key, value}, {otherKey, valueText}, {key, value}};
    const auto batched = settings::profileTextAfterWrites(content, section, batch);
    if (saneKey(otherKey) && !hasBreak(valueText)) {
        const std::string oneByOne = settings::profileTextAfterWrite(
            settings::profileTextAfterWrite(after, section, otherKey, valueText), section, key,
            value);
        if (!batched) std::abort();
        for (std::string_view name : {std::string_view(key), std::string_view(otherKey)}) {
            if (settings::profileValueFromText(*batched, section, name) !=
                settings::profileValueFromText(oneByOne, section, name)) {
                std::abort();
            }
        }
    } else if (batched) {
        std::abort();
    }
    const std::string read = settings::profileValueFromText(after, section, key);
    if (erase) {
        if (!read.empty()) std::abort();
    } else {
        checkCooked(valueText, read);
    }
    if (!sameName(otherKey, key) &&
        settings::profileValueFromText(after, section, otherKey) !=
            settings::profileValueFromText(content, section, otherKey)) {
        std::abort();
    }
    // Writing the same thing twice changes nothing the second time.
    if (settings::profileTextAfterWrite(after, section, key, value) != after) std::abort();
    return 0;
}
