// The program's entry: GTK on X11 or on a Wayland compositor with a layer
// shell, the real toolkit driver and OS services, then the start-up unit.
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/mod_main.h"
#include "platform/linux/environment_default.h"
#include "platform/linux/linux_services.h"
#include "platform/linux/linux_system_theme.h"
#include "platform/paths.h"
#include "toolkit/gtk/display_path.h"
#include "toolkit/gtk/gtk_backend.h"
#include "toolkit/toolkit.h"

namespace {

std::string executableFolder() {
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    std::string path(buffer, size_t(n));
    auto slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// SIGTERM (a logout, a service manager, a test) ends the loop; the program
// then ends as it does when its loop returns.
gboolean onTerminate(gpointer) {
    if (gtk_main_level() > 0) {
        gtk_main_quit();
    } else {
        platform::services().process->endProcess();
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
    platform::setAppFolder(executableFolder());
    // Desktop widgets must place themselves: X11 (or XWayland) lets them, and
    // so do the layer surfaces of the Wayland compositors that offer them.
    const tk::gtk::DisplayPath path = tk::gtk::displayPathFromEnvironment();
    gdk_set_allowed_backends(tk::gtk::gdkBackendFor(path));
    bool started = false;
    {
        // Everything here draws with cairo: without this GDK's OpenGL probe
        // loads the whole GL stack into every window's process.
        platform::EnvironmentDefault noGl("GDK_GL", "disable");
        started = gtk_init_check(&argc, &argv);
    }
    if (!started) {
        const char* name = path == tk::gtk::DisplayPath::X11 ? "DISPLAY" : "WAYLAND_DISPLAY";
        const char* display = std::getenv(name);
        std::fprintf(
            stderr, "planet: cannot open the display %s\n",
            display && *display ? display : (std::string("(") + name + " is not set)").c_str());
        return 1;
    }
    Gtk::Main::init_gtkmm_internals();
    // GTK has taken its own options (--display ...); the rest is the program's.
    platform::setCommandLine(argc, argv);

    // Kept for the life of the process: models may outlive main's locals when
    // the process ends from inside a handler.
    static platform::LinuxServices services;
    services.install();
    static platform::LinuxSystemTheme systemTheme;
    static platform::LinuxFontDialog fontDialog;
    platform::installThemeServices(&systemTheme, &fontDialog);
    static tk::GtkBackend backend;
    static tk::Toolkit toolkit(backend);
    tk::installToolkit(&toolkit);

    g_unix_signal_add(SIGTERM, onTerminate, nullptr);
    g_unix_signal_add(SIGINT, onTerminate, nullptr);

    kelvara::Main();
    // Main returns when the loop has ended; end as a quit does, without running
    // the destructors of windows whose GTK side is already gone.
    services.process.endProcess();
}
