#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/draw_context.h"
#include "toolkit/form_peer.h"
#include "toolkit/image_list.h"
#include "toolkit/timer.h"
#include "toolkit/widget_base.h"

namespace tk {

class Backend;

// A borderless, per-pixel-alpha top-level window carrying widgets. Fully
// transparent wherever no widget draws.
class WidgetForm {
  public:
    WidgetForm(Backend& backend, ImageList& images, const std::string& caption, int width,
               int height);
    ~WidgetForm();
    WidgetForm(const WidgetForm&) = delete;
    WidgetForm& operator=(const WidgetForm&) = delete;

    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& text);
    // Position in pixels of the virtual screen; a move happens at once.
    double Left() const { return left_; }
    void Left(double x);
    double Top() const { return top_; }
    void Top(double y);
    void Move(double x, double y);
    // The window system put the window elsewhere (a window manager placed it):
    // the model takes the real position without moving the window back and
    // without raising any event.
    void nativeMoved(double x, double y);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new client size in pixels; what is painted outside it is cut away.
    void Resize(int width, int height);
    bool Visible() const { return visible_; }
    void Show();
    void Hide();
    // Shows the form and its window, also when the model counts it as shown
    // already: the desktop may have taken the window away meanwhile.
    void ShowAgain();
    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const { return window_state_; }
    void WindowState(int state);
    bool ShowInTaskbar() const { return taskbar_; }
    void ShowInTaskbar(bool on);
    // The window-level request (bottom / top / topmost).
    void SetStacking(Stacking level);
    // Keeps this form above `form` (null: no such rule) whatever their levels,
    // as a window owned by it: a window manager may otherwise open a form
    // below the focused one. `form` must outlive the rule.
    void StackOver(WidgetForm* form);
    WidgetForm* stackedOver() const { return stacked_over_; }
    int RootBackColor() const { return root_back_colour_; }
    void RootBackColor(int colour) { root_back_colour_ = colour; }
    // The argument-less preparation call before first showing.
    void Prepare();
    void Refresh();
    // Closes the native window; the model stays until its owner drops it.
    void Unload();
    // Destroys the native window (and the surfaces it holds) until the form is
    // next prepared or shown: for a window that is shown now and then.
    void releaseNative();
    bool Loaded() const { return peer_ != nullptr; }
    std::intptr_t hWnd() const;

    WidgetCollection& Widgets() { return widgets_; }

    // Events of the form itself.
    // shift: the modifier mask held at the second click (1 Shift, 2 Ctrl, 4 Alt).
    std::function<void(int shift)> on_dbl_click;
    std::function<void(int button, int shift, double x, double y)> on_mouse_move;
    std::function<void(int button, int shift, double x, double y)> on_mouse_up;
    std::function<void(int key_code, int shift)> on_key_down;

    // Driver entry points: paint the form onto cr (transparent background), with
    // the form pixel (origin_x, origin_y) at cr's (0, 0); route input to the form
    // or the widget under the pointer.
    void paint(cairo_t* cr, int origin_x = 0, int origin_y = 0);
    const std::vector<PaintedImage>& paintedImages() const { return painted_; }
    // The box around the pictures of the last paint, within the form; nothing
    // when it drew none (a hidden planet). Native windows cover only this.
    std::optional<Rect> paintedBounds() const;
    // Non-transparent pixel runs of the last paint, in form pixels (input shape).
    std::vector<AlphaRun> opaqueRuns();
    void dispatchMouseDown(int button, int shift, double x, double y);
    void dispatchMouseMove(int button, int shift, double x, double y);
    void dispatchMouseUp(int button, int shift, double x, double y);
    void dispatchDblClick(int shift);
    void dispatchKeyDown(int key_code, int shift);
    void dispatchMouseWheel(int mouse_keys, int rotation, int line_offset, double x, double y);

    FormPeer* peer() const { return peer_.get(); }
    ImageList& images() const { return images_; }

  private:
    WidgetBase* widgetAt(double x, double y);

    Backend& backend_;
    ImageList& images_;
    std::string caption_;
    double left_ = 0, top_ = 0;
    int width_, height_;
    bool visible_ = false;
    int window_state_ = 0;
    bool taskbar_ = true;
    int root_back_colour_ = -1;
    WidgetForm* stacked_over_ = nullptr;
    std::vector<PaintedImage> painted_;
    WidgetCollection widgets_;
    std::unique_ptr<FormPeer> peer_;
    bool released_ = false;
    // Once the frame is out, the pictures it was drawn from are settled.
    Timer settle_timer_;

    // Makes the native window again after releaseNative.
    void remakeNative();
};

}  // namespace tk
