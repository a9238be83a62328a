#include "toolkit/headless/headless_window_peer.h"

#include <cmath>

#include "toolkit/forms/controls.h"
#include "toolkit/window.h"

namespace tk {

namespace {
std::intptr_t g_next_window_handle = 0x100000;
constexpr float kTwipsPerPixel = 15;

// Takes input only when it and every container are visible and enabled.
bool reachable(const Control& control) {
    for (const Control* c = &control; c; c = c->Container()) {
        if (!c->Visible() || !c->Enabled()) return false;
    }
    return control.Parent().Visible();
}

int px(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
}  // namespace

HeadlessWindowPeer::HeadlessWindowPeer(Window& window)
    : window_(window), handle_(g_next_window_handle) {
    g_next_window_handle += 0x1000;
}

void HeadlessWindowPeer::visibilityChanged() {
    if (window_.Visible()) {
        ++shows;
    } else {
        ++hides;
    }
}

std::intptr_t HeadlessWindowPeer::controlHandle(const Control& control) const {
    // Stable and distinct per control of this window.
    int position = 0;
    for (const auto& c : window_.Controls()) {
        ++position;
        if (c.get() == &control) return handle_ + position;
    }
    return 0;
}

Rect HeadlessWindowPeer::screenRect(const Control* control) const {
    if (!control) {
        return {px(window_.Left()), px(window_.Top()), px(window_.Width()), px(window_.Height())};
    }
    float x = window_.Left(), y = window_.Top();
    for (const Control* c = control; c; c = c->Container()) {
        x += c->Left();
        y += c->Top();
    }
    return {px(x), px(y), px(control->Width()), px(control->Height())};
}

bool HeadlessWindowPeer::userClick(Control& control) {
    if (!reachable(control)) return false;
    switch (control.Kind()) {
        case ControlKind::CheckBox: {
            // A click toggles; a grayed box becomes unchecked.
            auto& box = static_cast<CheckBox&>(control);
            box.userValue(box.Value() == 0 ? 1 : 0);
            return true;
        }
        default:
            control.dispatchClick();
            return true;
    }
}

bool HeadlessWindowPeer::userCheck(CheckBox& box, int value) {
    if (!reachable(box)) return false;
    box.userValue(value);
    return true;
}

bool HeadlessWindowPeer::userSelect(ComboBox& list, int index) {
    if (!reachable(list)) return false;
    list.userListIndex(index);
    return true;
}

bool HeadlessWindowPeer::userType(TextBox& box, const std::string& text) {
    if (!reachable(box) || box.Locked()) return false;
    box.userText(text);
    return true;
}

bool HeadlessWindowPeer::userSlide(Slider& slider, int value) {
    if (!reachable(slider)) return false;
    slider.userValue(value);
    return true;
}

}  // namespace tk
