#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/module1.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "toolkit/forms/forms.h"
#include "toolkit/tooltip.h"
#include "ui/tooltips.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

// Which setting governs each balloon, its title and its body (as the user reads
// it, line breaks aside). An empty body is free wording; a body ending in "..."
// is checked by its quoted start and end.
struct Balloon {
    const char* control;
    bool byBalloonSetting;  // else governed by enableTooltips
    const char* title;
    const char* body;
    const char* bodyEnd = "";
};
const Balloon kBalloons[] = {
    {"fraGeneral", true, "Help on Essential Configuration",
     "The General Panel contains the most important user-configurable items required for the "
     "program to operate correctly."},
    {"fraGeneralInner", true, "Help on Essential Configuration",
     "The General Panel contains the most important user-configurable items required for the "
     "program to operate correctly."},
    {"fraConfig", false, "Help on Configuration",
     "The configuration panel is the location for optional configuration items. These items "
     "change how planet operates, configure them to suit your needs and your mode of operation."},
    {"fraConfigInner", false, "Help on Configuration",
     "The configuration panel is the location for optional configuration items. These items "
     "change how planet operates, configure them to suit your needs and your mode of operation."},
    {"fraPosition", false, "Help on Tablet Positioning",
     "This tab allows you to determine the X and Y positioning of your widget in landscape and "
     "portrait screen modes. Best left well alone unless you use Windows on a tablet."},
    {"fraPositionInner", true, "Help on Tablet Positioning",
     "This tab allows you to determine the X and Y positioning of your widget in landscape and "
     "portrait screen modes. Best left well alone unless you use Windows on a tablet."},
    {"fraDevelopment", true, "Help on the Development Tab",
     "This tab contains elements that will assist in debugging and developing this program "
     "further. "},
    {"fraDevelopmentInner", true, "Help on the Development Tab",
     "This tab contains elements that will assist in debugging and developing this program "
     "further. "},
    {"fraFonts", true, "Help on Setting the Fonts",
     "This tab allows you to set a specific font for the preferences only as there are no "
     "textual elements in the main program. We suggest Centurion Light SF at 8pt",
     "Choose a small 8pt font for each."},
    {"fraFontsInner", true, "Help on Setting the Fonts",
     "This tab allows you to set a specific font for the preferences only as there are no "
     "textual elements in the main program. We suggest Centurion Light SF at 8pt",
     "Choose a small 8pt font for each."},
    {"fraSounds", false, "Help on Configuring Sounds", "",
     "Some of the animations have associated sounds, you can control these here.."},
    {"fraSoundsInner", false, "Help on Configuring Sounds", "",
     "Some of the animations have associated sounds, you can control these here.."},
    {"fraWindow", false, "Quirk Mode Options", ""},
    {"fraWindowInner", false, "Quirk Mode Options", ""},
    {"fraAbout", false, "Help on the About Tab", ""},
    {"chkEnableResizing", false, "Help on Resizing",
     "This allows you to resize the whole prefs window by dragging the bottom right corner of the "
     "window. It provides an alternative method of supporting high DPI screens."},
    {"txtPrefsFontCurrentSize", true, "Help on Setting the Font size Dynamically",
     "This is a read-only text box. It displays the current font as set when dynamic form "
     "resizing is enabled. Drag the right hand corner of the window downward and the form will "
     "auto-resize. This text box will display the resized font currently in operation for "
     "informational purposes only."},
};

// The body with the wrapping undone: every break fell on a space.
std::string unwrapped(std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, " ");
    return text;
}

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

TEST_F(PrefsTooltipsTest, EachBalloonFollowsItsOwnSettingWithItsOwnTexts) {
    for (const Balloon& b : kBalloons) {
        SCOPED_TRACE(b.control);
        // Only the other setting on: nothing; its own on: the balloon. Balloon
        // tooltips switched off stop every balloon, also those enableTooltips
        // governs.
        struct Settings {
            const char* tooltips;
            const char* balloons;
            bool shown;
        };
        const std::vector<Settings> settings =
            b.byBalloonSetting
                ? std::vector<Settings>{{"1", "0", false}, {"0", "1", true}}
                : std::vector<Settings>{{"0", "1", false}, {"1", "0", false}, {"1", "1", true}};
        for (const Settings& on : settings) {
            SCOPED_TRACE(std::string(on.tooltips) + on.balloons);
            startWith(on.tooltips, on.balloons);
            DestroyToolTip();
            const tk::TooltipWindow* tip = hover(b.control);
            ASSERT_EQ(tip != nullptr, on.shown);
            if (tip) {
                EXPECT_EQ(tip->tool(), ctl(b.control).hWnd());
                EXPECT_NE(tip->tool(), 0);
                if (std::string(b.title) == "Quirk Mode Options") {
                    EXPECT_NE(tip->look().title.find(b.title), std::string::npos);
                } else {
                    EXPECT_EQ(tip->look().title, b.title);
                }
                const std::string body = unwrapped(tip->look().text);
                if (*b.bodyEnd == 0 && *b.body != 0) {
                    EXPECT_EQ(body, b.body);
                } else {
                    EXPECT_EQ(body.rfind(b.body, 0), 0u) << body;
                    EXPECT_TRUE(body.ends_with(b.bodyEnd)) << body;
                }
                EXPECT_FALSE(body.empty());
                // Wrapped at 50 characters.
                std::istringstream lines(tip->look().text);
                for (std::string line; std::getline(lines, line);) {
                    EXPECT_LE(line.size(), 51u) << line;  // the CR stays on the line
                }
                EXPECT_EQ(tip->look().icon, 1);
                EXPECT_TRUE(tip->look().balloon);
                EXPECT_EQ(tip->InitialDelay(), 600);
                EXPECT_EQ(tip->VisibleTime(), 7500);
            }
            unloadAllForms(false);
        }
    }
}

TEST_F(PrefsTooltipsTest, SettingIsReadOnEveryMove) {
    startWith("1", "0");
    EXPECT_EQ(hover("fraGeneral"), nullptr);
    state().enableBalloonTooltips = "1";  // its check box sets it in memory at once
    EXPECT_NE(hover("fraGeneral"), nullptr);
}

// The box is marked as acting at once: unticking it takes away the balloon
// already built (the Config panel's, where the box is) and every other.
TEST_F(PrefsTooltipsTest, BalloonTooltipsSwitchedOffStopTheBalloonAlreadyShown) {
    startWith("1", "1");
    ASSERT_NE(hover("fraConfigInner"), nullptr);
    auto& box = planetPrefs().control<tk::CheckBox>("chkEnableBalloonTooltips");
    box.Value(0);
    EXPECT_EQ(state().enableBalloonTooltips, "0");
    EXPECT_EQ(currentToolTip(), nullptr);
    for (const char* panel : {"fraConfigInner", "fraConfig", "fraGeneral", "fraSounds"}) {
        EXPECT_EQ(hover(panel), nullptr) << panel;
    }
    box.Value(1);
    EXPECT_NE(hover("fraConfigInner"), nullptr);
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
