#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/win32/forms/gdi_text_measure.h"
#include "toolkit/win32/menu_popup.h"
#include "toolkit/win32/win32_timers.h"
#include "toolkit/win32/windows_api.h"

namespace tk {

// The Win32 driver: layered windows for widget forms, SetTimer timers,
// native popup menus and tooltips, and the thread's message loop.
class Win32Backend : public Backend {
  public:
    Win32Backend();
    ~Win32Backend() override;
    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;

    std::unique_ptr<FormPeer> createFormPeer(WidgetForm& form) override;
    std::unique_ptr<WindowPeer> createWindowPeer(Window& window) override;
    void popupMenu(MenuItem& root) override { menu_->popup(root); }
    bool loopRunning() const override { return running_; }
    void runLoop() override;
    void quitLoop() override;
    std::vector<Rect> displays() const override;
    std::unique_ptr<TooltipPeer> createTooltipPeer(TooltipWindow& tip) override;
    const TextMeasure& textMeasure() const override { return measure_; }

    // Windows ends the session: the process may be ended as soon as this returns,
    // so what the end of the loop would do runs here.
    std::function<void()> on_session_end;

    void timerChanged(Timer& timer) override { timers_->changed(timer); }
    void timerDestroyed(Timer& timer) override { timers_->destroyed(timer); }
    void timerSleepChanged(Timer& timer) override { timers_->sleepChanged(timer); }

  private:
    static LRESULT CALLBACK hostProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

    // A hidden top-level window: the timers' target and the menus' owner.
    HWND host_ = nullptr;
    std::unique_ptr<win32::Win32Timers> timers_;
    std::unique_ptr<win32::MenuPopup> menu_;
    bool running_ = false;
    win32::GdiTextMeasure measure_;
};

}  // namespace tk
