// The Win32 forms binder on real windows (under Wine in CI): native controls
// at their twips geometry, model values shown without echo, user input
// reaching the models once, and a window unloaded from its own button.
// clang-format off
#include "toolkit/win32/windows_api.h"
#include <commctrl.h>
// clang-format on
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "toolkit/forms/forms.h"
#include "toolkit/win32/win32_backend.h"
#include "win32/window_system.h"

namespace {

using K = tk::ControlKind;

const tk::LayoutRow kRows[] = {
    {K::Frame, "fraPanel", -1, "", 240, 300, 4500, 3000, "Panel"},
    {K::CheckBox, "chkOn", -1, "fraPanel", 150, 300, 3000, 300, "Switch &on"},
    {K::ComboBox, "cmbLevel", -1, "fraPanel", 150, 750, 2400, 315, "", {.items = {"Low", "High"}}},
    {K::TextBox, "txtName", -1, "fraPanel", 150, 1200, 2400, 300, "abc"},
    {K::TextBox,
     "txtNotes",
     -1,
     "fraPanel",
     150,
     1650,
     2400,
     900,
     "",
     {.multi_line = true, .scroll_bars = 2}},
    {K::Slider, "sliSize", -1, "fraPanel", 2700, 300, 1500, 450, "", {.value = 5, .max = 10}},
    {K::Label, "lblNote", -1, "", 240, 3450, 3000, 255, "Fish && Chips"},
    {K::CommandButton, "btnClose", -1, "", 3420, 3450, 1320, 360, "&Close"},
};

std::wstring textOf(HWND hwnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), int(text.size()))));
    return text;
}

