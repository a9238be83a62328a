#include <gtest/gtest.h>

#include <functional>

#include "app/module1.h"
#include "placement/displays.h"
#include "placement/frm_timer.h"
#include "prefs/planet_prefs.h"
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

// Two monitors side by side: the primary with a 40 px panel along its bottom,
// the second one right of it, named as X11 names its outputs.
class MonitorsTest : public PlacementTest {
  protected:
    static platform::Monitor second(int x, int y, int w, int h, int scale = 1) {
        return {{x, y, w, h}, {x, y, w, h}, scale, 96 * scale, false, "HDMI-1"};
    }
    void SetUp() override {
        PlacementTest::SetUp();
        services.screen.identity = "DP-1";
        services.screen.panel_height = 40;
        services.screen.others = {second(1920, 0, 1280, 1024)};
    }
    Position shown() { return {planetForm().Left(), planetForm().Top()}; }
    // Where a drag ends: the planet moved by the mouse, then the button let go.
    void dragTo(double left, double top) {
        planetForm().dispatchMouseMove(0, 0, 10, 10);
        planetForm().dispatchMouseMove(1, 0, 10 + left - planetForm().Left(),
                                       10 + top - planetForm().Top());
        planetForm().dispatchMouseUp(1, 0, 10, 10);
    }
};

// The same changes reach the planet whether the desktop tells of them or the
// rotation timer finds them.
TEST_F(MonitorsTest, ChangesOfTheMonitorsMoveThePlanetAndWriteNothing) {
    struct Step {
        const char* what;
        std::function<void(platform::FakeScreen&)> change;
        Position shown;
        const char* orientation;
    };
    const Step steps[] = {
        {"started on the second monitor", [](platform::FakeScreen&) {}, {2500, 500}, "landscape"},
        // Into the primary's work area: 1920 - 150 across, the panel is no concern at 500.
        {"second monitor unplugged",
         [](platform::FakeScreen& s) { s.others.clear(); },
         {1770, 500},
         "landscape"},
        {"primary narrower while the second is away",
         [](platform::FakeScreen& s) { s.width = 1600; },
         {1450, 500},
         "landscape"},
        {"second monitor plugged back",
         [](platform::FakeScreen& s) { s.others = {second(1920, 0, 1280, 1024)}; },
         {2500, 500},
         "landscape"},
        {"second monitor narrower",
         [](platform::FakeScreen& s) { s.others.at(0).area.width = 1100; },
         {2500, 500},
         "landscape"},
        // 540 - 150: pulled up inside the monitor it stands on.
        {"second monitor shorter",
         [](platform::FakeScreen& s) { s.others.at(0).area.height = 540; },
         {2500, 390},
         "landscape"},
        {"second monitor moved right",
         [](platform::FakeScreen& s) { s.others.at(0).area.x = 2000; },
         {2500, 390},
         "landscape"},
        // 1100 x 540 turned to 540 x 1100, from x 2000: 2540 - 150.
        {"second monitor rotated",
         [](platform::FakeScreen& s) {
             s.others.at(0).area = {2000, 0, 540, 1100};
         },
         {2390, 390},
         "portrait"},
        {"second monitor at twice the scale",
         [](platform::FakeScreen& s) { s.others.at(0).scale = 2; },
         {2390, 390},
         "portrait"},
    };
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "told by the desktop" : "found by the timer");
        services.screen.reports_changes = told;
        services.screen.width = 1920;
        services.screen.others = {second(1920, 0, 1280, 1024)};
        writeIni("maximiseFormX", "2500");
        writeIni("maximiseFormY", "500");
        writeIni("maximiseFormMonitor", "HDMI-1");
        startOn(1920, 1080);
        // Past the preferences window's first position write.
        backend.advance(10000);
        const std::string file = fileText();
        for (const Step& step : steps) {
            step.change(services.screen);
            if (told) {
                services.screen.changed();
            } else {
                backend.advance(2500);
            }
            EXPECT_EQ(shown(), step.shown) << step.what;
            EXPECT_EQ(state().screenOrientation, step.orientation) << step.what;
            EXPECT_EQ(fileText(), file) << step.what;
        }
    }
}

// The single-monitor rules of the rotation timer, each dimension on its own.
TEST_F(PlacementTest, EachDimensionOfTheMonitorChangingAlone) {
    struct Case {
        const char* what;
        std::function<void(platform::FakeScreen&)> change;
        Position shown;
    };
    const Case cases[] = {
        {"narrower", [](platform::FakeScreen& s) { s.width = 1280; }, {1130, 900}},
        {"shorter", [](platform::FakeScreen& s) { s.height = 720; }, {1800, 570}},
        // From x -200 the right edge is at 1720: 1720 - 150.
        {"moved left", [](platform::FakeScreen& s) { s.x = -200; }, {1570, 900}},
        {"moved up", [](platform::FakeScreen& s) { s.y = -400; }, {1800, 530}},
        {"scaled", [](platform::FakeScreen& s) { s.scale = 2; }, {1800, 900}},
        {"renamed", [](platform::FakeScreen& s) { s.identity = "DP-2"; }, {1800, 900}},
    };
    for (const Case& c : cases) {
        services.screen = {};
        writeIni("maximiseFormX", "1800");
        writeIni("maximiseFormY", "900");
        startOn(1920, 1080);
        c.change(services.screen);
        backend.advance(2500);
        EXPECT_EQ(Position({planetForm().Left(), planetForm().Top()}), c.shown) << c.what;
    }
}

