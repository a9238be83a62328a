#include "toolkit/gtk/x11_placement.h"

#include <gtkmm/window.h>

#include "toolkit/gtk/window_state.h"

namespace tk::gtk {

void X11Placement::configure(Gtk::Window& w) {
    window_ = &w;
    // The position is the program's own choice, for the client area itself:
    // window managers then keep it instead of placing the window anew.
    GdkGeometry geometry{};
    gtk_window_set_geometry_hints(w.gobj(), nullptr, &geometry, GDK_HINT_USER_POS);
    w.set_gravity(Gdk::GRAVITY_STATIC);
    // A utility window keeps all three window levels usable (a dock sits above
    // normal windows, a desktop window can never be raised), stays focusable
    // for F5, and is left out of alt-tab by the common window managers, as
    // well as out of "show desktop" where the manager minimises only normal
    // windows.
    w.set_type_hint(Gdk::WINDOW_TYPE_HINT_UTILITY);
    w.set_skip_pager_hint(true);
    w.stick();
    w.set_position(Gtk::WIN_POS_NONE);
}

void X11Placement::place(int x, int y, int, int) {
    moves_.requested(x, y);
    window_->move(x, y);
}

void X11Placement::stack(Stacking level) {
    switch (level) {
        case Stacking::Bottom:
            window_->set_keep_above(false);
            window_->set_keep_below(true);
            break;
        case Stacking::Top:
            // The classic "top" raises without ending a topmost state.
            window_->set_keep_below(false);
            if (auto gdk_window = window_->get_window()) gdk_window->raise();
            break;
        case Stacking::TopMost:
            window_->set_keep_below(false);
            window_->set_keep_above(true);
            break;
    }
}

// A transient window: every window manager keeps it above the window it
// belongs to, raises it with that one and gives it that one's layer at
// least. Without it mutter opens a utility window below the focused window
// (the planet after its menu), and a click on a planet at "Normal" would
// raise the planet over it.
void X11Placement::stackOver(Gtk::Window* other) {
    gtk_window_set_transient_for(window_->gobj(), other ? other->gobj() : nullptr);
}

void X11Placement::showInTaskbar(bool show) {
    window_->set_skip_taskbar_hint(!show);
}

void X11Placement::windowState(int state) {
    applyWindowState(*window_, state);
}

std::optional<DesktopPoint> X11Placement::configured(const GdkEventConfigure& event) {
    // A window manager placed or constrained the window: the model follows.
    if (moves_.reported(event.x, event.y, event.send_event)) {
        return DesktopPoint{double(event.x), double(event.y)};
    }
    return std::nullopt;
}

// X applies window moves asynchronously while the drag arithmetic (Left + X -
// grabX) assumes they are done at once, so positions during a drag are taken
// from the root position, not from the event window.
DesktopPoint X11Placement::pointer(double, double, double x_root, double y_root) {
    return {x_root, y_root};
}

}  // namespace tk::gtk
