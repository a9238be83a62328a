// Every "1"/"0" switch against the texts a hand-edited file can hold. Some
// switches are on only for exactly "1", others on for anything but "0"; a third
// text ("2", "yes", "01") tells the two apart.
#include <gtest/gtest.h>

#include "app/mod_main.h"
#include "app/module1.h"
#include "menu/menu_form.h"
#include "placement/displays.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "toolkit/headless/headless_backend.h"
#include "ui/tooltips.h"
#include "widget/apply_settings.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

class SwitchTextsTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeIni("firstTimeRun", "false");
        start();
    }
    tk::MenuItem& item(const char* name) { return menuForm().item(name); }
};

// Texts a switch can meet. An empty text is replaced by the key's default first.
struct Row {
    const char* text;
    bool on;
};

TEST_F(SwitchTextsTest, FunctionsAreOnOnlyForExactlyOne) {
    for (const Row& r : {Row{"1", true}, Row{"0", false}, Row{"2", false}, Row{"yes", false},
                         Row{"01", false}, Row{"", true}}) {
        state().gaugeFunctions = r.text;
        adjustMainControls();
        EXPECT_EQ(item("mnuTurnFunctionsOn").Checked(), r.on) << "'" << r.text << "'";
        EXPECT_EQ(item("mnuSwitchOff").Checked(), !r.on) << "'" << r.text << "'";
    }
}

TEST_F(SwitchTextsTest, LockIsOnForAnythingButZero) {
    for (const Row& r : {Row{"1", true}, Row{"0", false}, Row{"2", true}, Row{"yes", true},
                         Row{"00", true}, Row{"", false}}) {
        state().preventDragging = r.text;
        adjustMainControls();
        EXPECT_EQ(item("mnuLockWidget").Checked(), r.on) << "'" << r.text << "'";
        EXPECT_EQ(planetWidget().Locked(), r.on) << "'" << r.text << "'";
    }
}

TEST_F(SwitchTextsTest, TaskbarButtonForAnythingButZero) {
    for (const Row& r :
         {Row{"1", true}, Row{"0", false}, Row{"2", true}, Row{"no", true}, Row{"", false}}) {
        state().showTaskbar = r.text;
        adjustMainControls();
        EXPECT_EQ(planetForm().ShowInTaskbar(), r.on) << "'" << r.text << "'";
    }
}

TEST_F(SwitchTextsTest, WheelGrowsUpOnlyForExactlyZero) {
    const struct {
        const char* text;
        const char* word;
    } rows[] = {{"0", "up"}, {"1", "down"}, {"2", "down"}, {"00", "down"}, {"", "down"}};
    for (const auto& r : rows) {
        state().scrollWheelDirection = r.text;
        adjustMainControls();
        EXPECT_EQ(planetWidget().ZoomDirection(), r.word) << "'" << r.text << "'";
    }
}

// The editor item: debug exactly "1" and an editor named, each alone not enough.
TEST_F(SwitchTextsTest, EditItemNeedsDebugExactlyOneAndAnEditor) {
    const struct {
        const char* debug;
        const char* editor;
        bool visible;
    } rows[] = {
        {"1", "/opt/ide/ide", true},   {"0", "/opt/ide/ide", false}, {"2", "/opt/ide/ide", false},
        {"on", "/opt/ide/ide", false}, {"", "/opt/ide/ide", false},  {"1", "", false},
    };
    for (const auto& r : rows) {
        state().debug = r.debug;
        state().defaultEditor = r.editor;
        adjustMainControls();
        EXPECT_EQ(item("mnuEditWidget").Visible(), r.visible) << r.debug << "|" << r.editor;
        if (r.visible) {
            EXPECT_EQ(item("mnuEditWidget").Caption(), "Edit Widget using /opt/ide/ide");
        }
    }
}

