#include "toolkit/timer.h"

namespace tk {

Timer::Timer(TimerHost& host, int interval_ms) : host_(host), interval_ms_(interval_ms) {}

Timer::~Timer() {
    host_.timerDestroyed(*this);
}

void Timer::Enabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    sleeping_ = false;
    host_.timerChanged(*this);
}

void Timer::Interval(int interval_ms) {
    if (interval_ms == interval_ms_) return;
    interval_ms_ = interval_ms;
    host_.timerChanged(*this);
}

void Timer::Sleep() {
    if (sleeping_ || !enabled_) return;
    sleeping_ = true;
    host_.timerSleepChanged(*this);
}

void Timer::Wake() {
    if (!sleeping_) return;
    sleeping_ = false;
    host_.timerSleepChanged(*this);
}

void Timer::tick() {
    if (enabled_ && on_tick) on_tick();
}

}  // namespace tk
