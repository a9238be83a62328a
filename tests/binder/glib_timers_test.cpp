// A sleeping timer wakes the process no more and ticks again after Wake().
#include "toolkit/gtk/glib_timers.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/timer.h"

namespace tk::gtk {
namespace {

struct Host : TimerHost {
    GlibTimers timers;
    void timerChanged(Timer& t) override { timers.changed(t); }
    void timerDestroyed(Timer& t) override { timers.destroyed(t); }
    void timerSleepChanged(Timer& t) override { timers.sleepChanged(t); }
};

// Runs the default main context for ms milliseconds.
void runFor(int ms) {
    const gint64 end = g_get_monotonic_time() + gint64(ms) * 1000;
    while (g_get_monotonic_time() < end) {
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(1000);
    }
}

TEST(GlibTimers, ASleepingTimerTicksOnlyAfterItIsWoken) {
    Host host;
    Timer timer(host, 40);
    std::vector<gint64> ticks;
    const gint64 start = g_get_monotonic_time();
    timer.on_tick = [&] {
        ticks.push_back(g_get_monotonic_time() - start);
        if (ticks.size() == 1) timer.Sleep();
    };
    timer.Enabled(true);
    runFor(300);
    ASSERT_EQ(ticks.size(), 1u) << "ticks while asleep";
    EXPECT_TRUE(timer.Enabled());

    const gint64 woken = g_get_monotonic_time() - start;
    timer.Wake();
    runFor(400);
    ASSERT_GE(ticks.size(), 3u) << "no ticks after Wake";
    EXPECT_GE(ticks[1], woken);

    // Disabling and enabling again starts awake.
    timer.Sleep();
    timer.Enabled(false);
    timer.Enabled(true);
    EXPECT_FALSE(timer.Sleeping());
}

}  // namespace
}  // namespace tk::gtk
