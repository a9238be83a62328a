#include "toolkit/gtk/layer_placement.h"

#include <gtk-layer-shell/gtk-layer-shell.h>
#include <gtkmm/window.h>

#include <vector>

namespace tk::gtk {

LayerPlacement::~LayerPlacement() {
    if (clock_ && update_handler_) g_signal_handler_disconnect(clock_, update_handler_);
}

void LayerPlacement::configure(Gtk::Window& w) {
    window_ = w.gobj();
    gtk_layer_init_for_window(window_);
    // Forms that ask for no level (the About overlay) show above windows, as
    // a newly mapped window would.
    stack(Stacking::TopMost);
    gtk_layer_set_anchor(window_, GTK_LAYER_SHELL_EDGE_LEFT, TRUE);
    gtk_layer_set_anchor(window_, GTK_LAYER_SHELL_EDGE_TOP, TRUE);
    // Margins count from the output's corner, not from the space panels leave.
    gtk_layer_set_exclusive_zone(window_, -1);
    // Keys reach the planet once it is clicked (F5, the menu's keys); never
    // exclusive, the desktop keeps its keyboard.
    gtk_layer_set_keyboard_mode(window_, GTK_LAYER_SHELL_KEYBOARD_MODE_ON_DEMAND);
}

void LayerPlacement::place(int x, int y, int form_x, int form_y) {
    target_ = {x, y, form_x, form_y};
    pending_ = true;
    if (gtk_widget_get_mapped(GTK_WIDGET(window_))) {
        applyNextFrame();
    } else {
        apply();
    }
}

void LayerPlacement::applyNextFrame() {
    GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_));
    GdkFrameClock* clock = gdk_window ? gdk_window_get_frame_clock(gdk_window) : nullptr;
    if (!clock) {
        apply();
        return;
    }
    if (clock != clock_) {
        if (clock_ && update_handler_) g_signal_handler_disconnect(clock_, update_handler_);
        clock_ = clock;
        update_handler_ =
            g_signal_connect(clock, "update", G_CALLBACK(&LayerPlacement::onUpdate), this);
    }
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_UPDATE);
}

void LayerPlacement::onUpdate(GdkFrameClock*, gpointer self) {
    static_cast<LayerPlacement*>(self)->apply();
}

void LayerPlacement::apply() {
    if (!pending_) return;
    pending_ = false;
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    std::vector<GdkMonitor*> monitors;
    std::vector<Rect> outputs;
    for (int i = 0, n = gdk_display_get_n_monitors(display); i < n; ++i) {
        GdkMonitor* monitor = gdk_display_get_monitor(display, i);
        GdkRectangle r;
        gdk_monitor_get_geometry(monitor, &r);
        monitors.push_back(monitor);
        outputs.push_back({r.x, r.y, r.width, r.height});
    }
    if (outputs.empty()) return;
    // A drag keeps its output: a new output remaps the surface.
    bool keep = held_ && placed_;
    std::size_t index = 0;
    for (; keep && index < monitors.size(); ++index) {
        if (monitors[index] == monitor_) break;
    }
    if (!keep || index == monitors.size()) {
        index = outputHolding(outputs, target_.form_x, target_.form_y, target_.x, target_.y);
    }
    if (monitors[index] != monitor_) {
        monitor_ = monitors[index];
        gtk_layer_set_monitor(window_, monitor_);
    }
    const Margins m = marginsOn(outputs[index], target_.x, target_.y);
    gtk_layer_set_margin(window_, GTK_LAYER_SHELL_EDGE_LEFT, m.left);
    gtk_layer_set_margin(window_, GTK_LAYER_SHELL_EDGE_TOP, m.top);
    shown_x_ = target_.x;
    shown_y_ = target_.y;
    placed_ = true;
    grab_.committed(shown_x_, shown_y_);
    if (held_) trace_.applied(clock_);
}

void LayerPlacement::stack(Stacking level) {
    const ShellLayer layer = layerFor(level);
    if (layer_set_ && layer == layer_) return;
    layer_ = layer;
    layer_set_ = true;
    gtk_layer_set_layer(window_, layer == ShellLayer::Top ? GTK_LAYER_SHELL_LAYER_TOP
                                                          : GTK_LAYER_SHELL_LAYER_BOTTOM);
    gtk_layer_set_namespace(window_, namespaceFor(layer));
}

DesktopPoint LayerPlacement::pointer(double x, double y, double, double) {
    if (held_) trace_.motion();
    // GDK knows no global position of a layer surface: its x_root is local.
    return grab_.pointer(x, y, shown_x_, shown_y_);
}

void LayerPlacement::pointerPressed(double x, double y) {
    held_ = true;
    grab_.pressed(x, y, shown_x_, shown_y_);
}

void LayerPlacement::pointerReleased() {
    if (!held_) return;
    held_ = false;
    grab_.released();
    trace_.released();
    // A drag that ended over another output moves the surface there.
    if (placed_) place(target_.x, target_.y, target_.form_x, target_.form_y);
}

}  // namespace tk::gtk
