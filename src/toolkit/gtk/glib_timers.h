#pragma once
#include <sigc++/connection.h>

#include <cstdint>
#include <unordered_map>

namespace tk {
class Timer;
}

namespace tk::gtk {

// Runs timer models on GLib timeouts, one source per enabled timer.
class GlibTimers {
  public:
    GlibTimers() = default;
    ~GlibTimers();
    GlibTimers(const GlibTimers&) = delete;
    GlibTimers& operator=(const GlibTimers&) = delete;

    // (Re)arms the timer when it is enabled with a positive interval, else stops it.
    void changed(Timer& timer);
    void destroyed(Timer& timer);

  private:
    struct Arming {
        sigc::connection source;
        std::uint64_t id;
    };
    void disarm(Timer& timer);
    bool fire(Timer* timer, std::uint64_t id);

    std::unordered_map<Timer*, Arming> armed_;
    std::uint64_t next_id_ = 0;
};

}  // namespace tk::gtk
