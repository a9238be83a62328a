#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/module1.h"
#include "menu/menu_form.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_about.h"
#include "settings/ini_file.h"
#include "settings/module_state.h"
#include "support/prefs_tab_table.h"
#include "support/program_fixture.h"
#include "text/numbers.h"
#include "toolkit/forms/caption_label.h"
#include "toolkit/forms/controls.h"
#include "toolkit/geometry.h"
#include "toolkit/headless/headless_window_peer.h"
#include "widget/cf_main.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

// The fake screen is 1920 x 1080 px at 96 dpi: 28800 x 16200 twips.
constexpr float kScreenW = 28800, kScreenH = 16200;
constexpr float kLayoutHeight = 10580;
// The window on the General tab (the default of lastSelectedTab).
constexpr float kGeneralHeight = 1150 + 3422 + 150 + 360 + 200;
constexpr int kRight = 2, kLeft = 1;

class PrefsTest : public ProgramTest {
  protected:
    PlanetPrefs& prefs() { return planetPrefs(); }
    tk::Control& ctl(const char* name) { return *prefs().Controls().find(name); }
    // Panels that are visible, by name.
    std::vector<std::string> visiblePanels() {
        std::vector<std::string> out;
        for (const testing::TabRow& tab : testing::kTabTable) {
            if (ctl(tab.panel).Visible()) out.push_back(tab.panel);
        }
        return out;
    }
    void clickIcon(const testing::TabRow& tab, int button = kLeft) {
        auto& icon = ctl(tab.icon);
        icon.dispatchMouseDown(button, 0, 100, 100);
        icon.dispatchMouseUp(button, 0, 100, 100);
        icon.dispatchClick();
    }
};

TEST_F(PrefsTest, LoadsHiddenAtStartInItsLoadOrder) {
    startWith({});
    ASSERT_TRUE(planetPrefsLoaded());
    PlanetPrefs& w = prefs();
    EXPECT_EQ(w.Caption(), "Kelvara Preferences");
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(w.realised());  // loaded hidden: no native window
    EXPECT_TRUE(w.prefsLoaded());
    EXPECT_FALSE(w.IsVisible());
    // readPrefsPosition ran before any tab changed the height: centred on the
    // layout height.
    EXPECT_FLOAT_EQ(w.Left(), kScreenW / 2 - 9090.0f / 2);
    EXPECT_FLOAT_EQ(w.Top(), kScreenH / 2 - kLayoutHeight / 2);
    // positionPrefsFramesButtons: 8670 + 315 held at 9090 by the resize handler.
    EXPECT_FLOAT_EQ(w.Width(), 9090);
    EXPECT_FLOAT_EQ(ctl("fraAbout").Width(), 8430);
    EXPECT_FLOAT_EQ(ctl("fraScrollbarCover").Left(), 7980);
    EXPECT_FLOAT_EQ(ctl("btnCancel").Left(), 7350);
    EXPECT_FLOAT_EQ(ctl("btnSave").Left(), 5980);
    EXPECT_FLOAT_EQ(ctl("btnHelp").Left(), 240);
    // Every panel has its fixed height; the tab row keeps its layout places.
    for (const testing::TabRow& tab : testing::kTabTable) {
        EXPECT_FLOAT_EQ(ctl(tab.panel).Height(), tab.height) << tab.name;
        EXPECT_FLOAT_EQ(ctl(tab.buttonFrame).Left(), tab.buttonLeft) << tab.name;
        EXPECT_FLOAT_EQ(ctl(tab.buttonFrame).Top(), -15) << tab.name;
        EXPECT_FLOAT_EQ(ctl(tab.panel).Top(), 1150) << tab.name;
        EXPECT_FLOAT_EQ(ctl(tab.panel).Left(), 240) << tab.name;
    }
    // loadPrefsAboutText, then the position timer last.
    EXPECT_EQ(static_cast<tk::Label&>(ctl("lblMajorVersion")).Caption(),
              std::to_string(KELVARA_VERSION_MAJOR));
    EXPECT_EQ(ctl("lblRevisionNum").Caption(), std::to_string(KELVARA_VERSION_REVISION));
    EXPECT_TRUE(w.positionTimer().Enabled());
    // Disabled by step 4, enabled again as the lists took their settings.
    EXPECT_TRUE(ctl("btnSave").Enabled());
    EXPECT_EQ(w.iconSetSize(), 600);
}

