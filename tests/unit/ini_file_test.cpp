#include "settings/ini_file.h"
#include "settings/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/held_lock.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using settings::profileTextAfterWrite;
using settings::profileValueFromText;
using settings::readProfileString;
using settings::readProfileStrings;
using settings::writeProfileString;

const char* const kSection = "Software\\Kelvara";
#ifndef _WIN32
constexpr uid_t kNobody = 65534;
#endif
// A file without a line break yet gets the system's own, as its editors write it.
#ifdef _WIN32
const std::string kNewLine = "\r\n";
#else
const std::string kNewLine = "\n";
#endif

// The bytes of text in UTF-16 after its byte-order mark.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

struct ReadCase {
    const char* what;
    std::string content;
    std::string section;
    std::string key;
    std::string expected;
};

TEST(ProfileRead, FollowsTheClassicProfileRules) {
    const std::string s = "[Software\\Kelvara]\n";
    const std::vector<ReadCase> cases = {
        {"plain", s + "gaugeSize=25\n", kSection, "gaugeSize", "25"},
        {"key case", s + "PrefsFontColour=255\n", kSection, "prefsFontColour", "255"},
        {"section case", "[SOFTWARE\\kelvara]\nk=1\n", kSection, "k", "1"},
        {"blanks around names", "  [  Software\\Kelvara  ]  \n\t k \t= v\n", kSection, "K", "v"},
        {"leading space value", s + "maximiseFormX= 812\n", kSection, "maximiseFormX", "812"},
        {"blanks and tabs", s + "k= \t a b \t \n", kSection, "k", "a b"},
        {"double quotes", s + "k=\" padded \"\n", kSection, "k", " padded "},
        {"single quotes", s + "k='x'\n", kSection, "k", "x"},
        {"quotes after trim", s + "k=  \"x\"  \n", kSection, "k", "x"},
        {"mismatched quotes", s + "k=\"x'\n", kSection, "k", "\"x'"},
        {"lone quote", s + "k=\"\n", kSection, "k", "\""},
        {"open quote only", s + "k=\"abc\n", kSection, "k", "\"abc"},
        {"only one pair", s + "k=\"\"x\"\"\n", kSection, "k", "\"x\""},
        {"empty quotes", s + "k=''\n", kSection, "k", ""},
        {"equals in value", s + "cmd=a=b\n", kSection, "cmd", "a=b"},
        {"empty value", s + "k=\n", kSection, "k", ""},
        {"first key wins", s + "k=1\nK=2\n", kSection, "k", "1"},
        {"first section wins", s + "a=1\n[other]\n" + s + "k=2\n", kSection, "k", ""},
        {"missing key", s + "k=1\n", kSection, "j", ""},
        {"missing section", "[other]\nk=1\n", kSection, "k", ""},
        {"key in other section", s + "[other]\nk=1\n", kSection, "k", ""},
        {"key before any section", "k=1\n" + s, kSection, "k", ""},
        {"comment is no key", s + ";k=1\nk=2\n", kSection, "k", "2"},
        {"line without equals", s + "k\nk=3\n", kSection, "k", "3"},
        {"unclosed header", s + "[other\nk=4\n", kSection, "k", "4"},
        {"text after header", "[Software\\Kelvara] junk\nk=5\n", kSection, "k", "5"},
        {"crlf", "[Software\\Kelvara]\r\nk=1\r\nj=2\r\n", kSection, "k", "1"},
        {"crlf last line", "[Software\\Kelvara]\r\nk=1\r\nj=2", kSection, "j", "2"},
        {"no final newline", s + "k=9", kSection, "k", "9"},
        {"empty file", "", kSection, "k", ""},
        {"prefix is not the key", s + "keyx=1\n", kSection, "key", ""},
        {"utf-8 bom before the first section", "\xEF\xBB\xBF" + s + "k=1\n", kSection, "k", "1"},
        {"cr cr lf line end", s + "k=1\r\r\nj=2\r\r\n", kSection, "k", "1"},
        {"cr cr lf after a header", "[Software\\Kelvara]\r\r\nk=1\r\r\n", kSection, "k", "1"},
        {"trailing ^Z", s + "k=v\x1A", kSection, "k", "v"},
        {"quotes before ^Z", s + "k=\"x \"\x1A\n", kSection, "k", "x "},
        {"vertical tab and form feed", s + "k=\v\f v\tw \f\v\n", kSection, "k", "v\tw"},
        {"blanks inside kept", s + "k=a\vb\n", kSection, "k", "a\vb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(profileValueFromText(c.content, c.section, c.key), c.expected);
    }
}

// Text as the classic functions read it: after a byte-order mark in its encoding,
// well-formed UTF-8 as UTF-8, anything else in the ANSI code page.
TEST(ProfileRead, ReadsUtf16Utf8AndAnsiText) {
    const std::u16string text = u"[Software\\Kelvara]\r\nk=Zoë Ωμέγα\r\nj=2\r\n";
    const std::vector<ReadCase> cases = {
        {"utf-16 le", utf16(text, false), kSection, "k", "Zoë Ωμέγα"},
        {"utf-16 be", utf16(text, true), kSection, "j", "2"},
        {"utf-8 with its mark", "\xEF\xBB\xBF[s]\nk=Café\n", "s", "k", "Café"},
        {"utf-8", "[s]\nk=C:\\Café\\marker.exe\n", "s", "k", "C:\\Café\\marker.exe"},
#ifndef _WIN32  // the ANSI code page on Linux is Windows-1252; Windows has its own
        {"ansi", "[s]\r\nk=C:\\Caf\xE9\\marker.exe\r\n", "s", "k", "C:\\Café\\marker.exe"},
        {"ansi euro and quotes", "[s]\nk=\x80 \x93x\x94\n", "s", "k", "€ “x”"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(profileValueFromText(c.content, c.section, c.key), c.expected);
    }
}

TEST(ProfileRead, LongValuesAreCutTo499Characters) {
    const std::string head = "[s]\nk=";
    const std::string v600(600, 'x');
    EXPECT_EQ(profileValueFromText(head + v600 + "\n", "s", "k"), v600.substr(0, 499));
    // The quotes go before the cut, so the cut counts the value's own characters.
    EXPECT_EQ(profileValueFromText(head + "\"" + v600 + "\"", "s", "k"), v600.substr(0, 499));
    // A two-byte character straddling the cut is dropped whole.
    const std::string straddle = std::string(498, 'a') + "\xC3\xA9" + "tail";
    EXPECT_EQ(profileValueFromText(head + straddle, "s", "k"), std::string(498, 'a'));
    const std::string fits = std::string(497, 'a') + "\xC3\xA9" + "tail";
    EXPECT_EQ(profileValueFromText(head + fits, "s", "k"), std::string(497, 'a') + "\xC3\xA9");
}

struct WriteCase {
    const char* what;
    std::string before;
    std::string key;
    std::optional<std::string> value;
    std::string after;
};

TEST(ProfileWrite, EditsOnlyTheKeyLine) {
    const std::vector<WriteCase> cases = {
        {"new file", "", "k", "1", "[s]" + kNewLine + "k=1" + kNewLine},
        {"replace keeps neighbours byte for byte", "; top\r\n[s]\n  a = 1 \nK = old\n\n;c\nz=9",
         "k", "new", "; top\r\n[s]\n  a = 1 \nk=new\n\n;c\nz=9"},
        {"replace keeps crlf", "[s]\r\nk=1\r\nj=2\r\n", "k", "3", "[s]\r\nk=3\r\nj=2\r\n"},
        {"insert after last key, not after blanks", "[s]\na=1\n;note\n\n[t]\nx=1\n", "k", "2",
         "[s]\na=1\nk=2\n;note\n\n[t]\nx=1\n"},
        {"insert into empty section", "[s]\n\n[t]\n", "k", "2", "[s]\nk=2\n\n[t]\n"},
        {"insert with crlf style", "[s]\r\na=1\r\n", "k", "2", "[s]\r\na=1\r\nk=2\r\n"},
        {"insert at end without final break", "[s]\na=1", "k", "2", "[s]\na=1\nk=2"},
        {"last line ending in CR gets its LF", "[s]\r\na=1\r", "k", "2", "[s]\r\na=1\r\nk=2"},
        {"new section after a final CR", "[t]\na=1\r", "k", "2", "[t]\na=1\r\n[s]\nk=2\n"},
        {"insert into first of duplicate sections", "[s]\na=1\n[S]\nb=2\n", "k", "3",
         "[s]\na=1\nk=3\n[S]\nb=2\n"},
        {"new section at end", "[t]\nx=1\n", "k", "2", "[t]\nx=1\n[s]\nk=2\n"},
        {"new section after missing break", "[t]\r\nx=1", "k", "2", "[t]\r\nx=1\r\n[s]\r\nk=2\r\n"},
        {"delete", "[s]\na=1\nk=2\nb=3\n", "k", std::nullopt, "[s]\na=1\nb=3\n"},
        {"delete every copy", "[s]\nk=1\nK=2\n", "k", std::nullopt, "[s]\n"},
        {"delete last line", "[s]\na=1\nk=2", "k", std::nullopt, "[s]\na=1\n"},
        {"delete missing key", "[s]\na=1\n", "k", std::nullopt, "[s]\na=1\n"},
        {"delete in missing section", "[t]\n", "k", std::nullopt, "[t]\n"},
        {"same value again", "[s]\nk=1\n", "k", "1", "[s]\nk=1\n"},
        {"value kept raw", "[s]\n", "k", " 812", "[s]\nk= 812\n"},
        {"other section's key untouched", "[t]\nk=1\n[s]\n", "k", "2", "[t]\nk=1\n[s]\nk=2\n"},
        {"bom kept, first section found", "\xEF\xBB\xBF[s]\na=1\n", "k", "2",
         "\xEF\xBB\xBF[s]\na=1\nk=2\n"},
        {"bom kept on replace", "\xEF\xBB\xBF[s]\r\nk=1\r\n", "k", "2",
         "\xEF\xBB\xBF[s]\r\nk=2\r\n"},
        {"bom alone", "\xEF\xBB\xBF", "k", "1", "\xEF\xBB\xBF[s]" + kNewLine + "k=1" + kNewLine},
        {"replaced line gets a clean crlf", "[s]\r\r\nk=1\r\r\nj=2\r\r\n", "k", "3",
         "[s]\r\r\nk=3\r\nj=2\r\r\n"},
        {"replace before ^Z", "[s]\nk=1\x1A", "k", "2", "[s]\nk=2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<std::string_view> v;
        if (c.value) v = *c.value;
        EXPECT_EQ(profileTextAfterWrite(c.before, "s", c.key, v), c.after);
    }
}

// A write keeps the file's encoding, mark and line breaks.
TEST(ProfileWrite, KeepsTheFilesEncoding) {
    const std::vector<WriteCase> cases = {
        {"utf-16 le", utf16(u"[s]\r\nk=1\r\n", false), "k", "Zoë Ω",
         utf16(u"[s]\r\nk=Zoë Ω\r\n", false)},
        {"utf-16 be", utf16(u"[s]\nk=1\n", true), "j", "2", utf16(u"[s]\nk=1\nj=2\n", true)},
        {"utf-16 unchanged", utf16(u"[s]\r\nk=é\r\n", false), "k", "é",
         utf16(u"[s]\r\nk=é\r\n", false)},
#ifndef _WIN32  // Windows-1252 as the ANSI code page
        {"ansi", "[s]\r\nk=caf\xE9\r\n", "j", "é", "[s]\r\nk=caf\xE9\r\nj=\xE9\r\n"},
        {"ansi becomes utf-8 for what it cannot hold", "[s]\r\nk=caf\xE9\r\n", "j", "Ω",
         "\xEF\xBB\xBF[s]\r\nk=café\r\nj=Ω\r\n"},
        {"ansi unchanged keeps its bytes", "[s]\nk=\x81\x8D\xE9\n", "k", "\xC2\x81\xC2\x8D\xC3\xA9",
         "[s]\nk=\x81\x8D\xE9\n"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(profileTextAfterWrite(c.before, "s", c.key, c.value), c.after);
    }
}

TEST(ProfileWrite, RefusesNamesAndValuesThatWouldBreakTheFile) {
    const std::string before = "[s]\nk=1\n";
    for (auto [section, key, value] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"s", "k", "1\n[x]\ny=2"},
             {"s", "k", "a\rb"},
             {"s", std::string("k\0", 2), "1"},
             {"s", "a=b", "1"},
             {"s", ";k", "1"},
             {"s", "[k", "1"},
             {"s", "", "1"},
             {"s", " k", "1"},
             {"s]", "k", "1"},
             {"", "k", "1"},
             {"s\n", "k", "1"}}) {
        SCOPED_TRACE(key + "|" + section + "|" + value);
        EXPECT_EQ(profileTextAfterWrite(before, section, key, value), before);
    }
}

TEST(ProfileWrite, WrittenValuesReadBackCooked) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" 812", "812"}, {"'quoted'", "quoted"},
        {"\"a\" ", "a"}, {std::string(600, 'z'), std::string(499, 'z')},
        {"", ""},        {"C:\\x y\\z.exe -a", "C:\\x y\\z.exe -a"},
    };
    std::string content = "; kept\n[other]\nk=0\n";
    for (const auto& [written, read] : cases) {
        content = profileTextAfterWrite(content, kSection, "Key", written);
        EXPECT_EQ(profileValueFromText(content, kSection, "KEY"), read) << written;
        EXPECT_EQ(profileValueFromText(content, "other", "k"), "0");
    }
}

