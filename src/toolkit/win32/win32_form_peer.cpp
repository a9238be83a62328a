#include "toolkit/win32/win32_form_peer.h"

#include <cmath>
#include <string_view>

#include "platform/windows/wide.h"
#include "toolkit/widget_form.h"
#include "toolkit/win32/taskbar.h"
#include "toolkit/win32/window_class.h"

namespace tk {

namespace {
constexpr wchar_t kClassName[] = L"KelvaraWidgetForm";
// One repaint for any number of invalidations in one turn of the loop.
constexpr UINT kPaintMessage = WM_APP + 1;
// The taskbar told of a changed button once the loop runs.
constexpr UINT kTaskbarMessage = WM_APP + 2;
}  // namespace

Win32FormPeer::Win32FormPeer(WidgetForm& form) : form_(form) {
    // Double-clicks are the program's: the second press arrives as one.
    static const bool registered =
        win32::registerWindowClass(kClassName, &Win32FormPeer::windowProc, CS_DBLCLKS);
    if (!registered) return;
    hwnd_ = CreateWindowExW(extendedStyle(), kClassName, platform::toWide(form_.Caption()).c_str(),
                            WS_POPUP, nativeX(), nativeY(), 1, 1, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    if (hwnd_) SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

bool Win32FormPeer::isWidgetForm(HWND hwnd) {
    wchar_t name[64] = {};
    return GetClassNameW(hwnd, name, 64) > 0 && std::wstring_view(name) == kClassName;
}

Win32FormPeer::~Win32FormPeer() {
    if (!hwnd_) return;
    // Often from inside one of this window's own messages (F5 reloads from the
    // key handler); Windows allows that, and no message reaches this object after.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

LRESULT CALLBACK Win32FormPeer::windowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* peer = reinterpret_cast<Win32FormPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (peer) {
        if (const std::optional<LRESULT> result = peer->onMessage(message, wparam, lparam)) {
            return *result;
        }
    }
    // Only the handle from here on: the peer may be gone.
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

DWORD Win32FormPeer::extendedStyle() const {
    // A tool window has no taskbar button (nor a place in Alt+Tab).
    return WS_EX_LAYERED | (form_.ShowInTaskbar() ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW);
}

int Win32FormPeer::nativeX() const {
    return int(std::lround(form_.Left())) + bounds_.x;
}
int Win32FormPeer::nativeY() const {
    return int(std::lround(form_.Top())) + bounds_.y;
}

std::optional<LRESULT> Win32FormPeer::onMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case kPaintMessage:
            paint_posted_ = false;
            paintNow();
            return 0;
        case kTaskbarMessage:
            if (IsWindowVisible(hwnd_)) win32::updateTaskbarButton(hwnd_, form_.ShowInTaskbar());
            return 0;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            return onMouse(message, wparam, lparam);
        case WM_MOUSEWHEEL:
            return onWheel(wparam, lparam);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return onKey(message, wparam);
        case WM_WINDOWPOSCHANGING:
            // Kept below: also when a click activates the window, which would
            // otherwise bring it to the front.
            if (keep_below_) {
                auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
                if (!(pos->flags & SWP_NOZORDER)) pos->hwndInsertAfter = HWND_BOTTOM;
            }
            return std::nullopt;
        case WM_CONTEXTMENU:
            // The model opens its menu on the right button and the menu keys.
            return 0;
        case WM_CLOSE:
            // Alt+F4 would leave a desktop widget gone for good; the program
            // closes its windows itself.
            return 0;
        case WM_DPICHANGED:
            // The program sizes the form in pixels itself; the suggested
            // rectangle would scale a window that is only its picture.
            return 0;
        default:
            return std::nullopt;
    }
}

void Win32FormPeer::formPoint(double& x, double& y) const {
    // Screen positions, not the window's: while a drag moves the window, the
    // message's window coordinates may be older than its place.
    const DWORD at = GetMessagePos();
    x = win32::pointX(at) - form_.Left();
    y = win32::pointY(at) - form_.Top();
}

void Win32FormPeer::paintNow() {
    if (!hwnd_ || !form_.Visible()) return;
    Rect target = bounds_;
    // A paint that finds its pictures elsewhere (a new zoom) paints once more
    // at their new bounds.
    for (int pass = 0;; ++pass) {
        cairo_surface_t* surface = surface_.prepare(target.width, target.height);
        if (!surface) return;
        cairo_t* cr = cairo_create(surface);
        form_.paint(cr, target.x, target.y);
        cairo_destroy(cr);
        const std::optional<Rect> painted = form_.paintedBounds();
        // Nothing painted (a hidden planet): the window keeps its place and size.
        if (pass == 1 || !painted || *painted == target) break;
        target = *painted;
    }
    bounds_ = target;
    surface_.present(hwnd_, nativeX(), nativeY());
}

void Win32FormPeer::moved() {
    SetWindowPos(hwnd_, nullptr, nativeX(), nativeY(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormPeer::visibilityChanged() {
    if (form_.Visible()) {
        // The pixels first, so no empty window shows for a moment.
        paintNow();
        ShowWindow(hwnd_, form_.WindowState() == 1 ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
        stackedOverChanged();
    } else {
        ShowWindow(hwnd_, SW_HIDE);
    }
}

void Win32FormPeer::invalidate() {
    // A hidden form is painted when it is shown.
    if (!hwnd_ || !form_.Visible() || paint_posted_) return;
    paint_posted_ = PostMessageW(hwnd_, kPaintMessage, 0, 0) != FALSE;
}

void Win32FormPeer::stackingRequested(Stacking level) {
    keep_below_ = level == Stacking::Bottom;
    // HWND_BOTTOM ends a topmost state; HWND_TOP raises without ending it.
    HWND after = HWND_TOP;
    if (level == Stacking::Bottom) after = HWND_BOTTOM;
    if (level == Stacking::TopMost) after = HWND_TOPMOST;
    SetWindowPos(hwnd_, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32FormPeer::stackedOverChanged() {
    const WidgetForm* other = form_.stackedOver();
    if (!hwnd_ || !form_.Visible() || !other || !other->peer()) return;
    const auto other_hwnd = reinterpret_cast<HWND>(other->peer()->handle());
    // Above a topmost window only as a topmost window itself.
    const bool topmost = (GetWindowLongPtrW(other_hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    SetWindowPos(hwnd_, topmost ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32FormPeer::taskbarChanged() {
    if (!hwnd_) return;
    const LONG_PTR before = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
    const LONG_PTR after =
        (before & ~LONG_PTR(WS_EX_APPWINDOW | WS_EX_TOOLWINDOW)) | LONG_PTR(extendedStyle());
    if (after == before) return;
    SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, after);
    // A hidden window gets its button, or none, when it is shown.
    if (!IsWindowVisible(hwnd_)) return;
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The taskbar of a shown window is told directly: hiding and showing it
    // again would flash the planet, and Wine without a window manager waits
    // two seconds for the hidden window to be withdrawn. Told from the loop:
    // at start the setting arrives right after the first show, and the shell's
    // objects load too slowly to hold up the first frame.
    PostMessageW(hwnd_, kTaskbarMessage, 0, 0);
}

void Win32FormPeer::captionChanged() {
    SetWindowTextW(hwnd_, platform::toWide(form_.Caption()).c_str());
}

void Win32FormPeer::windowStateChanged() {
    if (!form_.Visible()) return;
    // A form is as large as its picture: "maximised" shows it as it is.
    ShowWindow(hwnd_, form_.WindowState() == 1 ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
}

}  // namespace tk
