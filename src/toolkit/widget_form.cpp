#include "toolkit/widget_form.h"

#include <algorithm>

#include "toolkit/backend.h"

namespace tk {

namespace {
// Long enough for the frame to be shown before the half-size copies are made.
constexpr int kSettleDelayMs = 500;
}  // namespace

WidgetForm::WidgetForm(Backend& backend, ImageList& images, const std::string& caption, int width,
                       int height)
    : backend_(backend),
      images_(images),
      caption_(caption),
      width_(width),
      height_(height),
      widgets_(this),
      settle_timer_(backend, kSettleDelayMs) {
    settle_timer_.on_tick = [this] {
        settle_timer_.Enabled(false);
        images_.Settle();
    };
    peer_ = backend_.createFormPeer(*this);
}

WidgetForm::~WidgetForm() {
    // The native window goes first so it cannot call back into dying widgets.
    peer_.reset();
}

void WidgetForm::Caption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    if (peer_) peer_->captionChanged();
}

void WidgetForm::Left(double x) {
    Move(x, top_);
}
void WidgetForm::Top(double y) {
    Move(left_, y);
}

void WidgetForm::Move(double x, double y) {
    if (x == left_ && y == top_) return;
    left_ = x;
    top_ = y;
    if (peer_) peer_->moved();
}

void WidgetForm::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // The peer measures the painted part anew at the next paint.
    if (peer_) peer_->invalidate();
}

void WidgetForm::nativeMoved(double x, double y) {
    left_ = x;
    top_ = y;
}

void WidgetForm::Show() {
    if (visible_) return;
    remakeNative();
    visible_ = true;
    if (peer_) peer_->visibilityChanged();
}

void WidgetForm::ShowAgain() {
    if (!visible_) {
        Show();
    } else if (peer_) {
        peer_->visibilityChanged();
    }
}

void WidgetForm::Hide() {
    if (!visible_) return;
    visible_ = false;
    if (peer_) peer_->visibilityChanged();
}

void WidgetForm::WindowState(int state) {
    if (state == window_state_) return;
    window_state_ = state;
    if (peer_) peer_->windowStateChanged();
}

void WidgetForm::ShowInTaskbar(bool on) {
    if (on == taskbar_) return;
    taskbar_ = on;
    if (peer_) peer_->taskbarChanged();
}

void WidgetForm::SetStacking(Stacking level) {
    if (peer_) peer_->stackingRequested(level);
}

void WidgetForm::StackOver(WidgetForm* form) {
    if (form == stacked_over_ || form == this) return;
    stacked_over_ = form;
    if (peer_) peer_->stackedOverChanged();
}

void WidgetForm::Prepare() {
    if (released_) {
        remakeNative();
        return;
    }
    if (peer_) peer_->prepare();
}

void WidgetForm::releaseNative() {
    if (!peer_) return;
    visible_ = false;
    released_ = true;
    peer_.reset();
}

void WidgetForm::remakeNative() {
    if (!released_) return;
    released_ = false;
    peer_ = backend_.createFormPeer(*this);
    peer_->prepare();
}

void WidgetForm::Refresh() {
    if (peer_) peer_->invalidate();
}

void WidgetForm::Unload() {
    visible_ = false;
    released_ = false;
    peer_.reset();
}

std::intptr_t WidgetForm::hWnd() const {
    return peer_ ? peer_->handle() : 0;
}

void WidgetForm::paint(cairo_t* cr, int origin_x, int origin_y) {
    painted_.clear();
    cairo_save(cr);
    cairo_translate(cr, -origin_x, -origin_y);
    for (const auto& [key, widget] : widgets_.items()) {
        WidgetBase& w = widget->Widget();
        if (!w.Visible() || !w.on_paint) continue;
        cairo_save(cr);
        cairo_translate(cr, w.Left(), w.Top());
        cairo_rectangle(cr, 0, 0, w.Width(), w.Height());
        cairo_clip(cr);
        DrawContext cc(cr, images_, &painted_, origin_x, origin_y);
        w.on_paint(cc, w.Left(), w.Top(), w.Width(), w.Height());
        cairo_restore(cr);
    }
    cairo_restore(cr);
    if (images_.Unsettled() && !settle_timer_.Enabled()) settle_timer_.Enabled(true);
}

std::optional<Rect> WidgetForm::paintedBounds() const {
    int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    for (const PaintedImage& p : painted_) {
        x0 = std::min(x0, std::max(0, p.device.x));
        y0 = std::min(y0, std::max(0, p.device.y));
        x1 = std::max(x1, std::min(width_, p.device.x + p.device.width));
        y1 = std::max(y1, std::min(height_, p.device.y + p.device.height));
    }
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::vector<AlphaRun> WidgetForm::opaqueRuns() {
    std::vector<AlphaRun> runs;
    for (const PaintedImage& p : painted_) {
        const auto& own = images_.OpaqueRuns(p.key, p.device.width, p.device.height, p.filter);
        for (const AlphaRun& r : own) {
            int y = r.y + p.device.y;
            int x0 = std::max(0, r.x0 + p.device.x);
            int x1 = std::min(width_, r.x1 + p.device.x);
            if (y < 0 || y >= height_ || x0 >= x1) continue;
            runs.push_back({y, x0, x1});
        }
    }
    return runs;
}

WidgetBase* WidgetForm::widgetAt(double x, double y) {
    const auto& items = widgets_.items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        WidgetBase& w = it->second->Widget();
        if (w.Visible() && x >= w.Left() && y >= w.Top() && x < w.Left() + w.Width() &&
            y < w.Top() + w.Height()) {
            return &w;
        }
    }
    return nullptr;
}

void WidgetForm::dispatchMouseDown(int button, int shift, double x, double y) {
    if (WidgetBase* w = widgetAt(x, y); w && w->on_mouse_down) {
        auto handler = w->on_mouse_down;
        handler(button, shift, x - w->Left(), y - w->Top());
    }
}

void WidgetForm::dispatchMouseMove(int button, int shift, double x, double y) {
    // A copy: the handler may unload this form (a reload).
    if (auto handler = on_mouse_move) handler(button, shift, x, y);
}

void WidgetForm::dispatchMouseUp(int button, int shift, double x, double y) {
    // A copy: the handler may unload this form (a reload).
    if (auto handler = on_mouse_up) handler(button, shift, x, y);
}

void WidgetForm::dispatchDblClick(int shift) {
    // A copy: the handler may unload this form (a reload).
    if (auto handler = on_dbl_click) handler(shift);
}

void WidgetForm::dispatchKeyDown(int key_code, int shift) {
    // A copy: the handler may unload this form (a reload).
    if (auto handler = on_key_down) handler(key_code, shift);
}

void WidgetForm::dispatchMouseWheel(int mouse_keys, int rotation, int line_offset, double x,
                                    double y) {
    WidgetBase* w = widgetAt(x, y);
    if (w && w->ImplementsWheelMessages() && w->on_mouse_wheel) {
        auto handler = w->on_mouse_wheel;
        handler(mouse_keys, rotation, line_offset, x, y);
    }
}

}  // namespace tk
