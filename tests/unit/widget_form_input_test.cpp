#include <cairo.h>
#include <gtest/gtest.h>
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/module1.h"
#include "menu/menu_form.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "support/scoped_env.h"
#include "toolkit/geometry.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/widget_form.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

class FormInputTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeIni("firstTimeRun", "false");
        writeIni("maximiseFormX", "100");
        writeIni("maximiseFormY", "200");
        start();
    }
    void drag(double fromX, double fromY, double toX, double toY) {
        planetForm().dispatchMouseMove(0, 0, fromX, fromY);
        planetForm().dispatchMouseMove(1, 0, toX, toY);
    }
};

TEST_F(FormInputTest, DragKeepsTheGrabPointUnderTheCursor) {
    drag(50, 60, 80, 40);
    EXPECT_EQ(planetForm().Left(), 130);
    EXPECT_EQ(planetForm().Top(), 180);
    // The next move is relative to the moved window: the cursor stayed on the grab point.
    planetForm().dispatchMouseMove(2, 0, 60, 70);
    EXPECT_EQ(planetForm().Left(), 140);
    EXPECT_EQ(planetForm().Top(), 190);
}

TEST_F(FormInputTest, DragIsRefusedWhenLockedOrMouseIgnored) {
    planetWidget().Locked(true);
    drag(50, 60, 80, 40);
    EXPECT_EQ(planetForm().Left(), 100);
    planetWidget().Locked(false);
    state().ignoreMouse = "1";
    drag(50, 60, 80, 40);
    EXPECT_EQ(planetForm().Left(), 100);
    EXPECT_EQ(planetForm().Top(), 200);
}

TEST_F(FormInputTest, MouseUpWritesThePositionInClassicText) {
    const struct {
        double left, top;
        const char* x;
        const char* y;
    } cases[] = {{812, 0, " 812", " 0"}, {-4.5, 33.25, "-4.5", " 33.25"}};
    for (const auto& c : cases) {
        planetForm().Move(c.left, c.top);
        planetForm().dispatchMouseUp(1, 0, 5, 5);
        EXPECT_EQ(state().maximiseFormX, c.x);
        EXPECT_EQ(state().maximiseFormY, c.y);
        EXPECT_NE(fileText().find(std::string("maximiseFormX=") + c.x + "\n"), std::string::npos)
            << fileText();
    }
}

TEST_F(FormInputTest, MouseUpIsSkippedWhenLockedButNotWhenMouseIgnored) {
    planetForm().Move(300, 400);
    planetWidget().Locked(true);
    planetForm().dispatchMouseUp(1, 0, 5, 5);
    EXPECT_EQ(ini("maximiseFormX"), "100");
    planetWidget().Locked(false);
    state().ignoreMouse = "1";
    planetForm().dispatchMouseUp(1, 0, 5, 5);
    EXPECT_EQ(ini("maximiseFormX"), " 300");
}

// The preferences window open or not, a drag is where the next start puts the planet.
TEST_F(FormInputTest, ADragWithThePreferencesOpenOutlivesAReload) {
    makeProgramPreferencesAvailable();
    ASSERT_TRUE(prefsIsVisible());
    drag(50, 60, 80, 40);
    planetForm().dispatchMouseUp(tk::mouse::kLeft, 0, 80, 40);
    EXPECT_EQ(ini("maximiseFormX"), " 130");
    EXPECT_EQ(ini("maximiseFormY"), " 180");
    reloadWidget();
    EXPECT_EQ(planetForm().Left(), 130);
    EXPECT_EQ(planetForm().Top(), 180);
}