// Ctrl + wheel and dragging are refused only for exactly "1".
TEST_F(SwitchTextsTest, MouseIsIgnoredOnlyForExactlyOne) {
    for (const Row& r :
         {Row{"1", true}, Row{"0", false}, Row{"2", false}, Row{"yes", false}, Row{"", false}}) {
        state().ignoreMouse = r.text;
        planetWidget().ZoomDirection("up");
        planetWidget().Zoom(0.1);
        planetForm().dispatchMouseWheel(8, 120, -3, 50, 50);
        EXPECT_NEAR(planetWidget().Zoom(), r.on ? 0.1 : 0.16, 1e-12) << "'" << r.text << "'";

        planetForm().Move(100, 200);
        planetForm().dispatchMouseMove(0, 0, 50, 60);
        planetForm().dispatchMouseMove(1, 0, 80, 40);
        EXPECT_EQ(planetForm().Left(), r.on ? 100 : 130) << "'" << r.text << "'";
    }
}

TEST_F(SwitchTextsTest, SoundsPlayOnlyForExactlyOne) {
    for (const Row& r :
         {Row{"1", true}, Row{"0", false}, Row{"2", false}, Row{"true", false}, Row{"", false}}) {
        state().enableSounds = r.text;
        services.sound.played.clear();
        item("mnuTurnFunctionsOn").click();
        EXPECT_EQ(services.sound.played.size(), r.on ? 1u : 0u) << "'" << r.text << "'";
    }
}

// The menu's lock command asks "not 1?", the applied state "not 0?": a stored
// "2" shows as locked and the first click keeps it locked, now as "1".
TEST_F(SwitchTextsTest, LockCommandLocksUnlessExactlyOne) {
    const struct {
        const char* before;
        bool locked;
        const char* written;
    } rows[] = {{"1", false, "0"}, {"0", true, "1"}, {"2", true, "1"}, {"yes", true, "1"}};
    for (const auto& r : rows) {
        state().preventDragging = r.before;
        item("mnuLockWidget").click();
        EXPECT_EQ(planetWidget().Locked(), r.locked) << r.before;
        EXPECT_EQ(item("mnuLockWidget").Checked(), r.locked) << r.before;
        EXPECT_EQ(state().preventDragging, r.written) << r.before;
        EXPECT_EQ(ini("preventDragging"), r.written) << r.before;
    }
}

TEST_F(SwitchTextsTest, PlanetTooltipOnlyForExactlyOne) {
    for (const Row& r : {Row{"1", true}, Row{"0", false}, Row{"2", false}, Row{"True", false}}) {
        state().enableTooltips = r.text;
        setMainTooltips();
        EXPECT_EQ(planetWidget().Widget().ToolTip(),
                  r.on ? "Use CTRL+mouse scrollwheel up/down to resize." : "")
            << "'" << r.text << "'";
    }
}

// The preferences' plain tooltips and the balloons read their settings the
// same way: exactly "1" is on.
TEST_F(ProgramTest, PreferencesTooltipsOnlyForExactlyOne) {
    for (const Row& r : {Row{"1", true}, Row{"0", false}, Row{"2", false}, Row{"yes", false}}) {
        writeIni("firstTimeRun", "false");
        writeIni("enableTooltips", r.text);
        writeIni("enableBalloonTooltips", r.text);
        start();
        makeProgramPreferencesAvailable();
        PlanetPrefs& prefs = planetPrefs();
        EXPECT_EQ(prefs.Controls().find("btnSave")->ToolTipText(),
                  r.on ? "Save the changes you have made to the preferences" : "")
            << "'" << r.text << "'";
        DestroyToolTip();
        prefs.Controls().find("fraGeneral")->dispatchMouseMove(0, 0, 30, 30);
        EXPECT_EQ(currentToolTip() != nullptr, r.on) << "'" << r.text << "'";
        unloadAllForms(false);
    }
}

