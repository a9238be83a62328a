#pragma once
#include <functional>

namespace tk {

class TimerHost;

// A timer model. The host (GLib timeouts in the binder, a manual clock in the
// headless driver) decides when it is due and calls tick().
class Timer {
  public:
    Timer(TimerHost& host, int interval_ms);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool Enabled() const { return enabled_; }
    void Enabled(bool on);
    int Interval() const { return interval_ms_; }
    void Interval(int interval_ms);

    // Raised on the GUI thread each time the interval elapses while enabled.
    std::function<void()> on_tick;
    void tick();

    // Between Sleep() and Wake() the host may skip ticks: the owner knows they
    // would find nothing to do (what they read has not changed). The timer
    // stays enabled and keeps its cadence; a host that cannot skip (the
    // headless clock) goes on ticking. Enabling or disabling wakes it.
    void Sleep();
    void Wake();
    bool Sleeping() const { return sleeping_; }

  private:
    TimerHost& host_;
    int interval_ms_;
    bool enabled_ = false;
    bool sleeping_ = false;
};

class TimerHost {
  public:
    virtual ~TimerHost() = default;
    // Enabled or interval changed: (re)start or stop the countdown.
    virtual void timerChanged(Timer& timer) = 0;
    virtual void timerDestroyed(Timer& timer) = 0;
    // Sleeping() changed while enabled: a host may stop and resume wakeups.
    virtual void timerSleepChanged(Timer&) {}
};

}  // namespace tk
