#include "toolkit/forms/control.h"

#include "toolkit/window.h"

namespace tk {

Control::Control(Window& window, ControlKind kind, std::string name, int index, Control* container)
    : window_(window), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

std::string Control::key() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed(Aspect aspect) {
    if (WindowPeer* peer = window_.peer()) peer->controlChanged(*this, aspect);
}

void Control::Move(float left, float top, float width, float height) {
    if (store(left, top, width, height)) changed(Aspect::Geometry);
}

void Control::Visible(bool on) {
    if (assign(visible_, on)) changed(Aspect::Visible);
}

void Control::Enabled(bool on) {
    if (assign(enabled_, on)) changed(Aspect::Enabled);
}

void Control::Caption(const std::string& text) {
    if (!assign(caption_, text)) return;
    changed(Aspect::Text);
    // Labels and text boxes raise Change for a new caption or text.
    if (kind_ == ControlKind::Label || kind_ == ControlKind::TextBox) raise(on_change);
}

void Control::FontName(const std::string& face) {
    if (assign(font_name_, face)) changed(Aspect::Style);
}

void Control::FontSize(float points) {
    if (assign(font_size_, points)) changed(Aspect::Style);
}

void Control::FontItalic(bool on) {
    if (assign(font_italic_, on)) changed(Aspect::Style);
}

void Control::FontBold(bool on) {
    if (assign(font_bold_, on)) changed(Aspect::Style);
}

void Control::ForeColor(std::int32_t colour) {
    if (assign(fore_color_, colour)) changed(Aspect::Style);
}

void Control::BackColor(std::int32_t colour) {
    if (assign(back_color_, colour)) changed(Aspect::Style);
}

void Control::ToolTipText(const std::string& text) {
    if (assign(tooltip_, text)) changed(Aspect::ToolTip);
}

void Control::BorderStyle(int style) {
    if (assign(border_style_, style)) changed(Aspect::Border);
}

void Control::pointerOver() {
    window_.pointerOverControl(this);
}

std::intptr_t Control::hWnd() const {
    WindowPeer* peer = window_.peer();
    return peer ? peer->controlHandle(*this) : 0;
}

void Control::SetFocus() {
    if (WindowPeer* peer = window_.peer()) peer->focus(this);
}

}  // namespace tk
