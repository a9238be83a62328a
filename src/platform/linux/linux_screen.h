#pragma once
#include "platform/services.h"

namespace platform {

// Screen metrics from GDK: font resolution and the primary monitor.
class LinuxScreen : public Screen {
  public:
    int dpiX() const override;
    int dpiY() const override { return dpiX(); }
    std::optional<MonitorArea> primaryMonitor() const override;
};

}  // namespace platform
