// Each documented limit at the limit and one step to either side, and each
// screen dimension changing alone.
#include <gtest/gtest.h>

#include "placement/displays.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_position.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

// Left < 0 gives 10, Top < 0 gives 0, Left > W - 50 gives W - 150, Top > H - 50
// gives H - 150 (a 1920 x 1080 screen: 1870 and 1030 are the last places kept).
TEST(ClampLimits, EachClampAtItsLimitAndOneEitherSide) {
    const platform::MonitorArea screen{0, 0, 1920, 1080};
    const struct {
        Position in, out;
    } rows[] = {
        {{-1, 500}, {10, 500}},     {{0, 500}, {0, 500}},
        {{1, 500}, {1, 500}},       {{500, -1}, {500, 0}},
        {{500, 0}, {500, 0}},       {{500, 1}, {500, 1}},
        {{1869, 500}, {1869, 500}}, {{1870, 500}, {1870, 500}},
        {{1871, 500}, {1770, 500}}, {{500, 1029}, {500, 1029}},
        {{500, 1030}, {500, 1030}}, {{500, 1031}, {500, 930}},
        {{-0.5, -0.5}, {10, 0}},    {{1870.5, 1030.5}, {1770, 930}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(clampToScreen(r.in, screen), r.out) << r.in.left << "," << r.in.top;
    }
}

class ScreenChangeTest : public ProgramTest {
  protected:
    void startOn(int width, int height) {
        services.screen.width = width;
        services.screen.height = height;
        writeIni("firstTimeRun", "false");
        start();
    }
    void resizeScreen(int width, int height) {
        services.screen.width = width;
        services.screen.height = height;
        backend.advance(2500);
    }
    Position at() { return {planetForm().Left(), planetForm().Top()}; }
};

// The rotation timer re-applies the rules when either dimension changes, the
// other one staying as it was.
TEST_F(ScreenChangeTest, EitherDimensionAloneIsAChange) {
    writeIni("maximiseFormX", "1850");
    writeIni("maximiseFormY", "1000");
    startOn(1920, 1080);
    ASSERT_EQ(at(), Position({1850, 1000}));
    // Narrower only: 1850 > 1800 - 50.
    resizeScreen(1800, 1080);
    EXPECT_EQ(at(), Position({1650, 1000}));
    // Lower only: 1000 > 1000 - 50.
    resizeScreen(1800, 1000);
    EXPECT_EQ(at(), Position({1650, 850}));
    // Unchanged: a window moved by hand stays.
    planetForm().Move(1790, 990);
    resizeScreen(1800, 1000);
    EXPECT_EQ(at(), Position({1790, 990}));
}

// Landscape is strictly wider than high; a square screen is portrait. Turning
// only the height across the width switches the orientation.
TEST_F(ScreenChangeTest, OrientationAtTheSquare) {
    writeIni("widgetLandscape", "1");
    writeIni("landscapeHoffset", "40");
    writeIni("landscapeYoffset", "50");
    writeIni("maximiseFormX", "500");
    writeIni("maximiseFormY", "400");
    startOn(1081, 1080);
    EXPECT_EQ(state().screenOrientation, "landscape");
    EXPECT_EQ(at(), Position({40, 50}));
    planetForm().Move(500, 400);
    resizeScreen(1081, 1081);
    EXPECT_EQ(state().screenOrientation, "portrait");
    EXPECT_EQ(at(), Position({500, 400}));
    resizeScreen(1081, 1082);
    EXPECT_EQ(state().screenOrientation, "portrait");
    resizeScreen(1081, 1080);
    EXPECT_EQ(state().screenOrientation, "landscape");
    EXPECT_EQ(at(), Position({40, 50}));
}

// Fixed mode: widths from 9085 to 9090 stay, anything else goes back to 9090.
TEST_F(ProgramTest, FixedWidthToleranceAtBothEnds) {
    writeIni("firstTimeRun", "false");
    start();
    PlanetPrefs& prefs = planetPrefs();
    prefs.Show();
    const float height = static_cast<float>(prefs.fixedFormHeight());
    const struct {
        float dragged, kept;
    } rows[] = {{9084, 9090}, {9085, 9085}, {9086, 9086},   {9089, 9089},
                {9090, 9090}, {9091, 9090}, {9084.5f, 9090}};
    for (const auto& r : rows) {
        prefs.dispatchResized(r.dragged, height);
        EXPECT_FLOAT_EQ(prefs.Width(), r.kept) << r.dragged;
    }
}

// A stored left of 0 moves the window 200 twips left of the planet only when
// its right edge would pass the screen's width: at equality it stays at 0.
TEST(PrefsShowingLimits, RightEdgeJustAtTheScreenWidth) {
    prefs::Surroundings around;
    around.planetLeftPixels = 1000;
    around.planetWidthPixels = 300;  // (1000 + 300) * 15 + 200 = 19700 twips
    around.screenWidthTwips = 1920 * 15;
    around.monitors = {{0, 0, 1920, 1080}};
    around.workAreas = {{0, 0, 1920, 1080}};
    const struct {
        double width, left;
    } rows[] = {{9099, 0}, {9100, 0}, {9101, 1000 * 15 - (9101 + 200)}};
    for (const auto& r : rows) {
        EXPECT_EQ(prefs::placeForShowing({0, 900}, r.width, 5000, around),
                  (prefs::TwipsPoint{r.left, 900}))
            << r.width;
    }
}

}  // namespace
}  // namespace kelvara
