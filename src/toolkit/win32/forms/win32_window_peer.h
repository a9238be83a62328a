#pragma once
#include "platform/windows/wide.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "toolkit/forms/window_peer.h"
#include "toolkit/win32/forms/forms_look.h"
#include "toolkit/win32/forms/forms_picture.h"

namespace tk {

class Window;

namespace win32 {

class ControlWindow;

// A forms window as a top-level Win32 window with one native control per
// model control, at the model's twips geometry converted with the monitor's
// twips per pixel (1440 / its dots per inch). Values from the model are
// pushed to the controls; user input goes to the models' user* entry points.
class Win32WindowPeer : public WindowPeer {
  public:
    explicit Win32WindowPeer(Window& window);
    ~Win32WindowPeer() override;
    Win32WindowPeer(const Win32WindowPeer&) = delete;
    Win32WindowPeer& operator=(const Win32WindowPeer&) = delete;

    void moved() override;
    void visibilityChanged() override;
    void captionChanged() override;
    void windowStateChanged() override;
    void backgroundChanged() override;
    void resizeRuleChanged() override {}  // read at each WM_GETMINMAXINFO
    void controlAdded(Control& control) override;
    void controlChanged(Control& control, Aspect aspect) override;
    void focus(Control* control) override;
    std::intptr_t handle() const override { return reinterpret_cast<std::intptr_t>(hwnd_); }
    std::intptr_t controlHandle(const Control& control) const override;
    Rect screenRect(const Control* control) const override;

    // For the control windows.
    int px(float twips) const;
    float twips(int pixels) const { return static_cast<float>(pixels) * static_cast<float>(tpp_); }
    int dpi() const { return dpi_; }
    FormsLook& look() { return look_; }
    HWND tooltips() const { return tooltips_; }
    std::weak_ptr<bool> token() const { return alive_; }
    std::shared_ptr<DecodedPicture> picture(const std::string& path);
    // The back colour behind a control: its container's, else the window's.
    COLORREF backgroundOf(const Control* container);
    // Messages a container passes up from its children (WM_COMMAND,
    // WM_HSCROLL, WM_CTLCOLOR*, WM_NOTIFY); false when not ours.
    bool childMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
    void registerHandle(HWND hwnd, ControlWindow* owner);
    void forgetHandle(HWND hwnd);

    // The forms window a message's window belongs to, or null.
    static Win32WindowPeer* fromHandle(HWND hwnd);
    // Keys first to the models, then the dialog keys.
    bool preTranslate(MSG& msg);

  private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT message(UINT message, WPARAM wparam, LPARAM lparam);
    void create(Control& control);
    HWND containerHandle(const Control& control) const;
    ControlWindow* owning(HWND hwnd) const;
    // Client-area rectangle -> window rectangle for the window's styles.
    RECT outerRect(int width, int height) const;
    void setDpi(int dpi);
    void userMoved();
    void userSized(WPARAM kind, int width, int height);
    void minMax(MINMAXINFO& info) const;
    void keepAspect(WPARAM edge, RECT& rect) const;
    void paintBackground(HDC dc);
    void restoreFocus();
    // A cover laid over a text box's right side lies above it.
    void raiseCovers();

    Window& window_;
    HWND hwnd_ = nullptr;
    HWND tooltips_ = nullptr;
    HWND saved_focus_ = nullptr;
    int dpi_ = 96;
    int tpp_ = 15;
    FormsLook look_;
    std::unordered_map<const Control*, std::unique_ptr<ControlWindow>> controls_;
    std::unordered_map<HWND, ControlWindow*> by_handle_;
    std::map<std::string, std::shared_ptr<DecodedPicture>> pictures_;
    std::shared_ptr<DecodedPicture> background_;
    PictureBitmap background_bitmap_;
    std::wstring tip_text_;  // the text a tooltip asked for, alive while it shows
    // True while the window is moved or sized from code: not the user's doing.
    bool applying_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace win32
}  // namespace tk
