#include <gtest/gtest.h>

#include "app/module1.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "toolkit/forms/forms.h"
#include "toolkit/tooltip.h"
#include "ui/prefs_tooltips.h"
#include "ui/tooltips.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

class PrefsTooltipsTest : public ProgramTest {
  protected:
    void startWith(const char* tooltips, const char* balloons) {
        writeIni("firstTimeRun", "false");
        writeIni("enableTooltips", tooltips);
        writeIni("enableBalloonTooltips", balloons);
        start();
        makeProgramPreferencesAvailable();  // realised: its controls have handles
    }
    tk::Control& ctl(const char* name, int index = -1) {
        return *planetPrefs().Controls().find(name, index);
    }
    // A mouse move over the control, as the pointer would make it.
    const tk::TooltipWindow* hover(const char* name) {
        ctl(name).dispatchMouseMove(0, 0, 30, 30);
        return currentToolTip();
    }
};

TEST_F(PrefsTooltipsTest, EachBalloonFollowsItsOwnSetting) {
    const struct {
        const char* tooltips;
        const char* balloons;
        const char* control;
        bool shown;
    } cases[] = {
        {"0", "1", "fraGeneral", true},         {"0", "1", "fraConfig", false},
        {"1", "0", "fraGeneral", false},        {"1", "0", "fraConfig", true},
        {"1", "0", "fraPosition", true},        {"1", "0", "fraPositionInner", false},
        {"0", "1", "fraPositionInner", true},   {"0", "1", "txtPrefsFontCurrentSize", true},
        {"0", "1", "chkEnableResizing", false}, {"1", "1", "fraAbout", true},
    };
    for (const auto& c : cases) {
        startWith(c.tooltips, c.balloons);
        DestroyToolTip();
        const tk::TooltipWindow* tip = hover(c.control);
        EXPECT_EQ(tip != nullptr, c.shown) << c.control << " " << c.tooltips << c.balloons;
        if (tip) {
            EXPECT_EQ(tip->tool(), ctl(c.control).hWnd()) << c.control;
            EXPECT_NE(tip->tool(), 0) << c.control;
            EXPECT_EQ(tip->look().title, balloonHelpFor(c.control)->title);
            EXPECT_EQ(tip->look().icon, 1);
            EXPECT_EQ(tip->InitialDelay(), 600);
            EXPECT_EQ(tip->VisibleTime(), 7500);
        }
        unloadAllForms(false);
    }
}

TEST_F(PrefsTooltipsTest, SettingIsReadOnEveryMove) {
    startWith("1", "0");
    EXPECT_EQ(hover("fraGeneral"), nullptr);
    state().enableBalloonTooltips = "1";  // its check box sets it in memory at once
    EXPECT_NE(hover("fraGeneral"), nullptr);
}

TEST_F(PrefsTooltipsTest, MovesOverOneFrameBuildOneWindowTheNextFrameAnother) {
    startWith("1", "1");
    const int before = backend.tooltip_windows_created;
    for (int i = 0; i < 10; ++i) hover("fraConfig");
    EXPECT_EQ(backend.tooltip_windows_created, before + 1);
    hover("fraConfigInner");
    EXPECT_EQ(backend.tooltip_windows_created, before + 2);
    EXPECT_EQ(currentToolTip()->tool(), ctl("fraConfigInner").hWnd());
    // Closing the window removes its balloon.
    unloadPlanetPrefs();
    EXPECT_EQ(currentToolTip(), nullptr);
}

