#include "toolkit/win32/win32_timers.h"

#include "toolkit/timer.h"

namespace tk::win32 {

Win32Timers::~Win32Timers() {
    for (auto& [id, timer] : by_id_) KillTimer(window_, id);
}

void Win32Timers::changed(Timer& timer) {
    disarm(timer);
    if (!timer.Enabled() || timer.Interval() <= 0) return;
    // Id 0 is never used: SetTimer would pick one of its own.
    const UINT_PTR id = ++next_id_;
    if (SetTimer(window_, id, UINT(timer.Interval()), nullptr) == 0) return;
    armed_[&timer] = id;
    by_id_[id] = &timer;
}

void Win32Timers::destroyed(Timer& timer) {
    disarm(timer);
}

void Win32Timers::disarm(Timer& timer) {
    auto it = armed_.find(&timer);
    if (it == armed_.end()) return;
    KillTimer(window_, it->second);
    by_id_.erase(it->second);
    armed_.erase(it);
}

void Win32Timers::fire(UINT_PTR id) {
    auto it = by_id_.find(id);
    if (it == by_id_.end()) {
        KillTimer(window_, id);
        return;
    }
    // Windows timers repeat by themselves; the tick may stop, re-arm or destroy
    // its own timer (a reload destroys the timer window), which updates the maps.
    it->second->tick();
}

}  // namespace tk::win32
