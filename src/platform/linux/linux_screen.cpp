#include "platform/linux/linux_screen.h"

#include <gdk/gdk.h>

#include <cmath>

namespace platform {

namespace {

constexpr int kDefaultDpi = 96;

GdkRectangle primaryGeometry() {
    GdkRectangle r{0, 0, 0, 0};
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return r;
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (!monitor && gdk_display_get_n_monitors(display) > 0) {
        monitor = gdk_display_get_monitor(display, 0);
    }
    if (monitor) gdk_monitor_get_geometry(monitor, &r);
    return r;
}

}  // namespace

int LinuxScreen::dpiX() const {
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen) return 0;
    double dpi = gdk_screen_get_resolution(screen);
    return dpi > 0 ? int(std::lround(dpi)) : kDefaultDpi;
}

int LinuxScreen::widthPixels() const {
    return primaryGeometry().width;
}

int LinuxScreen::heightPixels() const {
    return primaryGeometry().height;
}

}  // namespace platform
