#pragma once
#include <memory>

namespace tk {

// A window that exists once: created (and its Form_Load run) the first time any
// code touches it, destroyed by unload(); touching it again makes a fresh one.
template <class Window>
class SingleWindow {
  public:
    Window& get() {
        if (!window_) {
            window_ = std::make_unique<Window>();
            window_->Form_Load();  // may touch the window again: it already exists
        }
        return *window_;
    }
    bool loaded() const { return window_ != nullptr; }
    void unload() {
        if (!window_) return;
        // Detach first so the unload handler sees a consistent world.
        std::unique_ptr<Window> closing = std::move(window_);
        closing->Form_Unload();
    }

  private:
    std::unique_ptr<Window> window_;
};

}  // namespace tk