class Win32FormsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!windowsCanBeMade()) GTEST_SKIP() << "no window system (Wine needs an X display)";
        window = std::make_unique<tk::Window>("frmTest", &backend);
        window->Move(1500, 1200, 5100, 4200);
        tk::buildControls(*window, kRows, {.font_size = 8});
        window->Show();
    }
    HWND handleOf(std::string_view name) const {
        return reinterpret_cast<HWND>(window->Controls().find(name)->hWnd());
    }
    // A control's rectangle in the window's client area, in pixels.
    RECT clientRect(std::string_view name) const {
        RECT r{};
        GetWindowRect(handleOf(name), &r);
        MapWindowPoints(nullptr, reinterpret_cast<HWND>(window->hWnd()),
                        reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // The events of the check box, list, slider and one text box.
    void countEvents(tk::TextBox& text) {
        window->control<tk::CheckBox>("chkOn").on_click = [this] { ++clicks; };
        window->control<tk::ComboBox>("cmbLevel").on_click = [this] { ++picks; };
        window->control<tk::Slider>("sliSize").on_change = [this] { ++slides; };
        text.on_change = [this] { ++changes; };
    }

    tk::Win32Backend backend;
    std::unique_ptr<tk::Window> window;
    int clicks = 0, picks = 0, changes = 0, slides = 0;
};

TEST_F(Win32FormsTest, ControlsAreNativeWindowsAtTheirTwipsGeometry) {
    HWND top = reinterpret_cast<HWND>(window->hWnd());
    RECT client{};
    GetClientRect(top, &client);
    // 15 twips a pixel at 96 dpi: the client area is the model's size.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (dpi != 96) GTEST_SKIP() << "the display is not at 96 dpi";
    EXPECT_EQ(client.right, 340);
    EXPECT_EQ(client.bottom, 280);

    struct Case {
        const char* name;
        const wchar_t* native_class;
        RECT at;  // in the client area
    };
    const Case cases[] = {
        // Inside the frame: the frame's corner (16, 20) plus the control's place.
        {"chkOn", L"Button", {26, 40, 226, 60}},
        {"txtName", L"Edit", {26, 100, 186, 120}},
        // Closed, at the model's height.
        {"cmbLevel", L"ComboBox", {26, 70, 186, 91}},
        {"sliSize", L"msctls_trackbar32", {196, 40, 296, 70}},
        {"lblNote", L"Static", {16, 230, 216, 247}},
        {"btnClose", L"Button", {228, 230, 316, 254}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wchar_t cls[64] = {};
        GetClassNameW(handleOf(c.name), cls, 64);
        EXPECT_EQ(std::wstring(cls), c.native_class);
        const RECT r = clientRect(c.name);
        EXPECT_EQ(r.left, c.at.left);
        EXPECT_EQ(r.top, c.at.top);
        EXPECT_EQ(r.right, c.at.right);
        EXPECT_EQ(r.bottom, c.at.bottom);
    }
    // "&&" shows one ampersand; the text keeps the classic caption.
    EXPECT_EQ(textOf(handleOf("lblNote")), L"Fish && Chips");
    EXPECT_FALSE(GetWindowLongPtrW(handleOf("lblNote"), GWL_STYLE) & SS_NOPREFIX);
}

TEST_F(Win32FormsTest, ValuesFromCodeShowAndRaiseTheirEventOnce) {
    auto& chk = window->control<tk::CheckBox>("chkOn");
    auto& cmb = window->control<tk::ComboBox>("cmbLevel");
    auto& txt = window->control<tk::TextBox>("txtNotes");
    auto& sli = window->control<tk::Slider>("sliSize");
    countEvents(txt);

    chk.Value(2);
    cmb.ListIndex(1);
    txt.Text("one\ntwo");
    sli.Value(8);
    EXPECT_EQ(SendMessageW(handleOf("chkOn"), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    EXPECT_EQ(SendMessageW(handleOf("cmbLevel"), CB_GETCURSEL, 0, 0), 1);
    // A multi-line edit control breaks lines at CR LF only.
    EXPECT_EQ(textOf(handleOf("txtNotes")), L"one\r\ntwo");
    EXPECT_EQ(SendMessageW(handleOf("sliSize"), TBM_GETPOS, 0, 0), 8);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(slides, 1);
}

TEST_F(Win32FormsTest, UserInputReachesTheModelOnce) {
    auto& chk = window->control<tk::CheckBox>("chkOn");
    auto& cmb = window->control<tk::ComboBox>("cmbLevel");
    auto& txt = window->control<tk::TextBox>("txtName");
    auto& sli = window->control<tk::Slider>("sliSize");
    countEvents(txt);

    chk.Value(2);
    clicks = 0;
    // A click on a grayed box unchecks it; the next one checks it.
    SendMessageW(handleOf("chkOn"), BM_CLICK, 0, 0);
    EXPECT_EQ(chk.Value(), 0);
    EXPECT_EQ(SendMessageW(handleOf("chkOn"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    SendMessageW(handleOf("chkOn"), BM_CLICK, 0, 0);
    EXPECT_EQ(chk.Value(), 1);
    EXPECT_EQ(clicks, 2);

    HWND list = handleOf("cmbLevel");
    SendMessageW(list, CB_SETCURSEL, 1, 0);
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(cmb.ListIndex(), 1);
    EXPECT_EQ(picks, 1);

    SetWindowTextW(handleOf("txtName"), L"d\u00e9f");
    EXPECT_EQ(txt.Text(),
              "d\xC3\xA9"
              "f");
    EXPECT_EQ(changes, 1);

    HWND track = handleOf("sliSize");
    SendMessageW(track, TBM_SETPOS, TRUE, 3);
    SendMessageW(GetParent(track), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                 reinterpret_cast<LPARAM>(track));
    EXPECT_EQ(sli.Value(), 3);
    EXPECT_EQ(slides, 1);
}

TEST_F(Win32FormsTest, ClosingFromItsOwnButtonOrTheCloseBoxUnloads) {
    HWND top = reinterpret_cast<HWND>(window->hWnd());
    int unloads = 0;
    window->setUnloader([&] {
        ++unloads;
        window.reset();  // the peer and its windows go inside the click
    });
    window->control<tk::CommandButton>("btnClose").on_click = [&] { window->Unload(); };
    SendMessageW(handleOf("btnClose"), BM_CLICK, 0, 0);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(IsWindow(top));

    window = std::make_unique<tk::Window>("frmTest", &backend);
    window->Move(1500, 1200, 5100, 4200);
    window->Show();
    top = reinterpret_cast<HWND>(window->hWnd());
    SendMessageW(top, WM_CLOSE, 0, 0);
    // A window without an owner's unload is hidden and keeps its model.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->Visible());
}

// An unstretched picture keeps its size in twips when the screen's dpi
// changes, and from 150 % on it is drawn from its detailed copy.
TEST(Win32FormsPictures, FollowTheDpiAndUseTheDetailedCopy) {
    if (!windowsCanBeMade()) GTEST_SKIP() << "no window system (Wine needs an X display)";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("kelvara-pictures-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    auto square = [&](const char* name, int side, double r, double b) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, r, 0, b);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(s, (folder / name).string().c_str());
        cairo_surface_destroy(s);
    };
    square("icon.png", 10, 1, 0);     // red, 10 px
    square("icon@2x.png", 20, 0, 1);  // blue, twice the pixels
    const tk::LayoutRow rows[] = {
        {K::Image, "imgIcon", -1, "", 150, 150, 900, 900, "", {.picture = "icon.png"}},
    };
    tk::Win32Backend backend;
    tk::Window window("frmPictures", &backend);
    window.Move(1500, 1200, 3000, 3000);
    tk::buildControls(window, rows, {.font_size = 8, .folder = folder.string()});
    window.Show();
    HWND top = reinterpret_cast<HWND>(window.hWnd());
    HWND icon = reinterpret_cast<HWND>(window.Controls().find("imgIcon")->hWnd());

    // The control printed into a bitmap: "r" red, "b" blue, "-" neither.
    auto colourAt = [&](int x, int y) {
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 200);
        HGDIOBJ old = SelectObject(dc, bitmap);
        SendMessageW(icon, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                     PRF_CLIENT | PRF_ERASEBKGND);
        const COLORREF c = GetPixel(dc, x, y);
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
        if (c == RGB(255, 0, 0)) return 'r';
        if (c == RGB(0, 0, 255)) return 'b';
        return '-';
    };
    auto dpiChanged = [&](int dpi) {
        RECT r{};
        GetWindowRect(top, &r);
        SendMessageW(top, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&r));
    };
    struct Case {
        int dpi;
        char colour;
        int side;  // pixels the picture covers
    };
    const Case cases[] = {
        {96, 'r', 10}, {120, 'r', 13}, {144, 'b', 15}, {192, 'b', 20}, {96, 'r', 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        dpiChanged(c.dpi);
        EXPECT_EQ(colourAt(1, 1), c.colour);
        EXPECT_EQ(colourAt(c.side - 2, c.side - 2), c.colour);
        EXPECT_EQ(colourAt(c.side + 1, c.side + 1), '-');
    }
    window.Unload();
    std::filesystem::remove_all(folder);
}

}  // namespace
