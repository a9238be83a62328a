#include "toolkit/gtk/glib_timers.h"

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
    Timer* target = &timer;
    auto source = Glib::signal_timeout().connect([this, target, id] { return fire(target, id); },
                                                 unsigned(timer.Interval()));
    armed_[target] = {source, id};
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
    // The tick may have destroyed, stopped or re-armed its own timer (a reload
    // destroys the timer window): keep this source only if nothing changed.
    it = armed_.find(timer);
    return it != armed_.end() && it->second.id == id;
}

}  // namespace tk::gtk
