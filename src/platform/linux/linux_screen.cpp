#include "platform/linux/linux_screen.h"

#include <gdk/gdk.h>

#include <cmath>
#include <string>

namespace platform {

namespace {

constexpr int kDefaultDpi = 96;

// One change of the monitor set comes as several signals (a monitor added,
// one removed, the list changed); they are reported once, after the last,
// and before GDK paints the next frame.
void onChanged(gpointer self) {
    LinuxScreen::changeSeen(static_cast<LinuxScreen*>(self));
}

std::string text(const char* s) {
    return s ? s : "";
}

}  // namespace

LinuxScreen::~LinuxScreen() {
    if (pending_) g_source_remove(pending_);
    if (connected_) {
        if (GdkScreen* screen = gdk_screen_get_default()) {
            g_signal_handlers_disconnect_by_data(screen, this);
        }
        if (GdkDisplay* display = gdk_display_get_default()) {
            g_signal_handlers_disconnect_by_data(display, this);
        }
    }
}

int LinuxScreen::dpiX() const {
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen) return 0;
    double dpi = gdk_screen_get_resolution(screen);
    return dpi > 0 ? int(std::lround(dpi)) : kDefaultDpi;
}

std::vector<Monitor> LinuxScreen::monitors() const {
    std::vector<Monitor> list;
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return list;
    const int count = gdk_display_get_n_monitors(display);
    // X11 may name no primary output; the first monitor stands in for it.
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    if (!primary && count > 0) primary = gdk_display_get_monitor(display, 0);
    const int dpi = dpiX();
    auto add = [&](GdkMonitor* monitor) {
        GdkRectangle r{0, 0, 0, 0}, w{0, 0, 0, 0};
        gdk_monitor_get_geometry(monitor, &r);
        if (r.width <= 0 || r.height <= 0) return;
        gdk_monitor_get_workarea(monitor, &w);
        if (w.width <= 0 || w.height <= 0) w = r;
        // X11 gives the output's name as the model and no make; Wayland the
        // make and model of the screen.
        std::string identity = text(gdk_monitor_get_manufacturer(monitor));
        const std::string model = text(gdk_monitor_get_model(monitor));
        if (!identity.empty() && !model.empty()) identity += ' ';
        identity += model;
        if (identity.empty()) identity = std::to_string(r.x) + "," + std::to_string(r.y);
        list.push_back({{r.x, r.y, r.width, r.height},
                        {w.x, w.y, w.width, w.height},
                        gdk_monitor_get_scale_factor(monitor),
                        dpi * gdk_monitor_get_scale_factor(monitor),
                        monitor == primary,
                        identity});
    };
    if (primary) add(primary);
    for (int i = 0; i < count; ++i) {
        GdkMonitor* monitor = gdk_display_get_monitor(display, i);
        if (monitor != primary) add(monitor);
    }
    return list;
}

void LinuxScreen::changeSeen(LinuxScreen* self) {
    if (self->pending_) return;
    // Above GDK's redraw, so the planet is drawn at its new place in the same frame.
    self->pending_ = g_idle_add_full(G_PRIORITY_HIGH_IDLE, reportChange, self, nullptr);
}

int LinuxScreen::reportChange(void* self) {
    auto* screen = static_cast<LinuxScreen*>(self);
    screen->pending_ = 0;
    // A copy: the call may replace the watcher's function.
    const std::function<void()> call = screen->changed_;
    if (call) call();
    return G_SOURCE_REMOVE;
}

bool LinuxScreen::watchChanges(std::function<void()> changed) {
    GdkScreen* screen = gdk_screen_get_default();
    GdkDisplay* display = gdk_display_get_default();
    if (!screen || !display) return false;
    changed_ = std::move(changed);
    if (!connected_) {
        connected_ = true;
        for (const char* signal : {"monitors-changed", "size-changed"}) {
            g_signal_connect_swapped(screen, signal, G_CALLBACK(onChanged), this);
        }
        for (const char* signal : {"monitor-added", "monitor-removed"}) {
            g_signal_connect_swapped(display, signal, G_CALLBACK(onChanged), this);
        }
    }
    return true;
}

}  // namespace platform
