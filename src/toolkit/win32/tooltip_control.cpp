#include "toolkit/win32/tooltip_control.h"

#include <cmath>

#include "platform/windows/wide.h"

namespace tk::win32 {

namespace {
// The pointer sits at the top-left of its cursor: a plain tip goes below the cursor.
constexpr int kPointerGap = 18;
constexpr UINT_PTR kToolId = 1;
}  // namespace

TooltipControl::TooltipControl(TooltipWindow& tip) : tip_(tip) {
    watchTool();
    // Built while the pointer is already inside (from a mouse move over the
    // control): that counts as entering.
    if (tool_ && pointerInTool()) {
        trackLeave();
        tip_.pointerEntered();
    }
}

TooltipControl::~TooltipControl() {
    unwatchTool();
    if (window_) DestroyWindow(window_);
    if (font_) DeleteObject(font_);
}

void TooltipControl::watchTool() {
    HWND candidate = reinterpret_cast<HWND>(tip_.tool());
    // Only a live window of this thread: a stale handle is never subclassed.
    if (!candidate || !IsWindow(candidate)) return;
    if (GetWindowThreadProcessId(candidate, nullptr) != GetCurrentThreadId()) return;
    // Keyed by this object: a new tip for the same tool is made before the old one goes.
    if (SetWindowSubclass(candidate, &TooltipControl::toolProc, reinterpret_cast<UINT_PTR>(this),
                          reinterpret_cast<DWORD_PTR>(this))) {
        tool_ = candidate;
    }
}

void TooltipControl::unwatchTool() {
    if (!tool_) return;
    RemoveWindowSubclass(tool_, &TooltipControl::toolProc, reinterpret_cast<UINT_PTR>(this));
    tool_ = nullptr;
}

void TooltipControl::trackLeave() {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = tool_;
    TrackMouseEvent(&track);
}

bool TooltipControl::pointerInTool() const {
    POINT at{};
    if (!GetCursorPos(&at)) return false;
    HWND under = WindowFromPoint(at);
    return under && (under == tool_ || IsChild(tool_, under));
}

LRESULT CALLBACK TooltipControl::toolProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                          UINT_PTR, DWORD_PTR self) {
    auto* control = reinterpret_cast<TooltipControl*>(self);
    switch (message) {
        case WM_MOUSEMOVE:
            if (!control->tip_.PointerInside()) {
                control->trackLeave();
                control->tip_.pointerEntered();
            }
            break;
        case WM_MOUSELEAVE:
            control->tip_.pointerLeft();
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            control->tip_.pointerPressed();
            break;
        case WM_NCDESTROY:
            control->unwatchTool();
            break;
        default:
            break;
    }
    // The tool's own handling may destroy this control: nothing of it after.
    return DefSubclassProc(hwnd, message, wparam, lparam);
}

TOOLINFOW TooltipControl::toolInfo() {
    TOOLINFOW info{};
    // The size every common controls version takes.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    // Tracking: the model decides when it shows; a balloon's stem points at
    // the tracking position.
    info.uFlags = TTF_TRACK | (tip_.look().centred ? TTF_CENTERTIP : 0);
    info.hwnd = tool_window_;
    info.uId = kToolId;
    info.hinst = GetModuleHandleW(nullptr);
    info.lpszText = text_.data();
    return info;
}

void TooltipControl::build() {
    const TooltipLook& look = tip_.look();
    DWORD style = WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX;
    if (look.balloon) style |= TTS_BALLOON;
    window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSW, nullptr, style,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window_) return;
    text_ = platform::toWide(look.text);
    // Tools are known by window and id: the same pair each time, also once the tool is gone.
    tool_window_ = tool_;
    TOOLINFOW info = toolInfo();
    SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    // The text's own line breaks decide the shape; without a width limit the
    // control would show them as one line.
    SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, 32767);
    if (look.textColour != -1)
        SendMessageW(window_, TTM_SETTIPTEXTCOLOR, WPARAM(look.textColour), 0);
    if (look.backColour != -1) SendMessageW(window_, TTM_SETTIPBKCOLOR, WPARAM(look.backColour), 0);
    if (!look.title.empty() || look.icon != 0) {
        const std::wstring title = platform::toWide(look.title);
        SendMessageW(window_, TTM_SETTITLEW, WPARAM(look.icon),
                     reinterpret_cast<LPARAM>(title.c_str()));
    }
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    const int height = -int(std::lround(drawableFontSize(look.fontSize) * dpi / 72.0));
    font_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                        platform::toWide(look.fontName).c_str());
    if (font_) SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void TooltipControl::show() {
    if (!window_) build();
    if (!window_) return;
    POINT at{};
    GetCursorPos(&at);
    const TooltipLook& look = tip_.look();
    RECT tool{};
    if (look.centred && tool_ && GetWindowRect(tool_, &tool)) {
        // Hangs from the middle of the tool's bottom edge.
        at.x = (tool.left + tool.right) / 2;
        at.y = tool.bottom;
    } else if (!look.balloon) {
        at.y += kPointerGap;
    }
    SendMessageW(window_, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    TOOLINFOW info = toolInfo();
    SendMessageW(window_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
}

void TooltipControl::hide() {
    if (!window_) return;
    TOOLINFOW info = toolInfo();
    SendMessageW(window_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&info));
}

}  // namespace tk::win32