TEST_F(PrefsTest, ShowLastTabOpensOnlyAnExactName) {
    struct Case {
        const char* stored;
        const char* panel;
        float buttonsTop;
        float height;
    } cases[] = {
        {"window", "fraWindow", 1150 + 6300 + 150, 1150 + 6300 + 150 + 360 + 200},
        {"about", "fraAbout", 1150 + 8580 + 150, 1150 + 8580 + 150 + 360 + 200},
        // No match: General stays, the buttons keep their layout places and the
        // window its layout height.
        {"Window", "fraGeneral", 10020, kLayoutHeight},
        {"", "fraGeneral", 10020, kLayoutHeight},
        {"bogus", "fraGeneral", 10020, kLayoutHeight},
    };
    startWith({});
    for (const Case& c : cases) {
        unloadPlanetPrefs();
        // Start-up gives an empty key its default, so the window sees "" only
        // from the module state.
        state().lastSelectedTab = c.stored;
        writeIni("lastSelectedTab", c.stored);
        planetPrefs();
        EXPECT_EQ(visiblePanels(), std::vector<std::string>{c.panel}) << c.stored;
        // A match rewrites the key with the same text; no match writes nothing.
        EXPECT_EQ(ini("lastSelectedTab"), c.stored) << c.stored;
        EXPECT_EQ(state().lastSelectedTab, c.stored) << c.stored;
        EXPECT_FLOAT_EQ(ctl("btnSave").Top(), c.buttonsTop) << c.stored;
        EXPECT_FLOAT_EQ(ctl("btnCancel").Top(), c.buttonsTop) << c.stored;
        EXPECT_FLOAT_EQ(ctl("btnHelp").Top(), c.buttonsTop + (c.buttonsTop == 10020 ? 15 : 0))
            << c.stored;
        EXPECT_FLOAT_EQ(ctl("lblAsterix").Top(), c.buttonsTop) << c.stored;
        EXPECT_FLOAT_EQ(prefs().Height(), c.height) << c.stored;
        for (const testing::TabRow& tab : testing::kTabTable) {
            EXPECT_EQ(ctl(tab.buttonFrame).BorderStyle(), std::string(tab.panel) == c.panel)
                << c.stored << " " << tab.name;
        }
    }
}

TEST_F(PrefsTest, EachTabSwitchSetsTheHeightAndWritesTheTabSoonAfter) {
    startWith({});
    backend.advance(1000);
    std::string stored = ini("lastSelectedTab");
    for (const testing::TabRow& tab : testing::kTabTable) {
        clickIcon(tab);
        EXPECT_EQ(visiblePanels(), std::vector<std::string>{tab.panel});
        // The click itself does not wait for the disk.
        EXPECT_EQ(ini("lastSelectedTab"), stored) << tab.name;
        backend.advance(1000);
        EXPECT_EQ(ini("lastSelectedTab"), tab.name);
        stored = tab.name;
        const float buttons = 1150.0f + tab.height + 150;
        EXPECT_FLOAT_EQ(ctl("btnSave").Top(), buttons) << tab.name;
        EXPECT_FLOAT_EQ(ctl("btnHelp").Top(), buttons) << tab.name;
        EXPECT_FLOAT_EQ(prefs().Height(), buttons + 360 + 200) << tab.name;
        EXPECT_EQ(prefs().fixedFormHeight(), static_cast<int>(buttons + 360 + 200));
        EXPECT_FLOAT_EQ(prefs().Width(), 9090);
        // Only the shown tab's button is bordered.
        for (const testing::TabRow& other : testing::kTabTable) {
            EXPECT_EQ(ctl(other.buttonFrame).BorderStyle(), &other == &tab ? 1 : 0);
        }
        const bool about = std::string(tab.name) == "about";
        EXPECT_EQ(ctl("chkEnableResizing").Visible(), about);
        EXPECT_EQ(ctl("lblAsterix").Visible(), !about);
    }
    // Sounds is the shortest, About the tallest.
    clickIcon(testing::tabRow("sounds"));
    const float sounds = prefs().Height();
    clickIcon(testing::tabRow("about"));
    EXPECT_GT(prefs().Height(), sounds);
}

