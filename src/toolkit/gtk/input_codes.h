#pragma once
#include <gdk/gdk.h>

// Translation of GDK input into the classic codes the models expect.
namespace tk::gtk {

// The classic code of the Alt (menu) key; Shift and Ctrl are in geometry.h.
inline constexpr int kAltKeyCode = 18;

// GDK button number -> classic button (1 left, 2 right, 4 middle); 0 for others.
int classicButton(guint gdk_button);
// Buttons held in a GDK modifier state, as a classic button mask.
int heldButtons(guint state);
// Shift 1, Ctrl 2, Alt 4.
int shiftMask(guint state);
// Wheel MouseKeys bits: buttons held, Shift 4, Ctrl 8.
int wheelMouseKeys(guint state);
// Classic virtual key code for a key value; 0 when there is none.
int virtualKeyCode(guint keyval);

// Turns discrete and smooth scroll events into whole wheel notches, keeping the
// fraction of smooth deltas for the next event. Positive notches turn away from
// the user (up). GDK on Wayland reports a wheel's notch twice, a discrete event
// straight followed by a smooth delta (of 1.5) with the same time: it counts once.
class WheelNotches {
  public:
    // Notches for this event (may be 0 for a small smooth delta).
    int add(const GdkEventScroll& event);

  private:
    double pending_ = 0;
    // The time of the discrete event just before, if the last one was.
    bool after_discrete_ = false;
    guint32 discrete_time_ = 0;
};

}  // namespace tk::gtk
