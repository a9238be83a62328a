#pragma once
#include <string>

#include "toolkit/tooltip.h"
#include "toolkit/win32/windows_api.h"

#include <commctrl.h>

namespace tk::win32 {

// The native side of a tooltip window: a "tooltips_class32" window in
// tracking mode (a balloon when the look asks for one) that the model shows
// and hides with its own delays. It watches the tool's window (a control or a
// widget form) for the pointer entering, leaving and pressing.
class TooltipControl : public TooltipPeer {
  public:
    explicit TooltipControl(TooltipWindow& tip);
    ~TooltipControl() override;
    TooltipControl(const TooltipControl&) = delete;
    TooltipControl& operator=(const TooltipControl&) = delete;

    void show() override;
    void hide() override;

  private:
    static LRESULT CALLBACK toolProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                     UINT_PTR id, DWORD_PTR self);
    void watchTool();
    void unwatchTool();
    void trackLeave();
    bool pointerInTool() const;
    void build();
    TOOLINFOW toolInfo();

    TooltipWindow& tip_;
    HWND tool_ = nullptr;
    HWND window_ = nullptr;
    HWND tool_window_ = nullptr;
    HFONT font_ = nullptr;
    std::wstring text_;
};

}  // namespace tk::win32