// However the window or the program ends right after a switch, the tab chosen
// last is in the file.
TEST_F(PrefsTest, ATabChosenJustBeforeTheEndIsStillWritten) {
    const struct {
        const char* name;
        std::function<void()> end;
    } cases[] = {
        {"Close", [this] { ctl("btnCancel").dispatchClick(); }},
        {"F5", [] { reloadWidget(); }},
        {"loop ended", [] { writePendingPrefsSettings(); }},
        {"quit", [] { Form_Unload(); }},
    };
    startWith({});
    for (const auto& c : cases) {
        backend.advance(1000);
        clickIcon(testing::tabRow("sounds"));
        clickIcon(testing::tabRow("fonts"));
        c.end();
        EXPECT_EQ(ini("lastSelectedTab"), "fonts") << c.name;
        writeIni("lastSelectedTab", "general");
        state().lastSelectedTab = "general";
    }
}

TEST_F(PrefsTest, IconsLookPressedOnlyWhileHeldAndOnlyTheShownTabLooksSelected) {
    startWith({});
    for (const testing::TabRow& tab : testing::kTabTable) {
        auto& icon = ctl(tab.icon);
        auto& clicked = ctl(tab.clickedIcon);
        icon.dispatchMouseDown(kRight, 0, 10, 10);  // any button
        EXPECT_FALSE(icon.Visible());
        EXPECT_TRUE(clicked.Visible());
        icon.dispatchMouseUp(kRight, 0, 10, 10);
        icon.dispatchClick();
        // After the click every icon, General included, shows its plain
        // picture, and only the shown tab's button is bordered.
        for (const testing::TabRow& other : testing::kTabTable) {
            EXPECT_TRUE(ctl(other.icon).Visible()) << tab.name << " " << other.name;
            EXPECT_FALSE(ctl(other.clickedIcon).Visible()) << tab.name << " " << other.name;
            EXPECT_EQ(ctl(other.buttonFrame).BorderStyle(), &other == &tab ? 1 : 0)
                << tab.name << " " << other.name;
        }
    }
    // General, then About: General no longer looks pressed.
    clickIcon(testing::tabRow("general"));
    clickIcon(testing::tabRow("about"));
    EXPECT_FALSE(ctl("imgGeneralClicked").Visible());
    EXPECT_TRUE(ctl("imgGeneral").Visible());
    EXPECT_EQ(ctl("fraGeneralButton").BorderStyle(), 0);

    // The release belongs to the pressed icon wherever it arrives: at the
    // pressed picture or the button frame, once.
    auto& sounds = ctl("imgSounds");
    sounds.dispatchMouseDown(kLeft, 0, 10, 10);
    ctl("imgSoundsClicked").dispatchMouseUp(kLeft, 0, 10, 10);
    EXPECT_EQ(visiblePanels(), std::vector<std::string>{"fraSounds"});
    EXPECT_TRUE(sounds.Visible());
    ctl("imgFonts").dispatchMouseDown(kLeft, 0, 10, 10);
    ctl("fraFontsButton").dispatchMouseUp(kLeft, 0, 10, 10);
    EXPECT_EQ(visiblePanels(), std::vector<std::string>{"fraFonts"});
    // A release without a press on that icon opens nothing.
    ctl("fraConfigButton").dispatchMouseUp(kLeft, 0, 10, 10);
    ctl("imgConfig").dispatchMouseUp(kLeft, 0, 10, 10);
    ctl("imgSounds").dispatchMouseDown(kLeft, 0, 10, 10);
    ctl("imgConfig").dispatchMouseUp(kLeft, 0, 10, 10);
    EXPECT_EQ(visiblePanels(), std::vector<std::string>{"fraFonts"});
}

