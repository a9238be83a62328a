#include "settings/ini_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include "platform/file_replace.h"

namespace settings {
namespace {

// Larger files are refused rather than half read or half rewritten: a settings file
// is a few kilobytes, and a write must never drop the tail of what is there.
constexpr off_t kMaxFileSize = 512L * 1024 * 1024;

// What the classic functions trim around names and values: besides space and tab,
// the CR of a "\r\r\n" line end, VT, FF and the ^Z that ends old DOS files.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\x1A';
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::size_t bomLength(std::string_view content) {
    return content.substr(0, kUtf8Bom.size()) == kUtf8Bom ? kUtf8Bom.size() : 0;
}

// Lines of UTF-16 text are not lines of bytes: such a file is neither read nor edited.
bool isUtf16(std::string_view content) {
    return content.substr(0, 2) == "\xFF\xFE" || content.substr(0, 2) == "\xFE\xFF";
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

// One line of the file: [begin, end) is its text without the line break,
// [end, next) the break itself ("\n", "\r\n" or nothing at the end of the file).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool next(Line& line) {
        if (pos_ >= text_.size()) return false;
        std::size_t nl = text_.find('\n', pos_);
        line.begin = pos_;
        line.next = nl == std::string_view::npos ? text_.size() : nl + 1;
        line.end = nl == std::string_view::npos ? text_.size() : nl;
        // "\r\n" ends a line too; a last line ending in "\r" reads the same.
        if (line.end > line.begin && text_[line.end - 1] == '\r') --line.end;
        pos_ = line.next;
        return true;
    }
    std::string_view text(const Line& line) const {
        return text_.substr(line.begin, line.end - line.begin);
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// "[name]" with blanks around the name; nullopt for any other line. Text after the
// closing bracket is ignored; a line without one is not a header.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view rawValue;
};

// "key=value"; comments (";"), headers and lines without "=" or key are not keys.
std::optional<KeyLine> keyLine(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '[') return std::nullopt;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view key = trim(line.substr(0, eq));
    if (key.empty()) return std::nullopt;
    return KeyLine{key, line.substr(eq + 1)};
}

// The largest cut <= limit that does not split a well-formed UTF-8 sequence.
std::size_t utf8Cut(std::string_view v, std::size_t limit) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(v[i]); };
    std::size_t lead = limit;
    while (lead > 0 && limit - lead < 3 && (byte(lead) & 0xC0) == 0x80) --lead;
    const unsigned char b = byte(lead);
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return lead < limit && lead + length > limit ? lead : limit;
}

// Blanks dropped, one pair of matching quotes stripped, at most kMaxValueLength bytes.
// The cut backs off to the start of a UTF-8 sequence so a value never ends mid-character.
std::string cookValue(std::string_view raw) {
    std::string_view v = trim(raw);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    if (v.size() > kMaxValueLength) v = v.substr(0, utf8Cut(v, kMaxValueLength));
    return std::string(v);
}

bool hasLineBreakOrNul(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Names that read back as themselves once written; anything else would corrupt
// the file's structure or be unreachable, so writes refuse it.
bool writableSection(std::string_view s) {
    return !s.empty() && trim(s) == s && s.find(']') == std::string_view::npos &&
           !hasLineBreakOrNul(s);
}

bool writableKey(std::string_view k) {
    return !k.empty() && trim(k) == k && k.front() != ';' && k.front() != '[' &&
           k.find('=') == std::string_view::npos && !hasLineBreakOrNul(k);
}

bool writableValue(std::optional<std::string_view> v) {
    return !v || !hasLineBreakOrNul(*v);
}

std::string_view lineBreakStyle(std::string_view content) {
    std::size_t nl = content.find('\n');
    return nl != std::string_view::npos && nl > 0 && content[nl - 1] == '\r' ? "\r\n" : "\n";
}

// What ends the file's last line before more is appended; a trailing "\r" only
// needs its "\n", or the line would read differently afterwards.
std::string_view breakBeforeAppend(std::string_view content, std::string_view eol) {
    if (content.empty() || content.back() == '\n') return "";
    return content.back() == '\r' ? "\n" : eol;
}

}  // namespace

bool storableValue(std::string_view value) {
    return writableValue(value);
}

