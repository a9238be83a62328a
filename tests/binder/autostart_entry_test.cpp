// The start-at-login entry read back the way desktops read it: GLib's key-file
// reader, then the Exec rules (shell-style quoting, %% for %).
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/linux/linux_autostart.h"
#include "platform/paths.h"

namespace platform {
namespace {

struct Entry {
    std::string exec;  // the program Exec starts, "" when unreadable
    int argc = 0;
    bool hidden = false;
    bool enabled = false;
};

std::string unpercent(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == '%') ++i;
    }
    return out;
}

Entry parse(const std::string& path) {
    Entry e;
    GKeyFile* file = g_key_file_new();
    if (g_key_file_load_from_file(file, path.c_str(), G_KEY_FILE_NONE, nullptr)) {
        const char* group = "Desktop Entry";
        gchar* exec = g_key_file_get_string(file, group, "Exec", nullptr);
        gchar** argv = nullptr;
        if (exec && g_shell_parse_argv(exec, &e.argc, &argv, nullptr)) {
            e.exec = unpercent(argv[0]);
            g_strfreev(argv);
        }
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
    }
    void TearDown() override {
        const std::string command = "rm -rf '" + scratch + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    std::string entryPath() const { return scratch + "/config/autostart/planetWidget.desktop"; }
    std::string scratch;
    LinuxStartAtLogin service;
};

TEST_F(AutostartTest, ExecStartsExactlyTheProgramWhateverItsFolderHolds) {
    const std::string folders[] = {
        "/opt/kelvara",
        "/home/a b/My \"Widgets\" $HOME 100% `id` back\\slash; rm -rf ~",
        "/tmp/%f %u 'single' tab\there",
    };
    for (const std::string& folder : folders) {
        const std::string program = folder + "/planet";
        ASSERT_EQ(service.save("planetWidget", program, true), "") << folder;
        const Entry e = parse(entryPath());
        EXPECT_EQ(e.exec, program);
        EXPECT_EQ(e.argc, 1) << folder;
        EXPECT_FALSE(e.hidden);
        EXPECT_TRUE(e.enabled);
    }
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
    EXPECT_EQ(e.exec, "/opt/kelvara/planet");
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