TEST_F(PrefsTooltipsTest, PlainTooltipsAreFilledOrEmptiedAtLoad) {
    startWith("1", "1");
    EXPECT_EQ(ctl("btnSave").ToolTipText(), "Save the changes you have made to the preferences");
    EXPECT_EQ(ctl("lblWindow").ToolTipText(), "Opens the Window tab");
    EXPECT_EQ(ctl("lblFontsTab", 7).ToolTipText(), "Choose a font size that fits the text boxes");
    EXPECT_EQ(ctl("cmbHidingTime").ToolTipText(), ".");
    unloadPlanetPrefs();

    startWith("0", "1");
    for (const auto& [name, index] :
         std::initializer_list<std::pair<const char*, int>>{{"btnSave", -1},
                                                            {"lblWindow", -1},
                                                            {"lblPosition", 6},
                                                            {"imgAbout", -1},
                                                            {"sliOpacity", -1},
                                                            {"lblFontsTab", 0},
                                                            {"txtPrefsFontCurrentSize", -1}}) {
        EXPECT_EQ(ctl(name, index).ToolTipText(), "") << name << index;
    }
    // The layout's own tooltips stay whatever the setting.
    EXPECT_EQ(ctl("lblGitHub").ToolTipText(), "Double Click to visit github");
    EXPECT_EQ(ctl("lblConfiguration", 2).ToolTipText(),
              "Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel.");
    // The About tab's pressed icon is not in the table.
    EXPECT_EQ(ctl("imgAboutClicked").ToolTipText(), "");
}

// One tip at a time. The pointer rests 600 ms at each step; the General
// panel's balloon follows enableBalloonTooltips, the plain tips enableTooltips.
TEST_F(PrefsTooltipsTest, APanelBalloonShowsOnlyWhileThePointerIsInItsPanelAndNoPlainTip) {
    const struct {
        const char* tooltips;
        const char* control;  // nullptr: the window's background
        int index;
        bool balloon;
    } steps[] = {
        {"1", "fraGeneral", -1, true},
        {"1", "lblGeneralTab", 0, true},        // inside, no tip of its own
        {"1", "chkGaugeFunctions", -1, false},  // its plain tip shows instead
        {"1", "fraGeneral", -1, true},          // back in the panel
        {"1", "btnSave", -1, false},            // out of the panel
        {"1", "fraGeneral", -1, true},
        {"1", "lblAsterix", -1, false},
        {"1", "fraGeneral", -1, true},
        {"1", nullptr, -1, false},
        {"1", "fraGeneral", -1, true},
        // Without plain tips a control inside the panel keeps the balloon.
        {"0", "fraGeneral", -1, true},
        {"0", "chkGaugeFunctions", -1, true},
        {"0", "btnCancel", -1, false},
    };
    const char* started = "";
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.tooltips) + " " + (step.control ? step.control : "window"));
        if (std::string(started) != step.tooltips) {
            if (*started) unloadAllForms(false);
            startWith(step.tooltips, "1");
            started = step.tooltips;
        }
        if (step.control) {
            ctl(step.control, step.index).dispatchMouseMove(0, 0, 30, 30);
        } else {
            planetPrefs().dispatchMouseMove(0, 0, 30, 30);
        }
        backend.advance(600);
        const tk::TooltipWindow* tip = currentToolTip();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->tool(), ctl("fraGeneral").hWnd());
        EXPECT_EQ(tip->Shown(), step.balloon);
    }
}

TEST_F(PrefsTooltipsTest, APlainTipGivesWayToTheControlsOwnBalloon) {
    startWith("1", "1");
    for (const char* name : {"chkEnableResizing", "txtPrefsFontCurrentSize"}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(ctl(name).ToolTipText().empty());
        DestroyToolTip();
        EXPECT_TRUE(tk::plainTipShows(ctl(name)));
        hover(name);
        EXPECT_FALSE(tk::plainTipShows(ctl(name)));
        // Other controls keep theirs.
        EXPECT_TRUE(tk::plainTipShows(ctl("btnSave")));
    }
    // Not while the balloon's setting keeps it away.
    unloadAllForms(false);
    startWith("1", "0");
    DestroyToolTip();
    hover("txtPrefsFontCurrentSize");
    EXPECT_TRUE(tk::plainTipShows(ctl("txtPrefsFontCurrentSize")));
}

}  // namespace
}  // namespace kelvara
