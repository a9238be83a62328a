// The preferences window on the real GTK binder (run on an X server, see
// tests/bench/prefs_gtk.sh): first opening from the menu command until the
// window is mapped and painted, a tab switch until it is painted again, and a
// corner-resize step until the scaled window is painted.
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
#include "platform/paths.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_tabs.h"
#include "toolkit/gtk/gtk_backend.h"
#include "toolkit/toolkit.h"

namespace {

int g_draws = 0;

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

void BM_PrefsTabSwitchPainted(benchmark::State& state) {
    kelvara::PlanetPrefs& window = openFreshWindow();
    settle();
    const kelvara::prefs::PrefsTab* tabs[] = {kelvara::prefs::findTab("sounds"),
                                              kelvara::prefs::findTab("about")};
    int next = 0;
    for (auto _ : state) {
        const int before = g_draws;
        window.picButtonMouseUpEvent(*tabs[next]);
        next ^= 1;
        if (!waitForPaint(before)) state.SkipWithError("the switch was never painted");
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrefsTabSwitchPainted)->Unit(benchmark::kMillisecond)->Iterations(50);

// A corner-resize step: the window is resized on the X server (as a drag of
// its corner does) until it has painted again with every control scaled.
void BM_PrefsCornerResizeStep(benchmark::State& state) {
    kelvara::PlanetPrefs& window = openFreshWindow();
    window.picButtonMouseUpEvent(*kelvara::prefs::findTab("about"));
    window.control<tk::CheckBox>("chkEnableResizing").Value(1);
    // Past the window's own settling time for the sizes it asked for.
    const gint64 quiet = g_get_monotonic_time() + 600 * 1000;
    while (g_get_monotonic_time() < quiet) gtk_main_iteration_do(FALSE);
    settle();
    auto* gtkWindow = reinterpret_cast<GtkWindow*>(window.hWnd());
    // 9090 x 11055 and 10908 x 13266 twips: the proportion, icon sets 600 and 730.
    const int sizes[2][2] = {{606, 737}, {727, 884}};
    int next = 1;
    for (auto _ : state) {
        const int before = g_draws;
        const float wanted = static_cast<float>(sizes[next][1] * 15);
        gtk_window_resize(gtkWindow, sizes[next][0], sizes[next][1]);
        const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
        while (window.Height() != wanted && g_get_monotonic_time() < deadline) {
            gtk_main_iteration_do(TRUE);
        }
        if (!waitForPaint(before) || window.Height() != wanted) {
            state.SkipWithError("the resize was never applied and painted");
        }
        next ^= 1;
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.counters["icon_set"] = window.iconSetSize();
    window.control<tk::CheckBox>("chkEnableResizing").Value(0);
    settle();
}
BENCHMARK(BM_PrefsCornerResizeStep)->Unit(benchmark::kMillisecond)->Iterations(40);

gboolean runAll(gpointer) {
    kelvara::main_routine();  // the loop runs: its last step returns
    benchmark::RunSpecifiedBenchmarks();
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(&argc, &argv)) return 77;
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
