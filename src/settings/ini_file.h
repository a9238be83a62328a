#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

// A private-profile (INI) file with the classic profile functions' semantics:
// case-insensitive section and key names, blanks around values dropped and one pair
// of matching quotes stripped on read, values truncated to 499 characters, ""
// for anything missing, unrelated lines kept byte for byte on write. "Blanks" are
// space, tab, CR, VT, FF and ^Z, as for the classic functions, so "\r\r\n" line ends
// and a trailing ^Z never reach a value. The text is read as the classic functions
// read it: UTF-8 or UTF-16 after a byte-order mark, UTF-8 when it is well-formed
// UTF-8, otherwise the ANSI code page (platform/ansi_text.h); a write keeps the
// file's encoding, mark and line breaks (a file without a break yet gets the OS's
// own), except that text the ANSI code page cannot hold makes the file UTF-8 with
// a mark.
//
// Beyond the classic functions, because the file is the user's data: writes
// replace the file atomically (temporary file in the same folder, fsync, rename)
// while holding an advisory lock across the read-modify-write, so two running
// copies never lose each other's keys and a crash never leaves a torn file. The lock
// is taken on "<file>.lock" beside the file (created 0600 and left in place; one the
// writer cannot open is replaced by one of its own when the folder is the writer's,
// and otherwise the write fails: nothing is ever written unlocked); the
// temporary file is ".<file>.XXXXXX" in the same folder, and leftovers of a writer
// killed mid-write are removed by the next writer under the lock. A symlinked file is
// written through to its target.
//
// The file operations are the OS's own (platform/file_system.h). On Windows the lock
// is LockFileEx on the same lock file, the temporary file is flushed and moved over
// the file with write-through, retried while another process holds it; modes and
// owners do not apply there, the read-only attribute does, and an unopenable lock
// file stops the write rather than being replaced.
namespace settings {

inline constexpr std::size_t kMaxValueLength = 499;

// One key of a write: an absent value deletes the key.
struct ProfileWrite {
    std::string_view key;
    std::optional<std::string_view> value;
};

// What a write met beside its result, for the caller to tell the user.
using WriteReport = platform::LockReport;

// Pure parsing, shared by the file functions, the fuzzer and the benchmarks.
std::string profileValueFromText(std::string_view content, std::string_view section,
                                 std::string_view key);
// Returns the new content; nullopt value deletes the key. A refused write (invalid
// name or value) returns the content unchanged.
std::string profileTextAfterWrite(std::string_view content, std::string_view section,
                                  std::string_view key, std::optional<std::string_view> value);
// The writes applied one after another, as separate single writes would leave the
// text; nullopt when any of them is refused (then none is applied).
std::optional<std::string> profileTextAfterWrites(std::string_view content,
                                                  std::string_view section,
                                                  std::span<const ProfileWrite> writes);

// False for a value no write accepts: it holds a line break or a NUL, which
// would end the line early and change the file's structure.
bool storableValue(std::string_view value);

// "" when the file, section or key is missing or the file cannot be read.
std::string readProfileString(const std::string& path, std::string_view section,
                              std::string_view key);
// The same for many keys from one reading of the file (one snapshot, and one
// open instead of one a key where opening a file is slow).
std::vector<std::string> readProfileStrings(const std::string& path, std::string_view section,
                                            std::span<const std::string_view> keys);
// The same, telling whether the file could be read: Unreadable when a file is at
// path that cannot be read now (another program holds it, no permission), which is
// not a missing file (a folder there counts as missing: it never holds settings).
// patient: wait a moment for a file another process holds, as the reads above do.
enum class FileRead { Ok, Missing, Unreadable };
FileRead tryReadProfileStrings(const std::string& path, std::string_view section,
                               std::span<const std::string_view> keys,
                               std::vector<std::string>& values, bool patient = true);
// Creates file and section as needed. nullopt deletes the key. Returns false on
// failure (callers of the classic function ignore it). New files are mode 0600.
//
// A write that would leave the file byte for byte as it is touches nothing (no lock,
// no temporary file) and succeeds. A file that may not be written (no write
// permission for the caller, or no write bit at all, which holds for root too) makes
// a changing write fail and stays as it is. A replaced file keeps
// its owner, group and mode, or the write fails; a file or lock file created by root
// belongs to the folder's owner.
// The lock another writer holds is waited for at most lockWait; then the write
// fails with report->lockBusy.
bool writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::optional<std::string_view> value, WriteReport* report = nullptr,
                        std::chrono::milliseconds lockWait = platform::kLockWait);
// Several keys of one section in one locked read-modify-write (one temporary file,
// one rename), with the rules of writeProfileString and profileTextAfterWrites: any
// refused key or value refuses the whole batch and the file stays as it is.
bool writeProfileStrings(const std::string& path, std::string_view section,
                         std::span<const ProfileWrite> writes, WriteReport* report = nullptr,
                         std::chrono::milliseconds lockWait = platform::kLockWait);

// A file's identity and version as its metadata gives them: a replacement
// renamed in, an edit in place and a removal each change it. One stat, no read.
using FileStamp = platform::FileStamp;
// nullopt when nothing can be found at path.
std::optional<FileStamp> fileStamp(const std::string& path);
// How many times this process has read a settings file's contents (the read
// and write functions above); lets tests and benchmarks see idle reads.
std::size_t fileReadCount();

// The settings folder (0700) and an empty settings file (0600), each created only
// when nothing exists at path yet, never truncating. What root creates belongs to
// the owner of the folder it is created in. False when it cannot be created, and
// for a settings path that is taken by something other than a file (a folder).
bool createSettingsFolder(const std::string& path);
bool createEmptySettingsFile(const std::string& path);

}  // namespace settings
