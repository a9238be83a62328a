#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/forms/control_collection.h"
#include "toolkit/forms/events.h"
#include "toolkit/forms/window_peer.h"

namespace tk {

class Backend;
class MenuItem;

// How the window manager lets the user size a window (twips; 0 = free): a
// width and a height range, and a fixed width : height proportion. A window of
// one size gives both ranges, not a proportion: managers apply a proportion to
// the size less the base size, which is the minimum where none is given.
struct ResizeRule {
    float minWidth = 0;
    float maxWidth = 0;
    float minHeight = 0;
    float maxHeight = 0;
    double aspect = 0;  // width / height
    bool operator==(const ResizeRule&) const = default;
};

// A window of the forms runtime (the context-menu owner, the timer window, the
// preferences and help windows). Geometry is in twips, as the program's
// windows measure themselves; the binder converts with the measured twips per
// pixel. The native window is made at the first Show (lazy realisation): a
// window that is loaded but never shown costs no native resources. The window
// manager draws the frame, so the outer size is the client (scale) size.
class Window : public MouseEvents, public TwipsGeometry<Window> {
  public:
    // Without a backend the toolkit root's backend is used at the first Show.
    explicit Window(std::string name, Backend* backend = nullptr);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& text);
    // Left, Top, Width, Height: TwipsGeometry. Move raises Resize when the
    // size changed.
    void Move(float left, float top, float width, float height);
    float ScaleWidth() const { return Width(); }
    float ScaleHeight() const { return Height(); }

    bool Visible() const { return visible_; }
    void Visible(bool on) { on ? Show() : Hide(); }
    // Realises the window on first use, then maps it.
    void Show();
    void Hide();
    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const { return window_state_; }
    void WindowState(int state);
    std::int32_t BackColor() const { return back_color_; }
    void BackColor(std::int32_t colour);
    const ResizeRule& resizeRule() const { return resize_rule_; }
    void resizeRule(const ResizeRule& rule);
    // Background picture (PNG or JPEG), drawn at its size from the top left.
    const std::string& Picture() const { return picture_; }
    void Picture(const std::string& path);

    // Pops up the children of root at the pointer (through the backend).
    void PopupMenu(MenuItem& root);
    void SetFocus();
    // "Unload Me": runs the owner's unload (which may destroy this object) or,
    // for a window without one, hides it and releases its native side.
    void Unload();
    // Installed by the owner (SingleWindow) so Unload() destroys the window.
    void setUnloader(std::function<void()> unloader) { unloader_ = std::move(unloader); }

    // Native handle, 0 while not realised.
    std::intptr_t hWnd() const { return peer_ ? peer_->handle() : 0; }
    bool realised() const { return peer_ != nullptr; }
    WindowPeer* peer() const { return peer_.get(); }

    ControlCollection& Controls() { return controls_; }
    const ControlCollection& Controls() const { return controls_; }
    template <class T>
    T& control(std::string_view name, int index = -1) const {
        return controls_.get<T>(name, index);
    }
    // Creates a control at the end of the collection; container null = window.
    template <class T>
    T& add(std::string name, int index = -1, Control* container = nullptr) {
        auto made = std::make_unique<T>(*this, std::move(name), index, container);
        T& control = *made;
        controls_.add(std::move(made));
        if (peer_) peer_->controlAdded(control);
        return control;
    }

    // Events (mouse events: MouseEvents, twips in the client area).
    // Before any MouseMove of the window (nullptr) or of one of its controls:
    // what the pointer is over now, for what depends on the whole window
    // (one tooltip at a time).
    std::function<void(Control*)> on_pointer_over;
    void pointerOverControl(Control* control) {
        if (auto copy = on_pointer_over) copy(control);
    }
    std::function<void()> on_resize;
    std::function<void()> on_move;
    std::function<void()> on_window_state;

    // Driver entry points for what the user did. They update the model without
    // echoing back, run a copy of the handler and touch nothing afterwards.
    void dispatchMoved(float left, float top);
    void dispatchResized(float width, float height);
    void dispatchWindowState(int state);
    // The close box: unloads the window.
    void dispatchClose() { Unload(); }

  protected:
    // The position or the window state changed, by the program or the user
    // (then before on_move / on_window_state, which may destroy the window).
    virtual void placementChanged() {}

  private:
    void pointerOver() override { pointerOverControl(nullptr); }
    Backend& backend();

    std::string name_;
    Backend* backend_;
    std::string caption_;
    bool visible_ = false;
    int window_state_ = 0;
    std::int32_t back_color_ = syscolor::kButtonFace;
    std::string picture_;
    ResizeRule resize_rule_;
    std::function<void()> unloader_;
    ControlCollection controls_;
    // Declared last: destroyed first, so the native side never sees a
    // half-destroyed collection.
    std::unique_ptr<WindowPeer> peer_;
};

}  // namespace tk
