#pragma once
#include <string>
#include <string_view>

namespace text {

// Text read from a file the user or an older version may have written: kept as
// it is when it is valid UTF-8 (a leading byte-order mark dropped), otherwise
// read as Windows-1252, the ANSI code page the program's text files come from.
std::string fileTextToUtf8(std::string_view bytes);

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view bytes);

}  // namespace text
