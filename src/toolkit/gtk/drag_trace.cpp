#include "toolkit/gtk/drag_trace.h"

#include <cstdio>
#include <cstdlib>

namespace tk::gtk {

namespace {
// A presentation not reported within this many frames is not coming.
constexpr int kFramesToWait = 8;
}  // namespace

DragTrace::DragTrace() : enabled_(std::getenv("KELVARA_DRAG_TRACE") != nullptr) {}

DragTrace::~DragTrace() {
    if (clock_ && handler_) g_signal_handler_disconnect(clock_, handler_);
}

void DragTrace::motion() {
    if (!enabled_ || motion_us_ != 0 || waiting_presentation_) return;
    motion_us_ = g_get_monotonic_time();
}

void DragTrace::applied(GdkFrameClock* clock) {
    if (!enabled_ || motion_us_ == 0 || frame_ >= 0 || !clock) return;
    if (clock != clock_) {
        if (clock_ && handler_) g_signal_handler_disconnect(clock_, handler_);
        clock_ = clock;
        handler_ =
            g_signal_connect(clock, "after-paint", G_CALLBACK(&DragTrace::onAfterPaint), this);
    }
    frame_ = gdk_frame_clock_get_frame_counter(clock);
}

void DragTrace::released() {
    if (frame_ < 0) motion_us_ = 0;
}

void DragTrace::onAfterPaint(GdkFrameClock* clock, gpointer self) {
    auto& trace = *static_cast<DragTrace*>(self);
    if (trace.frame_ < 0) return;
    if (!trace.waiting_presentation_) {
        // This paint committed the step's margins (GDK commits the surface in
        // its own after-paint handler, connected before this one).
        trace.commit_us_ = g_get_monotonic_time();
        trace.waiting_presentation_ = true;
        trace.frames_waited_ = 0;
        gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
        return;
    }
    GdkFrameTimings* timings = gdk_frame_clock_get_timings(clock, trace.frame_);
    if (timings && gdk_frame_timings_get_complete(timings)) {
        const gint64 presented = gdk_frame_timings_get_presentation_time(timings);
        trace.report(presented > 0 ? presented : -1);
    } else if (!timings || ++trace.frames_waited_ > kFramesToWait) {
        trace.report(-1);
    } else {
        gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
    }
}

void DragTrace::report(std::int64_t presented_us) {
    std::fprintf(stderr, "drag-step commit_us=%lld presented_us=%lld\n",
                 static_cast<long long>(commit_us_ - motion_us_),
                 static_cast<long long>(presented_us > 0 ? presented_us - motion_us_ : -1));
    motion_us_ = 0;
    frame_ = -1;
    waiting_presentation_ = false;
}

}  // namespace tk::gtk
