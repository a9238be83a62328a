#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace text {

// Text read from a file the user or an older version may have written: kept as
// it is when it is valid UTF-8 (a leading byte-order mark dropped), otherwise
// read as Windows-1252, the ANSI code page the program's text files come from.
std::string fileTextToUtf8(std::string_view bytes);

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view bytes);

// Windows-1252 to UTF-8 and back; the five unassigned bytes stand for the control
// characters of the same value, as the system's conversion has them. nullopt for
// text Windows-1252 cannot hold.
std::string cp1252ToUtf8(std::string_view bytes);
std::optional<std::string> utf8ToCp1252(std::string_view utf8);

// UTF-16 bytes (no byte-order mark) to UTF-8 and back; an unpaired surrogate or a
// byte that is not UTF-8 becomes U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);
std::string utf8ToUtf16(std::string_view utf8, bool bigEndian);

}  // namespace text
