#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/mod_main.h"
#include "app/module1.h"
#include "app/startup_trace.h"
#include "placement/frm_timer.h"
#include "platform/paths.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "support/program_fixture.h"
#include "support/scoped_env.h"
#include "toolkit/headless/headless_backend.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

// A first start: the preferences window it opens writes its scheme and tab.
const char* const kFirstRunFile =
    "[Software\\Kelvara]\nskinTheme=dark\nlastSelectedTab=general\nfirstTimeRun=false\n";

using testing::ProgramTest;

TEST_F(ProgramTest, StartUpEndsWithTheWidgetShownTheTimersArmedAndTheLoopEntered) {
    start();
    EXPECT_TRUE(prompts().empty()) << prompts().front();
    EXPECT_EQ(backend.loop_entries, 1);
    EXPECT_TRUE(frmTimer().rotationTimer->Enabled());
    EXPECT_TRUE(frmTimer().settingsTimer->Enabled());
    EXPECT_FALSE(frmTimer().revealWidgetTimer->Enabled());
    EXPECT_TRUE(planetPrefsLoaded());
    EXPECT_TRUE(planetForm().Visible());
    EXPECT_EQ(planetForm().Caption(), "planet Widget");
}

// The order of the steps, seen through what each leaves for the next: the saved
// position is placed (8) before it is clamped (11) against the measured screen
// (9); the settings read (6) are applied (10); the first-run window opens (13)
// before first-run mode ends (14).
TEST_F(ProgramTest, StartUpStepsRunInTheirOrder) {
    writeIni("firstTimeRun", "true");
    writeIni("maximiseFormX", "-300");
    writeIni("maximiseFormY", "5000");
    writeIni("gaugeSize", "40");
    services.screen.width = 1920;
    services.screen.height = 1080;
    start();
    EXPECT_EQ(planetForm().Left(), 10);
    EXPECT_EQ(planetForm().Top(), 1080 - 150);
    EXPECT_EQ(state().screenOrientation, "landscape");
    EXPECT_DOUBLE_EQ(planetWidget().Zoom(), 0.4);
    EXPECT_TRUE(planetPrefs().IsVisible());
    EXPECT_EQ(ini("firstTimeRun"), "false");
    EXPECT_EQ(backend.loop_entries, 1);
}

TEST_F(ProgramTest, FirstStartCreatesPrivateFolderAndFileThenEndsFirstRun) {
    start();
    struct stat dir {
    }, file{};
    ASSERT_EQ(::stat((config_home + "/Kelvara").c_str(), &dir), 0);
    ASSERT_EQ(::stat(settingsPath().c_str(), &file), 0);
#ifndef _WIN32  // Unix modes; a Windows profile folder is private by its ACL
    EXPECT_EQ(dir.st_mode & 0777, 0700u);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
#endif
    // Windows spells the program's part of the path with "\\".
    EXPECT_EQ(std::filesystem::path(state().settingsFile).lexically_normal(),
              std::filesystem::path(settingsPath()).lexically_normal());
    // The preferences window opened by step 13 writes its scheme and the tab it shows.
    EXPECT_EQ(fileText(), kFirstRunFile);
}

#ifndef _WIN32  // XDG_CONFIG_HOME chooses the settings root on Linux only
TEST_F(ProgramTest, MissingConfigHomeParentIsCreated) {
    const std::string nested = config_home + "/a/b";
    const kelvara::testing::ScopedEnv home("XDG_CONFIG_HOME", nested);
    start();
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(state().settingsFile, nested + "/Kelvara/settings.ini");
}

#endif

#ifndef _WIN32  // letter case tells file names apart on Linux, not on Windows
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

#endif

#ifndef _WIN32  // sudo, owners and groups are Unix facts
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
#endif

#ifdef _WIN32
// The settings file a first start makes on Windows has Windows' line breaks, as
// the system's own profile functions and editors write them.
TEST_F(ProgramTest, ANewSettingsFileHasWindowsLineBreaksOnWindows) {
    start();
    std::ifstream in(settingsPath(), std::ios::binary);
    const std::string raw{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(raw,
              "[Software\\Kelvara]\r\nskinTheme=dark\r\nlastSelectedTab=general\r\n"
              "firstTimeRun=false\r\n");
}
#endif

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
    // Nothing after the request ran: no first-run handling, timers, window or loop.
    EXPECT_EQ(ini("firstTimeRun"), "");
    EXPECT_FALSE(frmTimer().settingsTimer->Enabled());
    EXPECT_FALSE(planetPrefsLoaded());
    EXPECT_EQ(backend.loop_entries, 0);
}

