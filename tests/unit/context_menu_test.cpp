#include <gtest/gtest.h>

#include "menu/menu_form.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;
using namespace platform::msgbox;

class ContextMenuTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeIni("firstTimeRun", "false");
        start();
    }
    tk::MenuItem& item(const char* name) { return menuForm().item(name); }
};

TEST_F(ContextMenuTest, TreeInDisplayOrder) {
    std::vector<std::string> captions;
    for (const auto& i : menuForm().mnuMainMenu().items()) captions.push_back(i->Caption());
    const std::vector<std::string> expected{
        "About Kelvara Cairo widget",
        "-",
        "Widget Preferences",
        "-",
        "Donate a coffee with KoFi",
        "",
        "Kelvara One-Page Help",
        "Online Help and other options",
        "",
        "Reveal Widget in Windows Explorer",
        "",
        "Reload Widget (F5)",
        "Edit Widget using...",
        "Switch off my functions",
        "Turn all functions ON",
        "-",
        "Lock Widget",
        "Hide Widget for 1 min.",  // default hiding time: one minute
        "Close Widget"};
    EXPECT_EQ(captions, expected);
    std::vector<std::string> online;
    for (const auto& i : item("mnuOnline").items()) online.push_back(i->Caption());
    EXPECT_EQ(online,
              (std::vector<std::string>{"See the other widgets",
                                        "Download Latest Version from Github", "Contact Support",
                                        "Chat about the widget on Facebook", "Open Help CHM"}));
    EXPECT_FALSE(item("mnuEditWidget").Visible());  // debug is off
    // The owner window itself is a 1 x 1 twip window that is never shown.
    EXPECT_EQ(menuForm().Width(), 1);
    EXPECT_EQ(menuForm().Height(), 1);
    EXPECT_FALSE(menuForm().Visible());
    EXPECT_TRUE(item("mnuTurnFunctionsOn").Checked());
}

TEST_F(ContextMenuTest, LockTwiceReturnsToUnlockedAndTheFileMatchesTheMark) {
    item("mnuLockWidget").click();
    EXPECT_TRUE(item("mnuLockWidget").Checked());
    EXPECT_TRUE(planetWidget().Locked());
    EXPECT_EQ(ini("preventDragging"), "1");
    item("mnuLockWidget").click();
    EXPECT_FALSE(item("mnuLockWidget").Checked());
    EXPECT_FALSE(planetWidget().Locked());
    EXPECT_EQ(ini("preventDragging"), "0");
    ASSERT_EQ(services.sound.played.size(), 2u);
    EXPECT_EQ(services.sound.played[0], app_folder + "/resources/sounds/lock.wav");
}

TEST_F(ContextMenuTest, SoundsNeedTheSettingAndTheFile) {
    state().enableSounds = "0";
    item("mnuLockWidget").click();
    state().enableSounds = "1";
    ::remove((app_folder + "/resources/sounds/lock.wav").c_str());
    item("mnuLockWidget").click();
    EXPECT_TRUE(services.sound.played.empty());
    EXPECT_EQ(ini("preventDragging"), "0");
    item("mnuTurnFunctionsOn").click();
    EXPECT_EQ(services.sound.played,
              std::vector<std::string>{app_folder + "/resources/sounds/ting.wav"});
}

TEST_F(ContextMenuTest, FunctionsOffAndOn) {
    item("mnuSwitchOff").click();
    EXPECT_TRUE(item("mnuSwitchOff").Checked());
    EXPECT_FALSE(item("mnuTurnFunctionsOn").Checked());
    EXPECT_EQ(ini("gaugeFunctions"), "0");
    item("mnuTurnFunctionsOn").click();
    EXPECT_FALSE(item("mnuSwitchOff").Checked());
    EXPECT_TRUE(item("mnuTurnFunctionsOn").Checked());
    EXPECT_EQ(ini("gaugeFunctions"), "1");
}

