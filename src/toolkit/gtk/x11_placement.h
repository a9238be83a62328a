#pragma once
#include "toolkit/gtk/form_placement.h"
#include "toolkit/gtk/move_tracker.h"

namespace tk::gtk {

// A top-level window at a user-specified position, stacked with the window
// manager's keep-below / keep-above states.
class X11Placement : public FormPlacement {
  public:
    void configure(Gtk::Window& window) override;
    void place(int x, int y, int form_x, int form_y) override;
    void stack(Stacking level) override;
    void stackOver(Gtk::Window* other) override;
    void showInTaskbar(bool show) override;
    void windowState(int state) override;
    std::optional<DesktopPoint> configured(const GdkEventConfigure& event) override;
    DesktopPoint pointer(double x, double y, double x_root, double y_root) override;
    void pointerPressed(double, double) override {}
    void pointerReleased() override {}
    // With a compositor a hidden form stays mapped, transparent and without
    // input; without one the peer unmaps it (a shape cannot be empty).
    bool unmapsWhenEmpty() const override { return false; }

  private:
    Gtk::Window* window_ = nullptr;
    MoveTracker moves_;
};

}  // namespace tk::gtk
