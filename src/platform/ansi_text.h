#pragma once
#include <optional>
#include <string>
#include <string_view>

// The ANSI code page: the text of files written by the classic narrow-character
// profile functions. On Windows the system's own (CP_ACP); on Linux, which has
// none, Windows-1252, the code page of the Windows installations whose files
// carry accents most often, so a file moved over keeps its meaning.
namespace platform {

std::string ansiToUtf8(std::string_view bytes);
// nullopt when the code page cannot hold the text.
std::optional<std::string> utf8ToAnsi(std::string_view utf8);

}  // namespace platform
