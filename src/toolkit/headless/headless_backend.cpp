#include "toolkit/headless/headless_backend.h"

#include "toolkit/headless/headless_window_peer.h"
#include "toolkit/widget_form.h"
#include "toolkit/window.h"

namespace tk {

namespace {
std::intptr_t g_next_handle = 0x1000;
}

HeadlessFormPeer::HeadlessFormPeer(WidgetForm& form, HeadlessBackend& backend)
    : form_(form), backend_(backend), handle_(g_next_handle++) {
    ++backend_.form_peers_alive;
}

HeadlessFormPeer::~HeadlessFormPeer() {
    --backend_.form_peers_alive;
}

void HeadlessFormPeer::invalidate() {
    ++invalidations;
    ++backend_.form_invalidations[&form_];
}

void HeadlessFormPeer::visibilityChanged() {
    if (form_.Visible()) ++backend_.forms_shown;
}

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

std::unique_ptr<FormPeer> HeadlessBackend::createFormPeer(WidgetForm& form) {
    return std::make_unique<HeadlessFormPeer>(form, *this);
}

std::unique_ptr<TooltipPeer> HeadlessBackend::createTooltipPeer(TooltipWindow&) {
    ++tooltip_windows_created;
    return std::make_unique<HeadlessTooltipPeer>();
}

std::unique_ptr<WindowPeer> HeadlessBackend::createWindowPeer(Window& window) {
    return std::make_unique<HeadlessWindowPeer>(window);
}

HeadlessWindowPeer* HeadlessBackend::peerOf(const Window& window) {
    return dynamic_cast<HeadlessWindowPeer*>(window.peer());
}

void HeadlessBackend::runLoop() {
    // No events to dispatch: remember that the loop was entered and is running.
    ++loop_entries;
    running_ = true;
}

void HeadlessBackend::timerChanged(Timer& timer) {
    if (timer.Enabled() && timer.Interval() > 0) {
        armed_[&timer] = {now_ms_ + timer.Interval(), sequence_++};
    } else {
        armed_.erase(&timer);
    }
}

void HeadlessBackend::timerDestroyed(Timer& timer) {
    armed_.erase(&timer);
}

void HeadlessBackend::advance(int ms) {
    const std::int64_t end = now_ms_ + ms;
    for (;;) {
        Timer* next = nullptr;
        Due best{end + 1, 0};
        for (const auto& [timer, due] : armed_) {
            if (due.at < best.at || (due.at == best.at && due.order < best.order)) {
                best = due;
                next = timer;
            }
        }
        if (!next) break;
        now_ms_ = best.at;
        // Re-arm before the tick: the tick may disable or destroy the timer.
        armed_[next] = {now_ms_ + next->Interval(), sequence_++};
        next->tick();
    }
    now_ms_ = end;
}

cairo_surface_t* HeadlessBackend::render(WidgetForm& form) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, form.Width(), form.Height());
    cairo_t* cr = cairo_create(s);
    form.paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

HeadlessFormPeer* HeadlessBackend::peerOf(const WidgetForm& form) {
    return dynamic_cast<HeadlessFormPeer*>(form.peer());
}

}  // namespace tk
