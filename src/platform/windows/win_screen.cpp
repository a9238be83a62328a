#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/windows/wide.h"
#include "platform/windows/win_screen.h"

namespace platform {

namespace {

constexpr wchar_t kListenerClass[] = L"KelvaraScreenListener";

LRESULT CALLBACK listenerProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    const bool screen_changed = message == WM_DISPLAYCHANGE || message == WM_DPICHANGED ||
                                (message == WM_SETTINGCHANGE && wparam == SPI_SETWORKAREA);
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

MonitorArea areaOf(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// A monitor's own dpi (Windows 8.1 and later, and Wine); 0 where unknown.
int monitorDpi(HMONITOR monitor) {
    using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const GetDpiForMonitorFn getDpi = [] {
        HMODULE shcore = LoadLibraryW(L"shcore.dll");
        return shcore ? reinterpret_cast<GetDpiForMonitorFn>(
                            reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                      : nullptr;
    }();
    UINT x = 0, y = 0;
    if (!getDpi || FAILED(getDpi(monitor, 0 /* effective */, &x, &y))) return 0;
    return int(x);
}

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (!::GetMonitorInfoW(monitor, &info)) return TRUE;
    Monitor m;
    m.area = areaOf(info.rcMonitor);
    m.work = areaOf(info.rcWork);
    if (m.area.width <= 0 || m.area.height <= 0) return TRUE;
    m.dpi = monitorDpi(monitor);
    m.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    // The display device, and the screen attached to it where Windows names it.
    m.identity = fromWide(info.szDevice);
    DISPLAY_DEVICEW device{};
    device.cb = sizeof device;
    if (::EnumDisplayDevicesW(info.szDevice, 0, &device, 0) && device.DeviceString[0]) {
        m.identity += ' ';
        m.identity += fromWide(device.DeviceString);
    }
    auto& monitors = *reinterpret_cast<std::vector<Monitor>*>(list);
    monitors.insert(m.primary ? monitors.begin() : monitors.end(), m);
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

std::vector<Monitor> WindowsScreen::monitors() const {
    std::vector<Monitor> list;
    ::EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&list));
    return list;
}

}  // namespace platform
