#include "toolkit/win32/win32_timers.h"

#include "toolkit/timer.h"

namespace tk::win32 {

Win32Timers::~Win32Timers() {
    for (auto& [id, timer] : by_id_) KillTimer(window_, id);
}

void Win32Timers::changed(Timer& timer) {
    disarm(timer);
    if (!timer.Enabled() || timer.Interval() <= 0) return;
    Arming& arming = armed_[&timer];
    arming.armed_at_ms = GetTickCount64();
    start(timer, arming, UINT(timer.Interval()), false);
    if (arming.id == 0) armed_.erase(&timer);
}

void Win32Timers::start(Timer& timer, Arming& arming, UINT delay_ms, bool first_only) {
    // Id 0 is never used: SetTimer would pick one of its own.
    const UINT_PTR id = ++next_id_;
    arming.id = 0;
    if (SetTimer(window_, id, delay_ms, nullptr) == 0) return;
    arming.id = id;
    arming.first_only = first_only;
    by_id_[id] = &timer;
}

void Win32Timers::sleepChanged(Timer& timer) {
    auto it = armed_.find(&timer);
    if (it == armed_.end()) return;
    Arming& arming = it->second;
    if (arming.id != 0) {
        KillTimer(window_, arming.id);
        by_id_.erase(arming.id);
        arming.id = 0;
    }
    if (timer.Sleeping()) return;
    const ULONGLONG interval = ULONGLONG(timer.Interval());
    const ULONGLONG into = (GetTickCount64() - arming.armed_at_ms) % interval;
    start(timer, arming, UINT(interval - into), true);
}

void Win32Timers::destroyed(Timer& timer) {
    disarm(timer);
}

void Win32Timers::disarm(Timer& timer) {
    auto it = armed_.find(&timer);
    if (it == armed_.end()) return;
    if (it->second.id != 0) {
        KillTimer(window_, it->second.id);
        by_id_.erase(it->second.id);
    }
    armed_.erase(it);
}

void Win32Timers::fire(UINT_PTR id) {
    auto it = by_id_.find(id);
    if (it == by_id_.end()) {
        KillTimer(window_, id);
        return;
    }
    Timer* timer = it->second;
    // Windows timers repeat by themselves; the tick may stop, re-arm, put to
    // sleep or destroy its own timer (a reload destroys the timer window),
    // which updates the maps.
    timer->tick();
    auto armed = armed_.find(timer);
    if (armed == armed_.end() || armed->second.id != id || !armed->second.first_only) return;
    // Back from sleep: the regular interval again after this tick.
    armed->second.first_only = false;
    SetTimer(window_, id, UINT(timer->Interval()), nullptr);
}

}  // namespace tk::win32
