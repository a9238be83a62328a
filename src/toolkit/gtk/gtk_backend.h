#pragma once
#include <memory>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/gtk/forms/gtk_text_measure.h"
#include "toolkit/gtk/glib_timers.h"
#include "toolkit/gtk/menu_popup.h"

namespace tk {

// The GTK 3 driver: real windows, GLib timeouts, Gtk::Menu popups and the GTK
// main loop. GTK must be initialised before one is made.
class GtkBackend : public Backend {
  public:
    GtkBackend();
    ~GtkBackend() override = default;

    std::unique_ptr<FormPeer> createFormPeer(WidgetForm& form) override;
    std::unique_ptr<WindowPeer> createWindowPeer(Window& window) override;
    void popupMenu(MenuItem& root) override { menu_.popup(root); }
    bool loopRunning() const override;
    void runLoop() override;
    void quitLoop() override;
    std::vector<Rect> displays() const override;
    std::unique_ptr<TooltipPeer> createTooltipPeer(TooltipWindow& tip) override;
    const TextMeasure& textMeasure() const override { return measure_; }

    void timerChanged(Timer& timer) override { timers_.changed(timer); }
    void timerDestroyed(Timer& timer) override { timers_.destroyed(timer); }
    void timerSleepChanged(Timer& timer) override { timers_.sleepChanged(timer); }

  private:
    // Widget forms become layer surfaces (GDK on Wayland with a layer shell).
    bool layer_shell_;
    gtk::GlibTimers timers_;
    gtk::MenuPopup menu_;
    gtk::GtkTextMeasure measure_;
};

}  // namespace tk
