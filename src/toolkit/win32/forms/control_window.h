#pragma once
#include "platform/windows/wide.h"
#include "toolkit/win32/windows_api.h"

#include <memory>

#include "toolkit/forms/window_peer.h"
#include "toolkit/win32/forms/forms_picture.h"

namespace tk {
class Control;
}

namespace tk::win32 {

class Win32WindowPeer;

// The classic button of a button-down or button-up message (1, 2 or 4).
int buttonOf(UINT message);

// The native window(s) of one control. Model values are applied with the
// control's notifications treated as ours, so they never come back as user
// edits; user edits go to the model's user* entry points, which raise the
// events.
class ControlWindow {
  public:
    ControlWindow(Win32WindowPeer& peer, Control& control, HWND parent, int id);
    ~ControlWindow();
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;

    Control& control() const { return control_; }
    // The control's own window: focus, tooltips, balloons.
    HWND handle() const { return hwnd_; }
    // Where contained controls go (frames and picture boxes), else null.
    HWND inner() const { return inner_ ? hwnd_ : nullptr; }
    void apply(Aspect aspect);
    void applyAll();
    // A frame's group box stays under the controls added to the frame (a new
    // child window goes to the bottom of the z-order).
    void keepGroupUnder();

    // From the container: a notification of this control.
    void command(int code);
    void scrolled();
    // WM_CTLCOLOR*: sets the DC's colours and returns the background brush.
    HBRUSH colours(HDC dc);
    // The panel class of frames, images and picture boxes.
    static void registerPanelClass();
    static constexpr const wchar_t* kPanelClass = L"KelvaraFormsPanel";

  private:
    void create(HWND parent);
    void destroyWindows();
    void subclass(HWND hwnd);
    static LRESULT CALLBACK subclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR id, DWORD_PTR self);
    static LRESULT CALLBACK panelProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    // Mouse input; true when the message is used up (or the window is gone).
    bool mouse(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    void paintPanel(HWND hwnd, HDC dc);
    // A picture with TabStop: a push button that takes the focus.
    bool focusablePicture() const;
    bool plainDrawn() const;
    void applyTheme();
    void applyGeometry();
    void applyText();
    void applyValue();
    void applyList();
    void applyBehaviour();
    void applyBorder();
    void applyToolTip();
    DWORD textBoxStyle() const;
    void keepTextClear();

    Win32WindowPeer& peer_;
    Control& control_;
    HWND parent_;
    int id_;
    HWND hwnd_ = nullptr;
    HWND group_ = nullptr;  // a frame's group box
    bool inner_ = false;
    std::shared_ptr<DecodedPicture> picture_;
    PictureBitmap bitmap_;
    bool tool_added_ = false;
    bool pressed_ = false;  // a windowless control holds the pointer
    bool after_double_ = false;
    bool plain_ = false;  // drawn without the theme
    // True while a model value is being applied: notifications are ours.
    bool applying_ = false;
};

}  // namespace tk::win32
