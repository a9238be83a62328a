#include "toolkit/gtk/gtk_form_peer.h"

#include <cairomm/surface.h>
#include <glibmm/main.h>
#include <gtkmm/window.h>

// Xlib's macros break the gtkmm headers: this one comes after them.
#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/gtk/alpha_region.h"
#include "toolkit/gtk/memory_trim.h"
#include "toolkit/widget_form.h"

namespace tk {

GtkFormPeer::GtkFormPeer(WidgetForm& form, std::unique_ptr<gtk::FormPlacement> placement)
    : form_(form),
      window_(std::make_unique<Gtk::Window>(Gtk::WINDOW_TOPLEVEL)),
      placement_(std::move(placement)) {
    configureWindow();
    connectSignals();
    moved();
    stackedOverChanged();
}

GtkFormPeer::~GtkFormPeer() {
    for (sigc::connection& c : connections_) c.disconnect();
    pending_sync_.disconnect();
    window_->hide();
    // The peer may go while one of its own handlers runs (F5 reloads from the
    // key handler): the native window is destroyed once that emission is over.
    Glib::signal_idle().connect_once([window = window_.release()] {
        delete window;
        gtk::returnFreedMemorySoon();
    });
}

void GtkFormPeer::configureWindow() {
    Gtk::Window& w = *window_;
    w.set_title(form_.Caption());
    w.set_decorated(false);
    w.set_app_paintable(true);
    if (auto visual = w.get_screen()->get_rgba_visual()) {
        gtk_widget_set_visual(GTK_WIDGET(w.gobj()), visual->gobj());
    }
    w.set_size_request(bounds_.width, bounds_.height);
    w.set_default_size(bounds_.width, bounds_.height);
    w.set_resizable(false);
    placement_->configure(w);
    placement_->onRemap([this] { remap(); });
    placement_->showInTaskbar(form_.ShowInTaskbar());
    w.add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK |
                 Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK | Gdk::KEY_PRESS_MASK |
                 Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK);
    // No clicks are taken before the first paint says where the pixels are.
    w.input_shape_combine_region(Cairo::Region::create());
}

void GtkFormPeer::connectSignals() {
    Gtk::Window& w = *window_;
    connections_.push_back(w.signal_draw().connect(sigc::mem_fun(*this, &GtkFormPeer::onDraw)));
    // A window group of its own: window managers (openbox, xfwm4) keep a
    // utility window of the program's group above every other window of
    // that group, so the planet would cover the preferences and dialogs at
    // any level. Alone in its group, its level applies to it alone.
    connections_.push_back(w.signal_realize().connect([this] {
        GdkWindow* gdk_window = window_->get_window()->gobj();
        gdk_window_set_group(gdk_window, gdk_window);
    }));
    connections_.push_back(
        w.signal_button_press_event().connect(sigc::mem_fun(*this, &GtkFormPeer::onButtonPress)));
    connections_.push_back(w.signal_button_release_event().connect(
        sigc::mem_fun(*this, &GtkFormPeer::onButtonRelease)));
    connections_.push_back(
        w.signal_motion_notify_event().connect(sigc::mem_fun(*this, &GtkFormPeer::onMotion)));
    connections_.push_back(
        w.signal_scroll_event().connect(sigc::mem_fun(*this, &GtkFormPeer::onScroll)));
    connections_.push_back(
        w.signal_enter_notify_event().connect(sigc::mem_fun(*this, &GtkFormPeer::onEnter)));
    connections_.push_back(
        w.signal_leave_notify_event().connect(sigc::mem_fun(*this, &GtkFormPeer::onLeave)));
    connections_.push_back(
        w.signal_key_press_event().connect(sigc::mem_fun(*this, &GtkFormPeer::onKeyPress)));
    // Before GTK's own handler, which may stop the emission.
    connections_.push_back(
        w.signal_configure_event().connect(sigc::mem_fun(*this, &GtkFormPeer::onConfigure), false));
    connections_.push_back(w.get_screen()->signal_composited_changed().connect(
        sigc::mem_fun(*this, &GtkFormPeer::onCompositedChanged)));
}

int GtkFormPeer::nativeX() const {
    return int(std::lround(form_.Left())) + bounds_.x;
}
int GtkFormPeer::nativeY() const {
    return int(std::lround(form_.Top())) + bounds_.y;
}

void GtkFormPeer::moved() {
    placement_->place(nativeX(), nativeY(), int(std::lround(form_.Left())),
                      int(std::lround(form_.Top())));
}

void GtkFormPeer::visibilityChanged() {
    if (form_.Visible()) {
        moved();
        // The other form's window may have been made anew since.
        stackedOverChanged();
        // Sized and shaped before mapping, so no transparent square flashes up first.
        probeShape();
    }
    syncMapping();
}

void GtkFormPeer::remap() {
    if (window_->get_visible()) window_->hide();
    if (form_.Visible()) moved();
    syncMapping();
}

void GtkFormPeer::invalidate() {
    // A hidden form is measured when it is shown; painting it now would only
    // load its pictures early.
    if (!form_.Visible()) return;
    // Offscreen first: a new zoom changes the window's size and place before it
    // is drawn, and an unmapped window gets no draws to learn that pixels came back.
    probeShape();
    syncMapping();
    window_->queue_draw();
}

gtk::RootBackground& GtkFormPeer::background() {
    if (!root_background_) {
        root_background_ = std::make_unique<gtk::RootBackground>(window_->get_screen()->gobj(),
                                                                 [this] { window_->queue_draw(); });
    }
    return *root_background_;
}

