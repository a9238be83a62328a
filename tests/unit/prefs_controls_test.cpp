#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "app/module1.h"
#include "menu/menu_form.h"
#include "placement/frm_timer.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_bindings.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "ui/tooltips.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

class PrefsControlsTest : public ProgramTest {
  protected:
    PlanetPrefs& prefs() { return planetPrefs(); }
    tk::CheckBox& chk(const char* name) { return prefs().control<tk::CheckBox>(name); }
    tk::ComboBox& cmb(const char* name) { return prefs().control<tk::ComboBox>(name); }
    tk::Slider& sli(const char* name) { return prefs().control<tk::Slider>(name); }
    tk::TextBox& txt(const char* name) { return prefs().control<tk::TextBox>(name); }
    tk::Control& ctl(const char* name, int index = -1) {
        return *prefs().Controls().find(name, index);
    }
    bool saveEnabled() { return ctl("btnSave").Enabled(); }
    void drag(double fromX, double fromY, double toX, double toY) {
        planetForm().dispatchMouseMove(0, 0, fromX, fromY);
        planetForm().dispatchMouseMove(1, 0, toX, toY);
    }
    void save() { ctl("btnSave").dispatchClick(); }
    // The keys of the settings file in the order their lines appear.
    std::vector<std::string> keysInFile() {
        std::vector<std::string> keys;
        std::istringstream in(fileText());
        for (std::string line; std::getline(in, line);) {
            const auto eq = line.find('=');
            if (eq != std::string::npos) keys.push_back(line.substr(0, eq));
        }
        return keys;
    }
    std::vector<std::string> errorBoxes() {
        std::vector<std::string> out;
        for (const std::string& p : prompts()) {
            if (p.rfind("Error ", 0) == 0) out.push_back(p);
        }
        return out;
    }
};

TEST_F(PrefsControlsTest, SaveButtonRecordsUnsavedChanges) {
    startWith({});
    // Every list went from no selection to its setting while loading.
    EXPECT_TRUE(saveEnabled());
    save();
    EXPECT_FALSE(saveEnabled());
    chk("chkEnableSounds").userValue(0);
    EXPECT_TRUE(saveEnabled());
    save();
    EXPECT_FALSE(saveEnabled());
    // Picking the row already shown, or the value already held, is no change.
    cmb("cmbWindowLevel").userListIndex(cmb("cmbWindowLevel").ListIndex());
    chk("chkEnableSounds").userValue(0);
    sli("sliOpacity").userValue(sli("sliOpacity").Value());
    EXPECT_FALSE(saveEnabled());
    // The font command fills the size box; that alone is no change.
    txt("txtPrefsFontSize").Text("12");
    EXPECT_FALSE(saveEnabled());
    txt("txtPrefsFont").Text("Sans");
    EXPECT_TRUE(saveEnabled());
    save();
    // Every other kind of control marks the window changed.
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"sliGaugeSize", [&] { sli("sliGaugeSize").userValue(60); }},
        {"sliOpacity", [&] { sli("sliOpacity").userValue(50); }},
        {"cmbWindowLevel", [&] { cmb("cmbWindowLevel").userListIndex(2); }},
        {"cmbHidingTime", [&] { cmb("cmbHidingTime").userListIndex(4); }},
        {"txtDblClickCommand", [&] { txt("txtDblClickCommand").userText("xterm"); }},
        {"txtPortraitYoffset", [&] { txt("txtPortraitYoffset").userText("12"); }},
        {"chkGenStartup", [&] { chk("chkGenStartup").userValue(0); }},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_TRUE(saveEnabled()) << c.name;
        save();
        EXPECT_FALSE(saveEnabled()) << c.name;
    }
}

