#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/mod_main.h"
#include "app/module1.h"
#include "menu/menu_form.h"
#include "placement/frm_timer.h"
#include "placement/settings_watcher.h"
#include "prefs/planet_prefs.h"
#include "settings/ini_file.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "toolkit/geometry.h"
#include "toolkit/headless/headless_backend.h"
#include "widget/apply_settings.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;
constexpr int kTick = 5000;

class LifecycleTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeIni("firstTimeRun", "false");
        writeIni("opacity", "80");
        start();
    }
    void hide() { menuForm().item("mnuHideWidget").click(); }
    bool shown() { return planetPaints(); }
};

TEST_F(LifecycleTest, HideThenRevealAfterTheChosenMinutes) {
    const struct {
        const char* hidingTime;
        int ticks;
    } cases[] = {{"0", 12}, {"2", 120}};
    for (const auto& c : cases) {
        state().hidingTime = c.hidingTime;
        adjustMainControls();
        hide();
        EXPECT_FALSE(shown());
        EXPECT_EQ(ini("widgetHidden"), "1");
        backend.advance(kTick * (c.ticks - 1));
        EXPECT_FALSE(shown()) << c.hidingTime;
        backend.advance(kTick);
        EXPECT_TRUE(shown()) << c.hidingTime;
        EXPECT_DOUBLE_EQ(planetWidget().opacity(), 0.8);
        EXPECT_EQ(ini("widgetHidden"), "0");
        EXPECT_FALSE(frmTimer().revealWidgetTimer->Enabled());
        EXPECT_EQ(state().revealTicks, 0);
    }
}

TEST_F(ProgramTest, UnknownHidingTimeAtAFreshStartRevealsOnTheFirstTick) {
    writeIni("hidingTime", "9");
    start();
    ASSERT_TRUE(planetPaints());
    menuForm().item("mnuHideWidget").click();
    EXPECT_FALSE(planetPaints());
    backend.advance(kTick - 1);
    EXPECT_FALSE(planetPaints());
    backend.advance(1);
    EXPECT_TRUE(planetPaints());
}

// However the last hide ended, "Hide Widget" for 1 minute hides for 12 ticks.
TEST_F(LifecycleTest, ANewHideStartsItsOwnCount) {
    const struct {
        const char* name;
        int ticksBefore;
        std::function<void()> endEarly;
    } cases[] = {
        {"unhide request", 5,
         [this] {
             writeIni("unhide", "true");
             settingsTimer_Timer();
         }},
        {"preferences hide box cleared", 3,
         [] {
             planetWidget().Hidden(false);
             frmTimer().revealWidgetTimer->Enabled(false);
         }},
        {"hidden again at once", 7, [] {}},
    };
    for (const auto& c : cases) {
        hide();
        backend.advance(c.ticksBefore * kTick + kTick / 2);
        c.endEarly();
        hide();
        backend.advance(11 * kTick);
        EXPECT_FALSE(shown()) << c.name;
        backend.advance(kTick);
        EXPECT_TRUE(shown()) << c.name;
        EXPECT_FALSE(frmTimer().revealWidgetTimer->Enabled()) << c.name;
    }
}

