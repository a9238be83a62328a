#pragma once
#include "platform/services.h"

namespace platform {

// Screen metrics from GDK: font resolution and the monitors.
class LinuxScreen : public Screen {
  public:
    ~LinuxScreen() override;
    int dpiX() const override;
    int dpiY() const override { return dpiX(); }
    std::vector<Monitor> monitors() const override;
    // GDK's monitor list changes only when it processes the window system's
    // notices, and it says so with its screen and display signals.
    bool watchChanges(std::function<void()> changed) override;

    // A signal of GDK's: the report is made once the signals of this change are in.
    static void changeSeen(LinuxScreen* self);

  private:
    static int reportChange(void* self);
    std::function<void()> changed_;
    bool connected_ = false;
    unsigned pending_ = 0;  // the idle source that reports the change
};

}  // namespace platform