using Batch = std::vector<settings::ProfileWrite>;

TEST(ProfileWrite, BatchEndsAsOneWriteAfterAnother) {
    const std::vector<std::pair<std::string, Batch>> cases = {
        {"", {{"c", "3"}, {"a", "1"}, {"b", "2"}}},
        {"[t]\nx=1\n[s]\r\nb=0\r\n", {{"c", "3"}, {"a", "1"}, {"B", "2"}, {"a", "4"}}},
        {"\xEF\xBB\xBF[s]\na=1\nb=2\n", {{"a", std::nullopt}, {"c", " 5"}, {"a", "6"}}},
        {"[s]\na=1\n", {}},
    };
    for (const auto& [before, batch] : cases) {
        SCOPED_TRACE(before);
        std::string oneByOne = before;
        for (const auto& w : batch) oneByOne = profileTextAfterWrite(oneByOne, "s", w.key, w.value);
        EXPECT_EQ(settings::profileTextAfterWrites(before, "s", batch), oneByOne);
    }
    // New keys follow the order given, after the section's last key.
    EXPECT_EQ(settings::profileTextAfterWrites("[s]\nz=0\n[t]\n", "s",
                                               Batch{{"c", "3"}, {"a", "1"}, {"b", "2"}}),
              "[s]\nz=0\nc=3\na=1\nb=2\n[t]\n");
}

