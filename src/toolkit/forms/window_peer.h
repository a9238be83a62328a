#pragma once
#include <cstdint>

#include "toolkit/geometry.h"

namespace tk {

class Control;

// What changed on a control, so a driver updates only that.
enum class Aspect {
    Geometry,
    Visible,
    Enabled,
    Text,   // caption or text
    Style,  // font and colours
    ToolTip,
    Border,
    Value,     // check value, list index, slider value and range
    List,      // list items
    Picture,   // picture and stretch
    Behaviour  // multi-line, scroll bars, locked, alignment, own edit menu
};

// The native side of a forms window. It exists only once the window has been
// shown (lazy realisation) and reads every value back from the models.
class WindowPeer {
  public:
    virtual ~WindowPeer() = default;
    // Window-level changes made from code.
    virtual void moved() = 0;
    virtual void visibilityChanged() = 0;
    virtual void captionChanged() = 0;
    virtual void windowStateChanged() = 0;
    // Back colour or background picture.
    virtual void backgroundChanged() = 0;
    // The window's resize rule (read at creation too).
    virtual void resizeRuleChanged() {}
    // A control created after the window was realised.
    virtual void controlAdded(Control& control) = 0;
    virtual void controlChanged(Control& control, Aspect aspect) = 0;
    // Keyboard focus to a control, or to the window when control is null.
    virtual void focus(Control* control) = 0;
    virtual std::intptr_t handle() const = 0;
    // 0 for a control that has no native widget (yet).
    virtual std::intptr_t controlHandle(const Control& control) const = 0;
    // Pixels of the virtual screen; the window's client area for null.
    virtual Rect screenRect(const Control* control) const = 0;
};

}  // namespace tk
