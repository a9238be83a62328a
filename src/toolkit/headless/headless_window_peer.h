#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/forms/window_peer.h"

namespace tk {

class CheckBox;
class ComboBox;
class Slider;
class TextBox;
class Window;

// Records what a forms window asked of its native side, and plays the user:
// the user* calls change a control the way an edit in the real widget would
// (nothing for a disabled or hidden control, or a locked text box).
class HeadlessWindowPeer : public WindowPeer {
  public:
    explicit HeadlessWindowPeer(Window& window);
    void moved() override { ++moves; }
    void visibilityChanged() override;
    void captionChanged() override {}
    void windowStateChanged() override {}
    void backgroundChanged() override {}
    void controlAdded(Control&) override { ++added; }
    void controlChanged(Control& control, Aspect aspect) override {
        changes.emplace_back(&control, aspect);
    }
    void focus(Control* control) override {
        focused = control;
        if (!control) ++presented;
    }
    std::intptr_t handle() const override { return handle_; }
    std::intptr_t controlHandle(const Control& control) const override;
    Rect screenRect(const Control* control) const override;

    // What the user can do.
    static bool userClick(Control& control);
    static bool userCheck(CheckBox& box, int value);
    static bool userSelect(ComboBox& list, int index);
    static bool userType(TextBox& box, const std::string& text);
    static bool userSlide(Slider& slider, int value);

    int shows = 0;
    int hides = 0;
    int moves = 0;
    int added = 0;
    Control* focused = nullptr;
    int presented = 0;  // the window itself brought to the user
    std::vector<std::pair<Control*, Aspect>> changes;

  private:
    Window& window_;
    std::intptr_t handle_;
};

}  // namespace tk
