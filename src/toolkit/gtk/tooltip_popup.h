#pragma once
#include <cairo.h>
#include <gtk/gtk.h>

#include <memory>
#include <vector>

#include "toolkit/image_list.h"
#include "toolkit/tooltip.h"

namespace Gtk {
class Window;
}

namespace tk::gtk {

// The native side of a tooltip window: a borderless popup drawn with cairo (a
// rounded balloon with a stem toward the pointer, or a plain box), placed below
// the pointer on its monitor. It never takes the pointer, so showing it cannot
// make the pointer "leave" its tool. It watches the tool's own native window
// for the pointer entering and leaving.
class TooltipPopup : public TooltipPeer {
  public:
    explicit TooltipPopup(TooltipWindow& tip);
    ~TooltipPopup() override;
    TooltipPopup(const TooltipPopup&) = delete;
    TooltipPopup& operator=(const TooltipPopup&) = delete;

    void show() override;
    void hide() override;

  private:
    void watchTool();
    void unwatchTool();
    bool pointerInTool() const;
    static gboolean onCrossing(GtkWidget* widget, GdkEventCrossing* event, gpointer self);
    static gboolean onPress(GtkWidget* widget, GdkEventButton* event, gpointer self);

    TooltipWindow& tip_;
    GtkWidget* tool_ = nullptr;  // weak: cleared when the tool's widget goes
    std::vector<gulong> handlers_;
    std::unique_ptr<Gtk::Window> window_;
    cairo_surface_t* picture_ = nullptr;
};

// Rows of pixels with alpha > 0 of an ARGB surface, sampled every `step` pixels
// (the device scale) so the runs are in window coordinates.
std::vector<AlphaRun> paintedRuns(cairo_surface_t* surface, int step);

}  // namespace tk::gtk
