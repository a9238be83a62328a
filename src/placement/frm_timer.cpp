#include "placement/frm_timer.h"

#include "placement/displays.h"
#include "placement/hiding.h"
#include "placement/settings_watcher.h"
#include "platform/services.h"
#include "settings/module_state.h"
#include "toolkit/single_window.h"
#include "toolkit/toolkit.h"

namespace kelvara {

namespace {
tk::SingleWindow<FrmTimer> g_window;
}

FrmTimer::FrmTimer()
    : tk::Window("frmTimer"),
      rotationTimer(tk::Cairo().createTimer(2500)),
      settingsTimer(tk::Cairo().createTimer(6000)),
      revealWidgetTimer(tk::Cairo().createTimer(5000)),
      settings_watch_([this] {
          settingsFileChanged();
          settingsTimer->Wake();
      }) {
    rotationTimer->on_tick = [this] {
        rotationTimer_Timer();
        if (rotation_sleeps_) rotationTimer->Sleep();
    };
    if (platform::Screen* screen = platform::services().screen) {
        // A change is followed at once, not at the next tick.
        rotation_sleeps_ = screen->watchChanges([] {
            if (frmTimerLoaded() && frmTimer().rotationTimer->Enabled()) rotationTimer_Timer();
        });
    }
    settingsTimer->on_tick = [this] {
        // Watched before the tick looks, so no change after the look goes unseen.
        const bool watched = settings_watch_.watch(state().settingsFile);
        // After a reload nothing of this window may be touched: it is gone.
        if (!settingsTimer_Timer()) return;
        if (watched && settingsWatcherIdle()) settingsTimer->Sleep();
    };
    revealWidgetTimer->on_tick = [] { revealWidgetTimer_Timer(); };
}

void FrmTimer::Form_Unload() {
    rotationTimer->Enabled(false);
    settingsTimer->Enabled(false);
    revealWidgetTimer->Enabled(false);
}

FrmTimer& frmTimer() {
    return g_window.get();
}
bool frmTimerLoaded() {
    return g_window.loaded();
}
void unloadFrmTimer() {
    g_window.unload();
}

}  // namespace kelvara
