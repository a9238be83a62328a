#pragma once
#include <gtk/gtk.h>

#include <functional>

#include "toolkit/gtk/drag_trace.h"
#include "toolkit/gtk/form_placement.h"
#include "toolkit/gtk/layer_geometry.h"
#include "toolkit/gtk/press_grab.h"

namespace tk::gtk {

// A wlr-layer-shell surface anchored to the top left corner of the output
// that holds the form's saved position, placed by its margins. The
// compositor cannot move it, so a drag moves it by margins: the newest
// position is applied once per frame, in the frame clock's update phase.
// An output that goes takes its surfaces with it: the window is then mapped
// anew on a present output, or as soon as one comes.
class LayerPlacement : public FormPlacement {
  public:
    LayerPlacement() = default;
    ~LayerPlacement() override;
    LayerPlacement(const LayerPlacement&) = delete;
    LayerPlacement& operator=(const LayerPlacement&) = delete;

    void configure(Gtk::Window& window) override;
    void place(int x, int y, int form_x, int form_y) override;
    void stack(Stacking level) override;
    // Layers stack by their layer alone: a form shown over another one lies
    // in the top layer (configure), above a planet at "Normal" or "Keep below"
    // (the bottom layer).
    void stackOver(Gtk::Window*) override {}
    // A layer surface has no taskbar entry and no window states.
    void showInTaskbar(bool) override {}
    void windowState(int) override {}
    std::optional<DesktopPoint> configured(const GdkEventConfigure&) override {
        return std::nullopt;
    }
    DesktopPoint pointer(double x, double y, double x_root, double y_root) override;
    void pointerPressed(double x, double y) override;
    void pointerReleased() override;
    // Hidden, the surface goes: nothing left for the compositor to blend or
    // to give the keyboard to; gtk-layer-shell makes it anew, with its layer
    // and margins, when the window is mapped again.
    bool unmapsWhenEmpty() const override { return true; }
    void pointerLeft(bool press_over) override;
    bool canShow() const override;
    void onRemap(std::function<void()> remap) override { remap_ = std::move(remap); }

  private:
    struct Target {
        int x = 0, y = 0, form_x = 0, form_y = 0;
    };
    void apply();
    void applyNextFrame();
    static void onUpdate(GdkFrameClock* clock, gpointer self);
    // The keyboard only while the user works with the surface: asked for at
    // a press, given back when the pointer leaves.
    void wantKeys(bool on);
    // The surface was closed or its output went: mapped anew when idle.
    void lose();
    void rehomeWhenIdle();
    static gboolean rehome(gpointer self);
    static gboolean onDelete(GtkWidget* widget, GdkEvent* event, gpointer self);
    static void onMonitorAdded(GdkDisplay* display, GdkMonitor* monitor, gpointer self);
    static void onMonitorRemoved(GdkDisplay* display, GdkMonitor* monitor, gpointer self);
    // With KELVARA_OUTPUT_TRACE set: the time from an output's change to the
    // next paint of the surface, a line on stderr.
    void traceChange(const char* what);
    static gboolean onDrawn(GtkWidget* widget, cairo_t* cr, gpointer self);

    GtkWindow* window_ = nullptr;
    Target target_;
    bool pending_ = false;
    bool held_ = false;
    bool placed_ = false;
    // Where the surface is as last committed: events arrive relative to it.
    int shown_x_ = 0, shown_y_ = 0;
    // While a button is held, wlroots compositors (sway) keep reporting the
    // pointer relative to where the surface was at the press; others relative
    // to where it is now. Both agree until a move has been applied; the first
    // motion after that tells which one this compositor is.
    PressGrab grab_;
    GdkMonitor* monitor_ = nullptr;
    ShellLayer layer_ = ShellLayer::Top;
    bool layer_set_ = false;
    GdkFrameClock* clock_ = nullptr;
    gulong update_handler_ = 0;
    bool keys_ = false;
    std::function<void()> remap_;
    bool lost_ = false;
    guint rehome_source_ = 0;
    GdkDisplay* display_ = nullptr;
    gulong added_handler_ = 0, removed_handler_ = 0, changed_handler_ = 0;
    GdkScreen* screen_ = nullptr;
    gulong delete_handler_ = 0, drawn_handler_ = 0;
    bool trace_outputs_ = false;
    gint64 change_us_ = 0;
    const char* change_ = "";
    DragTrace trace_;
};

}  // namespace tk::gtk
