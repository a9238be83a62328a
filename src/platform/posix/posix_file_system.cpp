#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <thread>
#include <utility>

#include "platform/file_system.h"
#include "platform/posix/file_replace.h"

namespace platform {
namespace {

constexpr off_t kMaxFileSize = 512L * 1024 * 1024;

class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

Load loadFile(const std::string& path, std::string& out, struct stat* info) {
    out.clear();
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) return errno == ENOENT ? Load::Missing : Load::Failed;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileSize) {
        return Load::Failed;
    }
    if (info) *info = st;
    out.resize(static_cast<std::size_t>(st.st_size) + 1);  // +1 notices growth
    std::size_t used = 0;
    for (;;) {
        if (used == out.size()) {
            if (out.size() > static_cast<std::size_t>(kMaxFileSize)) return Load::Failed;
            out.resize(out.size() * 2);
        }
        ssize_t n = ::read(fd.get(), out.data() + used, out.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Load::Failed;
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    out.resize(used);
    return Load::Ok;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Who a written file belongs to. A replaced file keeps its owner, group and mode.
// A new file is the writer's as created, except that root (the program run through
// sudo once) gives it to the folder's owner: the user's settings must never become
// root's.
struct Ownership {
    bool keep = false;  // false: leave owner and group as created
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t mode = 0600;
};

Ownership ownershipOf(const struct stat& st) {
    return {true, st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}

Ownership newFileOwnership(const std::string& folder) {
    struct stat st {};
    if (::geteuid() == 0 && ::stat(folder.c_str(), &st) == 0) {
        return {true, st.st_uid, st.st_gid};
    }
    return {};
}

// Gives fd to owner. A group that cannot be kept only matters when it has access.
bool takeOwnership(int fd, const Ownership& owner) {
    if (!owner.keep) return true;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    if (st.st_uid == owner.uid && st.st_gid == owner.gid) return true;
    if (::fchown(fd, owner.uid, owner.gid) == 0) return true;
    return st.st_uid == owner.uid && (owner.mode & 070) == 0;
}

// A file may be replaced only where it could be written in place: rename would
// otherwise override a read-only file. No write bit at all means read-only for root
// too, as the classic read-only attribute does.
bool mayWrite(const std::string& path, const struct stat& st) {
    return (st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Temporary file beside the target, fsync, rename over it, fsync the folder. On any
// failure the temporary file goes and the target is untouched.
bool replaceFile(const std::string& target, std::string_view content, const Ownership& owner) {
    const std::string folder = folderOf(target);
    std::string temp = folder + "/." + baseOf(target) + ".XXXXXX";
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) return false;
    bool ok = takeOwnership(fd.get(), owner) && ::fchmod(fd.get(), owner.mode) == 0 &&
              writeAll(fd.get(), content) && ::fsync(fd.get()) == 0 && ::close(fd.release()) == 0 &&
              ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());  // the rename is done; this only hardens it
    return true;
}

// flock(LOCK_EX) polled until wait has passed: a holder that never lets go must not
// stall the caller (the GUI thread). busy tells a lock still held at the end.
bool lockWithin(int fd, std::chrono::milliseconds wait, bool& busy) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    std::chrono::milliseconds pause{1};
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return false;
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            busy = true;
            return false;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds{20});
    }
}

// An existing lock file, read-write when the writer may (flock needs no more
// than read access); -1 with errno set otherwise.
int openExistingLock(const std::string& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

// A lock file the writer cannot open (another user's 0600 file, a symlink, a
// folder) would block every write for ever. In the writer's own folder it is
// replaced, atomically, by a new lock of the writer's (an empty folder is removed
// and the lock made anew); elsewhere, or for a folder with something in it, it is
// left alone and the write fails. Replacements hold the folder's own flock and
// happen only while the name still holds an unopenable file: a copy that replaced
// it first may already hold its lock. False when it may not or could not be
// replaced; replaced tells whether it was.
bool replaceLockFile(const std::string& lockPath, bool& replaced, std::chrono::milliseconds wait,
                     bool& busy) {
    replaced = false;
    const std::string folder = folderOf(lockPath);
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (dir.get() < 0 || ::fstat(dir.get(), &st) != 0 ||
        (st.st_uid != ::geteuid() && ::geteuid() != 0)) {
        return false;
    }
    if (!lockWithin(dir.get(), wait, busy)) return false;
    Fd probe(openExistingLock(lockPath));
    if (probe.get() >= 0 || errno == ENOENT) return true;
    struct stat named {};
    if (::lstat(lockPath.c_str(), &named) == 0 && S_ISDIR(named.st_mode)) {
        // Made again by the caller with O_EXCL, so a copy that creates it first wins.
        replaced = ::rmdir(lockPath.c_str()) == 0;
        return replaced;
    }
    std::string temp = folder + "/." + baseOf(lockPath) + ".XXXXXX";
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) return false;
    replaced = takeOwnership(fd.get(), newFileOwnership(folder)) && ::fchmod(fd.get(), 0600) == 0 &&
               ::rename(temp.c_str(), lockPath.c_str()) == 0;
    if (!replaced) ::unlink(temp.c_str());
    return replaced;
}

// The lock file, opened or created. A lock file root creates goes to the folder's
// owner like a new settings file, or the user could never take the lock again.
Fd openLockFile(const std::string& lockPath, LockReport* report, std::chrono::milliseconds wait) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = openExistingLock(lockPath);
        if (fd >= 0) return Fd(fd);
        if (errno != ENOENT) {
            bool replaced = false;
            bool busy = false;
            const bool usable = replaceLockFile(lockPath, replaced, wait, busy);
            if (busy) {
                if (report) report->lockBusy = true;
                return Fd();
            }
            if (report && (replaced || !usable)) {
                report->lockUnopenable = true;
                report->lockReplaced = replaced;
            }
            if (!usable) return Fd();
            continue;
        }
        fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            const Ownership owner = newFileOwnership(folderOf(lockPath));
            if (!takeOwnership(fd, owner)) {
                ::close(fd);
                ::unlink(lockPath.c_str());
                return Fd();
            }
            return Fd(fd);
        }
        if (errno != EEXIST) return Fd();  // lost a race with another creator: open theirs
    }
    return Fd();
}