TEST_F(PrefsControlsTest, LoadShowsTheSettingsAndTheLiveControlsActOnThePlanet) {
    startWith({{"gaugeSize", "55"},
               {"opacity", "70"},
               {"windowLevel", "2"},
               {"hidingTime", "3"},
               {"scrollWheelDirection", "0"},
               {"enableSounds", "0"},
               {"debug", "1"},
               {"defaultEditor", "/usr/bin/vi"},
               {"prefsFont", "Sans"},
               {"dblClickCommand", "xterm"}});
    EXPECT_EQ(sli("sliGaugeSize").Value(), 55);
    EXPECT_EQ(sli("sliOpacity").Value(), 70);
    EXPECT_EQ(cmb("cmbWindowLevel").Text(), "Keep on top of other windows");
    EXPECT_EQ(cmb("cmbHidingTime").Text(), "20 minutes");
    EXPECT_EQ(cmb("cmbScrollWheelDirection").Text(), "up");
    EXPECT_EQ(chk("chkEnableSounds").Value(), 0);
    EXPECT_EQ(chk("chkGenStartup").Value(), 1);
    EXPECT_EQ(txt("txtDefaultEditor").Text(), "/usr/bin/vi");
    EXPECT_TRUE(ctl("txtDefaultEditor").Enabled());
    EXPECT_EQ(txt("txtPrefsFont").Text(), "Sans");
    // Line 7 gave the window the stored font.
    EXPECT_EQ(ctl("lblAsterix").FontName(), "Sans");
    EXPECT_EQ(txt("txtDblClickCommand").Text(), "xterm");
    EXPECT_EQ(cmb("cmbDebug").items(), (std::vector<std::string>{"Debug OFF", "Debug ON"}));
    EXPECT_EQ(cmb("cmbHidingTime").ListCount(), 6);
    EXPECT_TRUE(errorBoxes().empty());

    // The size slider resizes at once; the setting waits for Save.
    sli("sliGaugeSize").userValue(80);
    EXPECT_DOUBLE_EQ(planetWidget().Zoom(), 0.8);
    EXPECT_EQ(state().gaugeSize, "55");
    sli("sliGaugeSize").userValue(220);
    EXPECT_DOUBLE_EQ(planetWidget().Zoom(), 1.2);
    // The opacity slider changes the setting and the planet at once.
    sli("sliOpacity").userValue(40);
    EXPECT_EQ(state().opacity, "40");
    EXPECT_DOUBLE_EQ(planetWidget().opacity(), 0.4);
    cmb("cmbScrollWheelDirection").userListIndex(1);
    EXPECT_EQ(planetWidget().ZoomDirection(), "down");
    chk("chkIgnoreMouse").userValue(1);
    EXPECT_EQ(state().ignoreMouse, "1");
    chk("chkShowTaskbar").userValue(1);
    EXPECT_EQ(state().showTaskbar, "1");
    save();
    EXPECT_EQ(ini("gaugeSize"), "220");
    EXPECT_EQ(ini("opacity"), "40");
    // Closing keeps the live effects; nothing else is written.
    sli("sliGaugeSize").userValue(30);
    ctl("btnCancel").dispatchClick();
    EXPECT_FALSE(planetPrefsLoaded());
    EXPECT_DOUBLE_EQ(planetWidget().Zoom(), 0.3);
    EXPECT_EQ(ini("gaugeSize"), "220");
}

// What Save writes, in its order: the thirty keys, then the four lock positions.
const std::vector<std::string> kKeysSaveWrites = {
    "enableTooltips",
    "enableBalloonTooltips",
    "showTaskbar",
    "gaugeSize",
    "scrollWheelDirection",
    "gaugeFunctions",
    "planetSelection",
    "aspectHidden",
    "widgetPosition",
    "widgetLandscape",
    "widgetPortrait",
    "prefsFont",
    "prefsFontSize",
    "prefsFontItalics",
    "prefsFontColour",
    "windowLevel",
    "preventDragging",
    "opacity",
    "widgetHidden",
    "hidingTime",
    "ignoreMouse",
    "startup",
    "enableSounds",
    "lastSelectedTab",
    "debug",
    "dblClickCommand",
    "openFile",
    "defaultEditor",
    "maximiseFormX",
    "maximiseFormY",
    "landscapeHoffset",
    "landscapeYoffset",
    "portraitHoffset",
    "portraitYoffset",
};

