#include "settings/ini_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

namespace settings {
namespace {

// Larger files are refused rather than half read or half rewritten: a settings file
// is a few kilobytes, and a write must never drop the tail of what is there.
constexpr off_t kMaxFileSize = 512L * 1024 * 1024;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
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

std::string profileValueFromText(std::string_view content, std::string_view section,
                                 std::string_view key) {
    LineReader reader(content);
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

std::string profileTextAfterWrite(std::string_view content, std::string_view section,
                                  std::string_view key, std::optional<std::string_view> value) {
    if (!writableSection(section) || !writableKey(key) || !writableValue(value)) {
        return std::string(content);
    }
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

// Reads a whole regular file; FIFOs, devices and folders are refused without blocking.
Load loadFile(const std::string& path, std::string& out, mode_t* mode) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) return errno == ENOENT ? Load::Missing : Load::Failed;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileSize) {
        return Load::Failed;
    }
    if (mode) *mode = st.st_mode & 07777;
    out.clear();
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

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

// Temporary file beside the target, fsync, rename over it, fsync the folder. On any
// failure the temporary file goes and the target is untouched.
bool replaceFile(const std::string& target, std::string_view content, mode_t mode) {
    const std::string folder = folderOf(target);
    const std::string base = target.substr(target.rfind('/') + 1);
    std::string temp = folder + "/." + base + ".XXXXXX";
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) return false;
    bool ok = ::fchmod(fd.get(), mode) == 0 && writeAll(fd.get(), content) &&
              ::fsync(fd.get()) == 0 && ::close(fd.release()) == 0 &&
              ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());  // the rename is done; this only hardens it
    return true;
}

// The lock lives in "<file>.lock" beside the file: the file itself is replaced by
// each write, so a lock on it would guard an inode nobody else opens. The lock file
// is never removed (removing it would let two writers hold different inodes).
Fd lockFor(const std::string& target) {
    const std::string lockPath = target + ".lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    Fd lock(fd);
    if (lock.get() < 0) return lock;
    while (::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR) return Fd();
    }
    return lock;
}

}  // namespace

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
                        std::optional<std::string_view> value) {
    try {
        if (!writableSection(section) || !writableKey(key) || !writableValue(value)) return false;
        const std::string target = resolveLinks(path);
        Fd lock = lockFor(target);
        if (lock.get() < 0) return false;
        std::string content;
        mode_t mode = 0600;
        Load loaded = loadFile(target, content, &mode);
        if (loaded == Load::Failed) return false;
        std::string updated = profileTextAfterWrite(content, section, key, value);
        if (updated == content) return true;  // nothing to change (a new file never is)
        return replaceFile(target, updated, mode);
    } catch (...) {
        return false;
    }
}

}  // namespace settings