// Landscape and portrait locks take exactly "1"; the hidden orientation takes
// exactly "1" (portrait) or "2" (landscape).
TEST_F(ProgramTest, OrientationSwitchesTakeTheirExactTexts) {
    const struct {
        int w, h;
        const char* lock;
        const char* aspect;
        Position at;
        bool hidden;
    } rows[] = {
        {1920, 1080, "1", "2", {40, 50}, true},      {1920, 1080, "2", "02", {500, 400}, false},
        {1920, 1080, "yes", "1", {500, 400}, false}, {1080, 1920, "1", "1", {70, 80}, true},
        {1080, 1920, "2", "01", {500, 400}, false},  {1080, 1920, "1.0", "2", {500, 400}, false},
    };
    for (const auto& r : rows) {
        services.screen.width = r.w;
        services.screen.height = r.h;
        writeIni("firstTimeRun", "false");
        writeIni("maximiseFormX", "500");
        writeIni("maximiseFormY", "400");
        writeIni("widgetLandscape", r.lock);
        writeIni("widgetPortrait", r.lock);
        writeIni("aspectHidden", r.aspect);
        writeIni("landscapeHoffset", "40");
        writeIni("landscapeYoffset", "50");
        writeIni("portraitHoffset", "70");
        writeIni("portraitYoffset", "80");
        start();
        const std::string what = std::to_string(r.w) + "x" + std::to_string(r.h) + " lock '" +
                                 r.lock + "' aspect '" + r.aspect + "'";
        EXPECT_EQ(Position({planetForm().Left(), planetForm().Top()}), r.at) << what;
        EXPECT_EQ(planetWidget().opacity() == 0, r.hidden) << what;
        unloadAllForms(false);
    }
}

// The first-run window opens only for exactly "true", and only then is the key rewritten.
TEST_F(ProgramTest, FirstRunOnlyForExactlyTrue) {
    const struct {
        const char* stored;
        bool firstRun;
    } rows[] = {{"true", true},
                {"TRUE", false},
                {"True", false},
                {"1", false},
                {" true", true} /* the reader drops the blank */,
                {"yes", false}};
    for (const auto& r : rows) {
        writeIni("firstTimeRun", r.stored);
        start();
        EXPECT_EQ(prefsIsVisible(), r.firstRun) << "'" << r.stored << "'";
        EXPECT_EQ(ini("firstTimeRun"), r.firstRun ? "false" : r.stored) << "'" << r.stored << "'";
        unloadAllForms(false);
    }
}

// The login entry is switched on only for exactly "1": a check box filled from
// "2" saves "2", and the entry is written switched off.
TEST_F(ProgramTest, LoginEntryOnlyForExactlyOne) {
    const struct {
        const char* stored;
        bool enabled;
    } rows[] = {{"1", true}, {"0", false}, {"2", false}};
    for (const auto& r : rows) {
        writeIni("firstTimeRun", "false");
        writeIni("startup", r.stored);
        start();
        services.startAtLogin.calls.clear();
        planetPrefs().Controls().find("btnSave")->dispatchClick();
        ASSERT_EQ(services.startAtLogin.calls.size(), 1u) << r.stored;
        EXPECT_EQ(services.startAtLogin.calls[0].enabled, r.enabled) << r.stored;
        EXPECT_EQ(ini("startup"), r.stored);
        unloadAllForms(false);
    }
}

// A double-click runs the command only while the functions are exactly "1".
TEST_F(SwitchTextsTest, DoubleClickRunsOnlyWhileFunctionsAreExactlyOne) {
    state().dblClickCommand = "calc";
    for (const Row& r : {Row{"1", true}, Row{"0", false}, Row{"2", false}, Row{"yes", false}}) {
        state().gaugeFunctions = r.text;
        services.shell.calls.clear();
        planetForm().dispatchDblClick(false);
        EXPECT_EQ(services.shell.calls.size(), r.on ? 1u : 0u) << "'" << r.text << "'";
    }
}

}  // namespace
}  // namespace kelvara
