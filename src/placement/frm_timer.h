#pragma once
#include <memory>

#include "platform/services.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

namespace kelvara {

// The invisible window that carries the three background timers.
class FrmTimer : public tk::Window {
  public:
    FrmTimer();
    void Form_Load() {}
    void Form_Unload();

    std::unique_ptr<tk::Timer> rotationTimer;
    std::unique_ptr<tk::Timer> settingsTimer;
    std::unique_ptr<tk::Timer> revealWidgetTimer;

  private:
    // The screen tells when its monitors change: the rotation check sleeps
    // between changes instead of waking the process every 2.5 s.
    bool rotation_sleeps_ = false;
    // The watcher sleeps while the settings file stays as its last tick found
    // it; a change wakes it, on its cadence.
    platform::KeptFileWatch settings_watch_;
};

FrmTimer& frmTimer();
bool frmTimerLoaded();
void unloadFrmTimer();

}  // namespace kelvara