TEST_F(LifecycleTest, UnhideRequestIsServedWithinOneWatcherTick) {
    hide();
    writeIni("unhide", "true");
    backend.advance(5999);  // the watcher looks every 6 s
    EXPECT_FALSE(shown());
    backend.advance(1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(ini("unhide"), "");
    EXPECT_EQ(fileText().find("unhide"), std::string::npos);
    // Shown early: the timed hide still runs and finishes quietly.
    EXPECT_TRUE(frmTimer().revealWidgetTimer->Enabled());
    EXPECT_EQ(state().widgetHidden, "1");
}

// Whatever made the planet invisible, a request brings it back at its
// configured opacity, clickable, and the request is gone.
TEST_F(LifecycleTest, AnUnhideRequestAlwaysLeavesThePlanetVisibleAndClickable) {
    const struct {
        const char* name;
        std::function<void()> makeInvisible;
    } cases[] = {
        {"timed hide", [this] { hide(); }},
        {"hidden orientation",
         [this] {
             state().aspectHidden = "1";
             services.screen.width = 1080;
             services.screen.height = 1920;
             backend.advance(2500);
         }},
        {"opacity 0 set live", [] { planetWidget().opacity(0); }},
        {"window hidden", [] { planetForm().Hide(); }},
    };
    for (const auto& c : cases) {
        c.makeInvisible();
        ASSERT_FALSE(shown() && planetForm().Visible()) << c.name;
        writeIni("unhide", "true");
        settingsTimer_Timer();
        EXPECT_DOUBLE_EQ(planetWidget().opacity(), 0.8) << c.name;
        EXPECT_TRUE(planetForm().Visible()) << c.name;
        cairo_surface_destroy(tk::HeadlessBackend::render(planetForm()));
        EXPECT_FALSE(planetForm().opaqueRuns().empty()) << c.name;
        EXPECT_EQ(ini("unhide"), "") << c.name;
        services.screen.width = 1920;
        services.screen.height = 1080;
        reloadWidget();
    }
}

// Idle ticks cost a look at the file's metadata; only a changed file is read,
// and a request written by a second start is still served at the next tick.
TEST_F(LifecycleTest, TheWatcherReadsTheFileOnlyWhenItChanged) {
    settingsTimer_Timer();
    const std::size_t reads = settings::fileReadCount();
    for (int i = 0; i < 5; ++i) settingsTimer_Timer();
    EXPECT_EQ(settings::fileReadCount(), reads);
    hide();
    const std::size_t afterHide = settings::fileReadCount();
    settingsTimer_Timer();
    EXPECT_GT(settings::fileReadCount(), afterHide) << "the hide rewrote the file";
    writeIni("unhide", "true");
    settingsTimer_Timer();
    EXPECT_TRUE(shown());
    EXPECT_EQ(ini("unhide"), "");
    hide();
    writeIni("unhide", "true");
    backend.advance(6000);
    EXPECT_TRUE(shown());
}

// Where the system reports changes to the settings file, the watcher sleeps
// between them; a notice wakes it, and its next tick reads the file whatever
// the file's metadata says.
TEST_F(LifecycleTest, TheWatcherSleepsUntilTheSettingsFileChanges) {
    tk::Timer& timer = *frmTimer().settingsTimer;
    auto watched = [this] {
        const std::vector<std::string> paths = services.fileChanges.watched();
        return std::find(paths.begin(), paths.end(), state().settingsFile) != paths.end();
    };
    backend.advance(6000);
    EXPECT_FALSE(timer.Sleeping()) << "no watch: every tick has to look";

    services.fileChanges.supported = true;
    backend.advance(6000);
    ASSERT_TRUE(timer.Sleeping());
    EXPECT_TRUE(watched());

    services.fileChanges.notify(state().settingsFile);
    EXPECT_FALSE(timer.Sleeping());
    const std::size_t reads = settings::fileReadCount();
    backend.advance(6000);
    EXPECT_GT(settings::fileReadCount(), reads);
    EXPECT_TRUE(timer.Sleeping());

    // A request and its notice: served at the next tick, then asleep again.
    hide();
    writeIni("unhide", "true");
    services.fileChanges.notify(state().settingsFile);
    backend.advance(6000);
    EXPECT_TRUE(shown());
    EXPECT_EQ(ini("unhide"), "");
    backend.advance(6000);
    EXPECT_TRUE(timer.Sleeping());

    // A lost watch wakes the timer; its next tick watches anew.
    services.fileChanges.notify(state().settingsFile, true);
    EXPECT_FALSE(timer.Sleeping());
    EXPECT_FALSE(watched());
    backend.advance(6000);
    EXPECT_TRUE(watched());
    EXPECT_TRUE(timer.Sleeping());
}

TEST_F(LifecycleTest, OnlyExactTrueIsServed) {
    for (const char* value : {"True", "yes", "1"}) {
        hide();
        writeIni("unhide", value);
        settingsTimer_Timer();
        EXPECT_FALSE(shown()) << value;
        EXPECT_EQ(ini("unhide"), value);
    }
}

TEST_F(ProgramTest, ARequestLeftInTheFileIsServedAfterTheNextStart) {
    writeIni("unhide", "true");
    start();
    backend.advance(6000);
    EXPECT_EQ(ini("unhide"), "");
}

TEST_F(LifecycleTest, ReloadWhileHiddenShowsTheWidget) {
    hide();
    reloadWidget();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(frmTimer().revealWidgetTimer->Enabled());
    EXPECT_EQ(backend.loop_entries, 1);
}

TEST_F(LifecycleTest, ReloadTakesHandEditsAndDropsUnsavedValues) {
    planetForm().dispatchMouseWheel(8, -120, -3, 50, 50);
    writeIni("gaugeSize", "60");
    writeIni("maximiseFormX", "321");
    menuForm().item("menuRestart").click();
    EXPECT_DOUBLE_EQ(planetWidget().Zoom(), 0.6);
    EXPECT_EQ(state().gaugeSize, "60");
    EXPECT_EQ(planetForm().Left(), 321);
}

// A size chosen with Ctrl + wheel is kept like the position: each notch of
// three lines adds 0.06 to the start's 0.25.
TEST_F(LifecycleTest, AWheelSizeOutlivesReloadAndQuit) {
    const struct {
        const char* name;
        std::function<void()> end;
        const char* saved;
    } ends[] = {
        {"F5", [] { planetForm().dispatchKeyDown(tk::keycode::kF5, 0); }, "31"},
        {"Reload Widget", [] { menuForm().item("menuRestart").click(); }, "37"},
        {"loop ended by a signal", [] { afterLoopEnded(); }, "43"},
        {"Close Widget", [] { Form_Unload(); }, "49"},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        planetForm().dispatchMouseWheel(tk::mousekeys::kControl, -120, 3, 50, 50);
        e.end();
        EXPECT_EQ(ini("gaugeSize"), e.saved);
    }
    EXPECT_EQ(services.process.ended, 1);
}

TEST_F(LifecycleTest, NoOldTimerFiresAfterAReload) {
    int old_ticks = 0;
    frmTimer().rotationTimer->on_tick = [&] { ++old_ticks; };
    reloadWidget();
    reloadWidget();
    backend.advance(30000);
    EXPECT_EQ(old_ticks, 0);
    // Exactly one of each window: the new timers are live and single.
    EXPECT_TRUE(frmTimerLoaded());
    EXPECT_TRUE(menuFormLoaded());
    EXPECT_TRUE(planetPrefsLoaded());
    EXPECT_NE(formHost().aboutForm(), nullptr);
    EXPECT_EQ(planetForm().Widgets().Count(), 1);
    EXPECT_TRUE(frmTimer().settingsTimer->Enabled());
}

TEST_F(LifecycleTest, QuitEvenWithoutAWidgetWindowEndsTheProgram) {
    unloadAllForms(false);
    Form_Unload();
    EXPECT_EQ(services.process.ended, 1);
    ASSERT_FALSE(prompts().empty());
    EXPECT_EQ(prompts()[0],
              "Error 91 (Object variable or With block variable not set) in procedure "
              "Form_Unload of Module Module1");
}

}  // namespace
}  // namespace kelvara
