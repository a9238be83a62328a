#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The file system as the settings engine and the commands use it, one
// implementation per OS (platform/posix, platform/windows/files). Whatever the
// OS, the settings file is the user's data: it is replaced whole and atomically,
// under a lock every writer holds, and never torn.
namespace platform {

enum class Load { Ok, Missing, Failed };

// Reads a whole regular file. Folders, devices and pipes are refused without
// blocking, as is anything larger than half a gigabyte: a write must never drop
// the tail of what is there. A file another process holds is waited for a moment
// (Windows' sharing rules) unless patient is false.
Load loadWholeFile(const std::string& path, std::string& out, bool patient = true);

// What a locked write met beside its result, for the caller to tell the user.
struct LockReport {
    std::string lockPath;
    bool lockUnopenable = false;  // the lock file existed but could not be opened
    bool lockReplaced = false;    // ... and was replaced by one of the writer's own
    bool lockBusy = false;        // another writer held the lock for the whole wait
};

// How long a write waits for the lock another writer holds (a copy stopped in a
// debugger, a stalled network home) before it fails: the wait is on the GUI thread.
inline constexpr std::chrono::milliseconds kLockWait{3000};

enum class Edit { Unchanged, Changed, Refused };
// Turns the file's current text into updated (Changed), or leaves it.
using Editor = std::function<Edit(std::string_view current, std::string& updated)>;

// The file a write of path replaces: a symlinked file is written through to its
// target, so the link survives.
std::string writeTarget(const std::string& path);

// One locked read-modify-write of target: under the lock on "<target>.lock" the
// temporary files of killed writers go, the current text is read and edited, and
// a changed text replaces the file atomically (temporary file beside it, flushed to
// disk, renamed over it). A file the writer may not write stays as it is and the
// write fails. True when the file holds the edit afterwards (Unchanged included).
// The lock is waited for at most lockWait (report->lockBusy then tells).
bool rewriteLocked(const std::string& target, const Editor& edit, LockReport* report,
                   std::chrono::milliseconds lockWait = kLockWait);

// A file's identity and version as its metadata gives them: a replacement
// renamed in, an edit in place and a removal each change it. No read.
struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = 0;
    long long modifiedNs = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStamp(const std::string& path);

// A folder private to the user, created only when nothing is at path. False when
// it cannot be created; true when something is there already.
bool createPrivateFolder(const std::string& path);
// An empty file private to the user, created only when nothing is at path (never
// truncating). False when it cannot be created or the name holds something that
// is not a file.
bool createPrivateEmptyFile(const std::string& path);

enum class Create { Created, Exists, Failed };
// An empty file for the user's own use (readable as the user's files are);
// whatever exists at path stays exactly as it is.
Create createEmptyFile(const std::string& path);

// True when a file exists at path and can be opened for reading (a folder gives false).
bool isOpenableFile(const std::string& path);
// The first count bytes of a file (fewer when it is shorter), for telling what
// it holds; nothing when it cannot be opened for reading.
std::optional<std::string> readFileHead(const std::string& path, std::size_t count);
bool isFolder(const std::string& path);
// True when anything at all holds the name, a dangling link included, or the name
// cannot be looked up.
bool nameTaken(const std::string& path);

// True for ".<name>.XXXXXX" (six letters or digits): the temporary file a writer
// of <name> fills before renaming it over <name>.
bool isTemporaryOf(std::string_view entry, std::string_view name);

// The separator the OS writes between folder names; '/' is read as one everywhere.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif
// The line break of a new text file, as the OS's own tools write it.
#ifdef _WIN32
inline constexpr std::string_view kNewFileLineBreak = "\r\n";
#else
inline constexpr std::string_view kNewFileLineBreak = "\n";
#endif
inline bool isPathSeparator(char c) {
    return c == '/' || (kPathSeparator == '\\' && c == '\\');
}

}  // namespace platform