std::string profileValueFromText(std::string_view content, std::string_view section,
                                 std::string_view key) {
    if (isUtf16(content)) return "";
    LineReader reader(content.substr(bomLength(content)));
    Line line;
    bool inSection = false;
    while (reader.next(line)) {
        std::string_view text = reader.text(line);
        if (auto name = sectionName(text)) {
            if (inSection) return "";  // only the first matching section counts
            inSection = sameName(*name, section);
        } else if (inSection) {
            auto kv = keyLine(text);
            if (kv && sameName(kv->key, key)) return cookValue(kv->rawValue);
        }
    }
    return "";
}

namespace {

// One valid write on text without a byte-order mark.
std::string editedText(std::string_view content, std::string_view section, std::string_view key,
                       std::optional<std::string_view> value) {
    LineReader reader(content);
    Line line;
    bool inSection = false;
    bool found = false;
    Line insertAfter;           // header or last key line of the section
    std::vector<Line> matches;  // the key's lines in that section
    while (reader.next(line)) {
        std::string_view text = reader.text(line);
        if (auto name = sectionName(text)) {
            if (inSection) break;
            inSection = !found && sameName(*name, section);
            if (inSection) {
                found = true;
                insertAfter = line;
            }
        } else if (inSection) {
            if (auto kv = keyLine(text)) {
                insertAfter = line;
                if (sameName(kv->key, key)) matches.push_back(line);
            }
        }
    }
    const std::string_view eol = lineBreakStyle(content);
    std::string out;
    out.reserve(content.size() + key.size() + (value ? value->size() : 0) + section.size() + 8);
    if (!value) {
        // Every copy goes, so the key reads as missing afterwards.
        std::size_t pos = 0;
        for (const Line& m : matches) {
            out.append(content.substr(pos, m.begin - pos));
            pos = m.next;
        }
        out.append(content.substr(pos));
    } else if (!matches.empty()) {
        const Line& m = matches.front();
        out.append(content.substr(0, m.begin));
        out.append(key).append("=").append(*value);
        out.append(content.substr(m.end));
    } else if (found) {
        // The section's last line may be the file's last, without a line break.
        const bool hasBreak = content[insertAfter.next - 1] == '\n';
        out.append(content.substr(0, insertAfter.next));
        if (!hasBreak) out.append(breakBeforeAppend(content, eol));
        out.append(key).append("=").append(*value);
        if (hasBreak) out.append(eol);
        out.append(content.substr(insertAfter.next));
    } else {
        out.append(content);
        out.append(breakBeforeAppend(content, eol));
        out.append("[").append(section).append("]").append(eol);
        out.append(key).append("=").append(*value).append(eol);
    }
    return out;
}

bool writableBatch(std::string_view section, std::span<const ProfileWrite> writes) {
    if (!writableSection(section)) return false;
    for (const ProfileWrite& w : writes) {
        if (!writableKey(w.key) || !writableValue(w.value)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> profileTextAfterWrites(std::string_view content,
                                                  std::string_view section,
                                                  std::span<const ProfileWrite> writes) {
    if (!writableBatch(section, writes) || isUtf16(content)) return std::nullopt;
    // The mark stays in front; the lines are edited after it.
    const std::size_t bom = bomLength(content);
    std::string body(content.substr(bom));
    for (const ProfileWrite& w : writes) body = editedText(body, section, w.key, w.value);
    return std::string(content.substr(0, bom)) + body;
}

std::string profileTextAfterWrite(std::string_view content, std::string_view section,
                                  std::string_view key, std::optional<std::string_view> value) {
    const ProfileWrite write{key, value};
    auto updated = profileTextAfterWrites(content, section, {&write, 1});
    return updated ? std::move(*updated) : std::string(content);
}

namespace {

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

enum class Load { Ok, Missing, Failed };

std::atomic<std::size_t> g_reads{0};

// Reads a whole regular file; FIFOs, devices and folders are refused without blocking.
Load loadFile(const std::string& path, std::string& out, struct stat* info) {
    out.clear();
    g_reads.fetch_add(1, std::memory_order_relaxed);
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

// A settings file that is a symlink (dotfile managers) is written through, so the
// link survives the rename. A dangling link names the file to create.
std::string resolveLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return path;
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return path;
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
              platform::writeAll(fd.get(), content) && ::fsync(fd.get()) == 0 &&
              ::close(fd.release()) == 0 && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());  // the rename is done; this only hardens it
    return true;
}

// An existing lock file, read-write when the writer may (flock needs no more
// than read access); -1 with errno set otherwise.
int openExistingLock(const std::string& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

// A lock file the writer cannot open (another user's 0600 file, a symlink) would
// block every write for ever. In the writer's own folder it is replaced, atomically,
// by a new lock of the writer's; elsewhere it is left alone and the write fails.
// Replacements hold the folder's own flock and happen only while the name still
// holds an unopenable file: a copy that replaced it first may already hold its lock.
// False when it may not or could not be replaced; replaced tells whether it was.
bool replaceLockFile(const std::string& lockPath, bool& replaced) {
    replaced = false;
    const std::string folder = folderOf(lockPath);
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (dir.get() < 0 || ::fstat(dir.get(), &st) != 0 ||
        (st.st_uid != ::geteuid() && ::geteuid() != 0)) {
        return false;
    }
    while (::flock(dir.get(), LOCK_EX) != 0) {
        if (errno != EINTR) return false;
    }
    Fd probe(openExistingLock(lockPath));
    if (probe.get() >= 0 || errno == ENOENT) return true;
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
Fd openLockFile(const std::string& lockPath, WriteReport* report) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = openExistingLock(lockPath);
        if (fd >= 0) return Fd(fd);
        if (errno != ENOENT) {
            bool replaced = false;
            const bool usable = replaceLockFile(lockPath, replaced);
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
Fd lockFor(const std::string& target, WriteReport* report) {
    const std::string lockPath = target + ".lock";
    for (int attempt = 0; attempt < 100; ++attempt) {
        Fd lock = openLockFile(lockPath, report);
        if (lock.get() < 0) return lock;
        while (::flock(lock.get(), LOCK_EX) != 0) {
            if (errno != EINTR) return Fd();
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

enum class Outcome { Unchanged, Changed, Refused };

// content edited by writes into updated.
Outcome edit(std::string_view content, std::string_view section,
             std::span<const ProfileWrite> writes, std::string& updated) {
    auto text = profileTextAfterWrites(content, section, writes);
    if (!text) return Outcome::Refused;
    if (*text == content) return Outcome::Unchanged;
    updated = std::move(*text);
    return Outcome::Changed;
}

bool writeBatch(const std::string& path, std::string_view section,
                std::span<const ProfileWrite> writes, WriteReport* report) {
    if (!writableBatch(section, writes)) return false;
    const std::string target = resolveLinks(path);
    std::string content;
    std::string updated;
    // Without the lock first. Writers replace the file whole, so this read is one
    // complete version; if the keys already hold these texts in it, the write is
    // done as of that moment and a later writer simply comes after it. A missing
    // file is a version too (deleting a key from it changes nothing).
    if (loadFile(target, content, nullptr) != Load::Failed) {
        const Outcome outcome = edit(content, section, writes, updated);
        if (outcome != Outcome::Changed) return outcome == Outcome::Unchanged;
    }
    if (report) report->lockPath = target + ".lock";
    Fd lock = lockFor(target, report);
    if (lock.get() < 0) return false;
    // Under the lock: a temporary file left now belongs to a writer that was killed.
    platform::removeStaleTemporaries(folderOf(target), baseOf(target));
    struct stat st {};
    const Load loaded = loadFile(target, content, &st);
    if (loaded == Load::Failed) return false;
    if (loaded == Load::Ok && !mayWrite(target, st)) return false;
    const Outcome outcome = edit(content, section, writes, updated);
    if (outcome != Outcome::Changed) return outcome == Outcome::Unchanged;
    const Ownership owner =
        loaded == Load::Ok ? ownershipOf(st) : newFileOwnership(folderOf(target));
    return replaceFile(target, updated, owner);
}

}  // namespace

bool createSettingsFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0) return errno == EEXIST;
    Fd dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    return dir.get() >= 0 && takeOwnership(dir.get(), newFileOwnership(folderOf(path)));
}

bool createEmptySettingsFile(const std::string& path) {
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

std::size_t fileReadCount() {
    return g_reads.load(std::memory_order_relaxed);
}

std::string readProfileString(const std::string& path, std::string_view section,
                              std::string_view key) {
    try {
        std::string content;
        if (loadFile(path, content, nullptr) != Load::Ok) return "";
        return profileValueFromText(content, section, key);
    } catch (...) {  // out of memory: a missing value, like any unreadable file
        return "";
    }
}

bool writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::optional<std::string_view> value, WriteReport* report) {
    const ProfileWrite write{key, value};
    return writeProfileStrings(path, section, {&write, 1}, report);
}

bool writeProfileStrings(const std::string& path, std::string_view section,
                         std::span<const ProfileWrite> writes, WriteReport* report) {
    try {
        return writeBatch(path, section, writes, report);
    } catch (...) {
        return false;
    }
}

}  // namespace settings
