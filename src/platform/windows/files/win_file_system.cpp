#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <utility>

#include "platform/file_system.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

constexpr long long kMaxFileSize = 512LL * 1024 * 1024;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class Handle {
  public:
    explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
    Handle(Handle&& other) noexcept : h_(std::exchange(other.h_, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            close();
            h_ = std::exchange(other.h_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }
    ~Handle() { close(); }
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    bool close() {
        const bool ok = !valid() || ::CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

  private:
    HANDLE h_;
};

// Another process (a second copy, a virus scanner, an editor) may hold the file
// for a moment: sharing violations and the access denied of a name still being
// replaced pass within milliseconds, so such calls are tried again, boundedly.
bool passing(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_LOCK_VIOLATION;
}

template <typename Call>
bool withRetries(Call call, bool (*retry)(DWORD) = passing) {
    DWORD pause_ms = 1;
    for (int attempt = 0; attempt < 60; ++attempt) {
        if (call()) return true;
        const DWORD error = ::GetLastError();
        if (!retry(error)) return false;
        ::Sleep(pause_ms);
        pause_ms = pause_ms < 50 ? pause_ms * 2 : 50;
        ::SetLastError(error);
    }
    return false;
}

bool sharingOnly(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool missing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

Handle openExisting(const std::wstring& path, DWORD access, DWORD flags = FILE_ATTRIBUTE_NORMAL,
                    bool patient = true) {
    HANDLE h = INVALID_HANDLE_VALUE;
    auto open = [&] {
        h = ::CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
        return h != INVALID_HANDLE_VALUE;
    };
    if (patient) {
        withRetries(open, sharingOnly);
    } else {
        open();
    }
    return Handle(h);
}

Load loadFile(const std::string& path, std::string& out, DWORD* attributes, bool patient = true) {
    out.clear();
    Handle file = openExisting(toWide(path), GENERIC_READ, FILE_ATTRIBUTE_NORMAL, patient);
    if (!file.valid()) return missing(::GetLastError()) ? Load::Missing : Load::Failed;
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return Load::Failed;
    }
    const long long size = static_cast<long long>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    if (size > kMaxFileSize) return Load::Failed;
    if (attributes) *attributes = info.dwFileAttributes;
    out.resize(static_cast<std::size_t>(size) + 1);  // +1 notices growth
    std::size_t used = 0;
    for (;;) {
        if (used == out.size()) {
            if (out.size() > static_cast<std::size_t>(kMaxFileSize)) return Load::Failed;
            out.resize(out.size() * 2);
        }
        DWORD n = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(out.size() - used, 1 << 20));
        if (!::ReadFile(file.get(), out.data() + used, want, &n, nullptr)) return Load::Failed;
        if (n == 0) break;
        used += n;
    }
    out.resize(used);
    return Load::Ok;
}

std::size_t lastSeparator(const std::string& path) {
    return path.find_last_of("\\/");
}

std::string folderOf(const std::string& path) {
    const std::size_t at = lastSeparator(path);
    if (at == std::string::npos) return ".";
    return path.substr(0, at == 0 || (at == 2 && path[1] == ':') ? at + 1 : at);
}

std::string baseOf(const std::string& path) {
    const std::size_t at = lastSeparator(path);
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string joined(const std::string& folder, const std::string& name) {
    if (!folder.empty() && isPathSeparator(folder.back())) return folder + name;
    return folder + "\\" + name;
}

// ".<name>.XXXXXX" with letters and digits no other writer is using right now.
std::string temporaryName(const std::string& name) {
    static std::atomic<unsigned> counter{0};
    static constexpr char kAlphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned long long seed = ::GetTickCount64() * 6364136223846793005ULL ^
                              ::GetCurrentProcessId() * 1442695040888963407ULL ^ ++counter;
    std::string suffix;
    for (int i = 0; i < 6; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        suffix += kAlphabet[(seed >> 33) % 62];
    }
    return "." + name + "." + suffix;
}

// Removes the regular files ".<name>.XXXXXX" in folder: the leftovers of writers
// killed before their rename. Only called under the lock every writer of <name>
// holds for the life of its temporary file.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileExW(toWide(joined(folder, "." + name + ".*")).c_str(),
                                       FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string entry = fromWide(found.cFileName);
        if (isTemporaryOf(entry, name) &&
            !(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
            ::DeleteFileW(toWide(joined(folder, entry)).c_str());
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

bool writeAll(HANDLE file, std::string_view data) {
    while (!data.empty()) {
        DWORD n = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1 << 20));
        if (!::WriteFile(file, data.data(), want, &n, nullptr) || n == 0) return false;
        data.remove_prefix(n);
    }
    return true;
}

// A file may be replaced only where it could be written in place: the rename
// would otherwise override a read-only file or one the user may not write.
bool mayWrite(const std::string& path, DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_READONLY) return false;
    return openExisting(toWide(path), GENERIC_WRITE).valid();
}

// Attributes a replaced file keeps (a hidden settings file stays hidden).
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Temporary file beside the target, flushed to disk, moved over the target with
// write-through. On any failure the temporary file goes and the target is untouched.
bool replaceFile(const std::string& target, std::string_view content, DWORD attributes) {
    const std::string folder = folderOf(target);
    std::wstring temp;
    Handle file;
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        temp = toWide(joined(folder, temporaryName(baseOf(target))));
        file = Handle(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid() && ::GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    if (!file.valid()) return false;
    bool ok = writeAll(file.get(), content) && ::FlushFileBuffers(file.get()) && file.close();
    const DWORD keep = attributes & kKeptAttributes;
    if (ok && keep) ok = ::SetFileAttributesW(temp.c_str(), keep);
    const std::wstring wideTarget = toWide(target);
    ok = ok && withRetries([&] {
             return ::MoveFileExW(temp.c_str(), wideTarget.c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
         });
    if (!ok) {
        file.close();
        ::DeleteFileW(temp.c_str());
    }
    return ok;
}

// LockFileEx polled until wait has passed: a holder that never lets go must not
// stall the caller (the GUI thread). busy tells a lock still held at the end.
bool lockWithin(HANDLE file, std::chrono::milliseconds wait, bool& busy) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    DWORD pause_ms = 1;
    for (;;) {
        OVERLAPPED whole{};
        if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                         MAXDWORD, &whole)) {
            return true;
        }
        if (::GetLastError() != ERROR_LOCK_VIOLATION && ::GetLastError() != ERROR_IO_PENDING) {
            return false;
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            busy = true;
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        ::Sleep(static_cast<DWORD>(std::min<long long>(pause_ms, left + 1)));
        pause_ms = pause_ms < 20 ? pause_ms * 2 : 20;
    }
}

// The lock lives in "<file>.lock" beside the file: the file itself is replaced by
// each write, so a lock on it would guard a file nobody else opens. It is never
// removed; one that cannot be opened stops the write (and the user is told),
// except an empty folder of that name, which is removed and the lock made anew.
Handle lockFor(const std::string& target, LockReport* report, std::chrono::milliseconds wait) {
    const std::wstring lockPath = toWide(target + ".lock");
    const DWORD found = ::GetFileAttributesW(lockPath.c_str());
    if (found != INVALID_FILE_ATTRIBUTES && (found & FILE_ATTRIBUTE_DIRECTORY) &&
        !(found & FILE_ATTRIBUTE_REPARSE_POINT)) {
        const bool removed = ::RemoveDirectoryW(lockPath.c_str());
        if (report) {
            report->lockUnopenable = true;
            report->lockReplaced = removed;
        }
        if (!removed) return Handle();
    }
    HANDLE h = INVALID_HANDLE_VALUE;
    withRetries(
        [&] {
            h = ::CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            // A read-only lock file still locks: the lock needs read access only.
            if (h == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED) {
                h = ::CreateFileW(lockPath.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
                if (h == INVALID_HANDLE_VALUE && missing(::GetLastError())) {
                    ::SetLastError(ERROR_ACCESS_DENIED);
                }
            }
            return h != INVALID_HANDLE_VALUE;
        },
        sharingOnly);
    Handle lock(h);
    if (!lock.valid()) {
        if (report && ::GetFileAttributesW(lockPath.c_str()) != INVALID_FILE_ATTRIBUTES) {
            report->lockUnopenable = true;
        }
        return lock;
    }
    bool busy = false;
    if (!lockWithin(lock.get(), wait, busy)) {
        if (report) report->lockBusy = busy;
        return Handle();
    }
    return lock;  // closing the handle, or the end of the process, releases it
}

long long nanoseconds(const LARGE_INTEGER& t) {
    return t.QuadPart * 100;
}

}  // namespace

Load loadWholeFile(const std::string& path, std::string& out, bool patient) {
    return loadFile(path, out, nullptr, patient);
}

// A settings file that is a link is written through to its target, so the link
// survives the rename.
std::string writeTarget(const std::string& path) {
    const std::wstring wide = toWide(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return path;
    }
    Handle file = openExisting(wide, 0, FILE_FLAG_BACKUP_SEMANTICS);
    if (!file.valid()) return path;
    std::wstring final(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD n = ::GetFinalPathNameByHandleW(file.get(), final.data(),
                                                    static_cast<DWORD>(final.size()), 0);
        if (n == 0) return path;
        if (n < final.size()) {
            final.resize(n);
            break;
        }
        final.resize(n + 1);
    }
    if (final.rfind(L"\\\\?\\UNC\\", 0) == 0) return "\\\\" + fromWide(final.substr(8));
    if (final.rfind(L"\\\\?\\", 0) == 0) return fromWide(final.substr(4));
    return fromWide(final);
}

bool rewriteLocked(const std::string& target, const Editor& edit, LockReport* report,
                   std::chrono::milliseconds lockWait) {
    if (report) report->lockPath = target + ".lock";
    Handle lock = lockFor(target, report, lockWait);
    if (!lock.valid()) return false;
    // Under the lock: a temporary file left now belongs to a writer that was killed.
    removeStaleTemporaries(folderOf(target), baseOf(target));
    DWORD attributes = 0;
    std::string content;
    const Load loaded = loadFile(target, content, &attributes);
    if (loaded == Load::Failed) return false;
    if (loaded == Load::Ok && !mayWrite(target, attributes)) return false;
    std::string updated;
    const Edit outcome = edit(content, updated);
    if (outcome != Edit::Changed) return outcome == Edit::Unchanged;
    return replaceFile(target, updated, attributes);
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    Handle file = openExisting(toWide(path), 0, FILE_FLAG_BACKUP_SEMANTICS);
    if (!file.valid()) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    if (!::GetFileInformationByHandle(file.get(), &info) ||
        !::GetFileInformationByHandleEx(file.get(), FileBasicInfo, &basic, sizeof basic)) {
        return std::nullopt;
    }
    auto join = [](DWORD high, DWORD low) {
        return static_cast<unsigned long long>(high) << 32 | low;
    };
    return FileStamp{info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow),
                     static_cast<long long>(join(info.nFileSizeHigh, info.nFileSizeLow)),
                     nanoseconds(basic.LastWriteTime), nanoseconds(basic.ChangeTime)};
}

// The roaming application-data folder is the user's own already: what is created
// in it inherits that.
bool createPrivateFolder(const std::string& path) {
    return ::CreateDirectoryW(toWide(path).c_str(), nullptr) ||
           ::GetLastError() == ERROR_ALREADY_EXISTS;
}

bool createPrivateEmptyFile(const std::string& path) {
    switch (createEmptyFile(path)) {
        case Create::Created:
            return true;
        case Create::Exists:
            return !isFolder(path);
        case Create::Failed:
            break;
    }
    return false;
}

Create createEmptyFile(const std::string& path) {
    const std::wstring wide = toWide(path);
    Handle file(::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.valid()) return Create::Created;
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return Create::Exists;
    // A folder of that name answers "access denied".
    return ::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES ? Create::Exists
                                                                         : Create::Failed;
}

bool isOpenableFile(const std::string& path) {
    if (path.empty()) return false;
    const std::wstring wide = toWide(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return false;
    }
    // A file held for a moment by another process is still there.
    return openExisting(wide, GENERIC_READ).valid() || sharingOnly(::GetLastError());
}

std::optional<std::string> readFileHead(const std::string& path, std::size_t count) {
    if (path.empty()) return std::nullopt;
    Handle file = openExisting(toWide(path), GENERIC_READ);
    if (!file.valid()) return std::nullopt;
    std::string head(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        DWORD n = 0;
        if (!::ReadFile(file.get(), head.data() + got, DWORD(count - got), &n, nullptr) || n == 0)
            break;
        got += n;
    }
    head.resize(got);
    return head;
}

bool isFolder(const std::string& path) {
    if (path.empty()) return false;
    const DWORD attributes = ::GetFileAttributesW(toWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool nameTaken(const std::string& path) {
    return ::GetFileAttributesW(toWide(path).c_str()) != INVALID_FILE_ATTRIBUTES ||
           !missing(::GetLastError());
}

}  // namespace platform
