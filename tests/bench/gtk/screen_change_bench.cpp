// A monitor change on the real GTK binder (run on an X server, see
// tests/bench/screen_change.sh): from GDK's "monitors-changed" until the X
// server has the planet's window at its new place, in milliseconds and in
// frames of the window's frame clock. The change is a second monitor that
// comes and goes right of the X screen's own: the screen reports GDK's
// monitors plus that one, and GDK's signal is emitted as GDK emits it when
// RandR tells of a change (Xvfb cannot make one).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/mod_main.h"
#include "platform/headless/fake_theme_services.h"
#include "platform/headless/recording_services.h"
#include "platform/linux/environment_default.h"
#include "platform/linux/linux_screen.h"
#include "platform/paths.h"
#include "toolkit/gtk/gtk_backend.h"
#include "toolkit/toolkit.h"
#include "widget/cf_main.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace {

// GDK's monitors, and a second one right of the first while `plugged`.
class TwoMonitors : public platform::LinuxScreen {
  public:
    std::vector<platform::Monitor> monitors() const override {
        std::vector<platform::Monitor> list = LinuxScreen::monitors();
        if (plugged && !list.empty()) {
            const platform::MonitorArea first = list.front().area;
            const platform::MonitorArea second{first.x + first.width, first.y, 1280, 1024};
            list.push_back({second, second, 1, 96, false, "SECOND"});
        }
        return list;
    }
    bool plugged = true;
};

TwoMonitors g_screen;
GtkWidget* g_planet = nullptr;
bool g_moved = false;

gboolean onConfigure(GtkWidget*, GdkEventConfigure*, gpointer) {
    g_moved = true;
    return FALSE;
}

void settle() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void idleFor(int ms) {
    const gint64 until = g_get_monotonic_time() + ms * 1000;
    while (g_get_monotonic_time() < until) {
        if (!gtk_main_iteration_do(FALSE)) g_usleep(2000);
    }
}

// Unplugs and plugs the second monitor in turn, the planet standing on it.
void BM_MonitorChangeToPlaced(benchmark::State& state) {
    GdkWindow* native = gdk_x11_window_lookup_for_display(
        gdk_display_get_default(), static_cast<Window>(kelvara::planetForm().hWnd()));
    gpointer widget = nullptr;
    if (native) gdk_window_get_user_data(native, &widget);
    g_planet = static_cast<GtkWidget*>(widget);
    if (!g_planet) {
        state.SkipWithError("the planet has no GTK window");
        return;
    }
    g_signal_connect(g_planet, "configure-event", G_CALLBACK(onConfigure), nullptr);
    GdkFrameClock* clock = gdk_window_get_frame_clock(gtk_widget_get_window(g_planet));
    gint64 frames = 0, worstFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        idleFor(100);
        g_screen.plugged = !g_screen.plugged;
        g_moved = false;
        const gint64 frameBefore = gdk_frame_clock_get_frame_counter(clock);
        const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
        state.ResumeTiming();
        g_signal_emit_by_name(gdk_screen_get_default(), "monitors-changed");
        while (!g_moved && g_get_monotonic_time() < deadline) gtk_main_iteration_do(TRUE);
        state.PauseTiming();
        if (!g_moved) {
            state.SkipWithError("the planet was never moved");
            break;
        }
        const gint64 took = gdk_frame_clock_get_frame_counter(clock) - frameBefore;
        frames += took;
        worstFrames = std::max(worstFrames, took);
        state.ResumeTiming();
    }
    state.counters["frames"] =
        double(frames) / std::max<benchmark::IterationCount>(1, state.iterations());
    state.counters["worst_frames"] = double(worstFrames);
}
BENCHMARK(BM_MonitorChangeToPlaced)->Unit(benchmark::kMillisecond)->Iterations(40);

gboolean runAll(gpointer) {
    kelvara::main_routine();
    settle();
    benchmark::RunSpecifiedBenchmarks();
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    gdk_set_allowed_backends("x11");
    {
        platform::EnvironmentDefault noGl("GDK_GL", "disable");
        if (!gtk_init_check(&argc, &argv)) return 77;
    }
    Gtk::Main::init_gtkmm_internals();
    benchmark::Initialize(&argc, argv);

    const char* tmp = std::getenv("TMPDIR");
    std::string config = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelvara-screen-XXXXXX";
    ::mkdtemp(config.data());
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    std::filesystem::create_directories(config + "/Kelvara");
    // The planet stands on the second monitor.
    std::ofstream(config + "/Kelvara/settings.ini")
        << "[Software\\Kelvara]\nfirstTimeRun=false\nmaximiseFormX=2500\nmaximiseFormY=500\n"
           "maximiseFormMonitor=SECOND\n";
    platform::setAppFolder(KELVARA_APP_DIR);
    platform::setCommandLine(1, argv);
    static platform::RecordingServices services;
    services.install();
    platform::Services withScreen = platform::services();
    withScreen.screen = &g_screen;
    platform::installServices(withScreen);
    static platform::FakeThemeServices look;
    look.install();
    static tk::GtkBackend backend;
    static tk::Toolkit toolkit(backend);
    tk::installToolkit(&toolkit);

    g_idle_add(runAll, nullptr);
    gtk_main();
    std::filesystem::remove_all(config);
    _exit(0);
}
