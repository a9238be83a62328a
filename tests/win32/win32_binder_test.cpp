// The Win32 binder on real windows (under Wine in CI): timers through the
// message loop, the layered window of a widget form, and input messages
// turned into the model's classic codes.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "toolkit/geometry.h"
#include "toolkit/image_list.h"
#include "toolkit/timer.h"
#include "toolkit/widget_form.h"
#include "toolkit/win32/menu_popup.h"
#include "toolkit/win32/win32_backend.h"
#include "win32/window_system.h"

namespace {

#define REQUIRE_WINDOWS() \
    if (!windowsCanBeMade()) GTEST_SKIP() << "no window system (Wine needs an X display)"

// Runs the loop until quit, or gives up after a while.
void runFor(tk::Win32Backend& backend, int limit_ms) {
    tk::Timer guard(backend, limit_ms);
    guard.on_tick = [&backend] { backend.quitLoop(); };
    guard.Enabled(true);
    backend.runLoop();
}

TEST(Win32Timers, TickThroughTheLoopAndStopFromTheirOwnTick) {
    REQUIRE_WINDOWS();
    tk::Win32Backend backend;
    tk::Timer timer(backend, 15);
    int ticks = 0;
    timer.on_tick = [&] {
        if (++ticks == 3) timer.Enabled(false);
    };
    timer.Enabled(true);
    tk::Timer slower(backend, 40);
    int slow_ticks = 0;
    slower.on_tick = [&] {
        ++slow_ticks;
        // A new interval takes effect at once, and the timer goes on.
        slower.Interval(10);
    };
    slower.Enabled(true);
    runFor(backend, 400);
    EXPECT_EQ(ticks, 3);
    EXPECT_GT(slow_ticks, 5);
    EXPECT_FALSE(backend.loopRunning());
}

TEST(Win32Timers, ASleepingTimerSkipsItsTicksUntilWoken) {
    REQUIRE_WINDOWS();
    tk::Win32Backend backend;
    tk::Timer timer(backend, 10);
    int ticks = 0;
    timer.on_tick = [&] {
        if (++ticks == 1) timer.Sleep();
    };
    timer.Enabled(true);
    // Awake, 150 ms of a 10 ms timer would be a dozen ticks.
    int ticks_asleep = -1;
    tk::Timer waker(backend, 150);
    waker.on_tick = [&] {
        ticks_asleep = ticks;
        waker.Enabled(false);
        timer.Wake();
    };
    waker.Enabled(true);
    runFor(backend, 400);
    EXPECT_EQ(ticks_asleep, 1);
    EXPECT_TRUE(timer.Enabled());
    // Woken, it ticks at its interval again.
    EXPECT_GT(ticks, 4);
}

// A widget painting one opaque 20 x 10 picture at (x, y) of its form.
struct Dot : tk::WidgetClass {
    tk::WidgetBase base;
    double x = 0, y = 0;
    int wheel_keys = -1, wheel_rotation = 0, wheel_lines = 0;
    Dot() {
        base.on_paint = [this](tk::DrawContext& cc, double, double, double, double) {
            cc.RenderSurfaceContent("dot", x, y, 0, 0, 0, 1);
        };
        base.ImplementsWheelMessages(true);
        base.on_mouse_wheel = [this](int keys, int rotation, int lines, double, double) {
            wheel_keys = keys;
            wheel_rotation = rotation;
            wheel_lines = lines;
        };
    }
    tk::WidgetBase& Widget() override { return base; }
};

class Win32FormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_WINDOWS();
        cairo_surface_t* dot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 10);
        cairo_t* cr = cairo_create(dot);
        cairo_set_source_rgb(cr, 0.2, 0.4, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        images.AddSurface("dot", dot);
        cairo_surface_destroy(dot);
        form = std::make_unique<tk::WidgetForm>(backend, images, "test form", 200, 100);
        widget = form->Widgets().Add(std::make_unique<Dot>(), "dot", 0, 0, 200, 100);
        widget->x = 30;
        widget->y = 40;
        form->Move(300, 200);
        form->Show();
    }
    HWND hwnd() const { return reinterpret_cast<HWND>(form->hWnd()); }
    RECT windowRect() const {
        RECT r{};
        GetWindowRect(hwnd(), &r);
        return r;
    }
    // Lets posted repaints run.
    void settle() { runFor(backend, 50); }

    tk::Win32Backend backend;
    tk::ImageList images;
    std::unique_ptr<tk::WidgetForm> form;
    Dot* widget = nullptr;
};