TEST_F(PrefsControlsTest, SaveWritesItsKeysInOrderAndTheLoginEntry) {
    startWith({{"planetSelection", "7"}, {"maximiseFormX", "120"}, {"maximiseFormY", "80"}});
    sli("sliGaugeSize").userValue(42);
    cmb("cmbHidingTime").userListIndex(5);
    chk("chkGenStartup").userValue(1);
    // Without a settings file Save makes it again and writes.
    ASSERT_EQ(::unlink(settingsPath().c_str()), 0);
    ::rmdir((config_home + "/Kelvara").c_str());
    save();
    EXPECT_EQ(errorBoxes(), std::vector<std::string>{});
    EXPECT_EQ(keysInFile(), kKeysSaveWrites);
    EXPECT_EQ(ini("gaugeSize"), "42");
    EXPECT_EQ(ini("hidingTime"), "5");
    EXPECT_EQ(ini("planetSelection"), "7");
    EXPECT_EQ(ini("maximiseFormX"), "120");
    EXPECT_EQ(ini("lastSelectedTab"), "general");
    EXPECT_EQ(ini("startup"), "1");
    EXPECT_FALSE(saveEnabled());
    ASSERT_EQ(services.startAtLogin.calls.size(), 1u);
    EXPECT_EQ(services.startAtLogin.calls[0].name, "planetWidget");
    EXPECT_EQ(services.startAtLogin.calls[0].program, app_folder + "/planet");
    EXPECT_TRUE(services.startAtLogin.calls[0].enabled);
    // Unticked, the entry is written switched off rather than removed.
    chk("chkGenStartup").userValue(0);
    save();
    EXPECT_EQ(ini("startup"), "0");
    ASSERT_EQ(services.startAtLogin.calls.size(), 2u);
    EXPECT_FALSE(services.startAtLogin.calls[1].enabled);
    // Save applied the settings to the widget.
    EXPECT_EQ(state().hidingMinutes, 60);
}

// The lock positions typed into the Position boxes are saved and come back.
TEST_F(PrefsControlsTest, TheLockPositionsAreSavedAndReadAtTheNextStart) {
    startWith({{"landscapeHoffset", "5"}});
    const struct {
        const char* box;
        const char* key;
        std::string ModuleState::*setting;
        const char* typed;
    } boxes[] = {{"txtLandscapeHoffset", "landscapeHoffset", &ModuleState::landscapeHoffset, "40"},
                 {"txtLandscapeVoffset", "landscapeYoffset", &ModuleState::landscapeYoffset, "50"},
                 {"txtPortraitHoffset", "portraitHoffset", &ModuleState::portraitHoffset, "60"},
                 {"txtPortraitYoffset", "portraitYoffset", &ModuleState::portraitYoffset, "-70"}};
    for (const auto& b : boxes) txt(b.box).userText(b.typed);
    save();
    for (const auto& b : boxes) EXPECT_EQ(ini(b.key), b.typed) << b.key;
    reloadWidget();
    for (const auto& b : boxes) {
        EXPECT_EQ(state().*b.setting, b.typed) << b.key;
        EXPECT_EQ(txt(b.box).Text(), b.typed) << b.box;
    }
}

TEST_F(PrefsControlsTest, AFailedWriteIsReportedAndSaveStaysEnabled) {
    startWith({{"gaugeSize", "50"}});
    ::chmod(settingsPath().c_str(), 0400);
    const std::string before = fileText();
    sli("sliGaugeSize").userValue(70);
    save();
    ASSERT_EQ(errorBoxes().size(), 1u);
    EXPECT_NE(errorBoxes()[0].find("in procedure btnSave_Click of Form planetPrefs"),
              std::string::npos);
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(fileText(), before);
    // A start-at-login failure has its own box and the settings are still written.
    ::chmod(settingsPath().c_str(), 0600);
    services.startAtLogin.failure = "no room";
    save();
    ASSERT_EQ(errorBoxes().size(), 2u);
    EXPECT_EQ(errorBoxes()[1], "Error 75 (no room) in procedure savestring of Module Module1");
    EXPECT_EQ(ini("gaugeSize"), "70");
    EXPECT_FALSE(saveEnabled());
}

TEST_F(PrefsControlsTest, APastedLineBreakNeverBlocksSave) {
    startWith({{"dblClickCommand", "gnome-calculator"}});
    txt("txtDblClickCommand").userText("xdg-open\r\n~/a");  // pasted
    save();
    EXPECT_TRUE(errorBoxes().empty());
    EXPECT_EQ(ini("dblClickCommand"), "xdg-open~/a");
    EXPECT_FALSE(saveEnabled());
}