TEST_F(ContextMenuTest, WebPagesAskFirst) {
    const char* items[] = {"mnuCoffee", "mnuSupport", "mnuLatest", "mnuFacebook", "mnuWidgets"};
    for (const char* name : items) item(name).click();  // answered No
    EXPECT_TRUE(services.shell.calls.empty());
    ASSERT_EQ(services.dialogs.shown.size(), 5u);
    EXPECT_EQ(services.dialogs.shown[1].prompt,
              "Visiting the support page - this button opens a browser window and connects to our "
              "Github issues page where you can send us a support query. Proceed?");
    EXPECT_EQ(services.dialogs.shown[4].prompt.substr(0, 5), " This");
    EXPECT_EQ(services.dialogs.shown[0].style, kYesNo | kExclamation);
    EXPECT_EQ(services.dialogs.shown[0].title, "Kelvara");

    services.dialogs.answers = {kYes};
    item("mnuCoffee").click();
    ASSERT_EQ(services.shell.calls.size(), 1u);
    EXPECT_EQ(services.shell.calls[0].verb, "Open");
    EXPECT_EQ(services.shell.calls[0].file.rfind("https://", 0), 0u);
}

TEST_F(ContextMenuTest, EditorMissingShowsThePathAndStartsNothing) {
    state().defaultEditor = "/nowhere/editor";
    item("mnuEditWidget").click();
    EXPECT_TRUE(services.shell.calls.empty());
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].prompt,
              "Having a bit of a problem opening an IDE for this widgt - /nowhere/editor It "
              "doesn't seem to have a valid working directory set.");
    EXPECT_EQ(services.dialogs.shown[0].style, kExclamation);
    EXPECT_EQ(services.dialogs.shown[0].title, "planet Widget Confirmation Message");
}

TEST_F(ContextMenuTest, EditorAndFolderLaunchFailuresAreReported) {
    state().defaultEditor = app_folder + "/help/Help.chm";
    services.shell.result = 2;
    item("mnuEditWidget").click();
    item("mnuAppFolder").click();
    EXPECT_EQ(prompts(),
              (std::vector<std::string>{"Attempt to open the IDE for this widget failed.",
                                        "Attempt to open folder failed."}));
    ASSERT_EQ(services.shell.calls.size(), 2u);
    EXPECT_EQ(services.shell.calls[1].verb, "open");
    EXPECT_EQ(services.shell.calls[1].file, app_folder);
}

TEST_F(ContextMenuTest, HelpFileOpensOrIsReportedMissing) {
    item("mnuHelpHTM").click();
    ASSERT_EQ(services.shell.calls.size(), 1u);
    EXPECT_EQ(services.shell.calls[0].file, app_folder + "/help/Help.chm");
    ::remove((app_folder + "/help/Help.chm").c_str());
    item("mnuHelpHTM").click();
    EXPECT_EQ(services.shell.calls.size(), 1u);
    EXPECT_EQ(prompts().size(), 1u);
}

// No application for help files or web pages: the user is told, not left
// wondering whether the click was seen. A launch that works says nothing.
TEST_F(ContextMenuTest, HelpAndWebPagesWithNoHandlerAreReported) {
    const struct {
        const char* item;
        int shellResult;
        const char* told;  // start of the failure box, nullptr for none
    } cases[] = {
        {"mnuHelpHTM", 31, "Attempt to open the help file failed"},
        {"mnuHelpHTM", 42, nullptr},
        {"mnuSupport", 31, "Attempt to open the web page failed"},
        {"mnuWidgets", 2, "Attempt to open the web page failed"},
        {"mnuFacebook", 42, nullptr},
    };
    for (const auto& c : cases) {
        services.dialogs.shown.clear();
        services.dialogs.answers = {kYes};
        services.shell.result = c.shellResult;
        item(c.item).click();
        const std::vector<std::string> shown = prompts();
        const bool asked = std::string(c.item) != "mnuHelpHTM";
        ASSERT_EQ(shown.size(), (asked ? 1u : 0u) + (c.told ? 1u : 0u)) << c.item;
        if (!c.told) continue;
        EXPECT_EQ(shown.back().rfind(c.told, 0), 0u) << shown.back();
        // The box names what could not be opened, so the user can open it by hand.
        const std::string target = services.shell.calls.back().file;
        EXPECT_NE(shown.back().find(target), std::string::npos) << shown.back();
        EXPECT_EQ(services.dialogs.shown.back().style, kOkOnly);
    }
}

TEST_F(ContextMenuTest, CloseWidgetSavesThePositionAndEnds) {
    planetForm().Move(812, -4.5);
    item("mnuQuit").click();
    EXPECT_EQ(services.process.ended, 1);
    EXPECT_NE(fileText().find("maximiseFormX= 812\n"), std::string::npos);
    EXPECT_NE(fileText().find("maximiseFormY=-4.5\n"), std::string::npos);
    EXPECT_EQ(formHost().planetForm(), nullptr);
}

}  // namespace
}  // namespace kelvara
