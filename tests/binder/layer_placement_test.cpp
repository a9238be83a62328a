#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/gtk/display_path.h"
#include "toolkit/gtk/layer_geometry.h"
#include "toolkit/gtk/press_grab.h"

namespace tk::gtk {
namespace {

TEST(DisplayPath, ForcedValueOrTheCompositorsOfferDecides) {
    struct Case {
        const char* forced;
        bool wayland_session;
        bool offers;
        DisplayPath expected;
        bool probes;
    };
    const Case cases[] = {
        // Not forced: a layer shell on the running Wayland session, else X11.
        {"", true, true, DisplayPath::LayerShell, true},
        {"", true, false, DisplayPath::X11, true},
        {"", false, true, DisplayPath::X11, false},
        // Forced either way, without asking the compositor.
        {"x11", true, true, DisplayPath::X11, false},
        {"wayland", true, false, DisplayPath::LayerShell, false},
        {"wayland", false, false, DisplayPath::LayerShell, false},
        // Anything else is not a choice.
        {"X11 ", true, true, DisplayPath::LayerShell, true},
    };
    for (const Case& c : cases) {
        int probes = 0;
        const DisplayPath path = chooseDisplayPath(c.forced, c.wayland_session, [&] {
            ++probes;
            return c.offers;
        });
        SCOPED_TRACE(std::string("forced '") + c.forced + "'");
        EXPECT_EQ(path, c.expected);
        EXPECT_EQ(probes > 0, c.probes);
    }
    EXPECT_STREQ(gdkBackendFor(DisplayPath::LayerShell), "wayland");
    EXPECT_STREQ(gdkBackendFor(DisplayPath::X11), "x11");
}

TEST(LayerGeometry, OnlyKeepOnTopUsesTheTopLayer) {
    EXPECT_EQ(layerFor(Stacking::Bottom), ShellLayer::Bottom);  // "Keep below all other windows"
    EXPECT_EQ(layerFor(Stacking::Top), ShellLayer::Bottom);     // "Normal"
    EXPECT_EQ(layerFor(Stacking::TopMost), ShellLayer::Top);    // "Keep on top"
    // KWin leaves desktop-typed surfaces in place on "Show Desktop".
    EXPECT_STREQ(namespaceFor(ShellLayer::Bottom), "desktop");
}

TEST(LayerGeometry, MarginsCountFromTheOutputHoldingTheSavedPoint) {
    // A 1920 x 1080 primary, a 1280 x 1024 output right of it and one left of it.
    const std::vector<Rect> outputs{
        {0, 0, 1920, 1080}, {1920, 0, 1280, 1024}, {-1280, 56, 1280, 1024}};
    struct Case {
        int saved_x, saved_y, window_x, window_y;
        std::size_t output;
        Margins margins;
    };
    const Case cases[] = {
        {100, 200, 300, 400, 0, {300, 400}},
        {2000, 10, 2200, 210, 1, {280, 210}},
        // The edge belongs to the output it starts.
        {1920, 0, 1920, 0, 1, {0, 0}},
        {1919, 1079, 2119, 1279, 0, {2119, 1279}},
        {-1000, 100, -800, 300, 2, {480, 244}},
        // A form corner above the screen: the window's own corner decides.
        {1800, -150, 2000, 50, 1, {80, 50}},
        // Off every output: the primary.
        {5000, 5000, 5200, 5200, 0, {5200, 5200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.saved_x) + "," + std::to_string(c.saved_y));
        const std::size_t index =
            outputHolding(outputs, c.saved_x, c.saved_y, c.window_x, c.window_y);
        ASSERT_EQ(index, c.output);
        EXPECT_EQ(marginsOn(outputs[index], c.window_x, c.window_y), c.margins);
    }
    EXPECT_EQ(outputHolding({}, 0, 0, 0, 0), 0u);
}

// The only output left is right of the place: a 300 x 300 window shows
// inside it; a place on it is kept, also near its edges.
TEST(LayerGeometry, APlaceOnNoOutputShowsInsideTheOutputChosen) {
    const Rect output{1920, 0, 1920, 1080};
    struct Case {
        int x, y, width, height;
        Margins margins;
    };
    const Case cases[] = {
        {2000, 100, 300, 300, {80, 100}},
        {3800, 1000, 300, 300, {1880, 1000}},
        {300, 200, 300, 300, {0, 200}},
        {1919, 1079, 300, 300, {0, 780}},
        {5000, 2000, 300, 300, {1620, 780}},
        {2000, -500, 300, 300, {80, 0}},
        {3840, 500, 300, 300, {1620, 500}},
        // Larger than the output: its corner at the output's corner.
        {100, 50, 2000, 1200, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(marginsWithin(output, c.x, c.y, c.width, c.height), c.margins);
    }
}

}  // namespace
}  // namespace tk::gtk

namespace tk::gtk {
namespace {

// A drag of a surface that follows the pointer by 10 px a frame, from a press
// at (40, 30) of the surface placed at (300, 200); the compositor reports
// either relative to the press-time place (sway) or to the current one. The
// reading relative to the press is exact throughout; the other is learnt
// within the first frames of the drag and exact from then on.
TEST(PressGrab, ReadsEitherKindOfCompositorDuringADrag) {
    for (bool from_press : {true, false}) {
        SCOPED_TRACE(from_press ? "relative to the press" : "relative to the surface");
        PressGrab grab;
        int shown_x = 300;
        grab.pressed(40, 30, 300, 200);
        int learnt_at = 0;
        for (int step = 1; step <= 12; ++step) {
            const int pointer_x = 340 + 10 * step;
            const double local_x = pointer_x - (from_press ? 300 : shown_x);
            const DesktopPoint p = grab.pointer(local_x, 30, shown_x, 200);
            if (!learnt_at && grab.knowsCompositor()) learnt_at = step;
            if (from_press || learnt_at) {
                EXPECT_EQ(p.x, pointer_x) << "step " << step;
                EXPECT_EQ(p.y, 230);
            }
            // The program moves the surface under the pointer; the compositor
            // applies it before the next event.
            shown_x = pointer_x - 40;
            grab.committed(shown_x, 200);
        }
        EXPECT_GE(learnt_at, 1);
        EXPECT_LE(learnt_at, 4);
        grab.released();
        // Without a button held, events are relative to the surface.
        const DesktopPoint after = grab.pointer(5, 6, shown_x, 200);
        EXPECT_EQ(after.x, shown_x + 5);
        EXPECT_EQ(after.y, 206);
    }
}

}  // namespace
}  // namespace tk::gtk
