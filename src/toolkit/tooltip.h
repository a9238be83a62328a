#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/geometry.h"
#include "toolkit/timer.h"
#include "toolkit/widget_base.h"

namespace tk {

class Backend;
class Control;
class TooltipWindow;

// How a tooltip looks. Colours are COLORREF values, -1 for the system colour.
struct TooltipLook {
    std::string title;
    std::string text;  // lines separated by CR LF
    int icon = 0;      // 0 none, 1 information, 2 warning, 3 error
    long textColour = -1;
    long backColour = -1;
    bool centred = false;  // hangs from the middle of the tool, not at the pointer
    bool balloon = false;
    std::string fontName;  // "" = the desktop's tooltip font
    double fontSize = 9;
    bool operator==(const TooltipLook&) const = default;
};

// The native popup of a tooltip window: shown at the pointer, hidden, and
// watching its tool for the pointer entering and leaving.
class TooltipPeer {
  public:
    virtual ~TooltipPeer() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
};

class TooltipHost {
  public:
    virtual ~TooltipHost() = default;
    virtual std::unique_ptr<TooltipPeer> createTooltipPeer(TooltipWindow& tip) = 0;
};

// One tooltip for one tool (a control's or a form's native window, by handle).
// While the pointer rests in the tool it shows after the initial delay and
// stays for the visible time; leaving the tool or pressing a button hides it.
// After it timed out it shows again only when the pointer comes back.
class TooltipWindow {
  public:
    TooltipWindow(Backend& backend, std::intptr_t tool, TooltipLook look, int initialDelayMs,
                  int visibleTimeMs);
    ~TooltipWindow();
    TooltipWindow(const TooltipWindow&) = delete;
    TooltipWindow& operator=(const TooltipWindow&) = delete;

    std::intptr_t tool() const { return tool_; }
    const TooltipLook& look() const { return look_; }
    int InitialDelay() const { return initial_.Interval(); }
    int VisibleTime() const { return visible_.Interval(); }
    bool Shown() const { return shown_; }
    bool Armed() const { return initial_.Enabled() || visible_.Enabled(); }
    // Between pointerEntered and pointerLeft (or a press).
    bool PointerInside() const { return inside_; }
    TooltipPeer* peer() const { return peer_.get(); }

    // The tooltip window built for this tool, or nullptr.
    static TooltipWindow* forTool(std::intptr_t tool);

    // Driver entry points: the pointer in the tool.
    void pointerEntered();
    void pointerLeft();
    void pointerPressed();

  private:
    void setShown(bool on);

    std::intptr_t tool_;
    TooltipLook look_;
    Timer initial_;
    Timer visible_;
    bool shown_ = false;
    bool inside_ = false;
    std::unique_ptr<TooltipPeer> peer_;
};

// Whether a control's plain tooltip may show: it has one, and no tooltip
// window (a balloon) is built for the control itself. One tip at a time; the
// balloon says more.
bool plainTipShows(const Control& control);

// The toolkit's shared tooltip: its Widget carries the font every toolkit
// tooltip is drawn with; a tracked widget's ToolTip text shows while the
// pointer rests on the widget's form (none when the text is empty).
class SharedToolTip {
  public:
    explicit SharedToolTip(Backend& backend) : backend_(backend) {}
    WidgetBase& Widget() { return widget_; }
    // Takes the widget's current text and the shared font; call again after
    // either changes. The tooltip keeps no reference to the widget.
    void Track(WidgetBase& widget);
    void Clear() { tip_.reset(); }
    TooltipWindow* window() const { return tip_.get(); }

    static constexpr int kInitialDelayMs = 500;
    static constexpr int kVisibleTimeMs = 5000;

  private:
    Backend& backend_;
    WidgetBase widget_;
    std::unique_ptr<TooltipWindow> tip_;
};

// Where a tooltip of the given size goes for a pointer at (px, py) on a
// monitor: below the pointer with its stem up, above it (stem down) when
// there is no room below, always inside the monitor.
struct TooltipPlacement {
    Rect window;
    int stemX = 0;  // stem tip, in window coordinates
    bool stemUp = true;
};
TooltipPlacement placeTooltip(const Rect& monitor, int px, int py, int width, int height,
                              int pointerGap);

// Font sizes handed to the drawing libraries stay within 1-200 pt.
double drawableFontSize(double points);

}  // namespace tk
