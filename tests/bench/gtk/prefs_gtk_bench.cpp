// The preferences window on the real GTK binder (run on an X server, see
// tests/bench/prefs_gtk.sh): first opening from the menu command until the
// window is mapped and painted, a tab switch until it is painted again, and a
// corner-resize step until the scaled window is painted; and a zoom step of the
// planet until its window is painted at the new size.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/mod_main.h"
#include "app/module1.h"
#include "platform/headless/fake_theme_services.h"
#include "platform/headless/recording_services.h"
#include "platform/linux/environment_default.h"
#include "platform/paths.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_tabs.h"
#include "toolkit/gtk/gtk_backend.h"
#include "toolkit/toolkit.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

// Xlib's macros break the gtkmm headers: these come after them.
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace {

int g_draws = 0;
gint64 g_drawAt = 0;  // when the planet's last draw began

gboolean countDraw(GtkWidget*, cairo_t*, gpointer) {
    ++g_draws;
    return FALSE;
}

// Runs the main loop until the window has painted after `since` draws.
bool waitForPaint(int since) {
    const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
    while (g_draws <= since) {
        if (g_get_monotonic_time() > deadline) return false;
        gtk_main_iteration_do(TRUE);
    }
    return true;
}

void watch(kelvara::PlanetPrefs& window) {
    auto* gtkWindow = reinterpret_cast<GtkWidget*>(window.hWnd());
    g_signal_connect_after(gtkWindow, "draw", G_CALLBACK(countDraw), nullptr);
}

void settle() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void BM_PrefsFirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        kelvara::unloadPlanetPrefs();
        settle();
        kelvara::planetPrefs();  // loaded hidden, as start-up leaves it
        const int before = g_draws;
        state.ResumeTiming();
        kelvara::makeProgramPreferencesAvailable();
        watch(kelvara::planetPrefs());
        if (!waitForPaint(before)) state.SkipWithError("the window was never painted");
    }
}
BENCHMARK(BM_PrefsFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(20);

// A freshly loaded window, opened and painted once.
kelvara::PlanetPrefs& openFreshWindow() {
    kelvara::unloadPlanetPrefs();
    settle();
    kelvara::makeProgramPreferencesAvailable();
    kelvara::PlanetPrefs& window = kelvara::planetPrefs();
    watch(window);
    waitForPaint(g_draws);
    return window;
}

// Runs the loop for ms milliseconds, as a window does between a person's clicks.
void idleFor(int ms) {
    const gint64 until = g_get_monotonic_time() + ms * 1000;
    while (g_get_monotonic_time() < until) {
        if (!gtk_main_iteration_do(FALSE)) g_usleep(2000);
    }
}

// Switches between Sounds and About until each switch is painted. Arg 1: from
// an idle window, as a person clicks (the window has painted, its deferred work
// is done, the loop waits); arg 0: back to back, the next switch as soon as the
// last one has painted.
void BM_PrefsTabSwitchPainted(benchmark::State& state) {
    const bool fromIdle = state.range(0) != 0;
    kelvara::PlanetPrefs& window = openFreshWindow();
    settle();
    const kelvara::prefs::PrefsTab* tabs[] = {kelvara::prefs::findTab("sounds"),
                                              kelvara::prefs::findTab("about")};
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fromIdle ? idleFor(400) : settle();
        state.ResumeTiming();
        const int before = g_draws;
        window.picButtonMouseUpEvent(*tabs[next]);
        next ^= 1;
        if (!waitForPaint(before)) state.SkipWithError("the switch was never painted");
    }
}
BENCHMARK(BM_PrefsTabSwitchPainted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);

// A corner-resize step: the window is resized from outside, on the X server's
// side, as a window manager does while the user drags its corner, until it has
// painted again with every control scaled. First arg 0: 6 px steps that keep
// every font (within a point); 1: steps whose fonts change by whole points.
// Second arg 0: back to back, as a drag sends them (a step waits for the next
// frame the clock allows); 1: from an idle window.
void BM_PrefsCornerResizeStep(benchmark::State& state) {
    kelvara::PlanetPrefs& window = openFreshWindow();
    window.picButtonMouseUpEvent(*kelvara::prefs::findTab("about"));
    window.control<tk::CheckBox>("chkEnableResizing").Value(1);
    // Past the window's own settling time for the sizes it asked for.
    idleFor(600);
    settle();
    auto* widget = reinterpret_cast<GtkWidget*>(window.hWnd());
    const Window xid = gdk_x11_window_get_xid(gtk_widget_get_window(widget));
    Display* outside = XOpenDisplay(nullptr);
    if (!outside) {
        state.SkipWithError("no second X connection");
        return;
    }
    // The sizes were saved at the About tab's 696 px height: 6 px taller keeps
    // an 8 to 12 pt font within its point; 884 px (13266 twips, icon set 730)
    // scales them by more than one. Widths follow the held proportion.
    const int sizes[2][2][2] = {{{572, 696}, {577, 702}}, {{572, 696}, {727, 884}}};
    const auto& pair = sizes[state.range(0)];
    auto resizeTo = [&](int w, int h) {
        const float wanted = static_cast<float>(h * 15);
        const int before = g_draws;
        XResizeWindow(outside, xid, w, h);
        XFlush(outside);
        const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
        while (window.Height() != wanted && g_get_monotonic_time() < deadline) {
            gtk_main_iteration_do(TRUE);
        }
        return waitForPaint(before) && window.Height() == wanted;
    };
    resizeTo(pair[0][0], pair[0][1]);
    idleFor(100);
    int next = 1;
    for (auto _ : state) {
        if (!resizeTo(pair[next][0], pair[next][1])) {
            state.SkipWithError("the resize was never applied and painted");
        }
        next ^= 1;
        state.PauseTiming();
        state.range(1) != 0 ? idleFor(400) : settle();
        state.ResumeTiming();
    }
    XCloseDisplay(outside);
    state.counters["icon_set"] = window.iconSetSize();
    window.control<tk::CheckBox>("chkEnableResizing").Value(0);
    settle();
}
BENCHMARK(BM_PrefsCornerResizeStep)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

