#include "settings/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using settings::profileTextAfterWrite;
using settings::profileValueFromText;
using settings::readProfileString;
using settings::writeProfileString;

const char* const kSection = "Software\\Kelvara";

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
        {"new file", "", "k", "1", "[s]\nk=1\n"},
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<std::string_view> v;
        if (c.value) v = *c.value;
        EXPECT_EQ(profileTextAfterWrite(c.before, "s", c.key, v), c.after);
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

class IniFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "kelvara-ini-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        file_ = (dir_ / "settings.ini").string();
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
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
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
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
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(get(file_), "[Software\\Kelvara]\nPrefsFontColour=255\n");
    // Only the file and its lock remain: no temporary files left behind.
    EXPECT_EQ(entries(), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
}

TEST_F(IniFileTest, RewriteKeepsModeAndOtherLines) {
    const std::string original = "; user notes \xFF\r\n[Software\\Kelvara]\r\nunhide=1\r\nx= 5\r\n";
    put(file_, original);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writeProfileString(file_, kSection, "unhide", std::nullopt));
    EXPECT_EQ(get(file_), "; user notes \xFF\r\n[Software\\Kelvara]\r\nx= 5\r\n");
    EXPECT_EQ(readProfileString(file_, kSection, "unhide"), "");
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(IniFileTest, EachReadSeesTheLatestFile) {
    put(file_, "[s]\nk=1\n");
    EXPECT_EQ(readProfileString(file_, "s", "k"), "1");
    put(file_, "[s]\nk=2\n");  // another process's write
    EXPECT_EQ(readProfileString(file_, "s", "k"), "2");
}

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

}  // namespace
