// What the preferences window looks like on the Win32 binder between the
// user's steps: where the focus rectangle is after a tab icon's click, the
// About text's margin after a font or theme change, the repaint after a
// resize, and the balloon's font.
// clang-format off
#include "toolkit/win32/windows_api.h"
#include <commctrl.h>
// clang-format on
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "toolkit/forms/forms.h"
#include "toolkit/tooltip.h"
#include "toolkit/win32/forms/balloon_tip.h"
#include "toolkit/win32/win32_backend.h"
#include "win32/window_system.h"

namespace {

using K = tk::ControlKind;

// Two tab buttons as the preferences lay them out: a frame holding a plain
// icon (a keyboard button) over its pressed copy; and a text box with a
// frame covering its scroll bar.
const tk::LayoutRow kRows[] = {
    {K::Frame, "fraOneButton", -1, "", 240, 0, 930, 1140, "", {.border_style = 0}},
    {K::Image, "imgOneClicked", -1, "fraOneButton", 165, 240, 600, 600, "", {.visible = false}},
    {K::Image, "imgOne", -1, "fraOneButton", 165, 225, 600, 600, ""},
    {K::Frame, "fraTwoButton", -1, "", 1215, 0, 930, 1140, "", {.border_style = 0}},
    {K::Image, "imgTwoClicked", -1, "fraTwoButton", 165, 240, 600, 600, "", {.visible = false}},
    {K::Image, "imgTwo", -1, "fraTwoButton", 165, 225, 600, 600, ""},
    {K::Frame, "fraAbout", -1, "", 240, 1200, 4500, 3000, "About"},
    {K::TextBox,
     "txtAboutText",
     -1,
     "fraAbout",
     240,
     300,
     4000,
     2400,
     "",
     {.multi_line = true, .scroll_bars = 2, .text_clear_of = "fraScrollbarCover"}},
    {K::Frame, "fraScrollbarCover", -1, "fraAbout", 3820, 315, 420, 2370, "", {.border_style = 0}},
};

class Win32FormsLookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!windowsCanBeMade()) GTEST_SKIP() << "no window system (Wine needs an X display)";
        window = std::make_unique<tk::Window>("frmLook", &backend);
        window->Move(1500, 1200, 5100, 4500);
        tk::buildControls(*window, kRows, {.font_size = 8});
        for (const char* icon : {"imgOne", "imgTwo"}) {
            auto& plain = window->control<tk::Image>(icon);
            auto& pressed = window->control<tk::Image>(std::string(icon) + "Clicked");
            plain.TabStop(true);
            // The press shows the pressed copy, the release the plain icon.
            plain.on_mouse_down = [&plain, &pressed](int, int, float, float) {
                plain.Visible(false);
                pressed.Visible(true);
            };
            plain.on_mouse_up = [&plain, &pressed](int, int, float, float) {
                pressed.Visible(false);
                plain.Visible(true);
            };
        }
        window->Show();
        SetForegroundWindow(top());
        pump();
    }
    HWND top() const { return reinterpret_cast<HWND>(window->hWnd()); }
    HWND handleOf(std::string_view name) const {
        return reinterpret_cast<HWND>(window->Controls().find(name)->hWnd());
    }
    static void pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    void click(std::string_view name) {
        HWND icon = handleOf(name);
        SendMessageW(icon, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageW(icon, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        pump();
    }
    int rightMargin() const {
        return HIWORD(SendMessageW(handleOf("txtAboutText"), EM_GETMARGINS, 0, 0));
    }

    tk::Win32Backend backend;
    std::unique_ptr<tk::Window> window;
};

// After the first tab's icon is clicked and then the second's, only the
// second holds the focus (and draws its rectangle); the first's frame does not.
TEST_F(Win32FormsLookTest, AClickedTabIconTakesTheFocusFromTheOneBefore) {
    click("imgOne");
    EXPECT_EQ(GetFocus(), handleOf("imgOne"));
    click("imgTwo");
    EXPECT_EQ(GetFocus(), handleOf("imgTwo"));
    EXPECT_NE(GetFocus(), handleOf("fraOneButton"));
}

// The text keeps clear of the scroll-bar cover when its font changes or the
// window's colours (a theme) change, not only when it is moved.
TEST_F(Win32FormsLookTest, TheAboutTextKeepsItsMarginAfterAFontOrThemeChange) {
    const int clear = rightMargin();
    ASSERT_GT(clear, 10);
    auto& text = window->control<tk::TextBox>("txtAboutText");
    text.FontSize(10);
    pump();
    EXPECT_EQ(rightMargin(), clear);
    window->BackColor(0x202020);
    pump();
    EXPECT_EQ(rightMargin(), clear);
    SendMessageW(handleOf("txtAboutText"), WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(rightMargin(), clear);
}

// A size the user makes repaints the whole window, the frames that paint no
// inside of their own included, so nothing the resize moved stays behind.
TEST_F(Win32FormsLookTest, AResizeByTheUserRepaintsEveryControl) {
    window->on_resize = [this] {
        auto& about = window->control<tk::Frame>("fraAbout");
        about.Move(about.Left(), about.Top(), window->Width() - 600, about.Height() + 150);
    };
    UpdateWindow(top());
    RedrawWindow(top(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ASSERT_FALSE(GetUpdateRect(handleOf("fraOneButton"), nullptr, FALSE));
    RECT outer{};
    GetWindowRect(top(), &outer);
    SetWindowPos(top(), nullptr, 0, 0, outer.right - outer.left + 40, outer.bottom - outer.top + 30,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Before any paint: the frame beside the one that moved waits for one too.
    EXPECT_TRUE(GetUpdateRect(handleOf("fraOneButton"), nullptr, FALSE));
    EXPECT_TRUE(GetUpdateRect(handleOf("fraAbout"), nullptr, FALSE));
}

BOOL CALLBACK findTip(HWND hwnd, LPARAM found) {
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (std::wstring(cls) == TOOLTIPS_CLASSW && GetWindowLongPtrW(hwnd, GWL_STYLE) & TTS_BALLOON) {
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
    }
    return TRUE;
}

// A balloon that names no font (every balloon of the preferences) is drawn in
// the desktop's message font, not in a face Windows does not have.
TEST_F(Win32FormsLookTest, ABalloonWithoutAFontOfItsOwnTakesTheMessageFont) {
    tk::TooltipLook look;
    look.title = "Help on Configuration";
    look.text = "The configuration panel";
    look.icon = 1;
    look.balloon = true;
    tk::TooltipWindow tip(backend, window->Controls().find("fraAbout")->hWnd(), look, 600, 7500);
    tip.pointerEntered();
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findTip, reinterpret_cast<LPARAM>(&found));
    ASSERT_NE(found, nullptr);
    auto* font = reinterpret_cast<HFONT>(SendMessageW(found, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW used{};
    ASSERT_TRUE(GetObjectW(font, sizeof used, &used));
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    EXPECT_EQ(std::wstring(used.lfFaceName), std::wstring(metrics.lfMessageFont.lfFaceName));
    EXPECT_EQ(used.lfHeight, metrics.lfMessageFont.lfHeight);
}

}  // namespace
