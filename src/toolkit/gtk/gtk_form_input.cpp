// Input handlers of GtkFormPeer: GDK events into the form's dispatch calls.
#include <gtkmm/window.h>

#include "toolkit/gtk/gtk_form_peer.h"
#include "toolkit/widget_form.h"

namespace tk {

namespace {
constexpr int kRotationPerNotch = 120;
constexpr int kLinesPerNotch = 3;
}  // namespace

// X applies window moves asynchronously while the drag arithmetic (Left + X -
// grabX) assumes they are done at once, so positions during a drag are taken
// from the root position and the model's Left/Top, not from the event window.
double GtkFormPeer::formX(double x_root) const {
    return x_root - form_.Left();
}
double GtkFormPeer::formY(double y_root) const {
    return y_root - form_.Top();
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
    // The native window starts at the painted bounds, not at the form's corner.
    form_.dispatchMouseDown(button, gtk::shiftMask(event->state), event->x + bounds_.x,
                            event->y + bounds_.y);
    return true;
}

bool GtkFormPeer::onButtonRelease(GdkEventButton* event) {
    int button = gtk::classicButton(event->button);
    if (button == 0) return false;
    form_.dispatchMouseUp(button, gtk::shiftMask(event->state), formX(event->x_root),
                          formY(event->y_root));
    return true;
}

bool GtkFormPeer::onMotion(GdkEventMotion* event) {
    form_.dispatchMouseMove(gtk::heldButtons(event->state), gtk::shiftMask(event->state),
                            formX(event->x_root), formY(event->y_root));
    return true;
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