// The keys held at the double-click decide: Shift (or Ctrl) opens the file,
// none runs the command. A key pressed and let go before does not count.
TEST_F(FormInputTest, TheDoubleClicksOwnKeysChooseFileOrCommand) {
    state().dblClickCommand = "calc";
    state().openFile = "/home/u/notes.txt";
    const struct {
        const char* name;
        std::function<void()> before;
        int held;
        const char* verb;
    } cases[] = {
        {"plain", [] {}, 0, "runas"},
        {"Shift held", [] {}, 1, "Open"},
        {"Ctrl held", [] {}, 2, "Open"},
        {"after Ctrl + wheel",
         [] {
             planetForm().dispatchKeyDown(17, 2);
             planetForm().dispatchMouseWheel(8, -120, 3, 50, 50);
         },
         0, "runas"},
        {"after a Shift press", [] { planetForm().dispatchKeyDown(16, 1); }, 0, "runas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.shell.calls.clear();
        c.before();
        planetForm().dispatchDblClick(c.held);
        ASSERT_EQ(services.shell.calls.size(), 1u);
        EXPECT_EQ(services.shell.calls[0].verb, c.verb);
        EXPECT_EQ(services.shell.calls[0].file,
                  std::string(c.verb) == "Open" ? "/home/u/notes.txt" : "calc");
        EXPECT_EQ(services.shell.calls[0].directory, app_folder);
    }
}

// "Double Click Enabled" unticked or the functions switched off: a
// double-click does nothing, with or without Shift.
TEST_F(FormInputTest, DoubleClickRunsNothingWhileFunctionsAreOff) {
    state().dblClickCommand = "calc";
    state().openFile = "/home/u/notes.txt";
    const struct {
        const char* functions;
        bool runs;
    } cases[] = {{"1", true}, {"0", false}, {"", false}, {"true", false}, {" 1", false}};
    for (const auto& c : cases) {
        state().gaugeFunctions = c.functions;
        for (int held : {0, int(1)}) {
            services.shell.calls.clear();
            planetForm().dispatchDblClick(held);
            EXPECT_EQ(services.shell.calls.size(), c.runs ? 1u : 0u)
                << '"' << c.functions << "\" shift " << held;
        }
    }
    // The menu's switch reaches the planet.
    menuForm().item("mnuSwitchOff").click();
    services.shell.calls.clear();
    planetForm().dispatchDblClick(0);
    EXPECT_TRUE(services.shell.calls.empty());
    menuForm().item("mnuTurnFunctionsOn").click();
    planetForm().dispatchDblClick(0);
    EXPECT_EQ(services.shell.calls.size(), 1u);
}

TEST_F(FormInputTest, DoubleClickExpandsPlaceholdersCaseSensitively) {
    const kelvara::testing::ScopedEnv profile("USERPROFILE", "/home/ann");
    const kelvara::testing::ScopedEnv root("SYSTEMROOT", "/sys/root");
    const struct {
        const char* command;
        const char* run;  // nullptr: nothing runs
    } cases[] = {
        {" %userprofile%/bin/x %userprofile%", " /home/ann/bin/x /home/ann"},
        {"%systemroot%/notepad", "/sys/root/notepad"},
        {"%USERPROFILE%/x %SystemRoot%", "%USERPROFILE%/x %SystemRoot%"},
        {"   ", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        services.shell.calls.clear();
        state().dblClickCommand = c.command;
        planetForm().dispatchDblClick(0);
        if (!c.run) {
            EXPECT_TRUE(services.shell.calls.empty()) << c.command;
            continue;
        }
        ASSERT_EQ(services.shell.calls.size(), 1u);
        EXPECT_EQ(services.shell.calls[0].verb, "runas");
        EXPECT_EQ(services.shell.calls[0].file, c.run);
    }
}

#ifdef _WIN32
// A user name outside the ANSI code page: the narrow environment would hand the
// command "C:\\users\\Jos?" or ANSI bytes that are no UTF-8.
TEST_F(FormInputTest, UserProfileComesFromTheWideEnvironment) {
    const wchar_t* const kProfile = L"C:\\users\\José Ωμέγα";
    wchar_t old[4096] = L"";
    const bool had = ::GetEnvironmentVariableW(L"USERPROFILE", old, 4096) > 0;
    ::_wputenv_s(L"USERPROFILE", kProfile);
    ::SetEnvironmentVariableW(L"USERPROFILE", kProfile);
    services.shell.calls.clear();
    state().dblClickCommand = "%userprofile%\\marker.exe";
    planetForm().dispatchDblClick(0);
    ::_wputenv_s(L"USERPROFILE", had ? old : L"");
    ::SetEnvironmentVariableW(L"USERPROFILE", had ? old : nullptr);
    ASSERT_EQ(services.shell.calls.size(), 1u);
    EXPECT_EQ(services.shell.calls[0].file, "C:\\users\\José Ωμέγα\\marker.exe");
}
#endif

TEST_F(FormInputTest, EmptyCommandIgnoresShiftToo) {
    state().dblClickCommand = "";
    state().openFile = "/home/u/notes.txt";
    planetForm().dispatchDblClick(1);
    EXPECT_TRUE(services.shell.calls.empty());
}

TEST_F(FormInputTest, F5ReloadsWithoutASecondMessageLoop) {
    const auto before = planetForm().hWnd();
    planetForm().dispatchKeyDown(116, 0);
    EXPECT_NE(planetForm().hWnd(), before);  // a new window
    EXPECT_EQ(backend.loop_entries, 1);
    EXPECT_EQ(planetForm().Left(), 100);
}

TEST_F(FormInputTest, APositionFromTheWindowSystemIsTakenQuietly) {
    const int moves = tk::HeadlessBackend::peerOf(planetForm())->moves;
    planetForm().nativeMoved(500, 300);
    EXPECT_EQ(planetForm().Left(), 500);
    EXPECT_EQ(planetForm().Top(), 300);
    // The window is not sent back to where it already is, nothing is saved.
    EXPECT_EQ(tk::HeadlessBackend::peerOf(planetForm())->moves, moves);
    EXPECT_EQ(ini("maximiseFormX"), "100");
    // A drag goes on from the real place.
    drag(50, 60, 80, 40);
    EXPECT_EQ(planetForm().Left(), 530);
    EXPECT_EQ(planetForm().Top(), 280);
}

struct Painted {
    std::vector<tk::Rect> rects;
    cairo_surface_t* surface;
    int ox, oy;
    std::uint32_t at(int x, int y) const {
        x -= ox, y -= oy;
        const auto* row = cairo_image_surface_get_data(surface) +
                          std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
};

Painted paintFrom(int ox, int oy, int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    planetForm().paint(cr, ox, oy);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Painted p{{}, surface, ox, oy};
    for (const tk::PaintedImage& image : planetForm().paintedImages())
        p.rects.push_back(image.device);
    return p;
}

// A picture at a half-pixel place (15 x 0.5) must land on the same pixels and
// be recorded at the same form rectangle whatever part of the form is painted,
// or the window fitted to it would shift by a pixel on every paint.
TEST_F(FormInputTest, PaintingFromAnOriginKeepsFormPixels) {
    planetWidget().Zoom(0.5);
    Painted whole = paintFrom(0, 0, 1200);
    ASSERT_EQ(whole.rects.size(), 1u);
    const tk::Rect r = whole.rects[0];
    for (auto [ox, oy] : {std::pair{r.x, r.y}, std::pair{r.x - 1, r.y - 1}, std::pair{7, 13}}) {
        SCOPED_TRACE(::testing::Message() << ox << "," << oy);
        Painted part = paintFrom(ox, oy, 300);
        EXPECT_EQ(part.rects, whole.rects);
        // Corners inside the picture and the pixels just outside it.
        for (auto [x, y] : {std::pair{r.x, r.y}, std::pair{r.x + r.width - 1, r.y + r.height - 1},
                            std::pair{r.x - 1, r.y + 5}, std::pair{r.x + 5, r.y - 1}}) {
            if (x < ox || y < oy) continue;
            EXPECT_EQ(part.at(x, y), whole.at(x, y)) << x << "," << y;
        }
        cairo_surface_destroy(part.surface);
    }
    cairo_surface_destroy(whole.surface);
}

// A widget painting one picture where it is told.
struct PictureWidget : tk::WidgetClass {
    tk::WidgetBase base;
    double x = 0, y = 0;
    PictureWidget() {
        base.on_paint = [this](tk::DrawContext& cc, double, double, double, double) {
            cc.RenderSurfaceContent("dot", x, y, 0, 0, 0, 1);
        };
    }
    tk::WidgetBase& Widget() override { return base; }
};

// Native windows are fitted to this box: a picture reaching past the form is
// cut at its edge, and a paint that drew nothing gives no box at all.
TEST(WidgetFormPaintedBounds, BoxAroundThePicturesWithinTheForm) {
    tk::HeadlessBackend backend;
    tk::ImageList images;
    cairo_surface_t* dot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 10);
    images.AddSurface("dot", dot);
    cairo_surface_destroy(dot);
    tk::WidgetForm form(backend, images, "bounds", 100, 80);
    auto* a = form.Widgets().Add(std::make_unique<PictureWidget>(), "a", 0, 0, 100, 80);
    auto* b = form.Widgets().Add(std::make_unique<PictureWidget>(), "b", 0, 0, 100, 80);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    auto paintedBox = [&] {
        cairo_t* cr = cairo_create(target);
        form.paint(cr);
        cairo_destroy(cr);
        return form.paintedBounds();
    };
    const struct {
        double ax, ay, bx, by;
        tk::Rect box;
    } cases[] = {
        {10, 5, 10, 5, {10, 5, 20, 10}},
        {10, 5, 50, 40, {10, 5, 60, 45}},
        {-5, -3, 90, 75, {0, 0, 100, 80}},
    };
    for (const auto& c : cases) {
        a->x = c.ax, a->y = c.ay, b->x = c.bx, b->y = c.by;
        EXPECT_EQ(paintedBox(), std::optional<tk::Rect>(c.box)) << c.ax << "," << c.bx;
    }
    a->base.Visible(false);
    b->base.Visible(false);
    EXPECT_EQ(paintedBox(), std::nullopt);
    cairo_surface_destroy(target);
}

}  // namespace
}  // namespace kelvara
