#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace tk {

// A plain window of the forms runtime (the context-menu owner, the timer
// window, later the preferences and help windows). Geometry is in twips, as the
// program's windows measure themselves; the binder converts with the measured
// twips per pixel when it realises one. Invisible windows are never realised.
class Window {
  public:
    explicit Window(std::string name) : name_(std::move(name)) {}
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& text) { caption_ = text; }
    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    void Left(int32_t twips) { Move(twips, top_, width_, height_); }
    void Top(int32_t twips) { Move(left_, twips, width_, height_); }
    void Width(int32_t twips) { Move(left_, top_, twips, height_); }
    void Height(int32_t twips) { Move(left_, top_, width_, twips); }
    void Move(int32_t left, int32_t top, int32_t width, int32_t height);
    bool Visible() const { return visible_; }
    void Visible(bool on) { visible_ = on; }
    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const { return window_state_; }
    void WindowState(int state) { window_state_ = state; }

    // Raised after the size changed.
    std::function<void()> on_resize;

  private:
    std::string name_;
    std::string caption_;
    int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = false;
    int window_state_ = 0;
};

}  // namespace tk
