#include "toolkit/window.h"

#include "toolkit/backend.h"
#include "toolkit/forms/controls.h"
#include "toolkit/toolkit.h"

namespace tk {

Window::Window(std::string name, Backend* backend) : name_(std::move(name)), backend_(backend) {}

Window::~Window() = default;

Backend& Window::backend() {
    if (!backend_) backend_ = &Cairo().backend();
    return *backend_;
}

void Window::Caption(const std::string& text) {
    if (!assign(caption_, text)) return;
    if (peer_) peer_->captionChanged();
}

void Window::Move(float left, float top, float width, float height) {
    const bool resized = width != Width() || height != Height();
    const bool moved = left != Left() || top != Top();
    if (!store(left, top, width, height)) return;
    if (peer_) peer_->moved();
    if (moved) placementChanged();
    if (resized) raise(on_resize);
}

void Window::Show() {
    if (!peer_) {
        // First showing: only now does the window get native widgets.
        peer_ = backend().createWindowPeer(*this);
    }
    if (visible_) return;
    visible_ = true;
    peer_->visibilityChanged();
}

void Window::Hide() {
    if (!visible_) return;
    visible_ = false;
    if (peer_) peer_->visibilityChanged();
}

void Window::WindowState(int state) {
    if (state == window_state_) return;
    window_state_ = state;
    if (peer_) peer_->windowStateChanged();
    placementChanged();
}

void Window::BackColor(std::int32_t colour) {
    if (colour == back_color_) return;
    back_color_ = colour;
    if (peer_) peer_->backgroundChanged();
}

void Window::resizeRule(const ResizeRule& rule) {
    if (rule == resize_rule_) return;
    resize_rule_ = rule;
    if (peer_) peer_->resizeRuleChanged();
}

void Window::Picture(const std::string& path) {
    std::string checked = checkedPicturePath(path);
    if (checked == picture_) return;
    picture_ = checked;
    if (peer_) peer_->backgroundChanged();
}

void Window::PopupMenu(MenuItem& root) {
    backend().popupMenu(root);
}

void Window::SetFocus() {
    if (peer_) peer_->focus(nullptr);
}

void Window::Unload() {
    if (auto unloader = unloader_) {
        // Destroys this window: nothing may follow.
        unloader();
        return;
    }
    visible_ = false;
    window_state_ = 0;
    peer_.reset();
}

void Window::dispatchMoved(float left, float top) {
    if (!store(left, top, Width(), Height())) return;
    placementChanged();
    raise(on_move);
}

void Window::dispatchResized(float width, float height) {
    if (!store(Left(), Top(), width, height)) return;
    raise(on_resize);
}

void Window::dispatchWindowState(int state) {
    if (state == window_state_) return;
    window_state_ = state;
    placementChanged();
    raise(on_window_state);
}

}  // namespace tk
