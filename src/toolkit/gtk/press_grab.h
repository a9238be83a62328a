#pragma once
#include <algorithm>
#include <cmath>

#include "toolkit/gtk/form_placement.h"

namespace tk::gtk {

// The pointer's desktop position over a surface the program moves itself
// while a button is held on it. Compositors differ: wlroots ones (sway) keep
// reporting coordinates relative to where the surface was at the press,
// others relative to where it is now. Both readings agree until a move has
// been applied; once the surface has moved for a few frames, the pointer's
// drift from its press point says which one this compositor uses.
class PressGrab {
  public:
    void pressed(double x, double y, int origin_x, int origin_y) {
        held_ = true;
        press_x_ = x;
        press_y_ = y;
        origin_x_ = origin_x;
        origin_y_ = origin_y;
        moves_ = 0;
    }
    void released() { held_ = false; }

    // The surface was committed at (x, y) of the desktop.
    void committed(int x, int y) {
        if (held_ && (x != origin_x_ || y != origin_y_)) ++moves_;
    }

    // The desktop position of a pointer event at (x, y) of the surface, which
    // was last committed at (shown_x, shown_y).
    DesktopPoint pointer(double x, double y, int shown_x, int shown_y) {
        if (held_ && mode_ == Mode::Unknown && moves_ >= kMovesToDecide) {
            const double moved =
                std::max(std::abs(shown_x - origin_x_), std::abs(shown_y - origin_y_));
            const double drift = std::max(std::abs(x - press_x_), std::abs(y - press_y_));
            // Relative to the press, the pointer has drifted as far as the
            // surface moved; relative to the surface, only by the last frame's lag.
            if (moved >= kMinMove)
                mode_ = drift >= 0.75 * moved ? Mode::FromPress : Mode::FromSurface;
        }
        if (held_ && mode_ != Mode::FromSurface) return {origin_x_ + x, origin_y_ + y};
        return {shown_x + x, shown_y + y};
    }

    bool knowsCompositor() const { return mode_ != Mode::Unknown; }

  private:
    enum class Mode { Unknown, FromPress, FromSurface };
    static constexpr int kMovesToDecide = 3;
    static constexpr double kMinMove = 6;
    bool held_ = false;
    double press_x_ = 0, press_y_ = 0;
    int origin_x_ = 0, origin_y_ = 0;
    int moves_ = 0;
    // What the compositor does is learnt once and kept.
    Mode mode_ = Mode::Unknown;
};

}  // namespace tk::gtk
