// Input handlers of GtkFormPeer: GDK events into the form's dispatch calls.
#include <gtkmm/window.h>

#include "toolkit/gtk/gtk_form_peer.h"
#include "toolkit/widget_form.h"

namespace tk {

namespace {
constexpr int kRotationPerNotch = 120;
constexpr int kLinesPerNotch = 3;
}  // namespace

// Window moves land later than the drag arithmetic (Left + X - grabX) assumes,
// so positions during a drag are the pointer's place on the desktop as the
// placement knows it, less the model's Left/Top.
gtk::DesktopPoint GtkFormPeer::formPoint(double x, double y, double x_root, double y_root) {
    const gtk::DesktopPoint p = placement_->pointer(x, y, x_root, y_root);
    return {p.x - form_.Left(), p.y - form_.Top()};
}

// Each handler returns straight after dispatching: the model may unload this
// form (and destroy this peer) from inside the call.
bool GtkFormPeer::onButtonPress(GdkEventButton* event) {
    if (event->type == GDK_2BUTTON_PRESS) {
        if (event->button == 1) form_.dispatchDblClick(gtk::shiftMask(event->state));
        return true;
    }
    if (event->type != GDK_BUTTON_PRESS) return true;
    int button = gtk::classicButton(event->button);
    if (button == 0) return false;
    placement_->pointerPressed(event->x, event->y);
    // The native window starts at the painted bounds, not at the form's corner.
    form_.dispatchMouseDown(button, gtk::shiftMask(event->state), event->x + bounds_.x,
                            event->y + bounds_.y);
    return true;
}

bool GtkFormPeer::onButtonRelease(GdkEventButton* event) {
    int button = gtk::classicButton(event->button);
    if (button == 0) return false;
    const gtk::DesktopPoint p = formPoint(event->x, event->y, event->x_root, event->y_root);
    placement_->pointerReleased();
    form_.dispatchMouseUp(button, gtk::shiftMask(event->state), p.x, p.y);
    return true;
}

bool GtkFormPeer::onMotion(GdkEventMotion* event) {
    const gtk::DesktopPoint p = formPoint(event->x, event->y, event->x_root, event->y_root);
    form_.dispatchMouseMove(gtk::heldButtons(event->state), gtk::shiftMask(event->state), p.x, p.y);
    return true;
}

// Wayland compositors report a pointer that arrives (or a surface mapped under
// it) with an enter and no motion; the program learns where a drag grabs the
// planet from the last move without buttons, so entering counts as one.
bool GtkFormPeer::onEnter(GdkEventCrossing* event) {
    if (gtk::heldButtons(event->state) != 0) return false;
    const gtk::DesktopPoint p = formPoint(event->x, event->y, event->x_root, event->y_root);
    form_.dispatchMouseMove(0, gtk::shiftMask(event->state), p.x, p.y);
    return false;
}

bool GtkFormPeer::onLeave(GdkEventCrossing* event) {
    // A grab (the menu) ends a press on the window; buttons still held
    // without one are a drag.
    const bool grabbed = event->mode == GDK_CROSSING_GRAB || event->mode == GDK_CROSSING_GTK_GRAB;
    placement_->pointerLeft(grabbed || gtk::heldButtons(event->state) == 0);
    return false;
}

bool GtkFormPeer::onScroll(GdkEventScroll* event) {
    int notches = wheel_.add(*event);
    if (notches == 0) return true;
    form_.dispatchMouseWheel(gtk::wheelMouseKeys(event->state), notches * kRotationPerNotch,
                             -notches * kLinesPerNotch, event->x + bounds_.x, event->y + bounds_.y);
    return true;
}

bool GtkFormPeer::onKeyPress(GdkEventKey* event) {
    int code = gtk::virtualKeyCode(event->keyval);
    if (code == 0) return false;
    // A modifier's own key-down already counts as held, as it did classically.
    int shift = gtk::shiftMask(event->state);
    if (code == keycode::kShift) shift |= shiftmask::kShift;
    if (code == keycode::kControl) shift |= shiftmask::kCtrl;
    if (code == gtk::kAltKeyCode) shift |= shiftmask::kAlt;
    form_.dispatchKeyDown(code, shift);
    return true;
}

}  // namespace tk
