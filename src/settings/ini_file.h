#pragma once
#include <optional>
#include <string>
#include <string_view>

// A private-profile (INI) file with the classic profile functions' semantics:
// case-insensitive section and key names, blanks around values dropped and one pair
// of matching quotes stripped on read, values truncated to 499 characters, ""
// for anything missing, unrelated lines kept byte for byte on write.
//
// Beyond the classic functions, because the file is the user's data: writes
// replace the file atomically (temporary file in the same folder, fsync, rename)
// while holding an advisory lock across the read-modify-write, so two running
// copies never lose each other's keys and a crash never leaves a torn file. The lock
// is taken on "<file>.lock" beside the file (created 0600 and left in place); the
// temporary file is ".<file>.XXXXXX" in the same folder. A symlinked file is written
// through to its target.
namespace settings {

inline constexpr std::size_t kMaxValueLength = 499;

// Pure parsing, shared by the file functions, the fuzzer and the benchmarks.
std::string profileValueFromText(std::string_view content, std::string_view section,
                                 std::string_view key);
// Returns the new content; nullopt value deletes the key.
std::string profileTextAfterWrite(std::string_view content, std::string_view section,
                                  std::string_view key, std::optional<std::string_view> value);

// "" when the file, section or key is missing or the file cannot be read.
std::string readProfileString(const std::string& path, std::string_view section,
                              std::string_view key);
// Creates file and section as needed. nullopt deletes the key. Returns false on
// failure (callers of the classic function ignore it). New files are mode 0600.
bool writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::optional<std::string_view> value);

}  // namespace settings
