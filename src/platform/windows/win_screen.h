#pragma once
#include "platform/services.h"

namespace platform {

// Screen metrics: the screen's dots per inch (GetDeviceCaps) and the monitors
// (EnumDisplayMonitors, GetMonitorInfoW): whole rectangle, the work area the
// taskbar leaves free, own dpi and the display device's name.
class WindowsScreen : public Screen {
  public:
    WindowsScreen() = default;
    ~WindowsScreen() override;
    WindowsScreen(const WindowsScreen&) = delete;
    WindowsScreen& operator=(const WindowsScreen&) = delete;

    int dpiX() const override;
    int dpiY() const override;
    std::vector<Monitor> monitors() const override;
    // Windows tells its top-level windows: WM_DISPLAYCHANGE for a new mode,
    // rotation or monitor set, WM_SETTINGCHANGE (SPI_SETWORKAREA) for a moved
    // taskbar, WM_DPICHANGED for a new scale. A hidden window of the calling
    // thread listens; its messages arrive through that thread's loop. False
    // under Wine, which does not broadcast them for a change of the X screen
    // (changed still runs on them).
    bool watchChanges(std::function<void()> changed) override;

  private:
    std::function<void()> changed_;
    void* listener_ = nullptr;  // HWND
};

}  // namespace platform
