// The start-at-login entry read back and started the way desktops do it, with
// GLib's own desktop-entry loader and launcher.
#include <gio/gdesktopappinfo.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/linux/linux_autostart.h"
#include "platform/paths.h"

namespace platform {
namespace {

// Where the programs the tests start leave their mark.
std::string g_mark;
std::string mark() {
    return g_mark;
}

struct Entry {
    std::string execLine;  // the Exec key as GLib reads it
    bool hidden = false;
    bool enabled = false;
};

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts the entry the way a desktop does; true once the program has left its mark.
bool launches(const std::string& entry) {
    ::unlink(mark().c_str());
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(entry.c_str());
    if (!info) return false;
    GError* error = nullptr;
    const bool launched = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error);
    if (error) ADD_FAILURE() << error->message;
    g_clear_error(&error);
    g_object_unref(info);
    for (int i = 0; launched && i < 200; ++i) {
        if (!read(mark()).empty()) return true;
        ::usleep(25000);
    }
    return false;
}

Entry parse(const std::string& path) {
    Entry e;
    GKeyFile* file = g_key_file_new();
    if (g_key_file_load_from_file(file, path.c_str(), G_KEY_FILE_NONE, nullptr)) {
        const char* group = "Desktop Entry";
        gchar* exec = g_key_file_get_string(file, group, "Exec", nullptr);
        if (exec) e.execLine = exec;
        g_free(exec);
        e.hidden = g_key_file_get_boolean(file, group, "Hidden", nullptr);
        e.enabled = g_key_file_get_boolean(file, group, "X-GNOME-Autostart-enabled", nullptr);
    }
    g_key_file_free(file);
    return e;
}

class AutostartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kelvara-autostart-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        scratch = pattern;
        ::setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
        setAppFolder(scratch);
        g_mark = scratch + "/ran";
    }
    void TearDown() override {
        const std::string command = "rm -rf '" + scratch + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    std::string entryPath() const { return scratch + "/config/autostart/planetWidget.desktop"; }
    // An executable "planet" in folder that writes its argument count to mark().
    std::string makeProgram(const std::string& folder) const {
        std::filesystem::create_directories(folder);
        const std::string program = folder + "/planet";
        std::ofstream(program) << "#!/bin/sh\nprintf %s \"$#\" > '" << mark() << "'\n";
        ::chmod(program.c_str(), 0755);
        return program;
    }
    std::string scratch;
    LinuxStartAtLogin service;
};

// Desktops start the entry through GLib's own loader and launcher, which refuses
// an entry whose program it cannot find. Each program here is a script that
// leaves a mark with its argument count, so the test sees that exactly it ran.
TEST_F(AutostartTest, GLibLoadsAndStartsTheProgramWhateverItsFolderHolds) {
    const std::string folders[] = {
        "/plain",
        "/a b/My \"Widgets\" $HOME 100% `id` back\\slash; rm -rf ~",
        "/%f %u 'single' tab\there 50%% =x",
    };
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        const std::string program = makeProgram(scratch + folder);
        ASSERT_EQ(service.save("planetWidget", program, true), "");
        EXPECT_TRUE(launches(entryPath()));
        EXPECT_EQ(read(mark()), "0");  // no argument added
        const Entry e = parse(entryPath());
        EXPECT_FALSE(e.hidden);
        EXPECT_TRUE(e.enabled);
    }
}

