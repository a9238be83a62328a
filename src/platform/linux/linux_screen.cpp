#include "platform/linux/linux_screen.h"

#include <gdk/gdk.h>

#include <cmath>

namespace platform {

namespace {

constexpr int kDefaultDpi = 96;

void onChanged(gpointer data) {
    auto* changed = static_cast<std::function<void()>*>(data);
    if (*changed) (*changed)();
}

}  // namespace

int LinuxScreen::dpiX() const {
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen) return 0;
    double dpi = gdk_screen_get_resolution(screen);
    return dpi > 0 ? int(std::lround(dpi)) : kDefaultDpi;
}

std::optional<MonitorArea> LinuxScreen::primaryMonitor() const {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return std::nullopt;
    // X11 may name no primary output; the first monitor stands in for it.
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (!monitor && gdk_display_get_n_monitors(display) > 0) {
        monitor = gdk_display_get_monitor(display, 0);
    }
    if (!monitor) return std::nullopt;
    GdkRectangle r{0, 0, 0, 0};
    gdk_monitor_get_geometry(monitor, &r);
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    return MonitorArea{r.x, r.y, r.width, r.height};
}

bool LinuxScreen::watchChanges(std::function<void()> changed) {
    GdkScreen* screen = gdk_screen_get_default();
    GdkDisplay* display = gdk_display_get_default();
    if (!screen || !display) return false;
    changed_ = std::move(changed);
    if (!connected_) {
        connected_ = true;
        for (const char* signal : {"monitors-changed", "size-changed"}) {
            g_signal_connect_swapped(screen, signal, G_CALLBACK(onChanged), &changed_);
        }
        for (const char* signal : {"monitor-added", "monitor-removed"}) {
            g_signal_connect_swapped(display, signal, G_CALLBACK(onChanged), &changed_);
        }
    }
    return true;
}

}  // namespace platform
