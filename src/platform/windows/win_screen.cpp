#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/windows/win_screen.h"

namespace platform {

namespace {

constexpr wchar_t kListenerClass[] = L"KelvaraScreenListener";

LRESULT CALLBACK listenerProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    const bool screen_changed =
        message == WM_DISPLAYCHANGE || (message == WM_SETTINGCHANGE && wparam == SPI_SETWORKAREA);
    auto* changed =
        reinterpret_cast<std::function<void()>*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (screen_changed && changed && *changed) {
        // A copy: the call may replace the watcher's function.
        const std::function<void()> call = *changed;
        call();
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

// Wine (8) follows a change of the X screen in its metrics but broadcasts no
// WM_DISPLAYCHANGE for it (seen with xrandr on Xvfb): there the caller has to
// keep asking.
bool underWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

int screenCaps(int index) {
    HDC screen = ::GetDC(nullptr);
    if (!screen) return 0;
    const int value = ::GetDeviceCaps(screen, index);
    ::ReleaseDC(nullptr, screen);
    return value;
}

BOOL CALLBACK findPrimary(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(monitor, &info) && (info.dwFlags & MONITORINFOF_PRIMARY)) {
        *reinterpret_cast<std::optional<MonitorArea>*>(found) =
            MonitorArea{info.rcWork.left, info.rcWork.top, info.rcWork.right - info.rcWork.left,
                        info.rcWork.bottom - info.rcWork.top};
        return FALSE;
    }
    return TRUE;
}

}  // namespace

WindowsScreen::~WindowsScreen() {
    if (listener_) {
        HWND listener = static_cast<HWND>(listener_);
        SetWindowLongPtrW(listener, GWLP_USERDATA, 0);
        DestroyWindow(listener);
    }
}

bool WindowsScreen::watchChanges(std::function<void()> changed) {
    changed_ = std::move(changed);
    if (listener_) return !underWine();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = listenerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kListenerClass;
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
    // Top-level, never shown: a message-only window gets no broadcasts.
    HWND listener = CreateWindowExW(WS_EX_TOOLWINDOW, kListenerClass, L"", WS_POPUP, 0, 0, 0, 0,
                                    nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!listener) return false;
    SetWindowLongPtrW(listener, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&changed_));
    listener_ = listener;
    return !underWine();
}

int WindowsScreen::dpiX() const {
    return screenCaps(LOGPIXELSX);
}

int WindowsScreen::dpiY() const {
    return screenCaps(LOGPIXELSY);
}

std::optional<MonitorArea> WindowsScreen::primaryMonitor() const {
    std::optional<MonitorArea> found;
    ::EnumDisplayMonitors(nullptr, nullptr, findPrimary, reinterpret_cast<LPARAM>(&found));
    if (found && (found->width <= 0 || found->height <= 0)) return std::nullopt;
    return found;
}

}  // namespace platform
