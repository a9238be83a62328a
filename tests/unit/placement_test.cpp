#include <gtest/gtest.h>

#include "placement/displays.h"
#include "placement/frm_timer.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "toolkit/headless/headless_backend.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

TEST(ClampToScreen, PullsTheWindowBackInside) {
    const platform::MonitorArea kAtOrigin{0, 0, 1920, 1080};
    // X11 may put the primary monitor right of another one, or below it.
    const platform::MonitorArea kRightOfAnother{1920, 0, 1920, 1080};
    const platform::MonitorArea kBelowAnother{0, 1080, 1920, 1080};
    const struct {
        Position in;
        platform::MonitorArea screen;
        Position out;
    } cases[] = {
        {{-300, 100}, kAtOrigin, {10, 100}},
        {{100, -5}, kAtOrigin, {100, 0}},
        {{1900, 0}, kAtOrigin, {1770, 0}},
        {{1870, 0}, kAtOrigin, {1870, 0}},
        {{0, 1031}, kAtOrigin, {0, 930}},
        {{2500, 2000}, kAtOrigin, {1770, 930}},
        {{2500, 530}, kRightOfAnother, {2500, 530}},
        {{900, 530}, kRightOfAnother, {1930, 530}},
        {{3800, 1040}, kRightOfAnother, {3690, 930}},
        {{3790, 0}, kRightOfAnother, {3790, 0}},
        {{500, 600}, kBelowAnother, {500, 1080}},
        {{500, 2111}, kBelowAnother, {500, 2010}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clampToScreen(c.in, c.screen), c.out)
            << c.in.left << "," << c.in.top << " on a screen at " << c.screen.x << ","
            << c.screen.y;
    }
}

class PlacementTest : public ProgramTest {
  protected:
    void startOn(int width, int height) {
        services.screen.width = width;
        services.screen.height = height;
        writeIni("firstTimeRun", "false");
        start();
    }
};

TEST_F(PlacementTest, SavedPositionIsClampedAtStartUp) {
    writeIni("maximiseFormX", "-300");
    writeIni("maximiseFormY", "-5");
    startOn(1920, 1080);
    EXPECT_EQ(planetForm().Left(), 10);
    EXPECT_EQ(planetForm().Top(), 0);
    EXPECT_EQ(state().screenOrientation, "landscape");
    EXPECT_TRUE(planetForm().Visible());
}

TEST_F(PlacementTest, ScreenMeasurement) {
    services.screen.dpi_x = 192;
    services.screen.dpi_y = 120;
    startOn(1920, 1080);
    EXPECT_EQ(state().twipsPerPixelX, 8);  // 7.5 rounds to even
    EXPECT_EQ(state().twipsPerPixelY, 12);
    EXPECT_EQ(state().screenWidthTwips, 1920 * 8);
    EXPECT_EQ(state().screenHeightTwips, 1080 * 12);
    EXPECT_EQ(state().oldScreenWidthPixels, 1920);
}

TEST_F(PlacementTest, OrientationRules) {
    const struct {
        int w, h;
        const char* landscapeOn;
        const char* portraitOn;
        const char* aspectHidden;
        const char* orientation;
        Position at;
        bool invisible;
    } cases[] = {
        {1920, 1080, "1", "0", "0", "landscape", {40, 50}, false},
        {1920, 1080, "0", "1", "2", "landscape", {500, 400}, true},
        {1080, 1920, "1", "1", "1", "portrait", {70, 80}, true},
        {1080, 1080, "0", "1", "2", "portrait", {70, 80}, false},
        {1080, 1920, "0", "0", "0", "portrait", {500, 400}, false},
    };
    for (const auto& c : cases) {
        writeIni("maximiseFormX", "500");
        writeIni("maximiseFormY", "400");
        writeIni("widgetLandscape", c.landscapeOn);
        writeIni("widgetPortrait", c.portraitOn);
        writeIni("aspectHidden", c.aspectHidden);
        writeIni("landscapeHoffset", "40");
        writeIni("landscapeYoffset", "50");
        writeIni("portraitHoffset", "70");
        writeIni("portraitYoffset", "80");
        startOn(c.w, c.h);
        EXPECT_EQ(state().screenOrientation, c.orientation) << c.w << "x" << c.h;
        EXPECT_EQ(Position({planetForm().Left(), planetForm().Top()}), c.at) << c.w << "x" << c.h;
        EXPECT_EQ(planetWidget().opacity() == 0, c.invisible) << c.w << "x" << c.h;
    }
}

