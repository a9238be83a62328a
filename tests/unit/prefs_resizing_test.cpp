#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "prefs/planet_prefs.h"
#include "prefs/prefs_resizing.h"
#include "settings/module_state.h"
#include "support/prefs_tab_table.h"
#include "support/program_fixture.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

TEST(ResizeArithmeticTest, IconSetsFollowTheWidthThresholds) {
    struct Case {
        float width;
        int set;
    };
    for (const Case& c : {Case{9090, 600}, Case{10499, 600}, Case{10500, 730}, Case{11999, 730},
                          Case{12000, 834}, Case{13499, 834}, Case{13500, 940}, Case{14999, 940},
                          Case{15000, 1010}, Case{40000, 1010}}) {
        EXPECT_EQ(prefs::iconSetForWidth(c.width), c.set) << c.width;
    }
}

TEST(ResizeArithmeticTest, ScaledValuesSaturate) {
    EXPECT_FLOAT_EQ(prefs::scaled(1.5f, 600), 900);
    EXPECT_FLOAT_EQ(prefs::scaled(std::numeric_limits<float>::infinity(), 600), 1.0e7f);
    EXPECT_FLOAT_EQ(prefs::scaled(-std::numeric_limits<float>::infinity(), 600), -1.0e7f);
    EXPECT_FLOAT_EQ(prefs::scaled(std::numeric_limits<float>::quiet_NaN(), 600), 0);
    EXPECT_NEAR(prefs::cornerWidthForHeight(13266), 10908, 0.01);
}

class ResizingTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        images = app_folder + "/Resources/images/";
        for (const testing::TabRow& tab : testing::kTabTable) {
            for (const char* set : {"600", "730", "600-clicked"}) {
                testing::writeSquarePng(images + tab.iconStem + "-icon-dark-" + set + ".jpg", 8,
                                        0xff000000);
            }
        }
        writeIni("firstTimeRun", "false");
        writeIni("skinTheme", "dark");
        writeIni("lastSelectedTab", "about");
        start();
        prefs().Show();
    }
    PlanetPrefs& prefs() { return planetPrefs(); }
    tk::Control& ctl(const char* name) { return *prefs().Controls().find(name); }
    tk::CheckBox& resizeBox() { return static_cast<tk::CheckBox&>(ctl("chkEnableResizing")); }
    // Corner mode switched on with the window at the proportion's own size.
    void cornerModeAt9090x11055() {
        resizeBox().Value(1);
        ASSERT_TRUE(prefs().cornerResizing());
        prefs().dispatchResized(9090, 11055);
        ASSERT_FLOAT_EQ(prefs().Width(), 9090);
        prefs().SaveSizes();
    }
    std::string images;
};

TEST_F(ResizingTest, FixedModeHoldsTheWidthWithinItsTolerance) {
    EXPECT_EQ(prefs().resizeRule(), (tk::ResizeRule{.minWidth = 9090, .maxWidth = 9090}));
    const float height = static_cast<float>(prefs().fixedFormHeight());
    EXPECT_FLOAT_EQ(height, 1150 + 8580 + 150 + 360 + 200);
    prefs().dispatchResized(12000, height);
    EXPECT_FLOAT_EQ(prefs().Width(), 9090);
    prefs().dispatchResized(9087, height);
    EXPECT_FLOAT_EQ(prefs().Width(), 9087);
    prefs().dispatchResized(9000, height + 900);
    EXPECT_FLOAT_EQ(prefs().Width(), 9090);
    EXPECT_FLOAT_EQ(prefs().Height(), height);
}

TEST_F(ResizingTest, TickingTheBoxShowsTheSizeBoxAndEqualisesThePanels) {
    resizeBox().Value(1);
    EXPECT_TRUE(ctl("txtPrefsFontCurrentSize").Visible());
    EXPECT_TRUE(ctl("lblCurrentFontsTab").Visible());
    EXPECT_EQ(resizeBox().Caption(), "Disable Corner Resizing");
    for (const testing::TabRow& tab : testing::kTabTable) {
        EXPECT_FLOAT_EQ(ctl(tab.panel).Height(), 8580) << tab.name;
    }
}

// The About tab's window (1150 + 8580 + 150 + 360 + 200 twips high) is not in
// the held proportion: ticking the box reshapes nothing; the first drag does.
TEST_F(ResizingTest, NothingMovesUntilTheUserDrags) {
    constexpr float kAboutHeight = 10440;
    ASSERT_FLOAT_EQ(prefs().Height(), kAboutHeight);
    const float saveTop = ctl("btnSave").Top();
    resizeBox().Value(1);
    EXPECT_FLOAT_EQ(prefs().Width(), 9090);
    EXPECT_FLOAT_EQ(prefs().Height(), kAboutHeight);
    EXPECT_FLOAT_EQ(ctl("btnSave").Top(), saveTop);
    // The window manager is asked to keep the shape the window has.
    EXPECT_NEAR(prefs().resizeRule().aspect, 9090.0 / kAboutHeight, 1e-6);
    // A manager rounding that shape by a pixel is no drag.
    prefs().dispatchResized(9090 - 15, kAboutHeight - 30);
    EXPECT_FLOAT_EQ(prefs().Width(), 9090 - 15);
    EXPECT_NEAR(prefs().resizeRule().aspect, 9090.0 / kAboutHeight, 1e-6);
    EXPECT_FLOAT_EQ(ctl("btnSave").Top(), saveTop);

    prefs().dispatchResized(9090, 13266);
    EXPECT_NEAR(prefs().resizeRule().aspect, 9090.0 / 11055.0, 1e-6);
    EXPECT_NEAR(prefs().Width(), 10908, 0.5);
    EXPECT_GT(ctl("btnSave").Top(), saveTop);
}

