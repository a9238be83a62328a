// GDK input into the classic codes: no display needed.
#include "toolkit/gtk/input_codes.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include "toolkit/geometry.h"

namespace tk::gtk {
namespace {

TEST(InputCodes, ButtonsAndMasks) {
    struct Case {
        guint state;
        int held, shift, wheel;
    };
    // Buttons: 1 left, 2 right, 4 middle; Shift argument: 1 Shift, 2 Ctrl, 4 Alt;
    // wheel MouseKeys: 1 left, 2 right, 4 Shift, 8 Ctrl, 16 middle.
    const Case cases[] = {
        {0, 0, 0, 0},
        {GDK_BUTTON1_MASK, 1, 0, 1},
        {GDK_BUTTON3_MASK, 2, 0, 2},
        {GDK_BUTTON2_MASK, 4, 0, 16},
        {GDK_SHIFT_MASK, 0, 1, 4},
        {GDK_CONTROL_MASK, 0, 2, 8},
        {GDK_MOD1_MASK, 0, 4, 0},
        // Num Lock and Caps Lock are not modifiers: Ctrl alone still zooms.
        {GDK_CONTROL_MASK | GDK_MOD2_MASK | GDK_LOCK_MASK, 0, 2, 8},
        {GDK_SHIFT_MASK | GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_BUTTON1_MASK | GDK_BUTTON3_MASK,
         1 | 2, 7, 4 | 8 | 1 | 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(heldButtons(c.state), c.held);
        EXPECT_EQ(shiftMask(c.state), c.shift);
        EXPECT_EQ(wheelMouseKeys(c.state), c.wheel);
    }

    EXPECT_EQ(classicButton(1), 1);
    EXPECT_EQ(classicButton(2), 4);
    EXPECT_EQ(classicButton(3), 2);
    EXPECT_EQ(classicButton(8), 0);  // back / forward buttons are not classic buttons
}

TEST(InputCodes, KeyCodes) {
    const std::pair<guint, int> cases[] = {
        {GDK_KEY_F5, 116},       {GDK_KEY_F1, 112},       {GDK_KEY_a, 'A'},
        {GDK_KEY_A, 'A'},        {GDK_KEY_5, '5'},        {GDK_KEY_KP_0, 96},
        {GDK_KEY_Shift_L, 16},   {GDK_KEY_Control_R, 17}, {GDK_KEY_Alt_L, kAltKeyCode},
        {GDK_KEY_Return, 13},    {GDK_KEY_space, 32},     {GDK_KEY_Left, 37},
        {GDK_KEY_VoidSymbol, 0},
    };
    for (const auto& [keyval, code] : cases) {
        EXPECT_EQ(virtualKeyCode(keyval), code) << gdk_keyval_name(keyval);
    }
}

GdkEventScroll scroll(GdkScrollDirection direction, double delta_y = 0, guint32 time = 0) {
    GdkEventScroll e{};
    e.type = GDK_SCROLL;
    e.direction = direction;
    e.delta_y = delta_y;
    e.time = time;
    return e;
}

// Positive notches turn the wheel up, away from the user; the planet's
// LineOffset is their negative.
TEST(InputCodes, WheelNotchSign) {
    WheelNotches wheel;
    EXPECT_EQ(wheel.add(scroll(GDK_SCROLL_UP)), 1);
    EXPECT_EQ(wheel.add(scroll(GDK_SCROLL_DOWN)), -1);
    EXPECT_EQ(wheel.add(scroll(GDK_SCROLL_LEFT)), 0);
    // Smooth deltas grow downwards and are kept until a whole notch is reached.
    EXPECT_EQ(wheel.add(scroll(GDK_SCROLL_SMOOTH, -1)), 1);
    EXPECT_EQ(wheel.add(scroll(GDK_SCROLL_SMOOTH, 0.6)), 0);
    EXPECT_EQ(wheel.add(scroll(GDK_SCROLL_SMOOTH, 0.6)), -1);
    EXPECT_EQ(wheel.add(scroll(GDK_SCROLL_SMOOTH, -2.3)), 2);
    EXPECT_EQ(wheel.add(scroll(GDK_SCROLL_SMOOTH, -0.6)), 0);
    EXPECT_EQ(wheel.add(scroll(GDK_SCROLL_SMOOTH, -0.4)), 1);
}

// On Wayland each notch of a wheel arrives as a discrete event and then as a
// smooth delta of 1.5 at the same time: one notch each, not two or more.
TEST(InputCodes, WheelNotchReportedTwiceCountsOnce) {
    WheelNotches wheel;
    int total = 0;
    for (guint32 time : {10u, 20u, 30u}) {
        total += wheel.add(scroll(GDK_SCROLL_UP, 0, time));
        total += wheel.add(scroll(GDK_SCROLL_SMOOTH, -1.5, time));
    }
    EXPECT_EQ(total, 3);
    // A touchpad's smooth deltas at other times still count.
    EXPECT_EQ(wheel.add(scroll(GDK_SCROLL_SMOOTH, 1, 40)), -1);
}

}  // namespace
}  // namespace tk::gtk
