#include "toolkit/gtk/gtk_backend.h"

#include <gtk/gtk.h>

#include <cmath>

#include "platform/services.h"
#include "toolkit/gtk/display_path.h"
#include "toolkit/gtk/forms/gtk_window_peer.h"
#include "toolkit/gtk/gtk_form_peer.h"
#include "toolkit/gtk/layer_placement.h"
#include "toolkit/gtk/tooltip_popup.h"
#include "toolkit/gtk/x11_placement.h"

namespace tk {

GtkBackend::GtkBackend() : layer_shell_(gtk::layerShellInUse()) {
    // Message boxes belong to the forms window the user works in.
    platform::setDialogOwner([]() -> void* { return GtkWindowPeer::dialogParent(); });
}

std::unique_ptr<FormPeer> GtkBackend::createFormPeer(WidgetForm& form) {
    std::unique_ptr<gtk::FormPlacement> placement;
    if (layer_shell_) {
        placement = std::make_unique<gtk::LayerPlacement>();
    } else {
        placement = std::make_unique<gtk::X11Placement>();
    }
    return std::make_unique<GtkFormPeer>(form, std::move(placement));
}

std::unique_ptr<TooltipPeer> GtkBackend::createTooltipPeer(TooltipWindow& tip) {
    return std::make_unique<gtk::TooltipPopup>(tip);
}

std::unique_ptr<WindowPeer> GtkBackend::createWindowPeer(Window& window) {
    return std::make_unique<GtkWindowPeer>(window, gtk::screenTwipsPerPixel());
}

bool GtkBackend::loopRunning() const {
    return gtk_main_level() > 0;
}

void GtkBackend::runLoop() {
    if (loopRunning()) return;
    gtk_main();
}

void GtkBackend::quitLoop() {
    if (loopRunning()) gtk_main_quit();
}

std::vector<Rect> GtkBackend::displays() const {
    std::vector<Rect> list;
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return list;
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    int count = gdk_display_get_n_monitors(display);
    if (!primary && count > 0) primary = gdk_display_get_monitor(display, 0);
    auto add = [&list](GdkMonitor* monitor) {
        GdkRectangle r;
        gdk_monitor_get_geometry(monitor, &r);
        list.push_back({r.x, r.y, r.width, r.height});
    };
    if (primary) add(primary);
    for (int i = 0; i < count; ++i) {
        GdkMonitor* monitor = gdk_display_get_monitor(display, i);
        if (monitor != primary) add(monitor);
    }
    return list;
}

}  // namespace tk