// The copy that only carries the request: it shows no second planet and
// leaves the running copy's settings alone, whatever they hold.
TEST_F(ProgramTest, UnhideStartMapsNoWindowAndWritesOnlyTheRequest) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> keys;
    } cases[] = {
        {"fresh user", {}},
        {"position off screen", {{"maximiseFormX", "2500"}, {"maximiseFormY", "-40"}}},
        {"first run pending", {{"firstTimeRun", "true"}, {"widgetHidden", "1"}}},
    };
    for (const auto& c : cases) {
        ::remove(settingsPath().c_str());
        for (const auto& [key, value] : c.keys) writeIni(key, value);
        const std::string before = c.keys.empty() ? "[Software\\Kelvara]\n" : fileText();
        backend.forms_shown = 0;
        start("unhide");
        EXPECT_EQ(backend.forms_shown, 0) << c.name;
        EXPECT_EQ(fileText(), before + "unhide=true\n") << c.name;
    }
}

TEST_F(ProgramTest, OtherArgumentsAreIgnored) {
    for (const char* args : {"UNHIDE", "unhide now", "Unhide"}) {
        start(args);
        EXPECT_EQ(services.process.ended, 0) << args;
        EXPECT_EQ(ini("unhide"), "") << args;
        EXPECT_TRUE(planetPrefsLoaded()) << args;
        unloadAllForms(false);
    }
}

// Only the exact text "unhide" after the program's name asks for the unhide; any
// other letter case, blank, quote or word is another text. On Windows the text is
// the command line's own, so quotes and blanks count.
TEST_F(ProgramTest, OnlyTheExactArgumentTextUnhideCounts) {
    // A start with the command line set: whether it posted the request and ended.
    auto startAsksForUnhide = [this] {
        services.process.ended = 0;
        ::remove(settingsPath().c_str());
        main_routine();
        const bool asked = services.process.ended == 1 && ini("unhide") == "true";
        unloadAllForms(false);
        return asked;
    };
    const struct {
        const char* line;  // a Windows command line
        const char* text;  // the text after the program's name
        bool unhide;
    } lines[] = {
        {"\"C:\\Program Files\\Kelvara\\planet.exe\" unhide", "unhide", true},
        {"planet.exe unhide", "unhide", true},
        {"planet.exe Unhide", "Unhide", false},
        {"planet.exe  unhide", " unhide", false},
        {"\"C:\\K\\planet.exe\" unhide ", "unhide ", false},
        {"\"C:\\K\\planet.exe\" \"unhide\"", "\"unhide\"", false},
        {"planet.exe unhide now", "unhide now", false},
        {"\"C:\\K\\planet.exe\"", "", false},
    };
    for (const auto& c : lines) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(platform::textAfterProgramName(c.line), c.text);
        platform::setCommandLineText(platform::textAfterProgramName(c.line));
        EXPECT_EQ(startAsksForUnhide(), c.unhide);
    }
    // On Linux the shell has split the words; blanks and quotes inside a word count.
    const struct {
        std::vector<std::string> argv;
        bool unhide;
    } words[] = {
        {{"planet", "unhide"}, true},         {{"planet", " unhide"}, false},
        {{"planet", "unhide "}, false},       {{"planet", "\"unhide\""}, false},
        {{"planet", "unhide", "now"}, false}, {{"planet", "unhide", ""}, false},
    };
    for (auto w : words) {
        std::vector<char*> argv;
        for (std::string& word : w.argv) argv.push_back(word.data());
        platform::setCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(startAsksForUnhide(), w.unhide) << "\"" << w.argv[1] << "\"";
    }
}

// Each picture costs only itself: without the About picture the planet is
// still registered and drawn.
TEST_F(ProgramTest, AMissingPictureCostsOnlyItself) {
    const struct {
        const char* file;
        const char* missing;
        const char* kept;
    } cases[] = {{"about.png", "about", "planet"}, {"kelvara.png", "planet", "about"}};
    for (const auto& c : cases) {
        const std::string path = app_folder + "/Resources/images/" + c.file;
        ::rename(path.c_str(), (path + ".away").c_str());
        services.dialogs.shown.clear();
        root.imageList().Clear();
        start();
        ASSERT_EQ(prompts().size(), 1u) << c.file;
        EXPECT_EQ(prompts()[0],
                  "Error 53 (File not found) in procedure addImagesToImageList of Module modMain");
        EXPECT_TRUE(frmTimer().settingsTimer->Enabled()) << c.file;
        EXPECT_TRUE(planetPrefsLoaded()) << c.file;
        EXPECT_FALSE(root.imageList().Exists(c.missing)) << c.file;
        EXPECT_TRUE(root.imageList().Exists(c.kept)) << c.file;
        unloadAllForms(false);
        ::rename((path + ".away").c_str(), path.c_str());
    }
    start();
    cairo_surface_destroy(tk::HeadlessBackend::render(planetForm()));
    EXPECT_FALSE(planetForm().opaqueRuns().empty());
}

