#pragma once
#include "platform/services.h"

namespace platform {

// Screen metrics: the screen's dots per inch (GetDeviceCaps) and the primary
// monitor's work area, the part the taskbar leaves free (GetMonitorInfoW).
class WindowsScreen : public Screen {
  public:
    WindowsScreen() = default;
    ~WindowsScreen() override;
    WindowsScreen(const WindowsScreen&) = delete;
    WindowsScreen& operator=(const WindowsScreen&) = delete;

    int dpiX() const override;
    int dpiY() const override;
    std::optional<MonitorArea> primaryMonitor() const override;
    // Windows tells its top-level windows: WM_DISPLAYCHANGE for a new mode,
    // rotation or monitor set, WM_SETTINGCHANGE (SPI_SETWORKAREA) for a moved
    // taskbar. A hidden window of the calling thread listens; its messages
    // arrive through that thread's loop. False under Wine, which does not
    // broadcast them for a change of the X screen (changed still runs on them).
    bool watchChanges(std::function<void()> changed) override;

  private:
    std::function<void()> changed_;
    void* listener_ = nullptr;  // HWND
};

}  // namespace platform
