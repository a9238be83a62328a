#pragma once
#include "toolkit/win32/windows_api.h"

// Translation of Win32 input into the classic codes the models expect.
// Virtual key codes and the wheel's MK_ bits are the classic values already.
namespace tk::win32 {

// The signed x and y packed in a mouse message's lParam or GetMessagePos().
inline int pointX(LPARAM packed) {
    return short(LOWORD(packed));
}
inline int pointY(LPARAM packed) {
    return short(HIWORD(packed));
}

// Buttons held in a mouse message's key state, as a classic button mask.
int heldButtons(WPARAM key_state);
// Shift 1, Ctrl 2, Alt 4: from a mouse message's key state (Alt is not in
// it), or from the keyboard state when no key state is given.
int shiftMask(WPARAM key_state);
int keyboardShiftMask();
// Wheel MouseKeys bits (buttons held, Shift 4, Ctrl 8).
int wheelMouseKeys(WPARAM key_state);

// Turns wheel deltas (120 a notch, less on smooth wheels) into whole notches,
// keeping the remainder for the next message. Positive turns away from the user.
class WheelNotches {
  public:
    int add(int delta);

  private:
    int pending_ = 0;
};

}  // namespace tk::win32