TEST_F(ResizingTest, ATallerWindowGetsProportionallyWiderWithScaledControlsAndLargerIcons) {
    cornerModeAt9090x11055();
    const float saveLeft = ctl("btnSave").Left(), saveTop = ctl("btnSave").Top();
    const float comboHeight = ctl("cmbDebug").Height(), comboWidth = ctl("cmbDebug").Width();
    const float labelFont = ctl("lblAsterix").FontSize();

    prefs().dispatchResized(9090, 13266);
    EXPECT_NEAR(prefs().Width(), 10908, 0.5);
    EXPECT_FLOAT_EQ(prefs().Height(), 13266);
    EXPECT_NEAR(ctl("btnSave").Left(), saveLeft * 1.2f, 1);
    EXPECT_NEAR(ctl("btnSave").Top(), saveTop * 1.2f, 1);
    EXPECT_NEAR(ctl("cmbDebug").Width(), comboWidth * 1.2f, 1);
    EXPECT_FLOAT_EQ(ctl("cmbDebug").Height(), comboHeight);  // lists keep their height
    // Fonts move in whole points.
    const float fontStep = ctl("lblAsterix").FontSize() - labelFont;
    EXPECT_NEAR(ctl("lblAsterix").FontSize(), labelFont * 1.2f, 0.5);
    EXPECT_FLOAT_EQ(fontStep, std::round(fontStep));
    EXPECT_NEAR(ctl("imgGeneral").Width(), 720, 1);
    EXPECT_FLOAT_EQ(ctl("imgGeneral").Height(), ctl("imgGeneral").Width());
    EXPECT_TRUE(static_cast<tk::Image&>(ctl("imgGeneral")).Stretch());
    EXPECT_EQ(prefs().iconSetSize(), 730);
    EXPECT_EQ(static_cast<tk::Image&>(ctl("imgFonts")).Picture(),
              images + "font-icon-dark-730.jpg");
    EXPECT_EQ(static_cast<tk::Image&>(ctl("imgFontsClicked")).Picture(),
              images + "font-icon-dark-600-clicked.jpg");

    // Back to the saved size: every control is where it was, no drift.
    prefs().dispatchResized(9090, 11055);
    EXPECT_FLOAT_EQ(ctl("btnSave").Left(), saveLeft);
    EXPECT_FLOAT_EQ(ctl("lblAsterix").FontSize(), labelFont);
    EXPECT_EQ(prefs().iconSetSize(), 600);
}

TEST_F(ResizingTest, ImagesStaySquareAndTheSizeBoxShowsTheScaledFont) {
    cornerModeAt9090x11055();
    // The ratios alone, without the handler's proportion.
    prefs().on_resize = nullptr;
    prefs().Move(prefs().Left(), prefs().Top(), 9090 * 1.5f, 11055 * 1.4f);
    ctl("imgGeneral").Move(165, 225, 600, 600);
    prefs().SaveSizes();
    prefs().Move(prefs().Left(), prefs().Top(), 9090 * 1.5f * 1.5f, 11055 * 1.4f * 1.4f);
    prefs().ResizeControls();
    EXPECT_FLOAT_EQ(ctl("imgGeneral").Width(), 900);
    EXPECT_FLOAT_EQ(ctl("imgGeneral").Height(), 900);

    // The size box laid out at 8 pt, vertical ratio 1.5.
    auto& box = static_cast<tk::TextBox&>(ctl("txtPrefsFontCurrentSize"));
    box.FontSize(8);
    prefs().Move(prefs().Left(), prefs().Top(), 9090, 11055);
    prefs().SaveSizes();
    prefs().Move(prefs().Left(), prefs().Top(), 9090, 11055 * 1.5f);
    prefs().ResizeControls();
    EXPECT_FLOAT_EQ(box.FontSize(), 12);
    EXPECT_EQ(box.Text(), "18");
}

TEST_F(ResizingTest, ScaledFontsStayWithinRenderableSizes) {
    cornerModeAt9090x11055();
    prefs().on_resize = nullptr;
    prefs().Move(prefs().Left(), prefs().Top(), 9090, 11055 * 40.0f);
    prefs().ResizeControls();
    EXPECT_FLOAT_EQ(ctl("lblAsterix").FontSize(), 200);
    prefs().Move(prefs().Left(), prefs().Top(), 9090, 11);
    prefs().ResizeControls();
    EXPECT_FLOAT_EQ(ctl("lblAsterix").FontSize(), 1);
}

TEST_F(ResizingTest, UntickingReopensAFreshFixedWindowWithTheSmallIcons) {
    cornerModeAt9090x11055();
    prefs().dispatchResized(9090, 18243);  // 15000 wide
    ASSERT_EQ(prefs().iconSetSize(), 1010);
    resizeBox().Value(0);
    PlanetPrefs& fresh = prefs();
    EXPECT_FALSE(fresh.cornerResizing());
    EXPECT_TRUE(fresh.Visible());
    EXPECT_FLOAT_EQ(fresh.Width(), 9090);
    EXPECT_EQ(fresh.iconSetSize(), 600);
    EXPECT_EQ(fresh.resizeRule(), (tk::ResizeRule{.minWidth = 9090, .maxWidth = 9090}));
    EXPECT_EQ(static_cast<tk::CheckBox&>(*fresh.Controls().find("chkEnableResizing")).Caption(),
              "Enable Corner Resizing");
    EXPECT_FALSE(fresh.Controls().find("txtPrefsFontCurrentSize")->Visible());
    EXPECT_TRUE(prompts().empty());
}

}  // namespace
}  // namespace kelvara
