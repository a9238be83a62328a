#include <gtest/gtest.h>

#include "app/module1.h"
#include "menu/menu_form.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "toolkit/headless/headless_backend.h"
#include "widget/apply_settings.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

class ApplySettingsTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        start();
    }
    std::vector<tk::Stacking> stackingAfter(const char* level) {
        auto& calls = tk::HeadlessBackend::peerOf(planetForm())->stacking;
        calls.clear();
        state().windowLevel = level;
        adjustMainControls();
        return calls;
    }
};

TEST_F(ApplySettingsTest, SizeBecomesAClampedZoom) {
    const struct {
        const char* size;
        double zoom;
    } cases[] = {{"0", 0.05}, {"abc", 0.05}, {"250", 1.2}, {"40", 0.4}, {"33px", 0.33}};
    for (const auto& c : cases) {
        state().gaugeSize = c.size;
        adjustMainControls();
        EXPECT_DOUBLE_EQ(planetWidget().Zoom(), c.zoom) << c.size;
    }
}

TEST_F(ApplySettingsTest, WheelDirectionWordFollowsTheListPosition) {
    const struct {
        const char* setting;
        const char* word;
    } cases[] = {{"0", "up"}, {"1", "down"}, {"7", "down"}};
    for (const auto& c : cases) {
        state().scrollWheelDirection = c.setting;
        adjustMainControls();
        EXPECT_EQ(planetWidget().ZoomDirection(), c.word);
    }
}

TEST_F(ApplySettingsTest, OpacityAppliesUnlessHidden) {
    state().opacity = "70";
    adjustMainControls();
    EXPECT_DOUBLE_EQ(planetWidget().opacity(), 0.7);
    planetWidget().Hidden(true);
    state().opacity = "90";
    adjustMainControls();
    EXPECT_EQ(planetWidget().opacity(), 0);
}

// A stored opacity the preferences slider could never have written applies as
// the slider's 20..100 allows; the text in the file stays as it is.
TEST_F(ProgramTest, StoredOpacityAppliesWithinTheSliderRange) {
    const struct {
        std::string stored;
        double alpha;
        // The reader drops blanks around a value and reads a file that is no
        // UTF-8 in the ANSI code page (Windows-1252 here).
        const char* readAs = nullptr;
    } cases[] = {
        {"-1", 0.2},
        {"abc", 0.2},
        {"0", 0.2},
        {"19.5", 0.2},
        {std::string(400, 'x'), 0.2},
        {"\x01\x7f\xfe\xff", 0.2, "\x01\x7f\xc3\xbe\xc3\xbf"},
        {"1e999", 1.0},
        {"250", 1.0},
        {"55", 0.55},
        {" 20", 0.2, "20"},
    };
    for (const auto& c : cases) {
        writeIni("firstTimeRun", "false");
        writeIni("opacity", c.stored);
        const std::string read = c.readAs ? c.readAs : c.stored;
        start();
        EXPECT_DOUBLE_EQ(planetWidget().opacity(), c.alpha) << c.stored;
        planetWidget().Hidden(true);
        planetWidget().Hidden(false);
        EXPECT_DOUBLE_EQ(planetWidget().opacity(), c.alpha) << c.stored;
        cairo_surface_destroy(tk::HeadlessBackend::render(planetForm()));
        EXPECT_FALSE(planetForm().opaqueRuns().empty()) << c.stored;
        EXPECT_EQ(state().opacity, read) << c.stored;
        // The preferences window writes its tab at load; the opacity text stays.
        EXPECT_EQ(ini("opacity"), c.stored) << c.stored;
        unloadAllForms(false);
    }
}

TEST_F(ApplySettingsTest, MenuStatesFollowTheSettings) {
    MenuForm& menu = menuForm();
    state().gaugeFunctions = "0";
    state().preventDragging = "yes";
    state().debug = "1";
    state().defaultEditor = "";
    adjustMainControls();
    EXPECT_TRUE(menu.item("mnuSwitchOff").Checked());
    EXPECT_FALSE(menu.item("mnuTurnFunctionsOn").Checked());
    EXPECT_TRUE(menu.item("mnuLockWidget").Checked());
    EXPECT_TRUE(planetWidget().Locked());
    EXPECT_FALSE(menu.item("mnuEditWidget").Visible());

    state().gaugeFunctions = "1";
    state().preventDragging = "0";
    state().defaultEditor = "/usr/bin/code";
    adjustMainControls();
    EXPECT_FALSE(menu.item("mnuSwitchOff").Checked());
    EXPECT_TRUE(menu.item("mnuTurnFunctionsOn").Checked());
    EXPECT_FALSE(menu.item("mnuLockWidget").Checked());
    EXPECT_FALSE(planetWidget().Locked());
    EXPECT_TRUE(menu.item("mnuEditWidget").Visible());
    EXPECT_EQ(menu.item("mnuEditWidget").Caption(), "Edit Widget using /usr/bin/code");
}

TEST_F(ApplySettingsTest, TaskbarSwitch) {
    state().showTaskbar = "0";
    adjustMainControls();
    EXPECT_FALSE(planetForm().ShowInTaskbar());
    state().showTaskbar = "x";
    adjustMainControls();
    EXPECT_TRUE(planetForm().ShowInTaskbar());
}

TEST_F(ApplySettingsTest, WindowLevels) {
    EXPECT_EQ(stackingAfter("0"), std::vector{tk::Stacking::Bottom});
    EXPECT_EQ(stackingAfter("1"), std::vector{tk::Stacking::Top});
    EXPECT_EQ(stackingAfter("2"), std::vector{tk::Stacking::TopMost});
    EXPECT_TRUE(stackingAfter("3").empty());
    EXPECT_TRUE(stackingAfter("-1").empty());
}

TEST_F(ApplySettingsTest, HideCaptionShowsTheMinutes) {
    tk::MenuItem& hide = menuForm().item("mnuHideWidget");
    state().hidingTime = "1";
    adjustMainControls();
    EXPECT_EQ(hide.Caption(), "Hide Widget for 5 min.");
    state().hidingTime = "3";
    adjustMainControls();
    EXPECT_EQ(hide.Caption(), "Hide Widget for 20 min.");
    state().hidingTime = "9";  // keeps the minutes it had
    adjustMainControls();
    EXPECT_EQ(state().hidingMinutes, 20);
    EXPECT_EQ(hide.Caption(), "Hide Widget for 20 min.");
}

TEST_F(ProgramTest, FreshStartWithUnknownHidingTimeKeepsTheCaption) {
    writeIni("hidingTime", "9");
    start();
    EXPECT_EQ(state().hidingMinutes, 0);
    EXPECT_EQ(menuForm().item("mnuHideWidget").Caption(), "Hide Widget");
}

}  // namespace
}  // namespace kelvara
