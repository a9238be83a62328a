#include "toolkit/tooltip.h"

#include <algorithm>
#include <cmath>

#include "toolkit/backend.h"
#include "toolkit/widget_form.h"

namespace tk {

TooltipWindow::TooltipWindow(Backend& backend, std::intptr_t tool, TooltipLook look,
                             int initialDelayMs, int visibleTimeMs)
    : tool_(tool),
      look_(std::move(look)),
      initial_(backend, initialDelayMs),
      visible_(backend, visibleTimeMs) {
    initial_.on_tick = [this] {
        initial_.Enabled(false);
        setShown(true);
        visible_.Enabled(true);
    };
    visible_.on_tick = [this] {
        visible_.Enabled(false);
        setShown(false);
    };
    peer_ = backend.createTooltipPeer(*this);
}

TooltipWindow::~TooltipWindow() {
    initial_.Enabled(false);
    visible_.Enabled(false);
    peer_.reset();
}

void TooltipWindow::pointerEntered() {
    if (shown_ || initial_.Enabled()) return;
    initial_.Enabled(true);
}

void TooltipWindow::pointerLeft() {
    initial_.Enabled(false);
    visible_.Enabled(false);
    setShown(false);
}

void TooltipWindow::pointerPressed() {
    pointerLeft();
}

void TooltipWindow::setShown(bool on) {
    if (on == shown_) return;
    shown_ = on;
    if (!peer_) return;
    if (on) {
        peer_->show();
    } else {
        peer_->hide();
    }
}

void SharedToolTip::Track(WidgetBase& widget) {
    WidgetForm* form = widget.Form();
    if (!form || widget.ToolTip().empty()) {
        tip_.reset();
        return;
    }
    TooltipLook look;
    look.text = widget.ToolTip();
    look.fontName = widget_.FontName();
    look.fontSize = widget_.FontSize();
    const std::intptr_t tool = form->hWnd();
    if (tip_ && tip_->tool() == tool && tip_->look() == look) return;
    tip_ = std::make_unique<TooltipWindow>(backend_, tool, std::move(look), kInitialDelayMs,
                                           kVisibleTimeMs);
}

TooltipPlacement placeTooltip(const Rect& monitor, int px, int py, int width, int height,
                              int pointerGap) {
    TooltipPlacement p;
    p.window.width = std::min(width, monitor.width);
    p.window.height = std::min(height, monitor.height);
    const int right = monitor.x + monitor.width - p.window.width;
    p.window.x = std::clamp(px - p.window.width / 4, monitor.x, std::max(monitor.x, right));
    const int below = py + pointerGap;
    if (below + p.window.height <= monitor.y + monitor.height) {
        p.window.y = below;
        p.stemUp = true;
    } else {
        p.window.y = std::max(monitor.y, py - pointerGap - p.window.height);
        p.stemUp = false;
    }
    p.stemX = std::clamp(px - p.window.x, 0, p.window.width);
    return p;
}

double drawableFontSize(double points) {
    if (!std::isfinite(points)) return 9;
    return std::clamp(points, 1.0, 200.0);
}

}  // namespace tk
