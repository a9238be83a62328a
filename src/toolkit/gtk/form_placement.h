#pragma once
#include <gdk/gdk.h>

#include <functional>
#include <optional>

#include "toolkit/form_peer.h"

namespace Gtk {
class Window;
}

namespace tk::gtk {

struct DesktopPoint {
    double x = 0;
    double y = 0;
};

// How a widget form's native window gets its place and level on the desktop:
// an X11 top-level window placed and stacked through the window manager, or a
// wlr-layer-shell surface placed by its margins. Positions are desktop
// coordinates of the native window's corner either way.
class FormPlacement {
  public:
    virtual ~FormPlacement() = default;
    // Sets the window up; called once, before it is realised.
    virtual void configure(Gtk::Window& window) = 0;
    // The window belongs at (x, y) of the desktop; `form_x`, `form_y` is the
    // form's own corner (the saved position).
    virtual void place(int x, int y, int form_x, int form_y) = 0;
    virtual void stack(Stacking level) = 0;
    // Keep the window above `other` (another form's window; null: no rule).
    virtual void stackOver(Gtk::Window* other) = 0;
    virtual void showInTaskbar(bool show) = 0;
    virtual void windowState(int state) = 0;
    // A configure notice: the position to adopt when someone else placed the window.
    virtual std::optional<DesktopPoint> configured(const GdkEventConfigure& event) = 0;
    // Where on the desktop the pointer of an event on the window is.
    virtual DesktopPoint pointer(double x, double y, double x_root, double y_root) = 0;
    // A button went down at (x, y) of the window (a drag may start), or up.
    virtual void pointerPressed(double x, double y) = 0;
    virtual void pointerReleased() = 0;
    // Whether a form that paints nothing (hidden) takes its window off the
    // screen even where a transparent window would do.
    virtual bool unmapsWhenEmpty() const = 0;
    // The pointer left the window; `press_over`: no button is held on it any
    // more (a popup took the pointer, or none was held).
    virtual void pointerLeft(bool press_over) { (void)press_over; }
    // Whether the window can be shown now (a layer surface needs an output).
    virtual bool canShow() const { return true; }
    // `remap` takes the window off the screen and shows it again where it can
    // be shown; the placement calls it when the desktop took the window away
    // (its output went) or a place for it came back.
    virtual void onRemap(std::function<void()> remap) { (void)remap; }
};

}  // namespace tk::gtk
