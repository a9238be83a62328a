#pragma once
#include <cstdint>
#include <unordered_map>

#include "toolkit/win32/windows_api.h"

namespace tk {
class Timer;
}

namespace tk::win32 {

// Runs timer models on SetTimer timers of one hidden window. Each arming gets
// an id of its own, so a WM_TIMER already queued for a timer that was stopped
// or re-armed since is recognised and dropped.
class Win32Timers {
  public:
    explicit Win32Timers(HWND window) : window_(window) {}
    ~Win32Timers();
    Win32Timers(const Win32Timers&) = delete;
    Win32Timers& operator=(const Win32Timers&) = delete;

    // (Re)arms the timer when it is enabled with a positive interval, else stops it.
    void changed(Timer& timer);
    void destroyed(Timer& timer);
    // A sleeping timer has no Windows timer (no wakeups); woken, it ticks
    // again at the next point of the cadence it was armed with.
    void sleepChanged(Timer& timer);
    // The window's WM_TIMER for an id.
    void fire(UINT_PTR id);

  private:
    struct Arming {
        UINT_PTR id = 0;  // 0 while asleep
        ULONGLONG armed_at_ms = 0;
        bool first_only = false;  // the shortened first tick after a wake
    };
    void disarm(Timer& timer);
    void start(Timer& timer, Arming& arming, UINT delay_ms, bool first_only);

    HWND window_;
    std::unordered_map<Timer*, Arming> armed_;
    std::unordered_map<UINT_PTR, Timer*> by_id_;
    UINT_PTR next_id_ = 0;
};

}  // namespace tk::win32