TEST(ProfileWrite, OneBadKeyOrValueRefusesTheWholeBatch) {
    const std::string before = "[s]\nk=1\n";
    for (const Batch& batch : {Batch{{"a", "1"}, {"k", "2\n[x]"}}, Batch{{"k", "2"}, {"a=b", "1"}},
                               Batch{{"k", "2"}, {"", std::nullopt}}}) {
        EXPECT_EQ(settings::profileTextAfterWrites(before, "s", batch), std::nullopt);
    }
    EXPECT_EQ(settings::profileTextAfterWrites(before, "s]", Batch{{"k", "2"}}), std::nullopt);
}

class IniFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = kelvara::testing::makeTempDir();
        file_ = (dir_ / "settings.ini").string();
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        clearFolder();
        fs::remove_all(dir_);
    }
    static void put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string get(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Empties the folder between the rows of a table.
    void clearFolder() const {
        for (const auto& e : fs::directory_iterator(dir_)) {
            // Windows removes no read-only file.
            std::error_code ec;  // a dangling link has nothing to make writable
            fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add, ec);
            fs::remove_all(e.path());
        }
    }
#ifndef _WIN32
    static struct stat info(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st;
    }
#endif
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    std::string file_;
};

TEST_F(IniFileTest, MissingFileReadsEmpty) {
    EXPECT_EQ(readProfileString(file_, kSection, "gaugeSize"), "");
    EXPECT_EQ(readProfileString((dir_ / "no" / "such.ini").string(), kSection, "k"), "");
    EXPECT_EQ(readProfileString(dir_.string(), kSection, "k"), "");  // a folder
}

