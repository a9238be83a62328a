#include "settings/ini_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kWritesPerProcess = 500;
const char* const kSection = "Software\\Kelvara";

// Writes keys <prefix>0 ... <prefix>499 with values derived from the index.
bool writeSeries(const std::string& file, char prefix) {
    bool ok = true;
    for (int i = 0; i < kWritesPerProcess; ++i) {
        const std::string key = std::string(1, prefix) + std::to_string(i);
        ok = settings::writeProfileString(file, kSection, key, key + "-value") && ok;
    }
    return ok;
}

// Two running copies (the unhide channel) write the same file at once; the lock
// across read-modify-write must keep every key of both.
TEST(IniConcurrency, TwoProcessesLoseNoKeys) {
    std::string tmpl = (fs::temp_directory_path() / "kelvara-ini-lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    struct Cleanup {
        fs::path dir;
        ~Cleanup() { fs::remove_all(dir); }
    } cleanup{dir};
    const std::string file = (dir / "settings.ini").string();
    ASSERT_TRUE(settings::writeProfileString(file, "other", "kept", "yes"));

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(writeSeries(file, 'a') ? 0 : 1);
    const bool parentOk = writeSeries(file, 'b');
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed in the child";
    EXPECT_TRUE(parentOk);

    for (char prefix : {'a', 'b'}) {
        for (int i = 0; i < kWritesPerProcess; ++i) {
            const std::string key = std::string(1, prefix) + std::to_string(i);
            ASSERT_EQ(settings::readProfileString(file, kSection, key), key + "-value") << key;
        }
    }
    EXPECT_EQ(settings::readProfileString(file, "other", "kept"), "yes");
    // One header, then exactly the 1000 key lines: nothing torn or duplicated.
    std::string content;
    {
        std::ifstream in(file, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 2 + 1 + 2 * kWritesPerProcess);
    EXPECT_EQ(content.find("[Software\\Kelvara]"), content.rfind("[Software\\Kelvara]"));
}

}  // namespace
