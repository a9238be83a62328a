#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "app/frm_timer.h"
#include "app/module1.h"
#include "app/startup_trace.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "support/program_fixture.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

// A first start: the preferences window it opens writes its scheme and tab.
const char* const kFirstRunFile =
    "[Software\\Kelvara]\nskinTheme=dark\nlastSelectedTab=general\nfirstTimeRun=false\n";

using testing::ProgramTest;

TEST_F(ProgramTest, StartUpRunsTheSeventeenStepsInOrder) {
    start();
    const std::vector<std::string> expected{"commandLine",
                                            "initialiseGlobalVars",
                                            "addImagesToImageList",
                                            "fTestClassicThemeCapable",
                                            "getToolSettingsFile",
                                            "readSettingsFile",
                                            "createFormOnCurrentDisplay",
                                            "makeVisibleFormElements",
                                            "determineScreenDimensions",
                                            "adjustMainControls",
                                            "mainScreen",
                                            "handleUnhideMode",
                                            "makeProgramPreferencesAvailable",
                                            "checkFirstTime",
                                            "configureTimers",
                                            "loadPreferencesHidden",
                                            "messageLoop"};
    EXPECT_EQ(lastStartupSteps(), expected);
    EXPECT_TRUE(prompts().empty()) << prompts().front();
    EXPECT_EQ(backend.loop_entries, 1);
    EXPECT_TRUE(frmTimer().rotationTimer->Enabled());
    EXPECT_TRUE(frmTimer().settingsTimer->Enabled());
    EXPECT_FALSE(frmTimer().revealWidgetTimer->Enabled());
    EXPECT_TRUE(planetPrefsLoaded());
    EXPECT_TRUE(planetForm().Visible());
    EXPECT_EQ(planetForm().Caption(), "planet Widget");
}

TEST_F(ProgramTest, FirstStartCreatesPrivateFolderAndFileThenEndsFirstRun) {
    start();
    struct stat dir {
    }, file{};
    ASSERT_EQ(::stat((config_home + "/Kelvara").c_str(), &dir), 0);
    ASSERT_EQ(::stat(settingsPath().c_str(), &file), 0);
    EXPECT_EQ(dir.st_mode & 0777, 0700u);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(state().settingsFile, settingsPath());
    // The preferences window opened by step 13 writes its scheme and the tab it shows.
    EXPECT_EQ(fileText(), kFirstRunFile);
}

TEST_F(ProgramTest, MissingConfigHomeParentIsCreated) {
    const std::string nested = config_home + "/a/b";
    ::setenv("XDG_CONFIG_HOME", nested.c_str(), 1);
    start();
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(state().settingsFile, nested + "/Kelvara/settings.ini");
}

// A folder or file of the same name in other letter case is another file on this
// system: the settings live at the exact path, which is the one tested, read and
// written, and the look-alike is left alone.
class OtherLetterCase : public ProgramTest,
                        public ::testing::WithParamInterface<std::pair<std::string, std::string>> {
};

TEST_P(OtherLetterCase, IsNotTheSettings) {
    const auto [folder, file] = GetParam();
    const std::string other = "[Software\\Kelvara]\nfirstTimeRun=false\ngaugeSize=50\n";
    ::mkdir((config_home + "/" + folder).c_str(), 0700);
    const std::string lookAlike = config_home + "/" + folder + "/" + file;
    if (!file.empty()) std::ofstream(lookAlike, std::ios::binary) << other;
    start();
    EXPECT_TRUE(prompts().empty()) << prompts().front();
    EXPECT_EQ(state().settingsFile, settingsPath());
    EXPECT_EQ(state().gaugeSize, "25");
    EXPECT_EQ(fileText(), kFirstRunFile);
    writeIni("gaugeSize", "30");
    EXPECT_EQ(readSetting("gaugeSize"), "30");
    if (!file.empty()) {
        std::ifstream in(lookAlike, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), other);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsPath, OtherLetterCase,
    ::testing::Values(std::pair<std::string, std::string>{"kelvara", ""},
                      std::pair<std::string, std::string>{"kelvara", "settings.ini"},
                      std::pair<std::string, std::string>{"Kelvara", "Settings.ini"},
                      std::pair<std::string, std::string>{"KELVARA", "SETTINGS.INI"}));

// The program run once through sudo must not hand the user's settings to root.
TEST_F(ProgramTest, AFirstStartAsRootLeavesTheSettingsToTheUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to start as root for another user";
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(config_home.c_str(), kNobody, kNobody), 0);
    start();
    EXPECT_TRUE(prompts().empty()) << prompts().front();
    EXPECT_EQ(fileText(), kFirstRunFile);
    for (const std::string& path :
         {config_home + "/Kelvara", settingsPath(), settingsPath() + ".lock"}) {
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0) << path;
        EXPECT_EQ(st.st_uid, kNobody) << path;
        EXPECT_EQ(st.st_gid, kNobody) << path;
    }
}

TEST_F(ProgramTest, CapitalTrueIsNotAFirstRunAndIsNotRewritten) {
    writeIni("firstTimeRun", "True");
    const std::string before = fileText();
    start();
    EXPECT_EQ(state().firstTimeRun, "True");
    // Only the hidden preferences window's scheme and tab are added.
    EXPECT_EQ(fileText(), before + "skinTheme=dark\nlastSelectedTab=general\n");
}

TEST_F(ProgramTest, UnhideStartPostsTheRequestAndEndsBeforeFirstRunHandling) {
    start("unhide");
    EXPECT_EQ(ini("unhide"), "true");
    EXPECT_EQ(services.process.ended, 1);
    EXPECT_EQ(lastStartupSteps().back(), "handleUnhideMode");
    EXPECT_EQ(ini("firstTimeRun"), "");  // step 14 never ran
    EXPECT_EQ(backend.loop_entries, 0);
    // The quit path saved the position of the widget it built.
    EXPECT_EQ(ini("maximiseFormX"), "0");
}

TEST_F(ProgramTest, OtherArgumentsAreIgnored) {
    for (const char* args : {"UNHIDE", "unhide now", "Unhide"}) {
        start(args);
        EXPECT_EQ(services.process.ended, 0) << args;
        EXPECT_EQ(ini("unhide"), "") << args;
        EXPECT_EQ(lastStartupSteps().back(), "messageLoop") << args;
        unloadAllForms(false);
    }
}

TEST_F(ProgramTest, MissingPicturesReportAndStartUpGoesOn) {
    ::remove((app_folder + "/Resources/images/about.png").c_str());
    start();
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0],
              "Error 53 (File not found) in procedure addImagesToImageList of Module modMain");
    EXPECT_EQ(lastStartupSteps().back(), "messageLoop");
    EXPECT_FALSE(root.imageList().Exists("planet"));  // the step returned at its first error
}

}  // namespace
}  // namespace kelvara
