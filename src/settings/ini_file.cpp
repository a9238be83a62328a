#include "settings/ini_file.h"

#include <atomic>
#include <utility>
#include <vector>

#include "platform/ansi_text.h"
#include "text/encoding.h"

namespace settings {
namespace {

// What the classic functions trim around names and values: besides space and tab,
// the CR of a "\r\r\n" line end, VT, FF and the ^Z that ends old DOS files.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\x1A';
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// How a file's bytes hold its text, as the classic profile functions tell it: a
// byte-order mark names UTF-8 or UTF-16; without one, text that is well-formed
// UTF-8 is UTF-8 (what this program writes, on Linux too), anything else is in
// the ANSI code page (what the narrow functions write).
enum class Encoding { Utf8, Ansi, Utf16Le, Utf16Be };

struct FileText {
    Encoding encoding = Encoding::Utf8;
    std::string_view bom;
    std::string text;  // UTF-8, without the mark
};

FileText decoded(std::string_view content) {
    if (content.starts_with(kUtf16LeBom)) {
        return {Encoding::Utf16Le, kUtf16LeBom,
                text::utf16ToUtf8(content.substr(kUtf16LeBom.size()), false)};
    }
    if (content.starts_with(kUtf16BeBom)) {
        return {Encoding::Utf16Be, kUtf16BeBom,
                text::utf16ToUtf8(content.substr(kUtf16BeBom.size()), true)};
    }
    if (content.starts_with(kUtf8Bom)) {
        return {Encoding::Utf8, kUtf8Bom, std::string(content.substr(kUtf8Bom.size()))};
    }
    if (text::isValidUtf8(content)) return {Encoding::Utf8, "", std::string(content)};
    return {Encoding::Ansi, "", platform::ansiToUtf8(content)};
}

bool hasNonAscii(std::string_view bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

// The file's bytes for text in the file's own encoding. Where that encoding
// cannot hold the text (a character the ANSI code page lacks, bytes that are no
// UTF-8), or the bytes would read as another encoding next time (ANSI bytes that
// form UTF-8, UTF-8 with bytes that do not), the file becomes UTF-8 with its mark:
// no value is lost and every line reads the same.
std::string encoded(const FileText& file, std::string_view text) {
    const bool utf8 = text::isValidUtf8(text);
    switch (file.encoding) {
        case Encoding::Utf16Le:
        case Encoding::Utf16Be:
            if (utf8) {
                return std::string(file.bom) +
                       text::utf8ToUtf16(text, file.encoding == Encoding::Utf16Be);
            }
            break;
        case Encoding::Ansi:
            if (auto ansi = platform::utf8ToAnsi(text);
                ansi && !(hasNonAscii(*ansi) && text::isValidUtf8(*ansi))) {
                return std::move(*ansi);
            }
            break;
        case Encoding::Utf8:
            if (!file.bom.empty() || utf8) return std::string(file.bom) + std::string(text);
            break;
    }
    return std::string(kUtf8Bom) + std::string(text);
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

// The file's own line break (its first), or the OS's for a file without one yet.
std::string_view lineBreakStyle(std::string_view content) {
    std::size_t nl = content.find('\n');
    if (nl == std::string_view::npos) return platform::kNewFileLineBreak;
    return nl > 0 && content[nl - 1] == '\r' ? "\r\n" : "\n";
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

namespace {

std::string valueFromText(std::string_view content, std::string_view section,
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

}  // namespace

std::string profileValueFromText(std::string_view content, std::string_view section,
                                 std::string_view key) {
    return valueFromText(decoded(content).text, section, key);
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
    if (!writableBatch(section, writes)) return std::nullopt;
    // The lines are edited as text; the file keeps its encoding and its mark.
    const FileText file = decoded(content);
    std::string body = file.text;
    for (const ProfileWrite& w : writes) body = editedText(body, section, w.key, w.value);
    if (body == file.text) return std::string(content);
    return encoded(file, body);
}

std::string profileTextAfterWrite(std::string_view content, std::string_view section,
                                  std::string_view key, std::optional<std::string_view> value) {
    const ProfileWrite write{key, value};
    auto updated = profileTextAfterWrites(content, section, {&write, 1});
    return updated ? std::move(*updated) : std::string(content);
}

namespace {

std::atomic<std::size_t> g_reads{0};

platform::Load loadFile(const std::string& path, std::string& out, bool patient = true) {
    g_reads.fetch_add(1, std::memory_order_relaxed);
    return platform::loadWholeFile(path, out, patient);
}

// content edited by writes into updated.
platform::Edit edit(std::string_view content, std::string_view section,
                    std::span<const ProfileWrite> writes, std::string& updated) {
    auto text = profileTextAfterWrites(content, section, writes);
    if (!text) return platform::Edit::Refused;
    if (*text == content) return platform::Edit::Unchanged;
    updated = std::move(*text);
    return platform::Edit::Changed;
}

bool writeBatch(const std::string& path, std::string_view section,
                std::span<const ProfileWrite> writes, WriteReport* report,
                std::chrono::milliseconds lockWait) {
    if (path.empty() || !writableBatch(section, writes)) return false;
    const std::string target = platform::writeTarget(path);
    std::string content;
    std::string updated;
    // Without the lock first. Writers replace the file whole, so this read is one
    // complete version; if the keys already hold these texts in it, the write is
    // done as of that moment and a later writer simply comes after it. A missing
    // file is a version too (deleting a key from it changes nothing).
    if (loadFile(target, content) != platform::Load::Failed) {
        const platform::Edit outcome = edit(content, section, writes, updated);
        if (outcome != platform::Edit::Changed) return outcome == platform::Edit::Unchanged;
    }
    return platform::rewriteLocked(
        target,
        [&](std::string_view current, std::string& result) {
            g_reads.fetch_add(1, std::memory_order_relaxed);
            return edit(current, section, writes, result);
        },
        report, lockWait);
}

}  // namespace

bool createSettingsFolder(const std::string& path) {
    return platform::createPrivateFolder(path);
}

bool createEmptySettingsFile(const std::string& path) {
    return platform::createPrivateEmptyFile(path);
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    return platform::fileStamp(path);
}

std::size_t fileReadCount() {
    return g_reads.load(std::memory_order_relaxed);
}

FileRead tryReadProfileStrings(const std::string& path, std::string_view section,
                               std::span<const std::string_view> keys,
                               std::vector<std::string>& values, bool patient) {
    try {
        values.assign(keys.size(), std::string());
        std::string content;
        switch (loadFile(path, content, patient)) {
            case platform::Load::Ok:
                break;
            case platform::Load::Missing:
                return FileRead::Missing;
            case platform::Load::Failed:
                return path.empty() || platform::isFolder(path) ? FileRead::Missing
                                                                : FileRead::Unreadable;
        }
        const std::string text = decoded(content).text;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            values[i] = valueFromText(text, section, keys[i]);
        }
    } catch (...) {  // out of memory: missing values, as for an unreadable file
        for (std::string& value : values) value.clear();
        return FileRead::Unreadable;
    }
    return FileRead::Ok;
}

std::vector<std::string> readProfileStrings(const std::string& path, std::string_view section,
                                            std::span<const std::string_view> keys) {
    std::vector<std::string> values;
    tryReadProfileStrings(path, section, keys, values);
    return values;
}

std::string readProfileString(const std::string& path, std::string_view section,
                              std::string_view key) {
    std::vector<std::string> values = readProfileStrings(path, section, {&key, 1});
    return values.empty() ? std::string() : std::move(values.front());
}

bool writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::optional<std::string_view> value, WriteReport* report,
                        std::chrono::milliseconds lockWait) {
    const ProfileWrite write{key, value};
    return writeProfileStrings(path, section, {&write, 1}, report, lockWait);
}

bool writeProfileStrings(const std::string& path, std::string_view section,
                         std::span<const ProfileWrite> writes, WriteReport* report,
                         std::chrono::milliseconds lockWait) {
    try {
        return writeBatch(path, section, writes, report, lockWait);
    } catch (...) {
        return false;
    }
}

}  // namespace settings
