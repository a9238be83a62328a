#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/windows/win_screen.h"

namespace platform {

namespace {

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
