// The program's writers of the settings file when the file or its lock is not
// there for it: a file that cannot be read yet, a lock another copy keeps, a wheel
// size the display's end would lose.
#include <gtest/gtest.h>
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/module1.h"
#include "placement/frm_timer.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "support/held_lock.h"
#include "support/program_fixture.h"
#include "toolkit/geometry.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

#ifdef _WIN32
#include "platform/windows/wide.h"
#endif

namespace kelvara {
namespace {

using testing::ProgramTest;

// The user's settings of earlier starts.
const char* const kUserSettings =
    "[Software\\Kelvara]\nfirstTimeRun=false\nmaximiseFormX=321\nmaximiseFormY=222\n"
    "gaugeSize=40\nlastSelectedTab=about\nskinTheme=dark\n";

class SettingsWritersTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        std::filesystem::create_directory(config_home + "/Kelvara");
        std::ofstream(settingsPath(), std::ios::binary) << kUserSettings;
    }
    tk::Control& ctl(const char* name) { return *planetPrefs().Controls().find(name); }
    void wheel() { planetForm().dispatchMouseWheel(tk::mousekeys::kControl, -120, 3, 50, 50); }

    // Runs body while another program holds the settings file so that this one
    // cannot read it; body calls letGo to end that. On Windows the file is held
    // open without sharing; on Linux its mode lets nobody read it, and body runs
    // in a child process as nobody when this is root (root reads any mode).
    void whileUnreadable(const std::function<void(const std::function<void()>& letGo)>& body) {
#ifdef _WIN32
        HANDLE held = ::CreateFileW(platform::toWide(settingsPath()).c_str(), GENERIC_READ, 0,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        body([&] {
            if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);
            held = INVALID_HANDLE_VALUE;
        });
        if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);
#else
        constexpr uid_t kNobody = 65534;
        const bool root = ::geteuid() == 0;
        if (root) {
            namespace fs = std::filesystem;
            // nobody's own folders, and the application folder open to it.
            fs::permissions(fs::path(config_home).parent_path(),
                            fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
            for (const auto& entry : fs::recursive_directory_iterator(config_home)) {
                ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0);
            }
            ASSERT_EQ(::chown(config_home.c_str(), kNobody, kNobody), 0);
            for (const auto& entry : fs::recursive_directory_iterator(app_folder)) {
                fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec,
                                fs::perm_options::add);
            }
            fs::permissions(app_folder, fs::perms::others_read | fs::perms::others_exec,
                            fs::perm_options::add);
        }
        ASSERT_EQ(::chmod(settingsPath().c_str(), 0), 0);
        const std::string path = settingsPath();
        auto letGo = [path] { ::chmod(path.c_str(), 0600); };
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
            body(letGo);
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the checks in the child process failed (see above)";
        ::chmod(path.c_str(), 0600);
#endif
    }
};

// A file that is there but cannot be read now is no missing file: no first run,
// no write over it from any writer, and the file is taken as soon as it reads.
TEST_F(SettingsWritersTest, AFileThatCannotBeReadYetIsNeverWrittenAndIsTakenOnceItReads) {
    whileUnreadable([this](const std::function<void()>& letGo) {
        start();
        EXPECT_FALSE(planetPrefs().IsVisible()) << "a first run";
        // The writers: a drag's end, the wheel, a tab, Save (which says so).
        planetForm().Move(700, 500);
        planetForm().dispatchMouseUp(tk::mouse::kLeft, 0, 5, 5);
        wheel();
        makeProgramPreferencesAvailable();
        ctl("imgSounds").dispatchMouseDown(tk::mouse::kLeft, 0, 10, 10);
        backend.advance(2000);
        ctl("btnSave").Enabled(true);
        ctl("btnSave").dispatchClick();
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_EQ(prompts()[0].rfind("Error 75 (Path/File access error) in procedure "
                                     "btnSave_Click of Form planetPrefs",
                                     0),
                  0u)
            << prompts()[0];
        EXPECT_TRUE(ctl("btnSave").Enabled());
        letGo();
        EXPECT_EQ(fileText(), kUserSettings);

        // The watcher finds the file readable and the widget takes it.
        backend.advance(6000);
        EXPECT_EQ(planetForm().Left(), 321);
        EXPECT_DOUBLE_EQ(planetWidget().Zoom(), 0.4);
        EXPECT_FALSE(planetPrefs().IsVisible()) << "a first run";
        EXPECT_EQ(fileText(), kUserSettings);
        // From now on the writers write.
        planetForm().Move(700, 500);
        planetForm().dispatchMouseUp(tk::mouse::kLeft, 0, 5, 5);
        EXPECT_EQ(ini("maximiseFormX"), " 700");
    });
}

// Quit and an "unhide" start write nothing over a file they could not read.
TEST_F(SettingsWritersTest, QuitAndUnhideWriteNothingOverAFileNotRead) {
    whileUnreadable([this](const std::function<void()>& letGo) {
        start("unhide");
        EXPECT_EQ(services.process.ended, 1);
        start();
        wheel();
        Form_Unload();
        EXPECT_EQ(services.process.ended, 2);
        letGo();
        EXPECT_EQ(fileText(), kUserSettings);
    });
}

// The user hears once that the file stays unreadable, not at every try.
TEST_F(SettingsWritersTest, AFileThatStaysUnreadableIsToldOnce) {
    whileUnreadable([this](const std::function<void()>& letGo) {
        start();
        backend.advance(6000 * 20);
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_NE(prompts()[0].find(state().settingsFile + " is there but cannot be read"),
                  std::string::npos)
            << prompts()[0];
        EXPECT_EQ(services.dialogs.shown[0].title, "Kelvara");
        letGo();
        EXPECT_EQ(fileText(), kUserSettings);
    });
}

// A copy stopped in a debugger keeps the lock: Save says it could not save and
// stays enabled; a drag's end tells nothing and is written once the lock is free.
TEST_F(SettingsWritersTest, AHeldLockFailsSaveAndDelaysTheOtherWrites) {
    start();
    makeProgramPreferencesAvailable();
    testing::HeldLock other(settingsPath());
    ASSERT_TRUE(other.held());
    ctl("btnSave").Enabled(true);
    ctl("btnSave").dispatchClick();
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0].rfind("Error 75 (Path/File access error) in procedure btnSave_Click "
                                 "of Form planetPrefs",
                                 0),
              0u)
        << prompts()[0];
    EXPECT_TRUE(ctl("btnSave").Enabled());
    planetForm().Move(700, 500);
    planetForm().dispatchMouseUp(tk::mouse::kLeft, 0, 5, 5);
    EXPECT_EQ(prompts().size(), 1u);
    other.release();
    EXPECT_EQ(ini("maximiseFormX"), "321");
    backend.advance(6000);
    EXPECT_EQ(ini("maximiseFormX"), " 700");
    EXPECT_EQ(ini("maximiseFormY"), " 500");
}

// The wheel's size reaches the file a moment after the wheel stops, unless the
// file's size was edited by hand since (the edit wins).
TEST_F(SettingsWritersTest, TheWheelSizeIsWrittenAMomentAfterTheWheelStops) {
    start();
    wheel();
    wheel();
    EXPECT_EQ(ini("gaugeSize"), "40");
    backend.advance(2000);
    EXPECT_EQ(ini("gaugeSize"), "52");

    wheel();
    writeIni("gaugeSize", "60");
    backend.advance(2000);
    EXPECT_EQ(ini("gaugeSize"), "60");
}

}  // namespace
}  // namespace kelvara