// Pictures are found whatever the letter case of their folders on disk.
TEST_F(ProgramTest, PicturesAreFoundWithoutRegardToLetterCase) {
    const std::string images = app_folder + "/Resources/images";
    ::rename((images + "/kelvara.png").c_str(), (images + "/Kelvara.PNG").c_str());
    ::rename(images.c_str(), (app_folder + "/Resources/IMAGES").c_str());
    start();
    EXPECT_TRUE(prompts().empty());
    EXPECT_TRUE(root.imageList().Exists("planet"));
    EXPECT_NE(root.imageList().Surface("planet"), nullptr);
}

// Without the user's own application-data folder the settings go nowhere: not to
// a "Kelvara" folder at the root, which every user of the machine would share.
TEST_F(ProgramTest, NoApplicationDataFolderWritesNoSettingsAnywhere) {
    {
#ifdef _WIN32
        platform::overrideRoamingAppData("");
#else
        const kelvara::testing::ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
        const kelvara::testing::ScopedEnv home("HOME", std::nullopt);
#endif
        start();
    }
    ASSERT_FALSE(prompts().empty());
    EXPECT_EQ(
        prompts().front(),
        "Error 75 (Path/File access error) in procedure getToolSettingsFile of Module modMain");
    EXPECT_EQ(state().settingsFile, "");
    EXPECT_FALSE(saveSettings({{"gaugeSize", "40"}}));
    struct stat st {};
    EXPECT_NE(::stat("/Kelvara", &st), 0);
    EXPECT_NE(::stat("Kelvara", &st), 0);
    EXPECT_EQ(lastStartupSteps().back(), "messageLoop");
}

// A settings path taken by a folder can hold no settings: the start says so
// once, like a file that cannot be created, instead of every Save failing unexplained.
TEST_F(ProgramTest, ASettingsFileThatIsAFolderIsReportedAtStart) {
    std::filesystem::create_directories(settingsPath());
    start();
    EXPECT_EQ(prompts(), std::vector<std::string>{"Error 75 (Path/File access error) in procedure "
                                                  "getToolSettingsFile of Module modMain"});
    EXPECT_EQ(lastStartupSteps().back(), "messageLoop");
}

#ifndef _WIN32  // the unopenable lock is a dangling symlink, a Unix file
// A lock file the user cannot open must not stop the settings from being saved:
// it is replaced with the user's own and the user is told, once.
TEST_F(ProgramTest, AnUnopenableLockIsReplacedAndTheUserTold) {
    const std::string lock = config_home + "/Kelvara/settings.ini.lock";
    ::mkdir((config_home + "/Kelvara").c_str(), 0700);
    ASSERT_EQ(::symlink("elsewhere", lock.c_str()), 0);
    start();
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_NE(prompts()[0].find(lock + " could not be opened"), std::string::npos) << prompts()[0];
    EXPECT_EQ(fileText(), kFirstRunFile);
    struct stat st {};
    ASSERT_EQ(::lstat(lock.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    saveSetting("gaugeSize", "30");
    EXPECT_EQ(ini("gaugeSize"), "30");
    EXPECT_EQ(prompts().size(), 1u);
}
#endif

// On a HiDPI screen the About card is drawn from its copy with twice the
// pixels; its size and every smaller drawing stay those of the plain card.
TEST_F(ProgramTest, AboutPictureHasADetailedCopyForHiDpiScreens) {
    const std::string images = app_folder + "/Resources/images";
    auto pixel = [this](int size) {
        cairo_surface_t* s = root.imageList().Scaled("about", size, size, CAIRO_FILTER_GOOD);
        cairo_surface_flush(s);
        return *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s)) & 0xffffff;
    };
    start();  // no detailed copy: every size comes from the plain card (white)
    EXPECT_EQ(pixel(200), 0xffffffu);
    unloadAllForms(false);
    root.imageList().Clear();
    testing::writeSquarePng(images + "/about@2x.png", 200, 0xffff0000);
    start();
    EXPECT_EQ(cairo_image_surface_get_width(root.imageList().Surface("about")), 100);
    EXPECT_EQ(pixel(100), 0xffffffu);
    EXPECT_EQ(pixel(200), 0xff0000u);
    EXPECT_EQ(pixel(150), 0xff0000u);
}

}  // namespace
}  // namespace kelvara
