#include "toolkit/win32/input_codes.h"

#include "toolkit/geometry.h"

namespace tk::win32 {

int heldButtons(WPARAM key_state) {
    int mask = 0;
    if (key_state & MK_LBUTTON) mask |= mouse::kLeft;
    if (key_state & MK_RBUTTON) mask |= mouse::kRight;
    if (key_state & MK_MBUTTON) mask |= mouse::kMiddle;
    return mask;
}

namespace {
bool altHeld() {
    return GetKeyState(VK_MENU) < 0;
}
}  // namespace

int shiftMask(WPARAM key_state) {
    int mask = 0;
    if (key_state & MK_SHIFT) mask |= shiftmask::kShift;
    if (key_state & MK_CONTROL) mask |= shiftmask::kCtrl;
    if (altHeld()) mask |= shiftmask::kAlt;
    return mask;
}

int keyboardShiftMask() {
    int mask = 0;
    if (GetKeyState(VK_SHIFT) < 0) mask |= shiftmask::kShift;
    if (GetKeyState(VK_CONTROL) < 0) mask |= shiftmask::kCtrl;
    if (altHeld()) mask |= shiftmask::kAlt;
    return mask;
}

int wheelMouseKeys(WPARAM key_state) {
    return int(LOWORD(key_state)) & (MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL | MK_MBUTTON);
}

int WheelNotches::add(int delta) {
    pending_ += delta;
    const int notches = pending_ / WHEEL_DELTA;
    pending_ -= notches * WHEEL_DELTA;
    return notches;
}

}  // namespace tk::win32
