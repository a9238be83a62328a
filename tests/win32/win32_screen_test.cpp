// The Windows screen service on real windows (under Wine in CI): the messages
// Windows broadcasts when the display or the work area changes reach the
// program's watcher, and nothing else does. (Whether the caller may rely on
// them alone is Windows' answer, not Wine's: see win_screen.cpp.)
#include <gtest/gtest.h>

#include "platform/windows/win_screen.h"
#include "win32/window_system.h"

namespace {

// What a broadcast does for this thread: each of its top-level windows gets
// the message.
void sendToThreadWindows(UINT message, WPARAM wparam, LPARAM lparam) {
    MSG sent{};
    sent.message = message;
    sent.wParam = wparam;
    sent.lParam = lparam;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data) -> BOOL {
            const MSG& m = *reinterpret_cast<const MSG*>(data);
            SendMessageW(hwnd, m.message, m.wParam, m.lParam);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&sent));
}

TEST(WindowsScreenChanges, DisplayAndWorkAreaChangesCallTheWatcher) {
    if (!windowsCanBeMade()) GTEST_SKIP() << "no window system (Wine needs an X display)";
    platform::WindowsScreen screen;
    int calls = 0;
    screen.watchChanges([&] { ++calls; });
    struct Case {
        const char* what;
        UINT message;
        WPARAM wparam;
        LPARAM lparam;
        int calls;
    };
    const Case cases[] = {
        {"a new mode (a rotated tablet)", WM_DISPLAYCHANGE, 32, MAKELPARAM(768, 1024), 1},
        {"a moved or resized taskbar", WM_SETTINGCHANGE, SPI_SETWORKAREA, 0, 1},
        {"a new scale", WM_DPICHANGED, MAKEWPARAM(144, 144), 0, 1},
        {"another setting", WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, 0, 0},
        {"new system colours", WM_SYSCOLORCHANGE, 0, 0, 0},
    };
    for (const Case& c : cases) {
        calls = 0;
        sendToThreadWindows(c.message, c.wparam, c.lparam);
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

// The primary's whole rectangle, not its work area: a planet above the
// taskbar is not pulled up above it.
TEST(WindowsScreenMonitors, ThePrimaryIsListedFirstWithItsWholeRectangleAndWorkArea) {
    platform::WindowsScreen screen;
    const std::vector<platform::Monitor> monitors = screen.monitors();
    ASSERT_FALSE(monitors.empty());
    const platform::Monitor& primary = monitors.front();
    EXPECT_TRUE(primary.primary);
    EXPECT_EQ(primary.area, (platform::MonitorArea{0, 0, GetSystemMetrics(SM_CXSCREEN),
                                                   GetSystemMetrics(SM_CYSCREEN)}));
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(primary.work, (platform::MonitorArea{work.left, work.top, work.right - work.left,
                                                   work.bottom - work.top}));
    EXPECT_EQ(primary.identity.rfind("\\\\.\\DISPLAY", 0), 0u) << primary.identity;
    EXPECT_EQ(screen.primaryMonitor(), primary.area);
}

TEST(WindowsScreenChanges, ALaterWatcherReplacesTheEarlierOne) {
    if (!windowsCanBeMade()) GTEST_SKIP() << "no window system (Wine needs an X display)";
    platform::WindowsScreen screen;
    int first = 0, second = 0;
    screen.watchChanges([&] { ++first; });
    screen.watchChanges([&] { ++second; });
    sendToThreadWindows(WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(WindowsScreenChanges, NoCallAfterTheScreenIsGone) {
    if (!windowsCanBeMade()) GTEST_SKIP() << "no window system (Wine needs an X display)";
    int calls = 0;
    {
        platform::WindowsScreen screen;
        screen.watchChanges([&] { ++calls; });
    }
    sendToThreadWindows(WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768));
    EXPECT_EQ(calls, 0);
}

}  // namespace