TEST_F(PrefsTest, TabIconsAreKeyboardButtonsInTheirRowOrder) {
    startWith({});
    makeProgramPreferencesAvailable();
    auto& peer = *static_cast<tk::HeadlessWindowPeer*>(prefs().peer());
    // Classic key codes: 32 Space, 13 Enter, 37 Left, 39 Right.
    const struct {
        const char* from;
        int key, shift;
        const char* shown;  // null: the key is not used
    } cases[] = {
        {"imgSounds", 32, 0, "fraSounds"},
        {"imgWindow", 13, 0, "fraWindow"},
        // The row: General, Config., Fonts, Sounds, Position, Development, Window, About.
        {"imgSounds", 39, 0, "fraPosition"},
        {"imgSounds", 37, 0, "fraFonts"},
        {"imgAbout", 39, 0, "fraGeneral"},
        {"imgGeneral", 37, 0, "fraAbout"},
        {"imgConfig", 32, 1, nullptr},
        {"imgConfig", 65, 0, nullptr},
    };
    for (const auto& c : cases) {
        clickIcon(testing::tabRow("development"));
        auto& icon = static_cast<tk::Image&>(ctl(c.from));
        EXPECT_TRUE(icon.TabStop()) << c.from;
        EXPECT_EQ(icon.dispatchKeyDown(c.key, c.shift), c.shown != nullptr) << c.from << c.key;
        const std::string shown = c.shown ? c.shown : "fraDevelopment";
        EXPECT_EQ(visiblePanels(), std::vector<std::string>{shown}) << c.from << c.key;
        if (!c.shown) continue;
        // The focus follows to the icon of the tab shown.
        for (const testing::TabRow& tab : testing::kTabTable) {
            if (shown == tab.panel) {
                EXPECT_EQ(peer.focused, &ctl(tab.icon)) << c.from << c.key;
            }
        }
    }
    // The pressed pictures are no stops of their own.
    EXPECT_FALSE(static_cast<tk::Image&>(ctl("imgSoundsClicked")).TabStop());
}

TEST_F(PrefsTest, ControlsWithoutCaptionsAreNamedByTheLabelBesideThem) {
    startWith({});
    const struct {
        const char* control;
        const char* label;
    } cases[] = {
        {"cmbWindowLevel", "Window Level :"},
        {"cmbHidingTime", "Hiding :"},  // below the group's note, in its caption's group
        {"sliOpacity", "Opacity:"},
        {"txtDblClickCommand", "DblClick Command :"},
        {"cmbWidgetLandscape", "Widget Locked in Landscape:"},
        {"txtPortraitYoffset", "Portrait Top Y pos :"},
        {"imgSounds", "Sounds"},  // the caption under the icon
        {"imgConfig", "Config."},
    };
    for (const auto& c : cases) {
        const tk::Label* label = tk::captionLabelFor(ctl(c.control));
        ASSERT_NE(label, nullptr) << c.control;
        EXPECT_EQ(label->Caption(), c.label) << c.control;
    }
    // The About text has none beside or under it (the "Target" row above it
    // is not its caption): its group's caption names it.
    EXPECT_EQ(tk::captionLabelFor(ctl("txtAboutText")), nullptr);
    // Every other list, box and slider has one.
    for (const auto& control : prefs().Controls()) {
        switch (control->Kind()) {
            case tk::ControlKind::ComboBox:
            case tk::ControlKind::TextBox:
            case tk::ControlKind::Slider:
                if (control->Name() == "txtAboutText") break;
                EXPECT_NE(tk::captionLabelFor(*control), nullptr) << control->key();
                break;
            default:
                break;
        }
    }
}

TEST_F(PrefsTest, EscapeClosesTheWindowLikeClose) {
    startWith({});
    makeProgramPreferencesAvailable();
    EXPECT_FALSE(prefs().dispatchKeyDown(32, 0));
    EXPECT_TRUE(planetPrefsLoaded());
    EXPECT_TRUE(prefs().dispatchKeyDown(27, 0));
    EXPECT_FALSE(planetPrefsLoaded());
}

TEST_F(PrefsTest, IsVisibleOnlyForAShownNormalWindowAndNeverLoadsOne) {
    startWith({});
    unloadPlanetPrefs();
    EXPECT_FALSE(prefsIsVisible());
    // The planet asks on every mouse release: that must not bring it back.
    planetForm().dispatchMouseUp(kLeft, 0, 10, 10);
    EXPECT_FALSE(planetPrefsLoaded());

    PlanetPrefs& w = planetPrefs();
    EXPECT_FALSE(w.IsVisible());  // loaded hidden
    makeProgramPreferencesAvailable();
    EXPECT_TRUE(w.IsVisible());
    EXPECT_TRUE(prefsIsVisible());
    w.dispatchWindowState(1);
    EXPECT_FALSE(prefsIsVisible());
    w.dispatchWindowState(2);
    EXPECT_FALSE(prefsIsVisible());
    w.dispatchWindowState(0);
    w.Hide();
    EXPECT_FALSE(prefsIsVisible());
}

