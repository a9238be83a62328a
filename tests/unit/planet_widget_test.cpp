#include <gtest/gtest.h>

#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "toolkit/geometry.h"
#include "toolkit/menu.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

class PlanetWidgetTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        start();
        planetWidget().Zoom(0.1);
        planetWidget().ZoomDirection("up");
    }
    int invalidations() { return tk::HeadlessBackend::peerOf(planetForm())->invalidations; }
    // A Ctrl-wheel event over the middle of the widget.
    void wheel(int mouse_keys, int line_offset) {
        planetForm().dispatchMouseWheel(mouse_keys, -40 * line_offset, line_offset, 50, 50);
    }
};

TEST_F(PlanetWidgetTest, ZoomIsClampedAndRepaints) {
    const struct {
        double set, stored;
    } cases[] = {{5, 1.2}, {0.01, 0.05}, {-1, 0.05}, {0.05, 0.05}, {1.2, 1.2}, {0.5, 0.5}};
    for (const auto& c : cases) {
        planetWidget().Zoom(0.3);
        const int before = invalidations();
        planetWidget().Zoom(c.set);
        EXPECT_DOUBLE_EQ(planetWidget().Zoom(), c.stored) << c.set;
        EXPECT_EQ(invalidations(), before + 1) << c.set;
    }
    const int before = invalidations();
    planetWidget().Zoom(planetWidget().Zoom());
    EXPECT_EQ(invalidations(), before);
}

TEST_F(PlanetWidgetTest, CtrlWheelZoomsAndRecordsTheSize) {
    const struct {
        const char* direction;
        int mouse_keys;
        const char* ignore_mouse;
        double zoom;
        const char* gauge_size;
    } cases[] = {
        // MouseKeys: 8 Ctrl, 4 Shift, 1 left button.
        {"up", 8, "0", 0.16, "16"},           {"down", 8, "0", 0.05, "5"},
        {"sideways", 8, "0", 0.05, "5"},      {"up", 8 | 4, "0", 0.1, "unchanged"},
        {"up", 8 | 1, "0", 0.1, "unchanged"}, {"up", 0, "0", 0.1, "unchanged"},
        {"up", 8, "1", 0.1, "unchanged"},
    };
    for (const auto& c : cases) {
        planetWidget().Zoom(0.1);
        planetWidget().ZoomDirection(c.direction);
        state().ignoreMouse = c.ignore_mouse;
        state().gaugeSize = "unchanged";
        wheel(c.mouse_keys, -3);
        EXPECT_NEAR(planetWidget().Zoom(), c.zoom, 1e-12) << c.direction << " " << c.mouse_keys;
        EXPECT_EQ(state().gaugeSize, c.gauge_size) << c.direction << " " << c.mouse_keys;
    }
    EXPECT_EQ(ini("gaugeSize"), "");  // the size lives in memory only
}

TEST_F(PlanetWidgetTest, RightButtonPopsUpTheMenuEvenWhenMouseIsIgnored) {
    state().ignoreMouse = "1";
    planetForm().dispatchMouseDown(1, 0, 100, 100);
    EXPECT_TRUE(backend.popups.empty());
    planetForm().dispatchMouseDown(2, 0, 100, 100);
    ASSERT_EQ(backend.popups.size(), 1u);
    EXPECT_EQ(backend.popups[0]->Name(), "mnuMainMenu");
}

TEST_F(PlanetWidgetTest, MenuKeyAndShiftF10OpenTheMenuOtherKeysDoNot) {
    // Classic key codes: 93 the Menu key, 121 F10, shift bit 1.
    const struct {
        int key, shift;
        bool menu;
    } cases[] = {{93, 0, true}, {121, 1, true}, {121, 0, false}, {121, 2, false}, {32, 1, false}};
    for (const auto& c : cases) {
        backend.popups.clear();
        planetForm().dispatchKeyDown(c.key, c.shift);
        ASSERT_EQ(backend.popups.size(), c.menu ? 1u : 0u) << c.key << " " << c.shift;
        if (c.menu) {
            EXPECT_EQ(backend.popups[0]->Name(), "mnuMainMenu");
        }
    }
}

TEST_F(PlanetWidgetTest, UnhidingRestoresOpacityFromTheCurrentSetting) {
    state().opacity = "80";
    planetWidget().Hidden(true);
    EXPECT_EQ(planetWidget().opacity(), 0);
    state().opacity = "40";
    planetWidget().Hidden(false);
    EXPECT_DOUBLE_EQ(planetWidget().opacity(), 0.4);
}

TEST_F(PlanetWidgetTest, WritingOpacityAloneDoesNotRepaint) {
    const int before = invalidations();
    planetWidget().opacity(0.3);
    planetWidget().Locked(true);
    EXPECT_EQ(invalidations(), before);
    planetWidget().ZoomDirection("down");
    EXPECT_EQ(invalidations(), before + 1);
}

}  // namespace
}  // namespace kelvara
