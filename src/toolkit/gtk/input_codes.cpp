#include "toolkit/gtk/input_codes.h"

#include <cmath>
#include <utility>

#include "toolkit/geometry.h"

namespace tk::gtk {

int classicButton(guint gdk_button) {
    switch (gdk_button) {
        case 1:
            return mouse::kLeft;
        case 2:
            return mouse::kMiddle;
        case 3:
            return mouse::kRight;
        default:
            return 0;
    }
}

int heldButtons(guint state) {
    int mask = 0;
    if (state & GDK_BUTTON1_MASK) mask |= mouse::kLeft;
    if (state & GDK_BUTTON3_MASK) mask |= mouse::kRight;
    if (state & GDK_BUTTON2_MASK) mask |= mouse::kMiddle;
    return mask;
}

int shiftMask(guint state) {
    int mask = 0;
    if (state & GDK_SHIFT_MASK) mask |= shiftmask::kShift;
    if (state & GDK_CONTROL_MASK) mask |= shiftmask::kCtrl;
    if (state & GDK_MOD1_MASK) mask |= shiftmask::kAlt;
    return mask;
}

int wheelMouseKeys(guint state) {
    int keys = 0;
    if (state & GDK_BUTTON1_MASK) keys |= mousekeys::kLeftButton;
    if (state & GDK_BUTTON3_MASK) keys |= mousekeys::kRightButton;
    if (state & GDK_BUTTON2_MASK) keys |= mousekeys::kMiddleButton;
    if (state & GDK_SHIFT_MASK) keys |= mousekeys::kShift;
    if (state & GDK_CONTROL_MASK) keys |= mousekeys::kControl;
    return keys;
}

namespace {

struct KeyPair {
    guint keyval;
    int code;
};

// Keys whose classic code is not their character.
constexpr KeyPair kNamedKeys[] = {
    {GDK_KEY_BackSpace, 8},
    {GDK_KEY_Tab, 9},
    {GDK_KEY_ISO_Left_Tab, 9},
    {GDK_KEY_Return, 13},
    {GDK_KEY_KP_Enter, 13},
    {GDK_KEY_Shift_L, keycode::kShift},
    {GDK_KEY_Shift_R, keycode::kShift},
    {GDK_KEY_Control_L, keycode::kControl},
    {GDK_KEY_Control_R, keycode::kControl},
    {GDK_KEY_Alt_L, kAltKeyCode},
    {GDK_KEY_Alt_R, kAltKeyCode},
    {GDK_KEY_Meta_L, kAltKeyCode},
    {GDK_KEY_Meta_R, kAltKeyCode},
    {GDK_KEY_Pause, 19},
    {GDK_KEY_Caps_Lock, 20},
    {GDK_KEY_Escape, 27},
    {GDK_KEY_space, 32},
    {GDK_KEY_Page_Up, 33},
    {GDK_KEY_Page_Down, 34},
    {GDK_KEY_End, 35},
    {GDK_KEY_Home, 36},
    {GDK_KEY_Left, 37},
    {GDK_KEY_Up, 38},
    {GDK_KEY_Right, 39},
    {GDK_KEY_Down, 40},
    {GDK_KEY_Print, 44},
    {GDK_KEY_Insert, 45},
    {GDK_KEY_Delete, 46},
    {GDK_KEY_Super_L, 91},
    {GDK_KEY_Super_R, 92},
    {GDK_KEY_Menu, 93},
    {GDK_KEY_KP_Multiply, 106},
    {GDK_KEY_KP_Add, 107},
    {GDK_KEY_KP_Subtract, 109},
    {GDK_KEY_KP_Decimal, 110},
    {GDK_KEY_KP_Divide, 111},
    {GDK_KEY_Num_Lock, 144},
    {GDK_KEY_Scroll_Lock, 145},
};

}  // namespace

int virtualKeyCode(guint keyval) {
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24) return 112 + int(keyval - GDK_KEY_F1);
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return 96 + int(keyval - GDK_KEY_KP_0);
    for (const KeyPair& k : kNamedKeys) {
        if (k.keyval == keyval) return k.code;
    }
    guint upper = gdk_keyval_to_upper(keyval);
    if ((upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9')) return int(upper);
    // Best effort for the rest of Latin-1: the character itself.
    if (upper > 32 && upper < 256) return int(upper);
    return 0;
}

int WheelNotches::add(const GdkEventScroll& event) {
    const bool after_discrete = std::exchange(after_discrete_, false);
    switch (event.direction) {
        case GDK_SCROLL_UP:
        case GDK_SCROLL_DOWN:
            after_discrete_ = true;
            discrete_time_ = event.time;
            return event.direction == GDK_SCROLL_UP ? 1 : -1;
        case GDK_SCROLL_SMOOTH: {
            if (after_discrete && event.time == discrete_time_) return 0;
            // Smooth deltas grow downwards; one unit is one notch.
            pending_ -= event.delta_y;
            double whole = std::trunc(pending_);
            pending_ -= whole;
            return int(whole);
        }
        default:
            return 0;
    }
}

}  // namespace tk::gtk
