// The settings file's changes as the Linux system reports them to the loop.
#include "platform/linux/linux_file_changes.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Runs the default main context until nothing is left to do (a little while).
void settle() {
    const gint64 end = g_get_monotonic_time() + 200 * 1000;
    while (g_get_monotonic_time() < end) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        g_usleep(2000);
    }
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class FileChangesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "kelvara-watch-XXXXXX").string();
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        folder_ = dir;
        file_ = folder_ / "settings.ini";
        writeFile(file_, "[s]\nk=1\n");
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_, file_;
    LinuxFileChanges changes_;
};

TEST_F(FileChangesTest, ChangesOfTheFileAreReportedAndOthersInItsFolderAreNot) {
    int notices = 0;
    auto watch = changes_.watch(file_.string(), [&] { ++notices; });
    ASSERT_NE(watch, nullptr);
    const struct {
        const char* name;
        std::function<void()> act;
        bool reported;
    } cases[] = {
        {"a lock file beside it", [&] { writeFile(folder_ / "settings.ini.lock", ""); }, false},
        {"another file's temporary file",
         [&] {
             writeFile(folder_ / ".other.ini.ab12CD", "x");
             fs::rename(folder_ / ".other.ini.ab12CD", folder_ / "other.ini");
         },
         false},
        {"replaced by a renamed temporary file",
         [&] {
             writeFile(folder_ / ".settings.ini.ab12CD", "[s]\nk=2\n");
             fs::rename(folder_ / ".settings.ini.ab12CD", file_);
         },
         true},
        {"edited in place", [&] { std::ofstream(file_, std::ios::app) << "u=true\n"; }, true},
        {"made read-only", [&] { fs::permissions(file_, fs::perms::owner_read); }, true},
        {"removed", [&] { fs::remove(file_); }, true},
        {"created", [&] { writeFile(file_, "[s]\n"); }, true},
    };
    for (const auto& c : cases) {
        settle();
        notices = 0;
        c.act();
        settle();
        EXPECT_EQ(notices > 0, c.reported) << c.name;
        EXPECT_TRUE(watch->watching()) << c.name;
    }

    // Nothing more once the watch is gone.
    watch.reset();
    notices = 0;
    writeFile(file_, "[s]\nk=3\n");
    settle();
    EXPECT_EQ(notices, 0);
}

TEST_F(FileChangesTest, AFolderThatGoesAwayEndsTheWatchWithANotice) {
    for (const char* how : {"removed", "renamed"}) {
        SetUp();
        int notices = 0;
        auto watch = changes_.watch(file_.string(), [&] { ++notices; });
        ASSERT_NE(watch, nullptr) << how;
        if (std::string(how) == "removed") {
            fs::remove_all(folder_);
        } else {
            fs::rename(folder_, folder_.string() + "-moved");
            folder_ += "-moved";
        }
        settle();
        EXPECT_GT(notices, 0) << how;
        EXPECT_FALSE(watch->watching()) << how;
        TearDown();
    }
}

TEST_F(FileChangesTest, NoWatchWhereChangesCannotBeSeen) {
    // A missing folder, and a link whose target is written in another folder.
    EXPECT_EQ(changes_.watch((folder_ / "missing" / "settings.ini").string(), [] {}), nullptr);
    fs::create_symlink(file_, folder_ / "linked.ini");
    EXPECT_EQ(changes_.watch((folder_ / "linked.ini").string(), [] {}), nullptr);
}

}  // namespace
}  // namespace platform
