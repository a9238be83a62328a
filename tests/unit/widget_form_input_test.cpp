#include <gtest/gtest.h>

#include <cstdlib>

#include "app/module1.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "toolkit/geometry.h"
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
        planetForm().dispatchMouseMove(tk::mouse::kLeft, 0, toX, toY);
    }
};

TEST_F(FormInputTest, DragKeepsTheGrabPointUnderTheCursor) {
    drag(50, 60, 80, 40);
    EXPECT_EQ(planetForm().Left(), 130);
    EXPECT_EQ(planetForm().Top(), 180);
    // The next move is relative to the moved window: the cursor stayed on the grab point.
    planetForm().dispatchMouseMove(tk::mouse::kRight, 0, 60, 70);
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
        planetForm().dispatchMouseUp(tk::mouse::kLeft, 0, 5, 5);
        EXPECT_EQ(state().maximiseFormX, c.x);
        EXPECT_EQ(state().maximiseFormY, c.y);
        EXPECT_NE(fileText().find(std::string("maximiseFormX=") + c.x + "\n"), std::string::npos)
            << fileText();
    }
}

TEST_F(FormInputTest, MouseUpIsSkippedWhenLockedButNotWhenMouseIgnored) {
    planetForm().Move(300, 400);
    planetWidget().Locked(true);
    planetForm().dispatchMouseUp(tk::mouse::kLeft, 0, 5, 5);
    EXPECT_EQ(ini("maximiseFormX"), "100");
    planetWidget().Locked(false);
    state().ignoreMouse = "1";
    planetForm().dispatchMouseUp(tk::mouse::kLeft, 0, 5, 5);
    EXPECT_EQ(ini("maximiseFormX"), "300");
}

TEST_F(FormInputTest, ShiftOrCtrlMakesTheNextDoubleClickOpenTheFile) {
    state().dblClickCommand = "calc";
    state().openFile = "/home/u/notes.txt";
    const struct {
        int key, shift;
    } presses[] = {
        {tk::keycode::kShift, 0}, {'A', tk::shiftmask::kCtrl}, {'B', tk::shiftmask::kAlt}};
    for (const auto& p : presses) {
        services.shell.calls.clear();
        planetForm().dispatchKeyDown(p.key, p.shift);
        planetForm().dispatchDblClick();
        planetForm().dispatchDblClick();
        ASSERT_EQ(services.shell.calls.size(), 2u);
        EXPECT_EQ(services.shell.calls[0].verb, "Open");
        EXPECT_EQ(services.shell.calls[0].file, "/home/u/notes.txt");
        EXPECT_EQ(services.shell.calls[0].directory, app_folder);
        EXPECT_EQ(services.shell.calls[1].verb, "runas");
        EXPECT_EQ(services.shell.calls[1].file, "calc");
        EXPECT_FALSE(state().shiftPressed);
    }
    // A plain key clears the flag.
    planetForm().dispatchKeyDown(tk::keycode::kShift, 0);
    planetForm().dispatchKeyDown('Q', 0);
    EXPECT_FALSE(state().shiftPressed);
}

TEST_F(FormInputTest, DoubleClickExpandsPlaceholdersCaseSensitively) {
    ::setenv("USERPROFILE", "/home/ann", 1);
    ::setenv("SYSTEMROOT", "/sys/root", 1);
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
        planetForm().dispatchDblClick();
        if (!c.run) {
            EXPECT_TRUE(services.shell.calls.empty()) << c.command;
            continue;
        }
        ASSERT_EQ(services.shell.calls.size(), 1u);
        EXPECT_EQ(services.shell.calls[0].verb, "runas");
        EXPECT_EQ(services.shell.calls[0].file, c.run);
    }
    ::unsetenv("USERPROFILE");
    ::unsetenv("SYSTEMROOT");
}

TEST_F(FormInputTest, EmptyCommandIgnoresAPendingShiftToo) {
    state().dblClickCommand = "";
    state().openFile = "/home/u/notes.txt";
    planetForm().dispatchKeyDown(tk::keycode::kShift, 1);
    planetForm().dispatchDblClick();
    EXPECT_TRUE(services.shell.calls.empty());
    EXPECT_TRUE(state().shiftPressed);
}

TEST_F(FormInputTest, F5ReloadsWithoutASecondMessageLoop) {
    const auto before = planetForm().hWnd();
    planetForm().dispatchKeyDown(tk::keycode::kF5, 0);
    EXPECT_NE(planetForm().hWnd(), before);  // a new window
    EXPECT_EQ(backend.loop_entries, 1);
    EXPECT_EQ(planetForm().Left(), 100);
}

}  // namespace
}  // namespace kelvara