// The lock lives in "<file>.lock" beside the file: the file itself is replaced by
// each write, so a lock on it would guard an inode nobody else opens. The program
// never removes it, but an unopenable one is replaced, so a lock is held only once
// it is still the file at that name (another writer may have replaced it meanwhile).
Fd lockFor(const std::string& target, LockReport* report, std::chrono::milliseconds wait) {
    const std::string lockPath = target + ".lock";
    for (int attempt = 0; attempt < 100; ++attempt) {
        Fd lock = openLockFile(lockPath, report, wait);
        if (lock.get() < 0) return lock;
        bool busy = false;
        if (!lockWithin(lock.get(), wait, busy)) {
            if (report) report->lockBusy = busy;
            return Fd();
        }
        struct stat held {
        }, named{};
        if (::fstat(lock.get(), &held) == 0 && ::lstat(lockPath.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            return lock;
        }
    }
    return Fd();
}

}  // namespace

// Nothing holds a file here as Windows' sharing rules do: every read is at once.
Load loadWholeFile(const std::string& path, std::string& out, bool) {
    return loadFile(path, out, nullptr);
}

// A settings file that is a symlink (dotfile managers) is written through, so the
// link survives the rename. A dangling link names the file to create.
std::string writeTarget(const std::string& path) {
    std::string resolved = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(resolved.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return resolved;
        std::string target(PATH_MAX, '\0');
        ssize_t n = ::readlink(resolved.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return resolved;
        target.resize(static_cast<std::size_t>(n));
        resolved = target.front() == '/' ? target : folderOf(resolved) + "/" + target;
    }
    return resolved;
}

bool rewriteLocked(const std::string& target, const Editor& edit, LockReport* report,
                   std::chrono::milliseconds lockWait) {
    if (report) report->lockPath = target + ".lock";
    Fd lock = lockFor(target, report, lockWait);
    if (lock.get() < 0) return false;
    // Under the lock: a temporary file left now belongs to a writer that was killed.
    removeStaleTemporaries(folderOf(target), baseOf(target));
    struct stat st {};
    std::string content;
    const Load loaded = loadFile(target, content, &st);
    if (loaded == Load::Failed) return false;
    if (loaded == Load::Ok && !mayWrite(target, st)) return false;
    std::string updated;
    const Edit outcome = edit(content, updated);
    if (outcome != Edit::Changed) return outcome == Edit::Unchanged;
    const Ownership owner =
        loaded == Load::Ok ? ownershipOf(st) : newFileOwnership(folderOf(target));
    return replaceFile(target, updated, owner);
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    auto ns = [](const timespec& t) {
        return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
    };
    return FileStamp{static_cast<unsigned long long>(st.st_dev),
                     static_cast<unsigned long long>(st.st_ino), static_cast<long long>(st.st_size),
                     ns(st.st_mtim), ns(st.st_ctim)};
}

// What root creates belongs to the owner of the folder it is created in.
bool createPrivateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0) return errno == EEXIST;
    Fd dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    return dir.get() >= 0 && takeOwnership(dir.get(), newFileOwnership(folderOf(path)));
}

bool createPrivateEmptyFile(const std::string& path) {
    // O_EXCL: a file that exists but cannot be opened is never truncated.
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        if (errno != EEXIST) return false;
        // A folder (or pipe, device) of that name can never hold the settings. A
        // dangling symlink names the file the first write creates.
        struct stat st {};
        return ::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode);
    }
    return takeOwnership(fd.get(), newFileOwnership(folderOf(path)));
}

Create createEmptyFile(const std::string& path) {
    // O_EXCL: a file that exists, readable or not, stays exactly as it is.
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) return errno == EEXIST ? Create::Exists : Create::Failed;
    return Create::Created;
}

bool isOpenableFile(const std::string& path) {
    if (path.empty()) return false;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    return fd.get() >= 0;
}

std::optional<std::string> readFileHead(const std::string& path, std::size_t count) {
    if (path.empty()) return std::nullopt;
    // Not blocking on a pipe or device named like a picture.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return std::nullopt;
    std::string head(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd.get(), head.data() + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += std::size_t(n);
    }
    head.resize(got);
    return head;
}

bool isFolder(const std::string& path) {
    if (path.empty()) return false;
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool nameTaken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

}  // namespace platform
