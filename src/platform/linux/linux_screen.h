#pragma once
#include "platform/services.h"

namespace platform {

// Screen metrics from GDK: font resolution and the primary monitor.
class LinuxScreen : public Screen {
  public:
    int dpiX() const override;
    int dpiY() const override { return dpiX(); }
    std::optional<MonitorArea> primaryMonitor() const override;
    // GDK's monitor list changes only when it processes the window system's
    // notices, and it says so with its screen and display signals.
    bool watchChanges(std::function<void()> changed) override;

  private:
    std::function<void()> changed_;
    bool connected_ = false;
};

}  // namespace platform