// A lock whose position box is empty has no position to lock to: the planet stays
// where it was saved instead of jumping to the screen's corner.
TEST_F(PlacementTest, ALockWithAnEmptyOffsetLeavesTheSavedPosition) {
    const struct {
        int w, h;
        const char *lockKey, *xKey, *yKey;
    } cases[] = {
        {1920, 1080, "widgetLandscape", "landscapeHoffset", "landscapeYoffset"},
        {1080, 1920, "widgetPortrait", "portraitHoffset", "portraitYoffset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lockKey);
        writeIni("maximiseFormX", "500");
        writeIni("maximiseFormY", "400");
        writeIni(c.lockKey, "1");
        writeIni(c.xKey, "");
        writeIni(c.yKey, "80");
        startOn(c.w, c.h);
        EXPECT_EQ(Position({planetForm().Left(), planetForm().Top()}), Position({500, 400}));
        // With its box filled the same lock is used.
        writeIni(c.xKey, "70");
        startOn(c.w, c.h);
        EXPECT_EQ(Position({planetForm().Left(), planetForm().Top()}), Position({70, 80}));
        writeIni(c.lockKey, "0");
    }
}

TEST_F(PlacementTest, RotationIsFollowedOnTheNextTick) {
    writeIni("maximiseFormX", "500");
    writeIni("maximiseFormY", "1500");
    writeIni("widgetLandscape", "1");
    writeIni("landscapeHoffset", "33");
    writeIni("landscapeYoffset", "44");
    startOn(1080, 1920);
    EXPECT_EQ(state().screenOrientation, "portrait");
    EXPECT_EQ(planetForm().Left(), 500);
    services.screen.width = 1920;
    services.screen.height = 1080;
    backend.advance(2499);
    EXPECT_EQ(state().screenOrientation, "portrait");
    backend.advance(1);
    EXPECT_EQ(state().screenOrientation, "landscape");
    EXPECT_EQ(planetForm().Left(), 33);
    EXPECT_EQ(planetForm().Top(), 44);
    // Unchanged size: the next tick leaves a hand-placed window alone.
    planetForm().Move(900, 900);
    backend.advance(2500);
    EXPECT_EQ(planetForm().Left(), 900);
}

TEST_F(PlacementTest, APlanetOnAPrimaryRightOfAnotherMonitorStaysWhereItWasSaved) {
    services.screen.x = 1920;
    writeIni("maximiseFormX", "2500");
    writeIni("maximiseFormY", "530");
    startOn(1920, 1080);
    EXPECT_EQ(Position({planetForm().Left(), planetForm().Top()}), Position({2500, 530}));
    EXPECT_EQ(state().screenLeftPixels, 1920);
    EXPECT_EQ(state().screenWidthPixels, 1920);
}

// Monitors switched off or being re-plugged: the window stays where it is
// rather than going to (-150, -150), and comes back into reach with them.
TEST_F(PlacementTest, WithNoMonitorReportedTheLastGeometryIsKept) {
    writeIni("maximiseFormX", "900");
    writeIni("maximiseFormY", "500");
    startOn(1920, 1080);
    services.screen.monitor_reported = false;
    backend.advance(3 * 2500);
    EXPECT_EQ(Position({planetForm().Left(), planetForm().Top()}), Position({900, 500}));
    EXPECT_EQ(state().screenWidthPixels, 1920);
    EXPECT_EQ(state().screenHeightPixels, 1080);

    // The monitor comes back smaller: placed against it again.
    services.screen.monitor_reported = true;
    services.screen.width = 800;
    services.screen.height = 600;
    backend.advance(2500);
    EXPECT_EQ(Position({planetForm().Left(), planetForm().Top()}), Position({650, 500}));
}

TEST_F(PlacementTest, AStartWithNoMonitorLeavesTheSavedPosition) {
    services.screen.monitor_reported = false;
    writeIni("maximiseFormX", "900");
    writeIni("maximiseFormY", "500");
    startOn(1920, 1080);
    EXPECT_EQ(Position({planetForm().Left(), planetForm().Top()}), Position({900, 500}));
    EXPECT_TRUE(planetForm().Visible());
    EXPECT_GT(planetWidget().opacity(), 0);
}

// A planet hidden in one orientation is gone at once there, and back at its
// configured opacity in the other; a timed hide is not undone by a rotation.
TEST_F(PlacementTest, RotatingOutOfTheHiddenOrientationShowsThePlanetAgain) {
    writeIni("aspectHidden", "1");  // hidden in portrait
    writeIni("opacity", "70");
    startOn(1920, 1080);
    ASSERT_DOUBLE_EQ(planetWidget().opacity(), 0.7);
    auto* peer = tk::HeadlessBackend::peerOf(planetForm());
    auto rotateTo = [&](int width, int height) {
        services.screen.width = width;
        services.screen.height = height;
        backend.advance(2500);
    };

    const int before = peer->invalidations;
    rotateTo(1080, 1920);
    EXPECT_EQ(planetWidget().opacity(), 0);
    EXPECT_GT(peer->invalidations, before);  // repainted now, not at some later paint
    EXPECT_FALSE(planetPaints());

    rotateTo(1920, 1080);
    EXPECT_DOUBLE_EQ(planetWidget().opacity(), 0.7);
    EXPECT_TRUE(planetPaints());

    planetWidget().Hidden(true);
    rotateTo(1080, 1920);
    rotateTo(1920, 1080);
    EXPECT_EQ(planetWidget().opacity(), 0);
}

}  // namespace
}  // namespace kelvara
