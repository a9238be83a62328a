#pragma once
#include <memory>
#include <type_traits>

#include "toolkit/window.h"

namespace tk {

// A window that exists once: created (and its Form_Load run) the first time any
// code touches it, destroyed by unload(); touching it again makes a fresh one.
template <class W>
class SingleWindow {
  public:
    W& get() {
        if (!window_) {
            window_ = std::make_unique<W>();
            if constexpr (std::is_base_of_v<Window, W>) {
                // "Unload Me" and the close box go through unload().
                window_->setUnloader([this] { unload(); });
            }
            window_->Form_Load();  // may touch the window again: it already exists
        }
        return *window_;
    }
    bool loaded() const { return window_ != nullptr; }
    void unload() {
        if (!window_) return;
        // Detach first so the unload handler sees a consistent world.
        std::unique_ptr<W> closing = std::move(window_);
        closing->Form_Unload();
    }

  private:
    std::unique_ptr<W> window_;
};

}  // namespace tk
