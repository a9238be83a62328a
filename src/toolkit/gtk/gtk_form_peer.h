#pragma once
#include <cairomm/context.h>
#include <gdk/gdk.h>
#include <sigc++/connection.h>

#include <memory>
#include <vector>

#include "toolkit/form_peer.h"
#include "toolkit/geometry.h"
#include "toolkit/gtk/form_placement.h"
#include "toolkit/gtk/input_codes.h"
#include "toolkit/gtk/root_background.h"
#include "toolkit/image_list.h"

namespace Gtk {
class Window;
}

namespace tk {

class WidgetForm;

// One real window for a widget form: undecorated, per-pixel alpha, painted by
// the form, with an input shape that follows the painted pixels; placed and
// stacked by its placement (an X11 window or a layer surface). The native
// window covers only the painted bounds of the form, offset inside it; the
// form keeps its own size and coordinates.
class GtkFormPeer : public FormPeer {
  public:
    GtkFormPeer(WidgetForm& form, std::unique_ptr<gtk::FormPlacement> placement);
    ~GtkFormPeer() override;
    GtkFormPeer(const GtkFormPeer&) = delete;
    GtkFormPeer& operator=(const GtkFormPeer&) = delete;

    void moved() override;
    void visibilityChanged() override;
    void invalidate() override;
    void stackingRequested(Stacking level) override;
    void stackedOverChanged() override;
    void taskbarChanged() override;
    void captionChanged() override;
    void windowStateChanged() override;
    void prepare() override;
    std::intptr_t handle() const override;

  private:
    void configureWindow();
    void connectSignals();
    bool onDraw(const Cairo::RefPtr<Cairo::Context>& cr);
    bool onButtonPress(GdkEventButton* event);
    bool onButtonRelease(GdkEventButton* event);
    bool onMotion(GdkEventMotion* event);
    bool onScroll(GdkEventScroll* event);
    bool onEnter(GdkEventCrossing* event);
    bool onLeave(GdkEventCrossing* event);
    bool onKeyPress(GdkEventKey* event);
    bool onConfigure(GdkEventConfigure* event);
    void onCompositedChanged();
    gtk::RootBackground& background();
    // Fits the native window to what the last paint drew; true if it changed.
    bool fitToPaintedBounds();
    // Where the native window belongs on the screen for the model's position.
    int nativeX() const;
    int nativeY() const;
    void updateShape(bool force);
    // Paints the form offscreen to learn its pixels before GTK draws it.
    void probeShape();
    // Maps the window when the form is visible and has pixels to show.
    void syncMapping();
    // The desktop took the window away: off the screen, then shown anew
    // where the placement can show it.
    void remap();
    // Pointer position relative to the form's model position.
    gtk::DesktopPoint formPoint(double x, double y, double x_root, double y_root);

    WidgetForm& form_;
    std::unique_ptr<Gtk::Window> window_;
    std::unique_ptr<gtk::FormPlacement> placement_;
    std::vector<sigc::connection> connections_;
    std::vector<AlphaRun> shape_runs_;
    bool shape_applied_ = false;
    bool cut_away_ = false;
    sigc::connection pending_sync_;
    gtk::WheelNotches wheel_;
    // The native window's rectangle in form pixels.
    Rect bounds_{0, 0, 1, 1};
    bool sized_ = false;
    std::unique_ptr<gtk::RootBackground> root_background_;
};

}  // namespace tk