TEST_F(MonitorsTest, APlanetDraggedOntoTheSecondMonitorStaysThereAtTheNextStart) {
    writeIni("maximiseFormX", "500");
    writeIni("maximiseFormY", "400");
    startOn(1920, 1080);
    dragTo(2600, 700);
    EXPECT_EQ(ini("maximiseFormX"), " 2600");
    EXPECT_EQ(ini("maximiseFormMonitor"), "HDMI-1");
    startOn(1920, 1080);
    EXPECT_EQ(shown(), Position({2600, 700}));
}

// While the user's monitor is missing every writer keeps the user's place.
TEST_F(MonitorsTest, WritersSaveTheUsersPlaceNotTheShownOne) {
    const auto startAway = [this] {
        services.screen.others = {second(1920, 0, 1280, 1024)};
        writeIni("maximiseFormX", "2500");
        writeIni("maximiseFormY", "500");
        writeIni("maximiseFormMonitor", "HDMI-1");
        startOn(1920, 1080);
        services.screen.others.clear();
        backend.advance(2500);
        ASSERT_EQ(shown(), Position({1770, 500}));
    };
    const struct {
        const char* what;
        std::function<void()> write;
        // Quitting writes positions with the leading blank of its number text.
        const char* x;
        const char* y;
    } writers[] = {
        {"reload", [] { reloadWidget(); }, "2500", "500"},
        {"preferences saved",
         [] {
             makeProgramPreferencesAvailable();
             planetPrefs().Controls().find("btnSave")->dispatchClick();
         },
         "2500", "500"},
        {"quit", [] { Form_Unload(); }, " 2500", " 500"},
    };
    for (const auto& w : writers) {
        startAway();
        w.write();
        EXPECT_EQ(ini("maximiseFormX"), w.x) << w.what;
        EXPECT_EQ(ini("maximiseFormY"), w.y) << w.what;
        EXPECT_EQ(ini("maximiseFormMonitor"), "HDMI-1") << w.what;
    }
    // A reload in that state shows the planet on the primary again, and brings
    // it back with its monitor.
    startAway();
    reloadWidget();
    EXPECT_EQ(shown(), Position({1770, 500}));
    services.screen.others = {second(1920, 0, 1280, 1024)};
    backend.advance(2500);
    EXPECT_EQ(shown(), Position({2500, 500}));

    // A drag of the shown planet makes a new place of the user's, on the primary.
    startAway();
    dragTo(1000, 300);
    EXPECT_EQ(ini("maximiseFormX"), " 1000");
    EXPECT_EQ(ini("maximiseFormMonitor"), "DP-1");
    services.screen.others = {second(1920, 0, 1280, 1024)};
    backend.advance(2500);
    EXPECT_EQ(shown(), Position({1000, 300}));
}

// Orientation, hiding and locks are those of the monitor the planet stands on.
TEST_F(MonitorsTest, OrientationIsThePlanetsMonitors) {
    services.screen.others = {second(1920, 0, 1080, 1920)};
    writeIni("aspectHidden", "1");  // hidden in portrait
    writeIni("widgetPortrait", "1");
    writeIni("portraitHoffset", "2100");
    writeIni("portraitYoffset", "1500");
    writeIni("maximiseFormX", "500");
    writeIni("maximiseFormY", "400");
    startOn(1920, 1080);
    EXPECT_EQ(state().screenOrientation, "landscape");
    EXPECT_EQ(shown(), Position({500, 400}));
    EXPECT_GT(planetWidget().opacity(), 0);

    writeIni("maximiseFormX", "2500");
    writeIni("maximiseFormMonitor", "HDMI-1");
    startOn(1920, 1080);
    EXPECT_EQ(state().screenOrientation, "portrait");
    EXPECT_EQ(shown(), Position({2100, 1500}));
    EXPECT_EQ(planetWidget().opacity(), 0);
}

// A file written before monitors were remembered: a place on no monitor is
// pulled back as on one screen, and that place is the one saved.
TEST_F(MonitorsTest, APlaceWithoutItsMonitorIsPulledBackForGood) {
    services.screen.others.clear();
    writeIni("maximiseFormX", "2500");
    writeIni("maximiseFormY", "500");
    startOn(1920, 1080);
    EXPECT_EQ(shown(), Position({1770, 500}));
    Form_Unload();
    EXPECT_EQ(ini("maximiseFormX"), " 1770");
    EXPECT_EQ(ini("maximiseFormMonitor"), "DP-1");
}

}  // namespace
}  // namespace kelvara
