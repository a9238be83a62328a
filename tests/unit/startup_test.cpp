#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/frm_timer.h"
#include "app/module1.h"
#include "app/startup_trace.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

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
    // The preferences window opened by step 13 writes the tab it shows.
    EXPECT_EQ(fileText(), "[Software\\Kelvara]\nlastSelectedTab=general\nfirstTimeRun=false\n");
}

TEST_F(ProgramTest, MissingConfigHomeParentIsCreated) {
    const std::string nested = config_home + "/a/b";
    ::setenv("XDG_CONFIG_HOME", nested.c_str(), 1);
    start();
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(state().settingsFile, nested + "/Kelvara/settings.ini");
}

TEST_F(ProgramTest, CapitalTrueIsNotAFirstRunAndIsNotRewritten) {
    writeIni("firstTimeRun", "True");
    const std::string before = fileText();
    start();
    EXPECT_EQ(state().firstTimeRun, "True");
    // Only the hidden preferences window's tab is added.
    EXPECT_EQ(fileText(), before + "lastSelectedTab=general\n");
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
