#pragma once
#include <memory>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/image_list.h"
#include "toolkit/tooltip.h"
#include "toolkit/widget_form.h"

namespace tk {

// The toolkit root: hands out the image list, new forms and timers, the display
// list and the message loop.
class Toolkit {
  public:
    explicit Toolkit(Backend& backend) : backend_(backend), tooltip_(backend) {}
    ImageList& imageList() { return images_; }
    Backend& backend() { return backend_; }
    std::unique_ptr<WidgetForm> createForm(const std::string& caption, int width, int height);
    std::unique_ptr<Timer> createTimer(int interval_ms);
    std::vector<Rect> displays() const { return backend_.displays(); }
    // The first display's rectangle; all zero when none is reported.
    Rect primaryDisplay() const {
        const std::vector<Rect> list = displays();
        return list.empty() ? Rect{} : list.front();
    }
    // 0 when the loop is not running.
    int IsMessageLoopRunning() const { return backend_.loopRunning() ? 1 : 0; }
    void EnterMessageLoop() { backend_.runLoop(); }
    // The shared tooltip object (its Widget carries the tooltip font).
    SharedToolTip& ToolTip() { return tooltip_; }

  private:
    Backend& backend_;
    ImageList images_;
    SharedToolTip tooltip_;
};

// The program's one toolkit root; installed by the entry point or a test.
Toolkit& Cairo();
void installToolkit(Toolkit* root);

}  // namespace tk
