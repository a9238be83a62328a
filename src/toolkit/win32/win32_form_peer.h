#pragma once
#include <cstdint>
#include <optional>

#include "toolkit/form_peer.h"
#include "toolkit/geometry.h"
#include "toolkit/win32/input_codes.h"
#include "toolkit/win32/layered_surface.h"
#include "toolkit/win32/windows_api.h"

namespace tk {

class WidgetForm;

// One layered popup window for a widget form, painted with
// UpdateLayeredWindow from the form's own paint: per-pixel alpha, and clicks
// on fully transparent pixels go to the window below. The window covers only
// the painted bounds of the form, offset inside it; the form keeps its own
// size and coordinates.
class Win32FormPeer : public FormPeer {
  public:
    explicit Win32FormPeer(WidgetForm& form);
    ~Win32FormPeer() override;
    Win32FormPeer(const Win32FormPeer&) = delete;
    Win32FormPeer& operator=(const Win32FormPeer&) = delete;

    void moved() override;
    void visibilityChanged() override;
    void invalidate() override;
    void stackingRequested(Stacking level) override;
    void stackedOverChanged() override;
    void taskbarChanged() override;
    void captionChanged() override;
    void windowStateChanged() override;
    void prepare() override {}
    std::intptr_t handle() const override { return reinterpret_cast<std::intptr_t>(hwnd_); }

    // Whether a window is one of these.
    static bool isWidgetForm(HWND hwnd);

  private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    // A message for this window; nothing when the default handling applies.
    // The model may destroy this peer inside: handlers return straight after
    // dispatching.
    std::optional<LRESULT> onMessage(UINT message, WPARAM wparam, LPARAM lparam);
    std::optional<LRESULT> onMouse(UINT message, WPARAM wparam, LPARAM lparam);
    std::optional<LRESULT> onKey(UINT message, WPARAM wparam);
    std::optional<LRESULT> onWheel(WPARAM wparam, LPARAM lparam);

    DWORD extendedStyle() const;
    int nativeX() const;
    int nativeY() const;
    // The pointer of the message being handled, relative to the form's corner.
    void formPoint(double& x, double& y) const;
    // Paints the form and shows the pixels; the window is fitted to them first.
    void paintNow();

    WidgetForm& form_;
    HWND hwnd_ = nullptr;
    win32::LayeredSurface surface_;
    // The window's rectangle in form pixels.
    Rect bounds_{0, 0, 1, 1};
    bool paint_posted_ = false;
    bool keep_below_ = false;
    win32::WheelNotches wheel_;
};

}  // namespace tk
