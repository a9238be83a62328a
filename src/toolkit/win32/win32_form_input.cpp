// Input handlers of Win32FormPeer: mouse and key messages into the form's
// dispatch calls. Each returns straight after dispatching: the model may
// unload the form (and destroy this peer) from inside the call.
#include "toolkit/geometry.h"
#include "toolkit/widget_form.h"
#include "toolkit/win32/win32_form_peer.h"

namespace tk {

namespace {
int buttonOf(UINT message) {
    switch (message) {
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_RBUTTONUP:
            return mouse::kRight;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_MBUTTONUP:
            return mouse::kMiddle;
        default:
            return mouse::kLeft;
    }
}
}  // namespace

std::optional<LRESULT> Win32FormPeer::onMouse(UINT message, WPARAM wparam, LPARAM lparam) {
    double x = 0, y = 0;
    switch (message) {
        case WM_MOUSEMOVE:
            formPoint(x, y);
            form_.dispatchMouseMove(win32::heldButtons(wparam), win32::shiftMask(wparam), x, y);
            return 0;
        case WM_LBUTTONDBLCLK:
            // The classic order: the second press of a double-click is the
            // double-click, not another button-down.
            SetCapture(hwnd_);
            form_.dispatchDblClick(win32::shiftMask(wparam));
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            // A drag goes on while another button is still held.
            if (win32::heldButtons(wparam) == 0) ReleaseCapture();
            formPoint(x, y);
            form_.dispatchMouseUp(buttonOf(message), win32::shiftMask(wparam), x, y);
            return 0;
        default:
            // Button presses (a fast second right click arrives as a double-click).
            // The window follows the pointer during a drag; the capture keeps
            // the moves coming when the pointer gets ahead of it.
            SetCapture(hwnd_);
            // The window starts at the painted bounds, not at the form's corner.
            form_.dispatchMouseDown(buttonOf(message), win32::shiftMask(wparam),
                                    win32::pointX(lparam) + bounds_.x,
                                    win32::pointY(lparam) + bounds_.y);
            return 0;
    }
}

std::optional<LRESULT> Win32FormPeer::onWheel(WPARAM wparam, LPARAM lparam) {
    const int notches = wheel_.add(GET_WHEEL_DELTA_WPARAM(wparam));
    if (notches == 0) return 0;
    // The user's "lines per notch"; a whole page per notch counts as the default 3.
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    if (lines == WHEEL_PAGESCROLL) lines = 3;
    // The wheel's position is on the screen.
    const double x = win32::pointX(lparam) - form_.Left();
    const double y = win32::pointY(lparam) - form_.Top();
    form_.dispatchMouseWheel(win32::wheelMouseKeys(wparam), notches * WHEEL_DELTA,
                             -notches * int(lines), x, y);
    return 0;
}

std::optional<LRESULT> Win32FormPeer::onKey(UINT message, WPARAM wparam) {
    const int code = int(wparam);
    // A modifier's own key-down already counts as held, as it did classically.
    int shift = win32::keyboardShiftMask();
    if (code == VK_SHIFT) shift |= shiftmask::kShift;
    if (code == VK_CONTROL) shift |= shiftmask::kCtrl;
    if (code == VK_MENU) shift |= shiftmask::kAlt;
    form_.dispatchKeyDown(code, shift);
    // F10 and Alt alone would enter the window menu's mode; Alt+F4 and the
    // other system keys keep their default handling.
    if (message == WM_SYSKEYDOWN && code != VK_F10 && code != VK_MENU) return std::nullopt;
    return 0;
}

}  // namespace tk