TEST_F(PrefsTest, OpeningPlacesTheWindowAndShowsIt) {
    struct Case {
        const char* what;
        const char* x;
        const char* y;
        const char* planetX;
        float left, top;
    } cases[] = {
        {"no stored position: centred", "", "", "300", kScreenW / 2 - 9090.0f / 2,
         kScreenH / 2 - kGeneralHeight / 2},
        // The planet window is 1000 px wide: (1700 + 1000) * 15 + 200 + 9090 > 28800.
        {"left 0 beside a planet at the right", "0", "900", "1700", 1700 * 15 - 9290.0f, 900},
        {"left 0 with the planet at the left", "0", "900", "20", 0, 900},
        {"negatives", "-500", "-20", "300", 0, 0},
        {"off every monitor", "60000", "40000", "300", kScreenW - 9090, kScreenH - kGeneralHeight},
    };
    for (const Case& c : cases) {
        startWith({{"formXPos", c.x}, {"formYPos", c.y}, {"maximiseFormX", c.planetX}});
        makeProgramPreferencesAvailable();
        PlanetPrefs& w = prefs();
        EXPECT_TRUE(w.Visible()) << c.what;
        EXPECT_TRUE(w.realised()) << c.what;
        EXPECT_FLOAT_EQ(w.Left(), c.left) << c.what;
        EXPECT_FLOAT_EQ(w.Top(), c.top) << c.what;
        unloadAllForms(false);
    }
}

