#pragma once
#include <sigc++/connection.h>

#include <cstdint>
#include <unordered_map>

namespace tk {
class Timer;
}

namespace tk::gtk {

// Runs timer models on GLib timeouts, one source per enabled, waking timer.
class GlibTimers {
  public:
    GlibTimers() = default;
    ~GlibTimers();
    GlibTimers(const GlibTimers&) = delete;
    GlibTimers& operator=(const GlibTimers&) = delete;

    // (Re)arms the timer when it is enabled with a positive interval, else stops it.
    void changed(Timer& timer);
    void destroyed(Timer& timer);
    // A sleeping timer has no source (no wakeups); woken, it ticks again at
    // the next point of the cadence it was armed with.
    void sleepChanged(Timer& timer);

  private:
    struct Arming {
        sigc::connection source;
        std::uint64_t id;
        std::int64_t armed_at_us;
    };
    void disarm(Timer& timer);
    void connect(Timer* timer, std::uint64_t id, unsigned delay_ms, bool first_only);
    bool fire(Timer* timer, std::uint64_t id);

    std::unordered_map<Timer*, Arming> armed_;
    std::uint64_t next_id_ = 0;
};

}  // namespace tk::gtk
