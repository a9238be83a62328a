#include "toolkit/win32/forms/balloon_tip.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <cmath>

#include "toolkit/win32/window_class.h"

namespace tk::win32 {

namespace {

constexpr UINT_PTR kToolId = 1;
constexpr int kPointerGapPx = 18;

}  // namespace

BalloonTip::BalloonTip(TooltipWindow& tip) : tip_(tip) {
    const TooltipLook& look = tip.look();
    HWND tool = reinterpret_cast<HWND>(tip.tool());
    tool_ = IsWindow(tool) ? tool : nullptr;
    DWORD style = WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP;
    if (look.balloon) style |= TTS_BALLOON;
    window_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, style, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              tool_ ? GetAncestor(tool_, GA_ROOT) : nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!window_) return;
    text_ = platform::toWide(look.text);
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_TRACK | TTF_ABSOLUTE | (look.centred ? TTF_CENTERTIP : 0);
    info.hwnd = tool_;
    info.uId = kToolId;
    info.lpszText = text_.data();
    SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    // The program's own line breaks shape the tip: a maximum width is needed
    // for the tip to take them, and as wide as the screen it adds none.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    const bool known = GetMonitorInfoW(
        MonitorFromWindow(tool_ ? tool_ : GetDesktopWindow(), MONITOR_DEFAULTTONEAREST), &monitor);
    SendMessageW(
        window_, TTM_SETMAXTIPWIDTH, 0,
        known ? monitor.rcWork.right - monitor.rcWork.left : GetSystemMetrics(SM_CXSCREEN));
    if (!look.title.empty() || look.icon != 0) {
        // TTI_NONE .. TTI_ERROR are the model's 0 .. 3.
        SendMessageW(window_, TTM_SETTITLEW, static_cast<WPARAM>(look.icon),
                     reinterpret_cast<LPARAM>(platform::toWide(look.title).c_str()));
    }
    if (look.textColour >= 0 || look.backColour >= 0) {
        // The theme draws its own colours; the program's need the plain tip.
        SetWindowTheme(window_, L"", L"");
        if (look.backColour >= 0) {
            SendMessageW(window_, TTM_SETTIPBKCOLOR, static_cast<WPARAM>(look.backColour), 0);
        }
        if (look.textColour >= 0) {
            SendMessageW(window_, TTM_SETTIPTEXTCOLOR, static_cast<WPARAM>(look.textColour), 0);
        }
    }
    if (look.fontName.empty()) {
        // No font of the program's: the desktop's own message font, as a
        // native tip has (no Windows has the generic faces other desktops name).
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
            font_ = CreateFontIndirectW(&metrics.lfMessageFont);
        }
    } else {
        HDC screen = GetDC(nullptr);
        const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
        if (screen) ReleaseDC(nullptr, screen);
        std::wstring face = platform::toWide(look.fontName);
        if (face.size() > LF_FACESIZE - 1) face.resize(LF_FACESIZE - 1);
        const int height =
            -static_cast<int>(std::lround(drawableFontSize(look.fontSize) * dpi / 72.0));
        font_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                            DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    }
    if (font_) SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (tool_)
        SetWindowSubclass(tool_, toolProc, reinterpret_cast<UINT_PTR>(this),
                          reinterpret_cast<DWORD_PTR>(this));
}

BalloonTip::~BalloonTip() {
    unwatch();
    if (window_) DestroyWindow(window_);
    if (font_) DeleteObject(font_);
}

void BalloonTip::unwatch() {
    if (tool_) RemoveWindowSubclass(tool_, toolProc, reinterpret_cast<UINT_PTR>(this));
    tool_ = nullptr;
}

void BalloonTip::show() {
    if (!window_) return;
    POINT at{};
    GetCursorPos(&at);
    if (tip_.look().centred && tool_) {
        // Hangs from the middle of the tool's lower edge.
        RECT r{};
        GetWindowRect(tool_, &r);
        at = {(r.left + r.right) / 2, r.bottom};
    } else {
        at.y += kPointerGapPx;
    }
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = tool_;
    info.uId = kToolId;
    SendMessageW(window_, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(window_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
}

void BalloonTip::hide() {
    if (!window_) return;
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = tool_;
    info.uId = kToolId;
    SendMessageW(window_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&info));
}

LRESULT CALLBACK BalloonTip::toolProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                      UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<BalloonTip*>(data);
    switch (message) {
        case WM_MOUSEMOVE:
            if (!self->tracking_leave_) {
                TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
                self->tracking_leave_ = TrackMouseEvent(&track) != 0;
            }
            if (!self->tip_.PointerInside()) self->tip_.pointerEntered();
            break;
        case WM_MOUSELEAVE:
            self->tracking_leave_ = false;
            self->tip_.pointerLeft();
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            self->tip_.pointerPressed();
            break;
        case WM_NCDESTROY:
            self->unwatch();
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, message, wparam, lparam);
}

std::unique_ptr<TooltipPeer> createBalloonPeer(TooltipWindow& tip) {
    loadCommonControls();
    return std::make_unique<BalloonTip>(tip);
}

}  // namespace tk::win32
