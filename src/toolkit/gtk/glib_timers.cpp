#include "toolkit/gtk/glib_timers.h"

#include <glib.h>
#include <glibmm/main.h>

#include "toolkit/timer.h"

namespace tk::gtk {

GlibTimers::~GlibTimers() {
    for (auto& [timer, arming] : armed_) arming.source.disconnect();
}

void GlibTimers::changed(Timer& timer) {
    disarm(timer);
    if (!timer.Enabled() || timer.Interval() <= 0) return;
    std::uint64_t id = ++next_id_;
    armed_[&timer] = {{}, id, g_get_monotonic_time()};
    connect(&timer, id, unsigned(timer.Interval()), false);
}

void GlibTimers::connect(Timer* timer, std::uint64_t id, unsigned delay_ms, bool first_only) {
    armed_[timer].source = Glib::signal_timeout().connect(
        [this, timer, id, first_only] {
            if (!fire(timer, id)) return false;
            if (!first_only) return true;
            // Back from sleep: the regular interval again after this tick.
            connect(timer, id, unsigned(timer->Interval()), false);
            return false;
        },
        delay_ms);
}

void GlibTimers::sleepChanged(Timer& timer) {
    auto it = armed_.find(&timer);
    if (it == armed_.end()) return;
    it->second.source.disconnect();
    if (timer.Sleeping()) return;
    const std::int64_t interval_us = std::int64_t(timer.Interval()) * 1000;
    const std::int64_t into = (g_get_monotonic_time() - it->second.armed_at_us) % interval_us;
    connect(&timer, it->second.id, unsigned((interval_us - into + 999) / 1000), true);
}

void GlibTimers::destroyed(Timer& timer) {
    disarm(timer);
}

void GlibTimers::disarm(Timer& timer) {
    auto it = armed_.find(&timer);
    if (it == armed_.end()) return;
    it->second.source.disconnect();
    armed_.erase(it);
}

bool GlibTimers::fire(Timer* timer, std::uint64_t id) {
    auto it = armed_.find(timer);
    if (it == armed_.end() || it->second.id != id) return false;
    timer->tick();
    // The tick may have destroyed, stopped, re-armed or put to sleep its own
    // timer (a reload destroys the timer window): keep this source only if
    // nothing changed.
    it = armed_.find(timer);
    return it != armed_.end() && it->second.id == id && !timer->Sleeping();
}

}  // namespace tk::gtk