// A zoom step on the planet's own window, as the wheel makes it: from the new
// zoom until the window has painted at it (new input shape included), zooming
// from the first argument up to the second (in %) and over again, each step
// from an idle window whose pictures have settled as after the start.
// call_ms: the zoom call itself (resample, input shape, size request);
// to_draw_ms: from its end until GTK draws the window (the X server's answer
// to the new size, GTK's frame); draw_ms: the draw and the rest of that turn.
void BM_PlanetZoomStepPainted(benchmark::State& state) {
    GdkWindow* native = gdk_x11_window_lookup_for_display(
        gdk_display_get_default(), static_cast<Window>(kelvara::planetForm().hWnd()));
    static gpointer planet = nullptr;
    if (native) gdk_window_get_user_data(native, &planet);
    if (!planet) {
        state.SkipWithError("the planet has no GTK window");
        return;
    }
    // The planet's own draw handler ends the signal's emission: its draws are
    // counted as the emission starts; the loop turn that runs it ends after it.
    const guint draw = g_signal_lookup("draw", GTK_TYPE_WIDGET);
    const gulong hook = g_signal_add_emission_hook(
        draw, 0,
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer) -> gboolean {
            if (g_value_get_object(&values[0]) == planet) {
                ++g_draws;
                g_drawAt = g_get_monotonic_time();
            }
            return TRUE;
        },
        nullptr, nullptr);
    const double low = state.range(0) / 100.0, high = state.range(1) / 100.0;
    double zoom = low;
    gint64 call_us = 0, wait_us = 0, draw_us = 0;
    kelvara::planetWidget().Zoom(low);
    idleFor(700);
    for (auto _ : state) {
        state.PauseTiming();
        idleFor(100);
        zoom = zoom >= high - 1e-9 ? low : zoom + 0.02;
        const int before = g_draws;
        state.ResumeTiming();
        const gint64 t0 = g_get_monotonic_time();
        kelvara::planetWidget().Zoom(zoom);
        const gint64 t1 = g_get_monotonic_time();
        call_us += t1 - t0;
        if (!waitForPaint(before)) {
            state.SkipWithError("the zoom was never painted");
            break;
        }
        wait_us += g_drawAt - t1;
        draw_us += g_get_monotonic_time() - g_drawAt;
    }
    g_signal_remove_emission_hook(draw, hook);
    state.counters["call_ms"] = call_us / 1000.0 / state.iterations();
    state.counters["to_draw_ms"] = wait_us / 1000.0 / state.iterations();
    state.counters["draw_ms"] = draw_us / 1000.0 / state.iterations();
}
// Up to 100 % the picture's half-size copy is enough; above it the full picture.
BENCHMARK(BM_PlanetZoomStepPainted)
    ->Args({30, 100})
    ->Args({102, 150})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

gboolean runAll(gpointer) {
    kelvara::main_routine();  // the loop runs: its last step returns
    benchmark::RunSpecifiedBenchmarks();
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    gdk_set_allowed_backends("x11");
    {
        // As the program starts GTK: no OpenGL.
        platform::EnvironmentDefault noGl("GDK_GL", "disable");
        if (!gtk_init_check(&argc, &argv)) return 77;
    }
    Gtk::Main::init_gtkmm_internals();
    benchmark::Initialize(&argc, argv);

    // TMPDIR=/dev/shm takes the settings file's disk syncs out of the figures.
    const char* tmp = std::getenv("TMPDIR");
    std::string config = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelvara-prefs-gtk-XXXXXX";
    ::mkdtemp(config.data());
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    std::filesystem::create_directories(config + "/Kelvara");
    std::ofstream(config + "/Kelvara/settings.ini")
        << "[Software\\Kelvara]\nfirstTimeRun=false\nmaximiseFormX=300\nmaximiseFormY=200\n";
    platform::setAppFolder(KELVARA_APP_DIR);
    platform::setCommandLine(1, argv);
    // Message boxes answer by themselves; screen metrics are 1920 x 1080 at 96 dpi.
    static platform::RecordingServices services;
    services.install();
    static platform::FakeThemeServices look;
    look.install();
    static tk::GtkBackend backend;
    static tk::Toolkit toolkit(backend);
    tk::installToolkit(&toolkit);

    g_idle_add(runAll, nullptr);
    gtk_main();
    std::filesystem::remove_all(config);
    // Windows whose GTK side is gone are not destroyed on the way out.
    _exit(0);
}
