#include "toolkit/gtk/layer_placement.h"

#include <gtk-layer-shell/gtk-layer-shell.h>
#include <gtkmm/window.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tk::gtk {

LayerPlacement::~LayerPlacement() {
    if (clock_ && update_handler_) g_signal_handler_disconnect(clock_, update_handler_);
    if (display_) {
        g_signal_handler_disconnect(display_, added_handler_);
        g_signal_handler_disconnect(display_, removed_handler_);
        g_signal_handler_disconnect(screen_, changed_handler_);
    }
    if (rehome_source_) g_source_remove(rehome_source_);
    // The window outlives its placement for a moment (the peer deletes it when idle).
    if (delete_handler_) g_signal_handler_disconnect(window_, delete_handler_);
    if (drawn_handler_) g_signal_handler_disconnect(window_, drawn_handler_);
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
    // No keyboard until the surface is clicked: sway gives a top-layer
    // surface that accepts keys on demand every key, whatever window the
    // user types into.
    gtk_layer_set_keyboard_mode(window_, GTK_LAYER_SHELL_KEYBOARD_MODE_NONE);
    // The compositor closes the surface when its output goes; gtk-layer-shell
    // then closes the window, which is kept and shown again elsewhere.
    delete_handler_ =
        g_signal_connect(window_, "delete-event", G_CALLBACK(&LayerPlacement::onDelete), this);
    display_ = gtk_widget_get_display(GTK_WIDGET(window_));
    added_handler_ = g_signal_connect(display_, "monitor-added",
                                      G_CALLBACK(&LayerPlacement::onMonitorAdded), this);
    removed_handler_ = g_signal_connect(display_, "monitor-removed",
                                        G_CALLBACK(&LayerPlacement::onMonitorRemoved), this);
    // An output's place on the desktop arrives after the output itself.
    screen_ = gtk_widget_get_screen(GTK_WIDGET(window_));
    changed_handler_ = g_signal_connect_swapped(
        screen_, "monitors-changed",
        G_CALLBACK(+[](LayerPlacement* self) { self->rehomeWhenIdle(); }), this);
    trace_outputs_ = std::getenv("KELVARA_OUTPUT_TRACE") != nullptr;
    if (trace_outputs_) {
        drawn_handler_ =
            g_signal_connect_after(window_, "draw", G_CALLBACK(&LayerPlacement::onDrawn), this);
    }
}

void LayerPlacement::traceChange(const char* what) {
    if (!trace_outputs_ || change_us_ != 0) return;
    change_us_ = g_get_monotonic_time();
    change_ = what;
}

gboolean LayerPlacement::onDrawn(GtkWidget*, cairo_t*, gpointer self) {
    auto* placement = static_cast<LayerPlacement*>(self);
    if (placement->change_us_ == 0) return FALSE;
    std::fprintf(stderr, "output-change %s drawn_us=%lld\n", placement->change_,
                 static_cast<long long>(g_get_monotonic_time() - placement->change_us_));
    placement->change_us_ = 0;
    return FALSE;
}

bool LayerPlacement::canShow() const {
    return gdk_display_get_n_monitors(gtk_widget_get_display(GTK_WIDGET(window_))) > 0;
}

gboolean LayerPlacement::onDelete(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<LayerPlacement*>(self)->traceChange("closed");
    static_cast<LayerPlacement*>(self)->lose();
    return TRUE;
}

void LayerPlacement::onMonitorAdded(GdkDisplay*, GdkMonitor*, gpointer self) {
    // A window waiting for an output shows on it.
    auto* placement = static_cast<LayerPlacement*>(self);
    if (!gtk_widget_get_mapped(GTK_WIDGET(placement->window_))) placement->traceChange("added");
    placement->rehomeWhenIdle();
}

void LayerPlacement::onMonitorRemoved(GdkDisplay*, GdkMonitor* monitor, gpointer self) {
    auto* placement = static_cast<LayerPlacement*>(self);
    if (monitor == placement->monitor_) {
        placement->traceChange("removed");
        placement->monitor_ = nullptr;
        placement->lose();
    }
}

void LayerPlacement::lose() {
    lost_ = true;
    rehomeWhenIdle();
}

void LayerPlacement::rehomeWhenIdle() {
    // Once for a closed surface and its output's removal together.
    if (!rehome_source_) rehome_source_ = g_idle_add(&LayerPlacement::rehome, this);
}

gboolean LayerPlacement::rehome(gpointer self) {
    auto* placement = static_cast<LayerPlacement*>(self);
    placement->rehome_source_ = 0;
    const bool mapped = gtk_widget_get_mapped(GTK_WIDGET(placement->window_));
    if (mapped && !placement->lost_) {
        // An output came: the place may be on it now.
        // At once: a surface nothing redraws gets no next frame to wait for.
        if (placement->placed_ && !placement->held_) {
            placement->pending_ = true;
            placement->apply();
        }
        return G_SOURCE_REMOVE;
    }
    placement->lost_ = false;
    placement->held_ = false;
    placement->grab_.released();
    // A new surface starts without the keyboard.
    placement->wantKeys(false);
    if (placement->remap_) placement->remap_();
    // No output to show on: what is timed is the wait's end, when one comes.
    if (!placement->canShow()) placement->change_us_ = 0;
    return G_SOURCE_REMOVE;
}

void LayerPlacement::wantKeys(bool on) {
    if (on == keys_) return;
    keys_ = on;
    gtk_layer_set_keyboard_mode(
        window_, on ? GTK_LAYER_SHELL_KEYBOARD_MODE_ON_DEMAND : GTK_LAYER_SHELL_KEYBOARD_MODE_NONE);
}

void LayerPlacement::pointerLeft(bool press_over) {
    // A drag keeps the pointer; a press whose release went elsewhere (the
    // menu's popup takes the pointer at a right-click) is over.
    if (!press_over) return;
    pointerReleased();
    wantKeys(false);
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
    Margins m = marginsOn(outputs[index], target_.x, target_.y);
    // A place on no present output is shown inside the one chosen, so the
    // surface stays within reach; a drag goes where the pointer takes it.
    if (!held_) {
        int width = 0, height = 0;
        gtk_widget_get_size_request(GTK_WIDGET(window_), &width, &height);
        m = marginsWithin(outputs[index], target_.x, target_.y, width, height);
    }
    gtk_layer_set_margin(window_, GTK_LAYER_SHELL_EDGE_LEFT, m.left);
    gtk_layer_set_margin(window_, GTK_LAYER_SHELL_EDGE_TOP, m.top);
    shown_x_ = outputs[index].x + m.left;
    shown_y_ = outputs[index].y + m.top;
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
    // Clicked: F5 and the menu's keys reach it until the pointer leaves.
    wantKeys(true);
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