// Installed with a command on PATH, the entry names that command, so it keeps
// working whatever the package does to the folder.
TEST_F(AutostartTest, AnInstalledCommandIsNamedInsteadOfThePath) {
    const std::string program = makeProgram(scratch + "/lib/kelvara");
    const std::string other = makeProgram(scratch + "/other");
    ::mkdir((scratch + "/bin").c_str(), 0755);
    ::mkdir((scratch + "/bin2").c_str(), 0755);
    ASSERT_EQ(::symlink("../lib/kelvara/planet", (scratch + "/bin/kelvara-planet").c_str()), 0);
    ASSERT_EQ(::symlink("../other/planet", (scratch + "/bin2/kelvara-planet").c_str()), 0);
    const std::string path = std::getenv("PATH");
    const struct {
        std::string path;
        std::string exec;
    } cases[] = {
        {scratch + "/bin2:" + scratch + "/bin:" + path, "kelvara-planet"},
        {scratch + "/bin2:" + path, "\"" + program + "\""},  // that command is another program
        {path, "\"" + program + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exec);
        ::setenv("PATH", c.path.c_str(), 1);
        ASSERT_EQ(service.save("planetWidget", program, true), "");
        EXPECT_EQ(parse(entryPath()).execLine, c.exec);
        EXPECT_TRUE(launches(entryPath()));
        EXPECT_EQ(read(mark()), "0");
    }
    ::setenv("PATH", path.c_str(), 1);
}

// An unchanged entry is not written again, and temporary files left by a writer
// that was killed go at the next save.
TEST_F(AutostartTest, OnlyAChangeRewritesTheEntryAndLeftoversGo) {
    const std::string folder = scratch + "/config/autostart";
    ASSERT_EQ(service.save("planetWidget", "/opt/kelvara/planet", true), "");
    const std::vector<std::string> stale = {".planetWidget.desktop.Ab3xYz",
                                            ".planetWidget.desktop.000000"};
    const std::vector<std::string> kept = {".planetWidget.desktop.Ab3xY", ".other.desktop.Ab3xYz",
                                           "planetWidget.desktop.Ab3xYz"};
    for (const auto& name : stale) std::ofstream(folder + "/" + name) << "[Desktop Entry]";
    for (const auto& name : kept) std::ofstream(folder + "/" + name) << "mine";
    const auto inode = [&] {
        struct stat st {};
        ::stat(entryPath().c_str(), &st);
        return st.st_ino;
    };
    const ino_t first = inode();
    ASSERT_EQ(service.save("planetWidget", "/opt/kelvara/planet", true), "");
    EXPECT_EQ(inode(), first);
    ASSERT_EQ(service.save("planetWidget", "/opt/kelvara/planet", false), "");
    EXPECT_NE(inode(), first);
    EXPECT_TRUE(parse(entryPath()).hidden);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        names.push_back(e.path().filename());
    }
    std::vector<std::string> expected = kept;
    expected.push_back("planetWidget.desktop");
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST_F(AutostartTest, SwitchedOffTheEntryStaysHiddenAndPrivate) {
    ASSERT_EQ(service.save("planetWidget", "/opt/kelvara/planet", false), "");
    struct stat folder {
    }, file{};
    ASSERT_EQ(::stat((scratch + "/config/autostart").c_str(), &folder), 0);
    ASSERT_EQ(::stat(entryPath().c_str(), &file), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    Entry e = parse(entryPath());
    EXPECT_TRUE(e.hidden);
    EXPECT_EQ(e.execLine, "\"/opt/kelvara/planet\"");
    // On again, then off again: the same file, never removed; a mode the user
    // chose is kept.
    ::chmod(entryPath().c_str(), 0644);
    ASSERT_EQ(service.save("planetWidget", "/opt/kelvara/planet", true), "");
    EXPECT_FALSE(parse(entryPath()).hidden);
    ASSERT_EQ(service.save("planetWidget", "/opt/kelvara/planet", false), "");
    EXPECT_TRUE(parse(entryPath()).hidden);
    ASSERT_EQ(::stat(entryPath().c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0644u);
}

TEST_F(AutostartTest, AFolderWithALineBreakIsRefused) {
    EXPECT_NE(service.save("planetWidget", "/tmp/a\nExec=evil/planet", true), "");
    struct stat st {};
    EXPECT_NE(::stat(entryPath().c_str(), &st), 0);
    EXPECT_FALSE(desktopExecArgument("a\rb").has_value());
    // Without XDG_CONFIG_HOME (or with a relative one) the entry goes to ~/.config.
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    ::setenv("HOME", scratch.c_str(), 1);
    EXPECT_EQ(autostartFolder(), scratch + "/.config/autostart");
}

}  // namespace
}  // namespace platform