TEST_F(PrefsControlsTest, AValueTheFileCannotHoldIsNamedInTheSaveErrorBox) {
    startWith({{"openFile", "/home/user/old.txt"}});
    const std::string before = fileText();
    // A file name may hold a line break; the picker puts it in as it is.
    txt("txtOpenFile").Text("/home/user/two\nlines.txt");
    save();
    ASSERT_EQ(errorBoxes().size(), 1u);
    const std::string box = errorBoxes()[0];
    const std::string classic =
        "Error 75 (Path/File access error) in procedure btnSave_Click of Form planetPrefs";
    EXPECT_EQ(box.substr(0, classic.size()), classic);
    const std::string named = box.substr(classic.size());
    EXPECT_NE(named.find("\"openFile\""), std::string::npos) << box;
    EXPECT_NE(named.find("txtOpenFile"), std::string::npos) << box;
    EXPECT_EQ(named.find("dblClickCommand"), std::string::npos) << box;
    EXPECT_EQ(fileText(), before);
    EXPECT_TRUE(saveEnabled());
}

TEST_F(PrefsControlsTest, WidgetPositionByPercentTurnsOffAndGreysTheLocks) {
    startWith({{"widgetLandscape", "1"},
               {"widgetPortrait", "1"},
               {"landscapeHoffset", "10"},
               {"portraitYoffset", "20"}});
    const char* locks[] = {"cmbWidgetLandscape",  "cmbWidgetPortrait",  "txtLandscapeHoffset",
                           "txtLandscapeVoffset", "txtPortraitHoffset", "txtPortraitYoffset"};
    cmb("cmbWidgetPosition").userListIndex(1);
    EXPECT_EQ(cmb("cmbWidgetLandscape").ListIndex(), 0);
    EXPECT_EQ(cmb("cmbWidgetPortrait").ListIndex(), 0);
    for (const char* name : locks) EXPECT_FALSE(ctl(name).Enabled()) << name;
    cmb("cmbWidgetPosition").userListIndex(0);
    for (const char* name : locks) EXPECT_TRUE(ctl(name).Enabled()) << name;
    // The contents stay.
    EXPECT_EQ(cmb("cmbWidgetLandscape").ListIndex(), 0);
    EXPECT_EQ(txt("txtLandscapeHoffset").Text(), "10");
    EXPECT_EQ(txt("txtPortraitYoffset").Text(), "20");

    // Loaded with "enabled", the lock lists take their settings afterwards, greyed.
    unloadPlanetPrefs();
    state().widgetPosition = "1";
    planetPrefs();
    EXPECT_EQ(cmb("cmbWidgetLandscape").ListIndex(), 1);
    EXPECT_FALSE(ctl("cmbWidgetLandscape").Enabled());
    EXPECT_FALSE(ctl("txtPortraitYoffset").Enabled());
}

