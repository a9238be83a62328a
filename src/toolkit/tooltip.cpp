#include "toolkit/tooltip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/forms/control.h"
#include "toolkit/widget_form.h"

namespace tk {

namespace {
// The live tooltip windows (a balloon and the planet's tip at most), for
// the plain tooltips that give way to a balloon of their own control.
std::vector<TooltipWindow*>& liveTips() {
    static std::vector<TooltipWindow*> tips;
    return tips;
}
}  // namespace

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
    liveTips().push_back(this);
    peer_ = backend.createTooltipPeer(*this);
}

TooltipWindow::~TooltipWindow() {
    std::erase(liveTips(), this);
    initial_.Enabled(false);
    visible_.Enabled(false);
    peer_.reset();
}

TooltipWindow* TooltipWindow::forTool(std::intptr_t tool) {
    if (tool == 0) return nullptr;
    for (TooltipWindow* tip : liveTips()) {
        if (tip->tool_ == tool) return tip;
    }
    return nullptr;
}

bool plainTipShows(const Control& control) {
    return !control.ToolTipText().empty() && !TooltipWindow::forTool(control.hWnd());
}

void TooltipWindow::pointerEntered() {
    inside_ = true;
    if (shown_ || initial_.Enabled()) return;
    initial_.Enabled(true);
}

void TooltipWindow::pointerLeft() {
    inside_ = false;
    initial_.Enabled(false);
    visible_.Enabled(false);
    setShown(false);
}

void TooltipWindow::pointerPressed() {
    // Hidden until the pointer leaves and comes back; it is still inside.
    pointerLeft();
    inside_ = true;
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
