#pragma once
#include <cstdint>

namespace tk {

// Where a window is kept in the stacking order.
enum class Stacking { Bottom, Top, TopMost };

// The native side of a widget form. The form tells its peer what changed; the
// peer reads the new values back from the form (it keeps no copy of them).
class FormPeer {
  public:
    virtual ~FormPeer() = default;
    virtual void moved() = 0;
    virtual void visibilityChanged() = 0;
    virtual void invalidate() = 0;
    virtual void stackingRequested(Stacking level) = 0;
    // The form to stay above changed (WidgetForm::stackedOver).
    virtual void stackedOverChanged() = 0;
    virtual void taskbarChanged() = 0;
    virtual void captionChanged() = 0;
    virtual void windowStateChanged() = 0;
    // Called once after creation, before the form is first shown.
    virtual void prepare() = 0;
    virtual std::intptr_t handle() const = 0;
};

}  // namespace tk
