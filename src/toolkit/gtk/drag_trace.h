#pragma once
#include <gdk/gdk.h>

#include <cstdint>

namespace tk::gtk {

// With KELVARA_DRAG_TRACE set, each drag step of a layer surface is timed in
// the process, without the cost of the tools that drive it: from the first
// pointer motion after the last step to the end of the paint that committed
// the new margins, and to the compositor's presentation of that frame where
// it reports one. One line per step on stderr:
//   drag-step commit_us=N presented_us=N   (presented_us=-1: not reported)
class DragTrace {
  public:
    DragTrace();
    ~DragTrace();
    DragTrace(const DragTrace&) = delete;
    DragTrace& operator=(const DragTrace&) = delete;

    bool enabled() const { return enabled_; }
    // A pointer motion of a drag arrived.
    void motion();
    // The margins of a step were set in the frame `clock` is building.
    void applied(GdkFrameClock* clock);
    // The button went up: a motion that moved nothing starts no step.
    void released();

  private:
    static void onAfterPaint(GdkFrameClock* clock, gpointer self);
    void report(std::int64_t presented_us);

    bool enabled_ = false;
    std::int64_t motion_us_ = 0;
    std::int64_t commit_us_ = 0;
    // The frame that carries the step, until its presentation is known.
    std::int64_t frame_ = -1;
    bool waiting_presentation_ = false;
    int frames_waited_ = 0;
    GdkFrameClock* clock_ = nullptr;
    gulong handler_ = 0;
};

}  // namespace tk::gtk