TEST_F(IniFileTest, WriteCreatesAPrivateFileAndReadsItBack) {
    ASSERT_TRUE(writeProfileString(file_, kSection, "PrefsFontColour", "255"));
    EXPECT_EQ(readProfileString(file_, kSection, "prefsFontColour"), "255");
#ifndef _WIN32  // Unix modes; a Windows profile folder is private by its ACL
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
#endif
    EXPECT_EQ(get(file_), "[Software\\Kelvara]" + kNewLine + "PrefsFontColour=255" + kNewLine);
    // Only the file and its lock remain: no temporary files left behind.
    EXPECT_EQ(entries(), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
}

TEST_F(IniFileTest, RewriteKeepsModeAndOtherLines) {
    const std::string original = "; user notes \xFF\r\n[Software\\Kelvara]\r\nunhide=1\r\nx= 5\r\n";
    put(file_, original);
#ifndef _WIN32  // Unix modes
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
    ASSERT_TRUE(writeProfileString(file_, kSection, "unhide", std::nullopt));
    EXPECT_EQ(get(file_), "; user notes \xFF\r\n[Software\\Kelvara]\r\nx= 5\r\n");
    EXPECT_EQ(readProfileString(file_, kSection, "unhide"), "");
#ifndef _WIN32
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
}

TEST_F(IniFileTest, EachReadSeesTheLatestFile) {
    put(file_, "[s]\nk=1\n");
    EXPECT_EQ(readProfileString(file_, "s", "k"), "1");
    put(file_, "[s]\nk=2\n");  // another process's write
    EXPECT_EQ(readProfileString(file_, "s", "k"), "2");
}

TEST_F(IniFileTest, ManyKeysReadAsOneByOne) {
    const std::vector<std::string_view> keys{"k", "x", "missing", "K"};
    EXPECT_EQ(readProfileStrings(file_, "s", keys), std::vector<std::string>(4));
    put(file_, "[other]\nmissing=no\n[S]\nk = 1 \nx=\"two\"\n");
    const std::vector<std::string> values = readProfileStrings(file_, "s", keys);
    ASSERT_EQ(values.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(values[i], readProfileString(file_, "s", keys[i])) << keys[i];
    }
    EXPECT_EQ(values[0], "1");
    EXPECT_EQ(values[2], "");
}

#ifndef _WIN32  // symlinks, folder modes and fork are Unix facts
TEST_F(IniFileTest, WritesThroughASymlink) {
    fs::create_directory(dir_ / "real");
    const std::string real = (dir_ / "real" / "settings.ini").string();
    put(real, "[s]\na=1\n");
    fs::create_symlink("real/settings.ini", file_);
    ASSERT_TRUE(writeProfileString(file_, "s", "b", "2"));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(get(real), "[s]\na=1\nb=2\n");
}

TEST_F(IniFileTest, FailedWriteLeavesTheOriginalIntact) {
    const std::string original = "[s]\nk=1\n";
    put(file_, original);
    // The file itself is writable: only an in-place (tearable) write could succeed.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
                               fs::perms::others_write);
    // The lock can be taken, so the write gets as far as its temporary file.
    put(file_ + ".lock", "");
    fs::permissions(file_ + ".lock", fs::perms::all);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    // Root ignores folder permissions, so the write is tried as an unprivileged user.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        _exit(writeProfileString(file_, "s", "k", "2") ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "write reported success";
    EXPECT_EQ(get(file_), original);
    EXPECT_EQ(entries(), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
}

#endif

TEST_F(IniFileTest, WriteToAMissingFolderFails) {
    EXPECT_FALSE(writeProfileString((dir_ / "missing" / "settings.ini").string(), "s", "k", "1"));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(IniFileTest, HugeGarbageFileIsReadAndRewrittenWhole) {
    std::mt19937 rng(7);
    // One 50 MB line of NUL bytes, invalid UTF-8 and stray brackets and quotes.
    std::string garbage(50u << 20, '\0');
    for (auto& c : garbage) {
        c = static_cast<char>(rng());
        if (c == '\n') c = '\0';
    }
    put(file_, garbage);
    EXPECT_EQ(readProfileString(file_, kSection, "gaugeSize"), "");
    ASSERT_TRUE(writeProfileString(file_, kSection, "gaugeSize", "25"));
    EXPECT_EQ(readProfileString(file_, kSection, "gaugeSize"), "25");
    const std::string after = get(file_);
    ASSERT_GE(after.size(), garbage.size());
    EXPECT_EQ(after.compare(0, garbage.size(), garbage), 0);
}

TEST_F(IniFileTest, HugeValueLineIsTrimmed) {
    put(file_, "[Software\\Kelvara]\nk=" + std::string(50u << 20, ' ') + "v");
    EXPECT_EQ(readProfileString(file_, kSection, "k"), "v");
}

#ifndef _WIN32  // fork, inodes and inotify are Linux facts
// Runs body in a child process, as nobody when asked (and running as root); true
// when body returned true.
bool inChild(bool asNobody, const std::function<bool()>& body) {
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (asNobody && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct NoOpCase {
    const char* what;
    std::optional<std::string> before;  // nullopt: no file
    Batch batch;
    bool changes;
};

TEST_F(IniFileTest, AWriteThatChangesNothingTouchesNothing) {
    const std::vector<NoOpCase> cases = {
        {"same value", "[s]\nk=1\n", {{"k", "1"}}, false},
        {"same values in a batch", "[s]\na=1\nb=2\n", {{"b", "2"}, {"a", "1"}}, false},
        {"same raw text with a bom", "\xEF\xBB\xBF[s]\r\nk= 812\r\n", {{"k", " 812"}}, false},
        {"delete a missing key", "[s]\na=1\n", {{"k", std::nullopt}}, false},
        {"delete from a missing file", std::nullopt, {{"k", std::nullopt}}, false},
        {"empty batch", "[s]\na=1\n", {}, false},
        {"other spelling of the key", "[s]\nK=1\n", {{"k", "1"}}, true},
        {"new value", "[s]\nk=1\n", {{"k", "2"}}, true},
        {"one change in a batch", "[s]\na=1\nb=2\n", {{"a", "1"}, {"b", "3"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearFolder();
        if (c.before) put(file_, *c.before);
        const ino_t inode = c.before ? info(file_).st_ino : 0;
        ASSERT_TRUE(settings::writeProfileStrings(file_, "s", c.batch));
        if (!c.changes) {
            // No lock file, no temporary file, no rename.
            EXPECT_EQ(entries(), c.before ? std::vector<std::string>{"settings.ini"}
                                          : std::vector<std::string>{});
            if (c.before) {
                EXPECT_EQ(info(file_).st_ino, inode);
                EXPECT_EQ(get(file_), *c.before);
            }
        } else {
            EXPECT_EQ(entries(), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
            EXPECT_NE(info(file_).st_ino, inode);
            EXPECT_EQ(get(file_), settings::profileTextAfterWrites(*c.before, "s", c.batch));
        }
    }
}

// Counts renames onto the settings file and temporary files created while body runs.
struct FolderActivity {
    int renames = 0;
    int creates = 0;
};

FolderActivity watchFolder(const fs::path& dir, const std::function<void()>& body) {
    FolderActivity seen;
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_GE(inotify_add_watch(fd, dir.c_str(), IN_MOVED_TO | IN_CREATE), 0);
    body();
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            const std::string name = e->len ? e->name : "";
            if ((e->mask & IN_MOVED_TO) && name == "settings.ini") ++seen.renames;
            if ((e->mask & IN_CREATE) && name.rfind(".settings.ini.", 0) == 0) ++seen.creates;
            p += sizeof(inotify_event) + e->len;
        }
    }
    close(fd);
    return seen;
}

TEST_F(IniFileTest, ABatchIsOneReadModifyWrite) {
    put(file_, "[other]\nx=1\n[Software\\Kelvara]\nkey0=old\n");
    std::vector<kelvara::SettingWrite> batch;
    for (int i = 0; i < 30; ++i) batch.push_back({"key" + std::to_string(i), std::to_string(i)});
    batch.push_back({"gone", std::nullopt});

    FolderActivity seen =
        watchFolder(dir_, [&] { EXPECT_TRUE(kelvara::sPutINISettings(kSection, batch, file_)); });
    EXPECT_EQ(seen.renames, 1);
    EXPECT_EQ(seen.creates, 1);
    std::string expected = "[other]\nx=1\n[Software\\Kelvara]\nkey0=0\n";
    for (int i = 1; i < 30; ++i)
        expected += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    EXPECT_EQ(get(file_), expected);

    // The same batch again changes nothing, and a bad value refuses everything.
    seen = watchFolder(dir_, [&] {
        EXPECT_TRUE(kelvara::sPutINISettings(kSection, batch, file_));
        batch[3].second = "a\nb";
        EXPECT_FALSE(kelvara::sPutINISettings(kSection, batch, file_));
        batch[3].second = "changed";
        batch.push_back({"bad=key", "1"});
        EXPECT_FALSE(kelvara::sPutINISettings(kSection, batch, file_));
    });
    EXPECT_EQ(seen.renames, 0);
    EXPECT_EQ(seen.creates, 0);
    EXPECT_EQ(get(file_), expected);
}

#endif

TEST_F(IniFileTest, StaleTemporariesGoUnderTheLock) {
    put(file_, "[s]\nk=1\n");
    const std::vector<std::string> stale = {".settings.ini.Ab3xYz", ".settings.ini.000000"};
    const std::vector<std::string> kept = {".settings.ini.Ab3xY",  ".settings.ini.Ab3xYz1",
                                           ".settings.ini.Ab-xYz", ".other.ini.Ab3xYz",
                                           "settings.ini.Ab3xYz",  "x.settings.ini.Ab3xYz",
                                           ".settings.ini.lock.x", ".settings.ini.DIRabc"};
    for (const auto& name : stale) put((dir_ / name).string(), "[s]\nk=0\n");
    for (const auto& name : kept) put((dir_ / name).string(), "mine");
    fs::remove(dir_ / ".settings.ini.DIRabc");
    fs::create_directory(dir_ / ".settings.ini.DIRabc");  // not a file: left alone

    ASSERT_TRUE(writeProfileString(file_, "s", "k", "2"));
    std::vector<std::string> expected = kept;
    expected.push_back("settings.ini");
    expected.push_back("settings.ini.lock");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(get((dir_ / "settings.ini.Ab3xYz").string()), "mine");
}

struct ReadOnlyCase {
    const char* what;
    fs::perms mode;
    std::string value;
    bool succeeds;
};

TEST_F(IniFileTest, AFileTheWriterMayNotWriteStaysAsItIs) {
    using P = fs::perms;
#ifdef _WIN32  // the read-only attribute, shown as these modes
    const P readOnly = P::owner_read | P::group_read | P::others_read;
    const std::vector<ReadOnlyCase> cases = {
        {"read-only", readOnly, "2", false},
        {"read-only, same value", readOnly, "1", true},
        {"writable (control)", readOnly | P::owner_write | P::group_write | P::others_write, "2",
         true},
    };
#else
    const std::vector<ReadOnlyCase> cases = {
        {"0444", P::owner_read | P::group_read | P::others_read, "2", false},
        {"0400", P::owner_read, "2", false},
        {"0444, same value", P::owner_read | P::group_read | P::others_read, "1", true},
        {"0644 (control)", P::owner_read | P::owner_write | P::group_read | P::others_read, "2",
         true},
    };
#endif
    const std::string before = "[s]\nk=1\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearFolder();
        put(file_, before);
        fs::permissions(file_, c.mode);
        // Root too: a file with no write bit is read-only for everybody.
        EXPECT_EQ(writeProfileString(file_, "s", "k", c.value), c.succeeds);
        EXPECT_EQ(get(file_), c.succeeds ? "[s]\nk=" + c.value + "\n" : before);
        EXPECT_EQ(fs::status(file_).permissions(), c.mode);
        EXPECT_EQ(entries().front(), "settings.ini");
        EXPECT_LE(entries().size(), 2u);  // the file and perhaps its lock
    }
}

#ifndef _WIN32  // owners, root and fork are Unix facts
TEST_F(IniFileTest, AnotherUsersFileIsNotReplacedBehindTheirBack) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user";
    // The folder is nobody's, so rename() would succeed; the file is root's.
    ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
    using P = fs::perms;
    for (const P mode : {P::owner_read | P::owner_write | P::group_read | P::others_read,
                         P::owner_read | P::owner_write | P::others_read | P::others_write}) {
        SCOPED_TRACE(static_cast<int>(mode));
        clearFolder();
        put(file_, "[s]\nk=1\n");
        fs::permissions(file_, mode);
        EXPECT_FALSE(inChild(true, [&] { return writeProfileString(file_, "s", "k", "2"); }));
        EXPECT_EQ(get(file_), "[s]\nk=1\n");
        EXPECT_EQ(info(file_).st_uid, 0u);
        EXPECT_EQ(entries().front(), "settings.ini");
        EXPECT_LE(entries().size(), 2u);
    }
}

TEST_F(IniFileTest, ARootWriteKeepsTheUsersOwnership) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to write as root and chown to nobody";
    ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
    for (const bool fileExists : {true, false}) {
        SCOPED_TRACE(fileExists ? "existing file" : "new file");
        clearFolder();
        if (fileExists) {
            put(file_, "[s]\nk=1\n");
            ASSERT_EQ(chown(file_.c_str(), kNobody, kNobody), 0);
            ASSERT_EQ(chmod(file_.c_str(), 0640), 0);
        }
        ASSERT_TRUE(writeProfileString(file_, "s", "k", "2"));  // as root
        for (const std::string& path : {file_, file_ + ".lock"}) {
            const struct stat st = info(path);
            EXPECT_EQ(st.st_uid, kNobody) << path;
            EXPECT_EQ(st.st_gid, kNobody) << path;
        }
        EXPECT_EQ(info(file_).st_mode & 07777, fileExists ? 0640u : 0600u);
        EXPECT_EQ(info(file_ + ".lock").st_mode & 07777, 0600u);
        // The user's own program can still read and save.
        EXPECT_TRUE(inChild(true, [&] {
            return readProfileString(file_, "s", "k") == "2" &&
                   writeProfileString(file_, "s", "k", "3");
        }));
        EXPECT_EQ(readProfileString(file_, "s", "k"), "3");
        EXPECT_EQ(info(file_).st_uid, kNobody);
    }
}

#endif

// A copy stopped in a debugger keeps the lock for ever: a write waits for it only a
// moment, then fails and says why, and the file stays as it is.
TEST_F(IniFileTest, AWriteWaitsForAHeldLockOnlyAMoment) {
    put(file_, "[Software\\Kelvara]\nk=1\n");
    kelvara::testing::HeldLock other(file_);
    ASSERT_TRUE(other.held());
    auto writing = std::async(std::launch::async, [&] {
        settings::WriteReport report;
        const bool written = writeProfileString(file_, kSection, "k", "2", &report);
        return std::pair{written, report.lockBusy};
    });
    // Far beyond the moment: a write still waiting then waits without limit.
    const bool ended = writing.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    other.release();
    ASSERT_TRUE(ended) << "the write waited for the lock without limit";
    const auto [written, busy] = writing.get();
    EXPECT_FALSE(written);
    EXPECT_TRUE(busy);
    EXPECT_EQ(get(file_), "[Software\\Kelvara]\nk=1\n");
    EXPECT_TRUE(writeProfileString(file_, kSection, "k", "2"));
}

// A folder where the lock belongs is an unusable lock like any other: an empty one
// gives way to a lock file of the writer's; one with something in it is left as
// it is and the write fails. The report tells the user either way.
TEST_F(IniFileTest, ALockThatIsAFolderIsReplacedWhenEmpty) {
    const fs::path lock = file_ + ".lock";
    fs::create_directory(lock);
    settings::WriteReport report;
    ASSERT_TRUE(writeProfileString(file_, kSection, "k", "1", &report));
    EXPECT_TRUE(fs::is_regular_file(lock));
    EXPECT_TRUE(report.lockUnopenable);
    EXPECT_TRUE(report.lockReplaced);
    EXPECT_EQ(readProfileString(file_, kSection, "k"), "1");

    fs::remove(lock);
    fs::create_directories(lock / "kept");
    settings::WriteReport kept;
    EXPECT_FALSE(writeProfileString(file_, kSection, "k", "2", &kept));
    EXPECT_TRUE(fs::is_directory(lock / "kept"));
    EXPECT_TRUE(kept.lockUnopenable);
    EXPECT_FALSE(kept.lockReplaced);
    EXPECT_EQ(readProfileString(file_, kSection, "k"), "1");
}

// Windows' own functions read and write UTF-16 files: so does the program, and the
// file stays UTF-16 (every start would otherwise be a first run).
TEST_F(IniFileTest, Utf16FilesAreReadAndStayUtf16) {
    for (bool bigEndian : {false, true}) {
        clearFolder();
        put(file_, utf16(u"[Software\\Kelvara]\r\nfirstTimeRun=false\r\n", bigEndian));
        EXPECT_EQ(readProfileString(file_, kSection, "firstTimeRun"), "false");
        ASSERT_TRUE(writeProfileString(file_, kSection, "dblClickCommand", "C:\\Café\\m.exe"));
        EXPECT_EQ(get(file_), utf16(u"[Software\\Kelvara]\r\nfirstTimeRun=false\r\n"
                                    u"dblClickCommand=C:\\Café\\m.exe\r\n",
                                    bigEndian));
    }
}

#ifndef _WIN32  // owners, modes and symlinks make the unopenable lock on Linux
// A lock file the writer cannot open (root's 0600 file left by an old sudo run, a
// symlink) must not stop every write for ever: in the writer's own folder it is
// replaced by a lock of the writer's, and the write then goes through the lock.
TEST_F(IniFileTest, AnUnopenableLockIsReplacedInTheWritersOwnFolder) {
    // As root the writer is nobody and the 0600 lock root's; a normal user's own
    // 0000 lock is as unopenable to that user.
    const bool root = geteuid() == 0;
    const uid_t writer = root ? kNobody : geteuid();
    const std::string lock = file_ + ".lock";
    const std::string target = (dir_ / "elsewhere").string();
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"another owner's 0600 lock",
         [&] {
             put(lock, "");
             ASSERT_EQ(chmod(lock.c_str(), root ? 0600 : 0), 0);
         }},
        {"symlink", [&] { fs::create_symlink("elsewhere", lock); }},
    };
    if (root) {
        ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearFolder();
        put(file_, "[s]\nk=1\n");
        put(target, "keep");
        if (root) {
            ASSERT_EQ(chown(file_.c_str(), kNobody, kNobody), 0);
        }
        c.make();
        EXPECT_TRUE(inChild(root, [&] {
            settings::WriteReport report;
            const bool written = writeProfileString(file_, "s", "k", "2", &report);
            return written && report.lockUnopenable && report.lockReplaced &&
                   report.lockPath == lock;
        }));
        EXPECT_EQ(get(file_), "[s]\nk=2\n");
        const struct stat st = info(lock);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_uid, writer);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(get(target), "keep");
        EXPECT_EQ(entries(),
                  (std::vector<std::string>{"elsewhere", "settings.ini", "settings.ini.lock"}));
        // The new lock is an ordinary one: nothing more to report.
        EXPECT_TRUE(inChild(root, [&] {
            settings::WriteReport report;
            return writeProfileString(file_, "s", "k", "3", &report) && !report.lockUnopenable;
        }));
        EXPECT_EQ(get(file_), "[s]\nk=3\n");
    }
}

#endif

#ifndef _WIN32  // owners and root are Unix facts
// In a folder that is not the writer's the lock is not the writer's to replace:
// the write fails rather than going ahead without the lock.
TEST_F(IniFileTest, AnUnopenableLockElsewhereStopsTheWrite) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the lock and folder to another user";
    ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);  // root's folder, writable by all
    put(file_, "[s]\nk=1\n");
    ASSERT_EQ(chown(file_.c_str(), kNobody, kNobody), 0);
    put(file_ + ".lock", "");
    ASSERT_EQ(chmod((file_ + ".lock").c_str(), 0600), 0);
    EXPECT_TRUE(inChild(true, [&] {
        settings::WriteReport report;
        const bool written = writeProfileString(file_, "s", "k", "2", &report);
        return !written && report.lockUnopenable && !report.lockReplaced;
    }));
    EXPECT_EQ(get(file_), "[s]\nk=1\n");
    EXPECT_EQ(info(file_ + ".lock").st_uid, 0u);
    EXPECT_EQ(entries(), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
}

#endif

}  // namespace
