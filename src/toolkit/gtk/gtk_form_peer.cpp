#include "toolkit/gtk/gtk_form_peer.h"

#include <cairomm/surface.h>
#include <glibmm/main.h>
#include <gtkmm/window.h>

// Xlib's macros break the gtkmm headers: this one comes after them.
#include <gdk/gdkx.h>

#include <cmath>

#include "toolkit/gtk/alpha_region.h"
#include "toolkit/widget_form.h"

namespace tk {

GtkFormPeer::GtkFormPeer(WidgetForm& form)
    : form_(form), window_(std::make_unique<Gtk::Window>(Gtk::WINDOW_TOPLEVEL)) {
    configureWindow();
    connectSignals();
    moved();
}

GtkFormPeer::~GtkFormPeer() {
    for (sigc::connection& c : connections_) c.disconnect();
    pending_sync_.disconnect();
    window_->hide();
    // The peer may go while one of its own handlers runs (F5 reloads from the
    // key handler): the native window is destroyed once that emission is over.
    Glib::signal_idle().connect_once([window = window_.release()] { delete window; });
}

void GtkFormPeer::configureWindow() {
    Gtk::Window& w = *window_;
    w.set_title(form_.Caption());
    w.set_decorated(false);
    w.set_app_paintable(true);
    if (auto visual = w.get_screen()->get_rgba_visual()) {
        gtk_widget_set_visual(GTK_WIDGET(w.gobj()), visual->gobj());
    }
    w.set_size_request(form_.Width(), form_.Height());
    w.set_default_size(form_.Width(), form_.Height());
    w.set_resizable(false);
    // A utility window keeps all three window levels usable (a dock sits above
    // normal windows, a desktop window can never be raised), stays focusable
    // for F5, and is left out of alt-tab by the common window managers, as
    // well as out of "show desktop" where the manager minimises only normal
    // windows.
    w.set_type_hint(Gdk::WINDOW_TYPE_HINT_UTILITY);
    w.set_skip_pager_hint(true);
    w.set_skip_taskbar_hint(!form_.ShowInTaskbar());
    w.stick();
    w.set_position(Gtk::WIN_POS_NONE);
    w.add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK |
                 Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK | Gdk::KEY_PRESS_MASK);
    // No clicks are taken before the first paint says where the pixels are.
    w.input_shape_combine_region(Cairo::Region::create());
}

void GtkFormPeer::connectSignals() {
    Gtk::Window& w = *window_;
    connections_.push_back(w.signal_draw().connect(sigc::mem_fun(*this, &GtkFormPeer::onDraw)));
    connections_.push_back(
        w.signal_button_press_event().connect(sigc::mem_fun(*this, &GtkFormPeer::onButtonPress)));
    connections_.push_back(w.signal_button_release_event().connect(
        sigc::mem_fun(*this, &GtkFormPeer::onButtonRelease)));
    connections_.push_back(
        w.signal_motion_notify_event().connect(sigc::mem_fun(*this, &GtkFormPeer::onMotion)));
    connections_.push_back(
        w.signal_scroll_event().connect(sigc::mem_fun(*this, &GtkFormPeer::onScroll)));
    connections_.push_back(
        w.signal_key_press_event().connect(sigc::mem_fun(*this, &GtkFormPeer::onKeyPress)));
    connections_.push_back(w.get_screen()->signal_composited_changed().connect(
        sigc::mem_fun(*this, &GtkFormPeer::onCompositedChanged)));
}

void GtkFormPeer::moved() {
    window_->move(int(std::lround(form_.Left())), int(std::lround(form_.Top())));
}

void GtkFormPeer::visibilityChanged() {
    if (form_.Visible()) {
        moved();
        // Shaped before mapping, so no transparent square flashes up first.
        probeShape();
    }
    syncMapping();
}

void GtkFormPeer::invalidate() {
    window_->queue_draw();
    // An unmapped window gets no draws: find out offscreen whether pixels come back.
    if (cut_away_) probeShape();
}

void GtkFormPeer::probeShape() {
    int scale = window_->get_scale_factor();
    auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 1, 1);
    cairo_surface_set_device_scale(surface->cobj(), scale, scale);
    auto cr = Cairo::Context::create(surface);
    form_.paint(cr->cobj());
    updateShape(false);
    syncMapping();
}

void GtkFormPeer::syncMapping() {
    bool wanted = form_.Visible() && !cut_away_;
    if (wanted == window_->get_visible()) return;
    if (wanted) {
        window_->show();
    } else {
        window_->hide();
    }
}

void GtkFormPeer::stackingRequested(Stacking level) {
    switch (level) {
        case Stacking::Bottom:
            window_->set_keep_above(false);
            window_->set_keep_below(true);
            break;
        case Stacking::Top:
            // The classic "top" raises without ending a topmost state.
            window_->set_keep_below(false);
            if (auto gdk_window = window_->get_window()) gdk_window->raise();
            break;
        case Stacking::TopMost:
            window_->set_keep_below(false);
            window_->set_keep_above(true);
            break;
    }
}

void GtkFormPeer::taskbarChanged() {
    window_->set_skip_taskbar_hint(!form_.ShowInTaskbar());
}

void GtkFormPeer::captionChanged() {
    window_->set_title(form_.Caption());
}

void GtkFormPeer::windowStateChanged() {
    switch (form_.WindowState()) {
        case 1:
            window_->iconify();
            break;
        case 2:
            window_->maximize();
            break;
        default:
            window_->deiconify();
            window_->unmaximize();
            break;
    }
}

void GtkFormPeer::prepare() {
    gtk_widget_realize(GTK_WIDGET(window_->gobj()));
}

std::intptr_t GtkFormPeer::handle() const {
    gtk_widget_realize(GTK_WIDGET(window_->gobj()));
    GdkWindow* gdk_window = window_->get_window()->gobj();
    if (!GDK_IS_X11_WINDOW(gdk_window)) return 0;
    return std::intptr_t(GDK_WINDOW_XID(gdk_window));
}

bool GtkFormPeer::onDraw(const Cairo::RefPtr<Cairo::Context>& cr) {
    cr->save();
    cr->set_operator(Cairo::OPERATOR_SOURCE);
    cr->set_source_rgba(0, 0, 0, 0);
    cr->paint();
    cr->restore();
    form_.paint(cr->cobj());
    updateShape(false);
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
    // a window with no pixels at all is unmapped instead.
    cut_away_ = !composited && runs.empty();
    if (!force && shape_applied_ && gtk::sameRuns(runs, shape_runs_)) return;
    auto region = gtk::regionFromRuns(runs);
    window_->input_shape_combine_region(region);
    if (!composited && !runs.empty()) window_->shape_combine_region(region);
    shape_runs_ = std::move(runs);
    shape_applied_ = true;
}

}  // namespace tk
