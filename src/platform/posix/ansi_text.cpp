#include "platform/ansi_text.h"

#include "text/encoding.h"

namespace platform {

std::string ansiToUtf8(std::string_view bytes) {
    return text::cp1252ToUtf8(bytes);
}

std::optional<std::string> utf8ToAnsi(std::string_view utf8) {
    return text::utf8ToCp1252(utf8);
}

}  // namespace platform
