#include "toolkit/win32/forms/win32_window_peer.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/forms/controls.h"
#include "toolkit/forms/detailed_picture.h"
#include "toolkit/tooltip.h"
#include "toolkit/win32/forms/control_window.h"
#include "toolkit/win32/forms/forms_window.h"
#include "toolkit/win32/input_codes.h"
#include "toolkit/win32/window_class.h"
#include "toolkit/window.h"

namespace tk {

namespace win32 {

namespace {

constexpr const wchar_t* kWindowClass = L"KelvaraFormsWindow";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;
// Control ids start clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstId = 1000;
constexpr int kTipWidthPx = 400;

std::vector<Win32WindowPeer*>& livePeers() {
    static std::vector<Win32WindowPeer*> peers;
    return peers;
}

// Per-monitor dots per inch where Windows has them (10 and later), else the
// system's.
int dpiOf(HWND hwnd) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static auto get = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32"), "GetDpiForWindow")));
    if (get && hwnd) {
        const UINT dpi = get(hwnd);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

Win32WindowPeer::Win32WindowPeer(Window& window) : window_(window), look_(window) {
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // The program's own icon (resource 1), when the executable has one.
    win32::registerWindowClass(kWindowClass, windowProc, CS_DBLCLKS,
                               LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
    ControlWindow::registerPanelClass();
    // Nothing the window reports while it is being built is the user's doing.
    applying_ = true;
    setDpi(dpiOf(nullptr));
    hwnd_ = CreateWindowExW(kExStyle, kWindowClass, platform::toWide(window_.Caption()).c_str(),
                            kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
    livePeers().push_back(this);
    if (!hwnd_) {
        applying_ = false;
        return;
    }
    setDpi(dpiOf(hwnd_));
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (tooltips_) SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, kTipWidthPx);
    for (const auto& control : window_.Controls()) create(*control);
    raiseCovers();
    applying_ = false;
    moved();
}

Win32WindowPeer::~Win32WindowPeer() {
    alive_.reset();
    std::erase(livePeers(), this);
    controls_.clear();
    by_handle_.clear();
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        // Also from inside one of its own handlers ("&Close" unloads the
        // window): Windows' controls outlive the notification that did it.
        DestroyWindow(hwnd_);
    }
}

void Win32WindowPeer::setDpi(int dpi) {
    dpi_ = dpi > 0 ? dpi : 96;
    // Twips per pixel as the program measures it: 1440 / the rounded dpi.
    tpp_ = std::max(1, static_cast<int>(std::lround(1440.0 / dpi_)));
}

int Win32WindowPeer::px(float twips) const {
    const double pixels = static_cast<double>(twips) / tpp_;
    if (std::isnan(pixels)) return 0;
    return static_cast<int>(std::lround(std::clamp(pixels, -32767.0, 32767.0)));
}

void Win32WindowPeer::create(Control& control) {
    const int id = kFirstId + static_cast<int>(controls_.size());
    controls_[&control] =
        std::make_unique<ControlWindow>(*this, control, containerHandle(control), id);
    if (const Control* container = control.Container()) {
        auto it = controls_.find(container);
        if (it != controls_.end()) it->second->keepGroupUnder();
    }
}

HWND Win32WindowPeer::containerHandle(const Control& control) const {
    if (const Control* container = control.Container()) {
        auto it = controls_.find(container);
        if (it != controls_.end() && it->second->inner()) return it->second->inner();
    }
    return hwnd_;
}

void Win32WindowPeer::registerHandle(HWND hwnd, ControlWindow* owner) {
    by_handle_[hwnd] = owner;
}

void Win32WindowPeer::forgetHandle(HWND hwnd) {
    by_handle_.erase(hwnd);
}

ControlWindow* Win32WindowPeer::owning(HWND hwnd) const {
    for (HWND h = hwnd; h && h != hwnd_; h = GetParent(h)) {
        auto it = by_handle_.find(h);
        if (it != by_handle_.end()) return it->second;
    }
    // A combo box's drop-down list is a window of the desktop's.
    for (const auto& [control, native] : controls_) {
        if (control->Kind() != ControlKind::ComboBox || !native->handle()) continue;
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (GetComboBoxInfo(native->handle(), &info) && info.hwndList == hwnd) return native.get();
    }
    return nullptr;
}

void Win32WindowPeer::raiseCovers() {
    window_.Controls().forEach<TextBox>([this](TextBox& box) {
        auto it = controls_.find(box.TextClearOf());
        if (it == controls_.end() || !it->second->handle()) return;
        SetWindowPos(it->second->handle(), HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    });
}

RECT Win32WindowPeer::outerRect(int width, int height) const {
    RECT r{0, 0, width, height};
    using AdjustFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static auto adjust = reinterpret_cast<AdjustFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32"), "AdjustWindowRectExForDpi")));
    if (adjust) {
        adjust(&r, kStyle, FALSE, kExStyle, static_cast<UINT>(dpi_));
    } else {
        AdjustWindowRectEx(&r, kStyle, FALSE, kExStyle);
    }
    return r;
}

// ---- from the model ----

void Win32WindowPeer::moved() {
    if (!hwnd_) return;
    const RECT frame =
        outerRect(std::max(1, px(window_.Width())), std::max(1, px(window_.Height())));
    const int x = px(window_.Left()), y = px(window_.Top());
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    const bool was = applying_;
    applying_ = true;
    if (IsIconic(hwnd_) || IsZoomed(hwnd_)) {
        // The place it returns to.
        WINDOWPLACEMENT place{};
        place.length = sizeof place;
        GetWindowPlacement(hwnd_, &place);
        place.rcNormalPosition = {x, y, x + w, y + h};
        SetWindowPlacement(hwnd_, &place);
    } else {
        SetWindowPos(hwnd_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    applying_ = was;
}

void Win32WindowPeer::visibilityChanged() {
    if (!hwnd_) return;
    const bool was = applying_;
    applying_ = true;
    if (window_.Visible()) {
        moved();
        const int state = window_.WindowState();
        ShowWindow(hwnd_, state == 1        ? SW_SHOWMINIMIZED
                          : state == 2      ? SW_SHOWMAXIMIZED
                          : IsIconic(hwnd_) ? SW_RESTORE
                                            : SW_SHOW);
        if (state != 1) {
            SetForegroundWindow(hwnd_);
            restoreFocus();
        }
    } else {
        ShowWindow(hwnd_, SW_HIDE);
    }
    applying_ = was;
}

void Win32WindowPeer::captionChanged() {
    if (hwnd_) SetWindowTextW(hwnd_, platform::toWide(window_.Caption()).c_str());
}

void Win32WindowPeer::windowStateChanged() {
    if (!hwnd_ || !IsWindowVisible(hwnd_)) return;  // applied when shown
    const bool was = applying_;
    applying_ = true;
    const int state = window_.WindowState();
    ShowWindow(hwnd_, state == 1 ? SW_MINIMIZE : state == 2 ? SW_MAXIMIZE : SW_RESTORE);
    applying_ = was;
}

void Win32WindowPeer::backgroundChanged() {
    look_.refresh();
    background_ = picture(window_.Picture());
    background_bitmap_.reset();
    for (auto& [control, native] : controls_) native->apply(Aspect::Style);
    if (hwnd_) {
        RedrawWindow(hwnd_, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
}

void Win32WindowPeer::controlAdded(Control& control) {
    if (!hwnd_) return;
    create(control);
}

void Win32WindowPeer::controlChanged(Control& control, Aspect aspect) {
    auto it = controls_.find(&control);
    if (it == controls_.end()) return;
    it->second->apply(aspect);
    if (aspect == Aspect::Behaviour && control.Kind() == ControlKind::TextBox) raiseCovers();
}

void Win32WindowPeer::focus(Control* control) {
    if (!hwnd_) return;
    if (!control) {
        if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
        SetForegroundWindow(hwnd_);
        return;
    }
    auto it = controls_.find(control);
    if (it != controls_.end() && it->second->handle()) SetFocus(it->second->handle());
}

std::intptr_t Win32WindowPeer::controlHandle(const Control& control) const {
    auto it = controls_.find(&control);
    return it == controls_.end() ? 0 : reinterpret_cast<std::intptr_t>(it->second->handle());
}

Rect Win32WindowPeer::screenRect(const Control* control) const {
    if (!hwnd_) return {};
    if (!control) {
        RECT client{};
        GetClientRect(hwnd_, &client);
        POINT origin{0, 0};
        ClientToScreen(hwnd_, &origin);
        return {origin.x, origin.y, client.right, client.bottom};
    }
    auto it = controls_.find(control);
    if (it == controls_.end() || !it->second->handle()) return {};
    // A combo box's window rectangle is its closed size.
    RECT r{};
    GetWindowRect(it->second->handle(), &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::shared_ptr<DecodedPicture> Win32WindowPeer::picture(const std::string& path) {
    if (path.empty()) return nullptr;
    // From 150 % on, the detailed copy shrunk is sharper than the plain
    // picture enlarged.
    const bool detailed = dpi_ >= 144;
    const std::string key = (detailed ? "2:" : "1:") + path;
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    // The model checked the file; one that turns bad later shows nothing.
    std::shared_ptr<DecodedPicture> loaded;
    if (detailed) loaded = DecodedPicture::load(detailedPicturePath(path), 2);
    if (!loaded) loaded = DecodedPicture::load(path);
    pictures_[key] = loaded;
    return loaded;
}

COLORREF Win32WindowPeer::backgroundOf(const Control* container) {
    return container ? look_.resolve(container->BackColor()) : look_.face();
}

// ---- messages ----

Win32WindowPeer* Win32WindowPeer::fromHandle(HWND hwnd) {
    if (!hwnd) return nullptr;
    HWND root = GetAncestor(hwnd, GA_ROOT);
    for (Win32WindowPeer* peer : livePeers()) {
        if (peer->hwnd_ && peer->hwnd_ == root) return peer;
    }
    return nullptr;
}

bool Win32WindowPeer::preTranslate(MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
        const int code = static_cast<int>(msg.wParam);
        const int shift = keyboardShiftMask();
        auto alive = token();
        // The window sees a key before the control with the focus; a key the
        // model uses goes no further.
        if (window_.dispatchKeyDown(code, shift) || alive.expired()) return true;
        if (ControlWindow* focused = owning(msg.hwnd)) {
            if (focused->control().dispatchKeyDown(code, shift) || alive.expired()) return true;
        }
    }
    return IsDialogMessageW(hwnd_, &msg) != 0;
}

bool Win32WindowPeer::childMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_COMMAND: {
            // No lParam: Enter or Esc from the dialog keys; the forms have no
            // default or cancel button of their own.
            if (lparam == 0) return true;
            ControlWindow* from = owning(reinterpret_cast<HWND>(lparam));
            if (!from) return false;
            from->command(HIWORD(wparam));
            return true;
        }
        case WM_HSCROLL:
        case WM_VSCROLL: {
            if (lparam == 0) return false;
            ControlWindow* from = owning(reinterpret_cast<HWND>(lparam));
            if (!from) return false;
            from->scrolled();
            return true;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX: {
            ControlWindow* from = owning(reinterpret_cast<HWND>(lparam));
            if (!from) return false;
            result = reinterpret_cast<LRESULT>(from->colours(reinterpret_cast<HDC>(wparam)));
            return true;
        }
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lparam);
            if (!header || header->hwndFrom != tooltips_ || header->code != TTN_GETDISPINFOW) {
                return false;
            }
            auto* info = reinterpret_cast<NMTTDISPINFOW*>(lparam);
            tip_text_.clear();
            // One tip at a time: a balloon of the control's own wins.
            if (ControlWindow* tool = owning(reinterpret_cast<HWND>(header->idFrom))) {
                if (plainTipShows(tool->control())) {
                    tip_text_ = platform::toWide(tool->control().ToolTipText());
                }
            }
            info->lpszText = tip_text_.data();
            info->hinst = nullptr;
            return true;
        }
        default:
            return false;
    }
}

LRESULT CALLBACK Win32WindowPeer::windowProc(HWND hwnd, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
        auto* peer = static_cast<Win32WindowPeer*>(create->lpCreateParams);
        peer->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
    }
    auto* peer = reinterpret_cast<Win32WindowPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!peer) return DefWindowProcW(hwnd, message, wparam, lparam);
    return peer->message(message, wparam, lparam);
}

LRESULT Win32WindowPeer::message(UINT message, WPARAM wparam, LPARAM lparam) {
    HWND hwnd = hwnd_;
    switch (message) {
        case WM_ERASEBKGND:
            paintBackground(reinterpret_cast<HDC>(wparam));
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (background_) {
                background_bitmap_.paint(dc, *background_, 0, 0, background_->width(),
                                         background_->height());
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_CLOSE:
            // The model unloads (or hides) the window.
            window_.dispatchClose();
            return 0;
        case WM_MOVE:
            if (!applying_) userMoved();
            return 0;
        case WM_SIZE:
            if (!applying_) userSized(wparam, LOWORD(lparam), HIWORD(lparam));
            return 0;
        case WM_GETMINMAXINFO:
            minMax(*reinterpret_cast<MINMAXINFO*>(lparam));
            return 0;
        case WM_SIZING:
            keepAspect(wparam, *reinterpret_cast<RECT*>(lparam));
            return TRUE;
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) {
                HWND focused = GetFocus();
                if (focused && IsChild(hwnd, focused)) saved_focus_ = focused;
            } else {
                restoreFocus();
            }
            return 0;
        case WM_SETFOCUS:
            restoreFocus();
            return 0;
        case 0x02E0: {  // WM_DPICHANGED
            setDpi(HIWORD(wparam));
            // Windows' suggested place keeps the window under the pointer on the
            // new monitor; the model learns it in the new twips, then the size
            // in twips is applied at the new dpi.
            if (const auto* suggested = reinterpret_cast<const RECT*>(lparam)) {
                const bool was = applying_;
                applying_ = true;
                SetWindowPos(hwnd, nullptr, suggested->left, suggested->top,
                             suggested->right - suggested->left, suggested->bottom - suggested->top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
                applying_ = was;
                userMoved();
            }
            moved();
            for (auto& [control, native] : controls_) {
                native->apply(Aspect::Style);
                native->apply(Aspect::Geometry);
                native->apply(Aspect::Picture);
            }
            return 0;
        }
        case WM_MOUSEMOVE:
            window_.dispatchMouseMove(heldButtons(wparam), shiftMask(wparam),
                                      twips(GET_X_LPARAM(lparam)), twips(GET_Y_LPARAM(lparam)));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            const int button = buttonOf(message);
            window_.dispatchMouseDown(button, shiftMask(wparam), twips(GET_X_LPARAM(lparam)),
                                      twips(GET_Y_LPARAM(lparam)));
            return 0;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            const int button = buttonOf(message);
            window_.dispatchMouseUp(button, shiftMask(wparam), twips(GET_X_LPARAM(lparam)),
                                    twips(GET_Y_LPARAM(lparam)));
            return 0;
        }
        default: {
            LRESULT result = 0;
            if (childMessage(message, wparam, lparam, result)) return result;
            break;
        }
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

void Win32WindowPeer::paintBackground(HDC dc) {
    RECT client{};
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, look_.brush(look_.face()));
}

void Win32WindowPeer::restoreFocus() {
    if (saved_focus_ && IsWindow(saved_focus_) && IsChild(hwnd_, saved_focus_) &&
        IsWindowVisible(saved_focus_) && IsWindowEnabled(saved_focus_)) {
        SetFocus(saved_focus_);
        return;
    }
    HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
    if (first) SetFocus(first);
}

void Win32WindowPeer::userMoved() {
    if (IsIconic(hwnd_) || IsZoomed(hwnd_)) return;
    RECT r{};
    GetWindowRect(hwnd_, &r);
    if (r.left != px(window_.Left()) || r.top != px(window_.Top())) {
        window_.dispatchMoved(twips(r.left), twips(r.top));
    }
}

void Win32WindowPeer::userSized(WPARAM kind, int width, int height) {
    const int state = kind == SIZE_MINIMIZED ? 1 : kind == SIZE_MAXIMIZED ? 2 : 0;
    if (kind != SIZE_MINIMIZED && kind != SIZE_MAXIMIZED && kind != SIZE_RESTORED) return;
    auto alive = token();
    if (state != window_.WindowState()) {
        window_.dispatchWindowState(state);
        if (alive.expired()) return;
    }
    if (state == 1) return;
    if (width != px(window_.Width()) || height != px(window_.Height())) {
        window_.dispatchResized(twips(width), twips(height));
        if (alive.expired()) return;
        // Controls the resize moved leave their old pixels on frames that paint
        // no inside of their own: the whole window is painted again.
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void Win32WindowPeer::minMax(MINMAXINFO& info) const {
    const RECT frame = outerRect(100, 100);
    const int extra_w = frame.right - frame.left - 100;
    const int extra_h = frame.bottom - frame.top - 100;
    const ResizeRule& rule = window_.resizeRule();
    if (rule.minWidth > 0) info.ptMinTrackSize.x = std::max(1, px(rule.minWidth)) + extra_w;
    if (rule.maxWidth > 0) info.ptMaxTrackSize.x = std::max(1, px(rule.maxWidth)) + extra_w;
    if (rule.minHeight > 0) info.ptMinTrackSize.y = std::max(1, px(rule.minHeight)) + extra_h;
    if (rule.maxHeight > 0) info.ptMaxTrackSize.y = std::max(1, px(rule.maxHeight)) + extra_h;
    // Never larger than the work area of its monitor, frame included: a
    // corner dragged further would strand the buttons below the screen.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const LONG work_w = monitor.rcWork.right - monitor.rcWork.left;
        const LONG work_h = monitor.rcWork.bottom - monitor.rcWork.top;
        info.ptMaxTrackSize.x =
            std::max(info.ptMinTrackSize.x, std::min(info.ptMaxTrackSize.x, work_w));
        info.ptMaxTrackSize.y =
            std::max(info.ptMinTrackSize.y, std::min(info.ptMaxTrackSize.y, work_h));
    }
}

void Win32WindowPeer::keepAspect(WPARAM edge, RECT& rect) const {
    const double aspect = window_.resizeRule().aspect;
    if (aspect <= 0) return;
    const RECT frame = outerRect(100, 100);
    const int extra_w = frame.right - frame.left - 100;
    const int extra_h = frame.bottom - frame.top - 100;
    const int width = rect.right - rect.left - extra_w;
    const int height = rect.bottom - rect.top - extra_h;
    if (edge == WMSZ_TOP || edge == WMSZ_BOTTOM) {
        rect.right = rect.left + static_cast<LONG>(std::lround(height * aspect)) + extra_w;
        return;
    }
    const auto wanted = static_cast<LONG>(std::lround(width / aspect)) + extra_h;
    if (edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT) {
        rect.top = rect.bottom - wanted;
    } else {
        rect.bottom = rect.top + wanted;
    }
}

}  // namespace win32

std::unique_ptr<WindowPeer> win32::createFormsWindowPeer(Window& window) {
    win32::loadCommonControls();
    return std::make_unique<Win32WindowPeer>(window);
}

bool win32::formsPreTranslate(MSG& msg) {
    Win32WindowPeer* peer = Win32WindowPeer::fromHandle(msg.hwnd);
    return peer && peer->preTranslate(msg);
}

}  // namespace tk
