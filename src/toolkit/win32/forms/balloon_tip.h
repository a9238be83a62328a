#pragma once
#include "platform/windows/wide.h"

#include <memory>

#include "toolkit/tooltip.h"

namespace tk::win32 {

// The native side of a tooltip window: a tracking TOOLTIPS_CLASS tip (a
// balloon with title and icon when the look asks for one), shown and hidden
// by the model's timers. It watches its tool's window for the pointer
// entering, leaving and pressing.
class BalloonTip : public TooltipPeer {
  public:
    explicit BalloonTip(TooltipWindow& tip);
    ~BalloonTip() override;
    BalloonTip(const BalloonTip&) = delete;
    BalloonTip& operator=(const BalloonTip&) = delete;

    void show() override;
    void hide() override;

  private:
    static LRESULT CALLBACK toolProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                     UINT_PTR id, DWORD_PTR self);
    void unwatch();

    TooltipWindow& tip_;
    HWND tool_ = nullptr;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    std::wstring text_;
    bool tracking_leave_ = false;
};

std::unique_ptr<TooltipPeer> createBalloonPeer(TooltipWindow& tip);

}  // namespace tk::win32