bool GtkFormPeer::fitToPaintedBounds() {
    const std::optional<Rect> bounds = form_.paintedBounds();
    // Nothing painted (a hidden planet): the window keeps its place and size.
    if (!bounds) return false;
    const Rect painted = *bounds;
    sized_ = true;
    if (painted == bounds_) return false;
    bounds_ = painted;
    window_->set_size_request(bounds_.width, bounds_.height);
    window_->resize(bounds_.width, bounds_.height);
    moved();
    return true;
}

bool GtkFormPeer::onConfigure(GdkEventConfigure* event) {
    // A window manager placed or constrained the window: the model follows.
    if (auto placed = placement_->configured(*event)) {
        form_.nativeMoved(placed->x - bounds_.x, placed->y - bounds_.y);
    }
    // Without a compositor the painted desktop background must follow the window.
    if (root_background_ && !window_->get_screen()->is_composited()) window_->queue_draw();
    return false;
}

void GtkFormPeer::probeShape() {
    int scale = window_->get_scale_factor();
    auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 1, 1);
    cairo_surface_set_device_scale(surface->cobj(), scale, scale);
    auto cr = Cairo::Context::create(surface);
    form_.paint(cr->cobj());
    updateShape(fitToPaintedBounds());
}

void GtkFormPeer::syncMapping() {
    // Not before the first pixels: a window manager keeps the place of a window
    // mapped at its real size, but may push one that grows later back on screen.
    bool wanted = form_.Visible() && !cut_away_ && sized_ && placement_->canShow();
    if (wanted == window_->get_visible()) return;
    if (wanted) {
        // The desktop under the window is only visible while it is unmapped.
        if (!window_->get_screen()->is_composited()) {
            background().sampleUnder(nativeX(), nativeY(), bounds_.width, bounds_.height);
        }
        window_->show();
    } else {
        window_->hide();
    }
}

void GtkFormPeer::stackingRequested(Stacking level) {
    placement_->stack(level);
}

void GtkFormPeer::stackedOverChanged() {
    Gtk::Window* other = nullptr;
    if (WidgetForm* form = form_.stackedOver()) {
        if (auto* peer = dynamic_cast<GtkFormPeer*>(form->peer())) other = peer->window_.get();
    }
    placement_->stackOver(other);
}

void GtkFormPeer::taskbarChanged() {
    placement_->showInTaskbar(form_.ShowInTaskbar());
}

void GtkFormPeer::captionChanged() {
    window_->set_title(form_.Caption());
}

void GtkFormPeer::windowStateChanged() {
    placement_->windowState(form_.WindowState());
}

void GtkFormPeer::prepare() {
    gtk_widget_realize(GTK_WIDGET(window_->gobj()));
}

std::intptr_t GtkFormPeer::handle() const {
    gtk_widget_realize(GTK_WIDGET(window_->gobj()));
    GdkWindow* gdk_window = window_->get_window()->gobj();
    // A layer surface has no window id: its widget names it, as a control's
    // handle does (the tooltips find their tool by either).
    if (!GDK_IS_X11_WINDOW(gdk_window)) return std::intptr_t(window_->gobj());
    return std::intptr_t(GDK_WINDOW_XID(gdk_window));
}

bool GtkFormPeer::onDraw(const Cairo::RefPtr<Cairo::Context>& cr) {
    // Without a compositor the edge pixels would be blended over black: they
    // are painted over the desktop's background instead.
    bool backed = false;
    if (!window_->get_screen()->is_composited()) {
        int root_x = 0, root_y = 0;
        window_->get_window()->get_origin(root_x, root_y);
        backed = background().paint(cr->cobj(), root_x, root_y, bounds_.width, bounds_.height);
    }
    if (!backed) {
        cr->save();
        cr->set_operator(Cairo::OPERATOR_SOURCE);
        cr->set_source_rgba(0, 0, 0, 0);
        cr->paint();
        cr->restore();
    }
    form_.paint(cr->cobj(), bounds_.x, bounds_.y);
    if (fitToPaintedBounds()) {
        // Drawn for the old size: once more at the new one.
        updateShape(true);
        window_->queue_draw();
        return true;
    }
    updateShape(false);
    // The start's decoding and scaling are over: what they freed goes back.
    static bool first_frame = true;
    if (std::exchange(first_frame, false)) gtk::returnFreedMemorySoon();
    // Not unmapped in the middle of its own paint: just after.
    if (cut_away_ && !pending_sync_.connected()) {
        pending_sync_ = Glib::signal_idle().connect([this] {
            syncMapping();
            return false;
        });
    }
    return true;
}

void GtkFormPeer::onCompositedChanged() {
    if (window_->get_screen()->is_composited()) window_->shape_combine_region({});
    updateShape(true);
    syncMapping();
    window_->queue_draw();
}

void GtkFormPeer::updateShape(bool force) {
    std::vector<AlphaRun> runs = form_.opaqueRuns();
    bool composited = window_->get_screen()->is_composited();
    // Without a compositor the transparent pixels would show black: they are
    // cut away with the window shape. GDK cannot shape a window to nothing, so
    // a window with no pixels at all is unmapped instead, as a layer surface is.
    cut_away_ = runs.empty() && (!composited || placement_->unmapsWhenEmpty());
    if (!force && shape_applied_ && gtk::sameRuns(runs, shape_runs_)) return;
    auto region = gtk::regionFromRuns(runs);
    region->translate(-bounds_.x, -bounds_.y);
    window_->input_shape_combine_region(region);
    if (!composited && !runs.empty()) window_->shape_combine_region(region);
    shape_runs_ = std::move(runs);
    shape_applied_ = true;
}

}  // namespace tk