// A place saved on a monitor that is now missing: the window opens on the
// nearest one, and the saved place is kept until the user moves the window.
TEST_F(PrefsTest, ASavedPlaceOnAMissingMonitorIsShownElsewhereAndKept) {
    startWith({{"formXPos", "33000"}, {"formYPos", "1500"}});
    makeProgramPreferencesAvailable();
    EXPECT_FLOAT_EQ(prefs().Left(), kScreenW - 9090);
    EXPECT_FLOAT_EQ(prefs().Top(), 1500);
    backend.advance(3 * 10000);
    prefs().Unload();
    EXPECT_EQ(ini("formXPos"), "33000");
    EXPECT_EQ(ini("formYPos"), "1500");

    // With that monitor present the window opens where it was saved.
    services.screen.others = {{{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, 1, 96, false, "B"}};
    makeProgramPreferencesAvailable();
    EXPECT_FLOAT_EQ(prefs().Left(), 33000);
    services.screen.others.clear();
    prefs().Unload();

    // Moved by the user, the new place is saved.
    makeProgramPreferencesAvailable();
    prefs().dispatchMoved(3000, 1500);
    backend.advance(10000);
    EXPECT_EQ(ini("formXPos"), "3000");
}

TEST_F(PrefsTest, MenuCommandPresentsAnOpenWindowWhereverItIs) {
    startWith({{"formXPos", "3000"}, {"formYPos", "2000"}});
    makeProgramPreferencesAvailable();
    PlanetPrefs& w = prefs();
    auto& peer = *static_cast<tk::HeadlessWindowPeer*>(w.peer());
    // Visible (maybe buried): brought forward where the user put it, not
    // moved back to a stale stored position.
    w.dispatchMoved(4500, 3000);
    int presented = peer.presented;
    makeProgramPreferencesAvailable();
    EXPECT_FLOAT_EQ(w.Left(), 4500);
    EXPECT_EQ(peer.presented, presented + 1);
    // Minimised: restored, put at the saved position and brought forward.
    w.dispatchWindowState(1);
    presented = peer.presented;
    menuForm().item("mnuProgramPreferences").click();
    EXPECT_EQ(w.WindowState(), 0);
    EXPECT_FLOAT_EQ(w.Left(), 3000);
    EXPECT_GT(peer.presented, presented);
    // Maximised: brought forward as it is.
    w.dispatchWindowState(2);
    w.dispatchMoved(0, 0);
    presented = peer.presented;
    makeProgramPreferencesAvailable();
    EXPECT_EQ(w.WindowState(), 2);
    EXPECT_FLOAT_EQ(w.Left(), 0);
    EXPECT_EQ(peer.presented, presented + 1);
}

TEST_F(PrefsTest, FirstStartOpensTheWindow) {
    start();
    ASSERT_TRUE(planetPrefsLoaded());
    EXPECT_TRUE(prefsIsVisible());
    EXPECT_EQ(ini("firstTimeRun"), "false");
}

// Ticks while nothing moved cost no read of the file; a position another
// program wrote meanwhile is still replaced at the next tick.
TEST_F(PrefsTest, AnIdlePositionTickReadsNothingYetOutsideEditsAreReplaced) {
    startWith({});
    prefs().Move(1200, 700, prefs().Width(), prefs().Height());
    backend.advance(10000);
    ASSERT_EQ(ini("formXPos"), "1200");
    backend.advance(6000);  // the unhide watcher has seen the new file
    const std::size_t reads = settings::fileReadCount();
    backend.advance(30000);
    EXPECT_EQ(settings::fileReadCount(), reads);
    writeIni("formXPos", "5");
    backend.advance(10000);
    EXPECT_EQ(ini("formXPos"), "1200");
    EXPECT_EQ(ini("formYPos"), "700");
}

// Where the system reports changes to the settings file, the timer sleeps once
// the file holds the position, and whatever could need a new write wakes it.
TEST_F(PrefsTest, ThePositionTimerSleepsUntilThePlaceOrTheFileChanges) {
    startWith({});
    services.fileChanges.supported = true;
    PlanetPrefs& w = prefs();
    tk::Timer& timer = w.positionTimer();
    const struct {
        const char* name;
        std::function<void()> change;
    } wakers[] = {
        {"moved by the program", [&] { w.Left(w.Left() + 15); }},
        {"moved by the user", [&] { w.dispatchMoved(w.Left() + 15, w.Top()); }},
        {"minimised", [&] { w.dispatchWindowState(1); }},
        {"restored", [&] { w.dispatchWindowState(0); }},
        {"maximised by the program", [&] { w.WindowState(2); }},
        {"back to normal by the program", [&] { w.WindowState(0); }},
        {"settings file changed", [&] { services.fileChanges.notify(state().settingsFile); }},
    };
    for (const auto& c : wakers) {
        backend.advance(10000);
        ASSERT_TRUE(timer.Sleeping()) << c.name;
        if (w.WindowState() == 0) {
            // Whole twips: written as plain digits, no blank, no decimal point.
            const double left = w.Left();
            ASSERT_EQ(left, std::floor(left)) << c.name;
            EXPECT_EQ(ini("formXPos"), std::to_string(static_cast<long long>(left))) << c.name;
        }
        c.change();
        EXPECT_FALSE(timer.Sleeping()) << c.name;
    }
    // A size change alone does not move the window.
    backend.advance(10000);
    w.Width(w.Width() + 150);
    EXPECT_TRUE(timer.Sleeping());

    services.fileChanges.supported = false;
    services.fileChanges.notify(state().settingsFile, true);  // the watch is lost
    for (int i = 0; i < 3; ++i) {
        backend.advance(10000);
        EXPECT_FALSE(timer.Sleeping()) << "nothing tells of changes any more";
    }
}

TEST_F(PrefsTest, PositionIsWrittenEveryTenSecondsInTheNormalStateAndAtUnload) {
    startWith({});
    PlanetPrefs& w = prefs();
    // Loaded but hidden: written too.
    w.Move(1200, 700, w.Width(), w.Height());
    backend.advance(9999);
    EXPECT_EQ(ini("formXPos"), "");
    backend.advance(1);
    EXPECT_EQ(ini("formXPos"), "1200");
    EXPECT_EQ(ini("formYPos"), "700");

    makeProgramPreferencesAvailable();
    w.dispatchMoved(2345, 1500);
    backend.advance(10000);
    EXPECT_EQ(ini("formXPos"), "2345");
    EXPECT_EQ(ini("formYPos"), "1500");
    EXPECT_EQ(state().formXPos, "2345");

    // Minimised or maximised: no write, not even at unload.
    for (int minimisedOrMaximised : {1, 2}) {
        w.dispatchWindowState(minimisedOrMaximised);
        w.dispatchMoved(-32000, -32000);
        backend.advance(30000);
        EXPECT_EQ(ini("formXPos"), "2345");
    }
    w.dispatchWindowState(0);
    w.dispatchMoved(3456, 1700);
    unloadPlanetPrefs();
    EXPECT_EQ(ini("formXPos"), "3456");
    EXPECT_EQ(ini("formYPos"), "1700");
    // The timer went with the window.
    writeIni("formXPos", "1");
    backend.advance(60000);
    EXPECT_EQ(ini("formXPos"), "1");
}

TEST_F(PrefsTest, ClosingFromItsOwnButtonOrMenuUnloadsAndSavesThePosition) {
    const char* ways[] = {"btnCancel", "mnuClosePreferences"};
    for (const char* way : ways) {
        startWith({});
        makeProgramPreferencesAvailable();
        prefs().dispatchMoved(2000, 1000);
        if (std::string(way) == "btnCancel") {
            ctl("btnCancel").dispatchClick();
        } else {
            prefs().prefsMnuPopmenu().find("mnuClosePreferences")->click();
        }
        EXPECT_FALSE(planetPrefsLoaded()) << way;
        EXPECT_EQ(ini("formXPos"), "2000") << way;
        // The menu brings it back at the same place.
        menuForm().item("mnuProgramPreferences").click();
        ASSERT_TRUE(planetPrefsLoaded()) << way;
        EXPECT_TRUE(prefsIsVisible()) << way;
        EXPECT_FLOAT_EQ(prefs().Left(), 2000) << way;
        EXPECT_FLOAT_EQ(prefs().Top(), 1000) << way;
        unloadAllForms(false);
    }
}

TEST_F(PrefsTest, TheWindowManagersCloseBoxUnloadsToo) {
    startWith({});
    makeProgramPreferencesAvailable();
    prefs().dispatchMoved(2100, 1100);
    prefs().dispatchClose();
    EXPECT_FALSE(planetPrefsLoaded());
    EXPECT_EQ(ini("formXPos"), "2100");
}

TEST_F(PrefsTest, QuitAndReloadCloseItFirstAndSaveItsPosition) {
    startWith({});
    makeProgramPreferencesAvailable();
    prefs().dispatchMoved(2200, 1200);
    reloadWidget();
    EXPECT_EQ(ini("formXPos"), "2200");
    ASSERT_TRUE(planetPrefsLoaded());
    EXPECT_FALSE(prefs().Visible());  // loaded hidden again
    makeProgramPreferencesAvailable();
    prefs().dispatchMoved(2300, 1300);
    Form_Unload();
    EXPECT_EQ(ini("formXPos"), "2300");
    EXPECT_EQ(ini("formYPos"), "1300");
    EXPECT_FALSE(planetPrefsLoaded());
    EXPECT_EQ(services.process.ended, 1);
}

TEST_F(PrefsTest, RightClickOpensTheWindowsMenuOnItsTargetsOnly) {
    startWith({});
    makeProgramPreferencesAvailable();
    struct Case {
        const char* target;  // "" = the window's background
        int button;
        bool pops;
    } cases[] = {
        {"", kRight, true},
        {"fraGeneral", kRight, true},
        {"fraGeneralInner", kRight, true},
        {"fraPositionInner", kRight, true},
        {"fraPosition", kRight, false},
        {"fraAbout", kRight, true},
        {"txtAboutText", kRight, true},
        {"fraGeneral", kLeft, false},
        {"lblAsterix", kRight, false},
    };
    for (const Case& c : cases) {
        backend.popups.clear();
        if (*c.target) {
            ctl(c.target).dispatchMouseDown(c.button, 0, 50, 50);
        } else {
            prefs().dispatchMouseDown(c.button, 0, 50, 50);
        }
        ASSERT_EQ(backend.popups.size(), c.pops ? 1u : 0u) << c.target;
        if (c.pops) {
            EXPECT_EQ(backend.popups[0], &prefs().prefsMnuPopmenu()) << c.target;
        }
    }
    EXPECT_TRUE(ctl("txtAboutText").Enabled());
}

TEST_F(PrefsTest, MenuHoldsItsEntriesWithTheThemeSubmenu) {
    startWith({});
    tk::MenuItem& menu = prefs().prefsMnuPopmenu();
    std::vector<std::string> captions;
    for (const auto& item : menu.items()) captions.push_back(item->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"About Kelvara Cairo widget", "-",
                                                  "Donate a coffee with KoFi", "Contact Support",
                                                  "-", "Theme Colours", "Close Preferences"}));
    std::vector<std::string> theme;
    for (const auto& item : menu.find("mnuButton")->items()) theme.push_back(item->Caption());
    EXPECT_EQ(theme, (std::vector<std::string>{"Light Theme Enable", "High Contrast Theme Enable",
                                               "Auto Theme Selection"}));
    // Donate and support ask first (No: nothing opens).
    menu.find("mnuCoffee")->click();
    menu.find("mnuSupport")->click();
    ASSERT_EQ(prompts().size(), 2u);
    EXPECT_EQ(prompts()[1].rfind("Visiting the support page", 0), 0u);
    EXPECT_TRUE(services.shell.calls.empty());
    services.dialogs.answers = {platform::msgbox::kYes};
    menu.find("mnuSupport")->click();
    EXPECT_EQ(services.shell.calls.size(), 1u);
}