TEST_F(Win32FormTest, WindowCoversThePaintedPictureAndFollowsTheForm) {
    ASSERT_TRUE(IsWindowVisible(hwnd()));
    EXPECT_TRUE(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
    RECT r = windowRect();
    EXPECT_EQ(r.left, 330);
    EXPECT_EQ(r.top, 240);
    EXPECT_EQ(r.right - r.left, 20);
    EXPECT_EQ(r.bottom - r.top, 10);

    form->Move(100, 50);
    r = windowRect();
    EXPECT_EQ(r.left, 130);
    EXPECT_EQ(r.top, 90);

    // The picture moves inside the form: the window follows it at the next paint.
    widget->x = 5;
    widget->y = 60;
    form->Refresh();
    settle();
    r = windowRect();
    EXPECT_EQ(r.left, 105);
    EXPECT_EQ(r.top, 110);

    form->Hide();
    EXPECT_FALSE(IsWindowVisible(hwnd()));
}

TEST_F(Win32FormTest, TaskbarSwitchIsTheWindowStyle) {
    form->ShowInTaskbar(false);
    LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(style & WS_EX_APPWINDOW);
    form->ShowInTaskbar(true);
    style = GetWindowLongPtrW(hwnd(), GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_EX_APPWINDOW);
    EXPECT_FALSE(style & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(style & WS_EX_LAYERED);
    EXPECT_TRUE(IsWindowVisible(hwnd()));
}

TEST_F(Win32FormTest, LevelsAreTheZOrder) {
    form->SetStacking(tk::Stacking::TopMost);
    EXPECT_TRUE(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    // "Normal" after "on top" raises without ending the topmost state.
    form->SetStacking(tk::Stacking::Top);
    EXPECT_TRUE(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    // "Below" ends it, and stays below when someone raises the window.
    form->SetStacking(tk::Stacking::Bottom);
    EXPECT_FALSE(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindow(hwnd(), GW_HWNDNEXT), nullptr);
}

TEST_F(Win32FormTest, InputArrivesInClassicCodes) {
    int dbl_shift = -1;
    form->on_dbl_click = [&](int shift) { dbl_shift = shift; };
    SendMessageW(hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON | MK_CONTROL, MAKELPARAM(5, 5));
    EXPECT_EQ(dbl_shift, tk::shiftmask::kCtrl);
    SendMessageW(hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));

    int key = 0;
    form->on_key_down = [&](int code, int) { key = code; };
    SendMessageW(hwnd(), WM_KEYDOWN, VK_F5, 0);
    EXPECT_EQ(key, tk::keycode::kF5);
    // Shift+F10 comes as a system key.
    SendMessageW(hwnd(), WM_SYSKEYDOWN, VK_F10, 0);
    EXPECT_EQ(key, tk::keycode::kF10);

    // Ctrl + the wheel turned towards the user over the picture, in two half
    // notches of a smooth wheel: one notch, three lines down.
    const LPARAM over_dot = MAKELPARAM(form->Left() + 35, form->Top() + 45);
    SendMessageW(hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(-60)), over_dot);
    EXPECT_EQ(widget->wheel_keys, -1);
    SendMessageW(hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(-60)), over_dot);
    EXPECT_EQ(widget->wheel_keys, tk::mousekeys::kControl);
    EXPECT_EQ(widget->wheel_rotation, -120);
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    EXPECT_EQ(widget->wheel_lines, int(lines));
}

TEST(Win32Menu, CaptionsShowTheirAmpersandsAndBlanks) {
    EXPECT_EQ(tk::win32::menuText("Edit Widget using C:\\A&B\\x"),
              L"Edit Widget using C:\\A&&B\\x");
    EXPECT_EQ(tk::win32::menuText("Widget Preferences"), L"Widget Preferences");
    EXPECT_EQ(tk::win32::menuText(""), L" ");
}

}  // namespace
