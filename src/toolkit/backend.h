#pragma once
#include <memory>
#include <vector>

#include "toolkit/form_peer.h"
#include "toolkit/forms/text_measure.h"
#include "toolkit/geometry.h"
#include "toolkit/timer.h"
#include "toolkit/tooltip.h"

namespace tk {

class MenuItem;
class WidgetForm;
class Window;
class WindowPeer;

// What a driver (GTK binder or headless) provides to the models.
class Backend : public TimerHost, public TooltipHost {
  public:
    ~Backend() override = default;
    virtual std::unique_ptr<FormPeer> createFormPeer(WidgetForm& form) = 0;
    // The native side of a forms window, made at its first Show.
    virtual std::unique_ptr<WindowPeer> createWindowPeer(Window& window) = 0;
    // Pops up the children of root at the pointer. The chosen item's click()
    // runs after the menu has closed.
    virtual void popupMenu(MenuItem& root) = 0;
    virtual bool loopRunning() const = 0;
    // Dispatches events until quitLoop(); returns at once when already running.
    virtual void runLoop() = 0;
    virtual void quitLoop() = 0;
    // The display list, the first entry being the primary display.
    virtual std::vector<Rect> displays() const = 0;
    // Text in a forms control's font as this driver shows it (the headless
    // driver's stand-in without fonts unless a driver measures).
    virtual const TextMeasure& textMeasure() const { return headlessTextMeasure(); }
};

}  // namespace tk