TEST_F(PrefsTest, HoverShowsTheScrollBarCoverAndColoursTheLink) {
    startWith({{"lastSelectedTab", "about"}});
    auto& cover = ctl("fraScrollbarCover");
    ctl("txtAboutText").dispatchMouseMove(0, 0, 10, 10);
    EXPECT_FALSE(cover.Visible());
    ctl("fraAbout").dispatchMouseMove(0, 0, 10, 10);
    EXPECT_TRUE(cover.Visible());
    cover.dispatchMouseMove(0, 0, 1, 1);
    EXPECT_FALSE(cover.Visible());
    prefs().dispatchMouseMove(0, 0, 1, 1);
    EXPECT_TRUE(cover.Visible());

    auto& link = ctl("lblGitHub");
    link.dispatchMouseMove(0, 0, 1, 1);
    EXPECT_EQ(link.ForeColor(), tk::syscolor::kHighlight);
    ctl("fraDefaultEditor").dispatchMouseMove(0, 0, 1, 1);
    EXPECT_EQ(link.ForeColor(), tk::syscolor::kButtonText);
}

TEST_F(PrefsTest, TabIconsAreTheDarkSetAt600) {
    const std::string images = app_folder + "/Resources/images/";
    testing::writeSquarePng(images + "general-icon-dark-600.jpg", 40, 0xff000000);
    testing::writeSquarePng(images + "general-icon-dark-600-clicked.jpg", 40, 0xff000000);
    startWith({});
    EXPECT_EQ(static_cast<tk::Image&>(ctl("imgGeneral")).Picture(),
              images + "general-icon-dark-600.jpg");
    EXPECT_EQ(static_cast<tk::Image&>(ctl("imgGeneralClicked")).Picture(),
              images + "general-icon-dark-600-clicked.jpg");
    // Missing files leave the pictures as laid out.
    EXPECT_EQ(static_cast<tk::Image&>(ctl("imgAbout")).Picture(), "");
    EXPECT_TRUE(prompts().empty());
}

