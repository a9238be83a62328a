#pragma once
#include "platform/services.h"

namespace platform {

// Screen metrics: the screen's dots per inch (GetDeviceCaps) and the primary
// monitor's work area, the part the taskbar leaves free (GetMonitorInfoW).
class WindowsScreen : public Screen {
  public:
    int dpiX() const override;
    int dpiY() const override;
    std::optional<MonitorArea> primaryMonitor() const override;
};

}  // namespace platform