TEST_F(PrefsControlsTest, TheLockFillsAndEmptiesTheBoxesOfTheCurrentOrientation) {
    struct Case {
        int width, height;
        const char *x, *y, *otherX, *otherY;
        const char *storedX, *storedY;  // the other orientation's own keys
    } cases[] = {
        {1920, 1080, "txtLandscapeHoffset", "txtLandscapeVoffset", "txtPortraitHoffset",
         "txtPortraitYoffset", "13", "14"},
        {1080, 1920, "txtPortraitHoffset", "txtPortraitYoffset", "txtLandscapeHoffset",
         "txtLandscapeVoffset", "11", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        services.screen.width = c.width;
        services.screen.height = c.height;
        startWith({{"preventDragging", "1"},
                   {"maximiseFormX", "300"},
                   {"maximiseFormY", "200"},
                   {"landscapeHoffset", "11"},
                   {"landscapeYoffset", "12"},
                   {"portraitHoffset", "13"},
                   {"portraitYoffset", "14"}});
        EXPECT_EQ(chk("chkPreventDragging").Value(), 1);
        EXPECT_TRUE(planetWidget().Locked());
        // The planet's position, not the stored offsets, in this orientation.
        ASSERT_EQ(planetForm().Left(), 300);
        EXPECT_EQ(txt(c.x).Text(), "300");
        EXPECT_EQ(txt(c.y).Text(), "200");
        EXPECT_EQ(ctl(c.x).ToolTipText(), "Last Sampled Form X Horizontal Position : 300px");
        EXPECT_EQ(ctl(c.y).ToolTipText(), "Last Sampled Form Y Vertical Position : 200px");
        EXPECT_EQ(txt(c.otherX).Text(), c.storedX);
        EXPECT_EQ(txt(c.otherY).Text(), c.storedY);
        chk("chkPreventDragging").userValue(0);
        EXPECT_FALSE(planetWidget().Locked());
        EXPECT_EQ(state().preventDragging, "0");
        EXPECT_EQ(txt(c.x).Text(), "");
        EXPECT_EQ(txt(c.y).Text(), "");
        EXPECT_EQ(txt(c.otherX).Text(), c.storedX);
        EXPECT_EQ(txt(c.otherY).Text(), c.storedY);
        unloadAllForms(false);
    }
}

TEST_F(PrefsControlsTest, HidingWidgetActsAndIsWrittenAtOnce) {
    startWith({});
    save();
    chk("chkWidgetHidden").userValue(1);
    EXPECT_TRUE(planetWidget().Hidden());
    EXPECT_TRUE(frmTimer().revealWidgetTimer->Enabled());
    EXPECT_EQ(ini("widgetHidden"), "1");
    EXPECT_TRUE(saveEnabled());
    // Closed without saving: the hide stays written.
    ctl("btnCancel").dispatchClick();
    EXPECT_EQ(ini("widgetHidden"), "1");
    EXPECT_TRUE(planetWidget().Hidden());
    chk("chkWidgetHidden").userValue(0);
    EXPECT_FALSE(planetWidget().Hidden());
    EXPECT_FALSE(frmTimer().revealWidgetTimer->Enabled());
    EXPECT_EQ(ini("widgetHidden"), "0");
}

// Opening the preferences copies the settings into the controls; that is not
// the user ticking "Hiding Widget *": a running hide keeps its count.
TEST_F(PrefsControlsTest, ReopeningThePreferencesKeepsATimedHideCounting) {
    startWith({{"hidingTime", "5"}, {"opacity", "70"}});
    menuForm().item("mnuHideWidget").click();
    backend.advance(55 * 60000);
    unloadPlanetPrefs();
    makeProgramPreferencesAvailable();
    EXPECT_EQ(chk("chkWidgetHidden").Value(), 1);
    EXPECT_DOUBLE_EQ(planetWidget().opacity(), 0);
    // Sixty minutes after the hide, not after the reopening.
    backend.advance(5 * 60000);
    EXPECT_FALSE(planetWidget().Hidden());
    EXPECT_EQ(ini("widgetHidden"), "0");
}

// Nor does loading the opacity or the orientation choice show a planet that
// its orientation hides.
TEST_F(PrefsControlsTest, LoadingKeepsAPlanetHiddenInThisOrientation) {
    startWith({{"aspectHidden", "2"}, {"opacity", "70"}});
    ASSERT_EQ(state().screenOrientation, "landscape");
    EXPECT_EQ(sli("sliOpacity").Value(), 70);
    EXPECT_DOUBLE_EQ(planetWidget().opacity(), 0);
}

// Each control marked "*" acts on the planet as soon as the user works it, in
// either screen orientation, before any Save.
TEST_F(PrefsControlsTest, EachStarControlActsAtOnceWhenTheUserWorksIt) {
    const struct {
        int width, height;
        int hiddenHere, hiddenElsewhere;  // cmbAspectHidden rows
        const char *x, *y;                // the lock's boxes
    } orientations[] = {
        {1920, 1080, 2, 1, "txtLandscapeHoffset", "txtLandscapeVoffset"},
        {1080, 1920, 1, 2, "txtPortraitHoffset", "txtPortraitYoffset"},
    };
    for (const auto& o : orientations) {
        SCOPED_TRACE(o.width);
        services.screen.width = o.width;
        services.screen.height = o.height;
        startWith({{"maximiseFormX", "300"}, {"maximiseFormY", "200"}, {"opacity", "90"}});
        makeProgramPreferencesAvailable();  // shown: its frames have windows for balloons
        ASSERT_TRUE(planetPaints());

        // "Aspect Ratio Hidden Mode": hidden only in the orientation chosen.
        cmb("cmbAspectHidden").userListIndex(o.hiddenHere);
        EXPECT_FALSE(planetPaints());
        cmb("cmbAspectHidden").userListIndex(0);
        EXPECT_TRUE(planetPaints());
        cmb("cmbAspectHidden").userListIndex(o.hiddenElsewhere);
        EXPECT_TRUE(planetPaints());

        // "Hiding Widget *".
        chk("chkWidgetHidden").userValue(1);
        EXPECT_FALSE(planetPaints());
        chk("chkWidgetHidden").userValue(0);
        EXPECT_TRUE(planetPaints());

        // "Widget Position Locked. *": no drag, the boxes of this orientation.
        chk("chkPreventDragging").userValue(1);
        EXPECT_EQ(txt(o.x).Text(), "300");
        EXPECT_EQ(txt(o.y).Text(), "200");
        drag(10, 10, 60, 60);
        EXPECT_EQ(planetForm().Left(), 300);
        chk("chkPreventDragging").userValue(0);
        drag(10, 10, 60, 60);
        EXPECT_EQ(planetForm().Left(), 350);

        // "Ignore Mouse *": neither drag nor Ctrl + wheel.
        chk("chkIgnoreMouse").userValue(1);
        const double zoom = planetWidget().Zoom();
        planetForm().dispatchMouseWheel(8, -120, -3, 50, 50);
        drag(10, 10, 60, 60);
        EXPECT_EQ(planetWidget().Zoom(), zoom);
        EXPECT_EQ(planetForm().Left(), 350);
        chk("chkIgnoreMouse").userValue(0);

        // The size and opacity sliders and the wheel direction.
        sli("sliGaugeSize").userValue(60);
        EXPECT_DOUBLE_EQ(planetWidget().Zoom(), 0.6);
        sli("sliOpacity").userValue(30);
        EXPECT_DOUBLE_EQ(planetWidget().opacity(), 0.3);
        cmb("cmbScrollWheelDirection").userListIndex(0);
        planetForm().dispatchMouseWheel(8, -120, -3, 50, 50);  // wheel up enlarges
        EXPECT_DOUBLE_EQ(planetWidget().Zoom(), 0.66);
        cmb("cmbScrollWheelDirection").userListIndex(1);
        planetForm().dispatchMouseWheel(8, -120, -3, 50, 50);
        EXPECT_DOUBLE_EQ(planetWidget().Zoom(), 0.6);

        // "Enable Balloon Tooltips on all Controls *": the next move follows the box.
        chk("chkEnableBalloonTooltips").userValue(0);
        DestroyToolTip();
        ctl("fraGeneral").dispatchMouseMove(0, 0, 30, 30);
        EXPECT_EQ(currentToolTip(), nullptr);
        chk("chkEnableBalloonTooltips").userValue(1);
        ctl("fraGeneral").dispatchMouseMove(0, 0, 30, 30);
        EXPECT_NE(currentToolTip(), nullptr);

        // Nothing of it reached the file.
        EXPECT_EQ(ini("aspectHidden"), "");
        EXPECT_EQ(ini("preventDragging"), "");
        EXPECT_EQ(ini("gaugeSize"), "");
        unloadAllForms(false);
    }
}

TEST_F(PrefsControlsTest, TheDebugHintIsNeverSavedAsTheEditor) {
    startWith({{"debug", "0"}, {"defaultEditor", "/usr/bin/vim"}});
    // Loaded with debug off: the stored path, greyed.
    EXPECT_EQ(txt("txtDefaultEditor").Text(), "/usr/bin/vim");
    EXPECT_FALSE(ctl("txtDefaultEditor").Enabled());
    EXPECT_FALSE(ctl("btnDefaultEditor").Enabled());
    cmb("cmbDebug").userListIndex(1);
    EXPECT_TRUE(ctl("txtDefaultEditor").Enabled());
    EXPECT_TRUE(ctl("lblDebug", 6).Enabled());
    cmb("cmbDebug").userListIndex(0);
    EXPECT_EQ(txt("txtDefaultEditor").Text(), "eg. ~/src/kelvara/CMakeLists.txt");
    EXPECT_FALSE(ctl("lblDebug", 7).Enabled());
    save();
    EXPECT_EQ(ini("defaultEditor"), "/usr/bin/vim");
    EXPECT_EQ(ini("debug"), "0");
    cmb("cmbDebug").userListIndex(1);
    EXPECT_EQ(txt("txtDefaultEditor").Text(), "/usr/bin/vim");
}

// A stored value a control cannot take: the box names it and says what Save
// will write, the load goes on, and Save then writes the value shown, so the
// box does not come back at every start.
TEST_F(PrefsControlsTest, ABadStoredValueIsNamedAndReplacedBySave) {
    const struct {
        const char* key;
        const char* value;
        const char* control;
        int line;
        const char* saved;  // what the control shows: its own value or the default
    } bad[] = {
        {"gaugeSize", "0", "sliGaugeSize", 2, "100"},
        {"showTaskbar", "3", "chkShowTaskbar", 4, "0"},
        {"windowLevel", "7", "cmbWindowLevel", 13, "1"},
        {"opacity", "10", "sliOpacity", 15, "100"},
        {"hidingTime", "99", "cmbHidingTime", 16, "0"},
    };
    for (const auto& b : bad) writeIni(b.key, b.value);
    startWith({{"enableSounds", "0"}, {"ignoreMouse", "1"}, {"widgetLandscape", "1"}});
    const auto boxes = errorBoxes();
    ASSERT_EQ(boxes.size(), std::size(bad));
    for (size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(boxes[i],
                  "Error 380 (Invalid property value) in procedure adjustPrefsControls "
                  "of Form planetPrefs on line " +
                      std::to_string(bad[i].line) + "\nThe setting " + bad[i].key + " holds \"" +
                      bad[i].value +
                      "\", which the preferences cannot show. Save will replace it "
                      "with the value shown.");
    }
    // The load went on: the good values around the bad ones are shown.
    EXPECT_EQ(chk("chkEnableSounds").Value(), 0);
    EXPECT_EQ(chk("chkIgnoreMouse").Value(), 1);
    EXPECT_EQ(cmb("cmbWidgetLandscape").ListIndex(), 1);
    EXPECT_EQ(chk("chkWidgetHidden").Value(), 0);
    // A list that could not take its value shows the default instead of nothing.
    EXPECT_EQ(cmb("cmbWindowLevel").Text(), "Normal");
    EXPECT_EQ(cmb("cmbHidingTime").Text(), "1 minute");
    EXPECT_TRUE(prefs().positionTimer().Enabled());

    save();
    for (const auto& b : bad) EXPECT_EQ(ini(b.key), b.saved) << b.key;
    EXPECT_EQ(fileText().find("=-1"), std::string::npos);
    // The next start has nothing to complain about.
    reloadWidget();
    EXPECT_EQ(errorBoxes().size(), std::size(bad));
}

TEST_F(PrefsControlsTest, ChangesMadeOutsideTheWindowAreNotOverwrittenBySave) {
    startWith({{"gaugeSize", "40"}, {"hidingTime", "0"}});
    save();
    // Ctrl + wheel over the planet.
    planetWidget().ZoomDirection("down");
    planetForm().dispatchMouseWheel(8, -120, 3, 50, 50);
    EXPECT_EQ(state().gaugeSize, "46");
    EXPECT_EQ(sli("sliGaugeSize").Value(), 46);
    EXPECT_FALSE(saveEnabled());
    // The menu's lock and hide.
    menuForm().item("mnuLockWidget").click();
    EXPECT_EQ(chk("chkPreventDragging").Value(), 1);
    menuForm().item("mnuHideWidget").click();
    EXPECT_EQ(chk("chkWidgetHidden").Value(), 1);
    menuForm().item("mnuSwitchOff").click();
    EXPECT_EQ(chk("chkGaugeFunctions").Value(), 0);
    EXPECT_FALSE(saveEnabled());
    // The timed reveal after one minute.
    backend.advance(60000);
    EXPECT_FALSE(planetWidget().Hidden());
    EXPECT_EQ(chk("chkWidgetHidden").Value(), 0);
    EXPECT_FALSE(saveEnabled());

    chk("chkEnableSounds").userValue(0);
    save();
    EXPECT_EQ(ini("gaugeSize"), "46");
    EXPECT_EQ(ini("preventDragging"), "1");
    EXPECT_EQ(ini("widgetHidden"), "0");
    EXPECT_EQ(ini("gaugeFunctions"), "0");
    EXPECT_TRUE(planetWidget().Locked());
    EXPECT_DOUBLE_EQ(planetWidget().Zoom(), 0.46);
}

}  // namespace
}  // namespace kelvara