TEST_F(PrefsTest, AboutTextIsReadAsUtf8OrWindows1252) {
    startWith({});
    auto& box = static_cast<tk::TextBox&>(ctl("txtAboutText"));
    EXPECT_EQ(box.Text(), "");  // no about.txt in this application folder
    const std::string path = app_folder + "/resources/txt.txt";
    std::ofstream(path, std::ios::binary) << "Caf\xE9 \x93ok\x94";
    LoadFileToTB(box, path, false);
    EXPECT_EQ(box.Text(), "Caf\xC3\xA9 \xE2\x80\x9Cok\xE2\x80\x9D");
    std::ofstream(path, std::ios::binary) << "\xE2\x80\x94 more";
    LoadFileToTB(box, path, true);
    EXPECT_EQ(box.Text(), "Caf\xC3\xA9 \xE2\x80\x9Cok\xE2\x80\x9D\xE2\x80\x94 more");
    LoadFileToTB(box, app_folder + "/missing.txt", false);
    EXPECT_EQ(box.Text(), "Caf\xC3\xA9 \xE2\x80\x9Cok\xE2\x80\x9D\xE2\x80\x94 more");
    // A folder named outside the ANSI code page, as a Windows profile may be.
    const std::string far = app_folder + "/Zo\xC3\xAB \xE5\x9B\xB3";
    const auto u8 = [](const std::string& utf8) {
        return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
    };
    std::filesystem::create_directory(u8(far));
    std::ofstream(u8(far + "/about.txt"), std::ios::binary) << "from afar";
    LoadFileToTB(box, far + "/about.txt", false);
    EXPECT_EQ(box.Text(), "from afar");
    EXPECT_TRUE(prompts().empty());

    // The About panel reads resources/txt/about.txt at load.
    std::filesystem::create_directory(app_folder + "/resources/txt");
    std::ofstream(app_folder + "/resources/txt/about.txt") << "About this planet.";
    unloadAllForms(false);
    startWith({});
    EXPECT_EQ(static_cast<tk::TextBox&>(ctl("txtAboutText")).Text(), "About this planet.");
}

}  // namespace
}  // namespace kelvara
