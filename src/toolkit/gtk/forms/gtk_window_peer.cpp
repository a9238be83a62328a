#include "toolkit/gtk/forms/gtk_window_peer.h"

#include <gdkmm/general.h>
#include <glibmm/main.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/stylecontext.h>
#include <gtkmm/window.h>

// Xlib's macros break the gtkmm headers: this one comes after them.
#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>

#include "toolkit/forms/controls.h"
#include "toolkit/gtk/forms/control_widget.h"
#include "toolkit/gtk/forms/forms_style.h"
#include "toolkit/gtk/forms/shown_text.h"
#include "toolkit/gtk/forms/twips_fixed.h"
#include "toolkit/gtk/input_codes.h"
#include "toolkit/gtk/memory_trim.h"
#include "toolkit/gtk/symbolic_icons.h"
#include "toolkit/gtk/window_state.h"
#include "toolkit/window.h"

namespace tk {

namespace {

int g_serial = 0;
// Shown forms windows, the one focused last at the back.
std::vector<GtkWindowPeer*> g_focus_order;

// How long a position or size asked of the window manager wins over the
// configure events that still report the old one.
constexpr gint64 kPendingUs = 500 * 1000;

}  // namespace

GtkWindowPeer::GtkWindowPeer(Window& window, int twips_per_pixel)
    : window_(window),
      tpp_(std::max(1, twips_per_pixel)),
      gtk_window_(std::make_unique<Gtk::Window>(Gtk::WINDOW_TOPLEVEL)),
      serial_(++g_serial) {
    name_ = "kelvara-form-" + std::to_string(serial_);
    gtk::installCompactStyle();
    gtk::useSymbolicPngIcons();
    configureWindow();
    // The contents of hidden containers (the other panels) are built once the
    // first frame is painted, or at once when the program shows one earlier.
    // Containers themselves are built now, so the stacking order stays the
    // creation order.
    for (const auto& control : window_.Controls()) {
        if (insideHidden(*control)) {
            pending_.push_back(control.get());
        } else {
            create(*control);
        }
    }
    css_ = Gtk::CssProvider::create();
    Gtk::StyleContext::add_provider_for_screen(gtk_window_->get_screen(), css_,
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    backgroundChanged();
    resizeRuleChanged();
    rebuildCss();
    connectWindowSignals();
    captionChanged();
    moved();
    if (window_.WindowState() != 0) windowStateChanged();
    g_focus_order.push_back(this);
}

GtkWindowPeer::~GtkWindowPeer() {
    alive_.reset();
    std::erase(g_focus_order, this);
    if (tick_id_) gtk_widget_remove_tick_callback(GTK_WIDGET(gtk_window_->gobj()), tick_id_);
    if (raise_on_press_) {
        g_signal_handlers_disconnect_by_data(raise_on_press_, this);
        g_object_unref(raise_on_press_);
    }
    for (sigc::connection& c : connections_) c.disconnect();
    pending_css_.disconnect();
    pending_build_.disconnect();
    widgets_.clear();
    root_->paint_under = nullptr;
    Gtk::StyleContext::remove_provider_for_screen(gtk_window_->get_screen(), css_);
    gtk_window_->hide();
    // The peer may go while one of its own handlers runs ("&Close" unloads the
    // window): the GTK objects are destroyed once that emission is over.
    Glib::signal_idle().connect_once([w = gtk_window_.release()] {
        delete w;
        gtk::returnFreedMemorySoon();
    });
}

void GtkWindowPeer::configureWindow() {
    Gtk::Window& w = *gtk_window_;
    w.set_name(name_);
    w.get_style_context()->add_class(gtk::kFormsClass);
    w.set_resizable(true);
    w.set_position(Gtk::WIN_POS_NONE);
    background_ = Gtk::manage(new Gtk::EventBox);
    background_->set_visible_window(false);
    background_->add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK |
                            Gdk::POINTER_MOTION_MASK);
    root_ = Gtk::manage(new gtk::TwipsFixed);
    root_->paint_under = [this](const Cairo::RefPtr<Cairo::Context>& cr) { paintBackground(cr); };
    background_->add(*root_);
    background_->show_all();
    w.add(*background_);
}

void GtkWindowPeer::connectWindowSignals() {
    Gtk::Window& w = *gtk_window_;
    connections_.push_back(w.signal_configure_event().connect(
        sigc::mem_fun(*this, &GtkWindowPeer::onConfigure), false));
    connections_.push_back(
        w.signal_window_state_event().connect(sigc::mem_fun(*this, &GtkWindowPeer::onWindowState)));
    connections_.push_back(
        w.signal_delete_event().connect(sigc::mem_fun(*this, &GtkWindowPeer::onDelete)));
    // The window sees a key before the control with the focus (the classic
    // KeyPreview); the handler may unload the window, so nothing follows it.
    connections_.push_back(w.signal_key_press_event().connect(
        [this](GdkEventKey* event) {
            const int code = gtk::virtualKeyCode(event->keyval);
            return code != 0 && window_.dispatchKeyDown(code, gtk::shiftMask(event->state));
        },
        false));
    // Moved to a screen of another scale: pictures loaded for the new one.
    connections_.push_back(w.property_scale_factor().signal_changed().connect([this] {
        backgroundChanged();
        for (auto& [control, widget] : widgets_) widget->apply(Aspect::Picture);
    }));
    // The frame's size is known once the window manager has framed it.
    connections_.push_back(w.signal_map_event().connect([this](GdkEventAny*) {
        resizeRuleChanged();
        return false;
    }));
    connections_.push_back(w.signal_draw().connect(
        [this](const Cairo::RefPtr<Cairo::Context>&) {
            // After the first frame: build the hidden rest while the user looks.
            if (!pending_.empty() && !pending_build_.connected()) {
                pending_build_ = Glib::signal_idle().connect(
                    [this] {
                        buildPending();
                        return false;
                    },
                    Glib::PRIORITY_LOW);
            }
            return false;
        },
        false));
    // A press anywhere in the window raises it, also where no window manager
    // does (bare X): seen in the capture phase, before any control takes it.
    raise_on_press_ = gtk_gesture_multi_press_new(GTK_WIDGET(w.gobj()));
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(raise_on_press_), 0);
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(raise_on_press_),
                                               GTK_PHASE_CAPTURE);
    g_signal_connect(raise_on_press_, "pressed",
                     G_CALLBACK(+[](GtkGestureMultiPress*, gint, gdouble, gdouble, gpointer self) {
                         auto* peer = static_cast<GtkWindowPeer*>(self);
                         if (auto gdk_window = peer->gtk_window_->get_window()) gdk_window->raise();
                     }),
                     this);
    connections_.push_back(w.signal_focus_in_event().connect([this](GdkEventFocus*) {
        std::erase(g_focus_order, this);
        g_focus_order.push_back(this);
        return false;
    }));
    connections_.push_back(background_->signal_button_press_event().connect(
        sigc::mem_fun(*this, &GtkWindowPeer::onPress)));
    connections_.push_back(background_->signal_button_release_event().connect(
        sigc::mem_fun(*this, &GtkWindowPeer::onRelease)));
    connections_.push_back(background_->signal_motion_notify_event().connect(
        sigc::mem_fun(*this, &GtkWindowPeer::onMotion)));
}

int GtkWindowPeer::px(float twips) const {
    // X coordinates are 16-bit; a scaled value beyond them saturates.
    const double pixels = static_cast<double>(twips) / tpp_;
    if (std::isnan(pixels)) return 0;
    return static_cast<int>(std::lround(std::clamp(pixels, -32767.0, 32767.0)));
}

void GtkWindowPeer::create(Control& control) {
    const std::string css_name = name_ + "-" + std::to_string(widgets_.size() + 1);
    widgets_[&control] =
        std::make_unique<gtk::ControlWidget>(*this, control, css_name, containerOf(control));
}

gtk::TwipsFixed& GtkWindowPeer::containerOf(const Control& control) {
    if (const Control* container = control.Container()) {
        auto it = widgets_.find(container);
        if (it != widgets_.end() && it->second->inner()) return *it->second->inner();
    }
    return *root_;
}

void GtkWindowPeer::moved() {
    const int x = px(window_.Left()), y = px(window_.Top());
    const int w = std::max(1, px(window_.Width())), h = std::max(1, px(window_.Height()));
    gtk_window_->move(x, y);
    const Size size{w, h};
    if (!(refused_ && refused_->first == size && refused_->second == actual_)) {
        gtk_window_->resize(w, h);
        // GTK asks the server again only for a size it has not asked for
        // before; one the user changed since must be asked for directly.
        auto gdk_window = gtk_window_->get_window();
        if (gdk_window && actual_.width > 0 && actual_ != size && asked_ == size) {
            gdk_window->resize(w, h);
        }
        asked_ = size;
    }
    pending_since_ = g_get_monotonic_time();
}

void GtkWindowPeer::resizeRuleChanged() {
    const ResizeRule& rule = window_.resizeRule();
    GdkGeometry hints{};
    hints.min_width = rule.minWidth > 0 ? std::max(1, px(rule.minWidth)) : 1;
    hints.max_width = rule.maxWidth > 0 ? std::max(1, px(rule.maxWidth)) : G_MAXSHORT;
    hints.min_height = rule.minHeight > 0 ? std::max(1, px(rule.minHeight)) : 1;
    hints.max_height = rule.maxHeight > 0 ? std::max(1, px(rule.maxHeight)) : G_MAXSHORT;
    // Never larger than the work area of its monitor, frame included: a
    // corner dragged further would strand the buttons below the screen.
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(gtk_window_->gobj()));
    GdkMonitor* monitor =
        display ? gdk_display_get_monitor_at_point(display, px(window_.Left()), px(window_.Top()))
                : nullptr;
    if (monitor) {
        GdkRectangle area{};
        gdk_monitor_get_workarea(monitor, &area);
        int frame_w = 0, frame_h = 0;
        if (GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(gtk_window_->gobj()))) {
            GdkRectangle frame{};
            gdk_window_get_frame_extents(gdk_window, &frame);
            frame_w = std::max(0, frame.width - gdk_window_get_width(gdk_window));
            frame_h = std::max(0, frame.height - gdk_window_get_height(gdk_window));
        }
        if (area.width > frame_w && area.height > frame_h) {
            hints.max_width =
                std::max(hints.min_width, std::min(hints.max_width, area.width - frame_w));
            hints.max_height =
                std::max(hints.min_height, std::min(hints.max_height, area.height - frame_h));
        }
    }
    // A base size of its own: without one X takes the minimum as the base, and
    // a manager that applies the proportion to the size less the base (openbox)
    // shrinks a window of fixed width to a strip.
    hints.base_width = 0;
    hints.base_height = 0;
    int mask = GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE | GDK_HINT_BASE_SIZE;
    if (rule.aspect > 0) {
        // A little play: managers compare the shape less the base size and
        // would otherwise round the window a pixel off what it already has.
        hints.min_aspect = rule.aspect * 0.997;
        hints.max_aspect = rule.aspect * 1.003;
        mask |= GDK_HINT_ASPECT;
    }
    gtk_window_set_geometry_hints(gtk_window_->gobj(), nullptr, &hints,
                                  static_cast<GdkWindowHints>(mask));
}

void GtkWindowPeer::present() {
    // Out of the minimised state, onto the workspace the user is on, raised
    // and focused; a server time, so the manager does not take it for a
    // focus thief (the call comes after the menu closed, with no event).
    GdkWindow* gdk_window = gtk_window_->get_window() ? gtk_window_->get_window()->gobj() : nullptr;
    if (gdk_window && GDK_IS_X11_WINDOW(gdk_window)) {
        gtk_window_->deiconify();
        gdk_x11_window_move_to_current_desktop(gdk_window);
        gtk_window_->present(gdk_x11_get_server_time(gdk_window));
        return;
    }
    gtk_window_->present();
}

void GtkWindowPeer::visibilityChanged() {
    if (window_.Visible()) {
        moved();
        gtk_window_->show();
        present();
    } else {
        gtk_window_->hide();
    }
}

void GtkWindowPeer::captionChanged() {
    gtk_window_->set_title(gtk::shownText(window_.Caption()));
}

void GtkWindowPeer::windowStateChanged() {
    gtk::applyWindowState(*gtk_window_, window_.WindowState());
}

void GtkWindowPeer::backgroundChanged() {
    background_picture_ = picture(window_.Picture());
    root_->queue_draw();
    styleChanged();
}

void GtkWindowPeer::paintBackground(const Cairo::RefPtr<Cairo::Context>& cr) {
    if (background_picture_) background_picture_.paint(cr);
}

bool GtkWindowPeer::insideHidden(const Control& control) {
    for (const Control* c = control.Container(); c; c = c->Container()) {
        if (!c->Visible()) return true;
    }
    return false;
}

void GtkWindowPeer::buildPending(const Control* within) {
    if (!within) pending_build_.disconnect();
    if (pending_.empty()) return;
    // Creation order: a container always comes before what it holds.
    std::vector<Control*> building, waiting;
    for (Control* control : pending_) {
        bool inside = !within;
        for (const Control* c = control->Container(); c && !inside; c = c->Container()) {
            inside = c == within;
        }
        (inside ? building : waiting).push_back(control);
    }
    if (building.empty()) return;
    pending_.swap(waiting);
    for (Control* control : building) create(*control);
    rebuildCss();
}

void GtkWindowPeer::controlAdded(Control& control) {
    if (insideHidden(control)) {
        pending_.push_back(&control);
        return;
    }
    create(control);
    styleChanged();
}

void GtkWindowPeer::controlChanged(Control& control, Aspect aspect) {
    auto it = widgets_.find(&control);
    // A control still waiting reads every value when it is made.
    if (it == widgets_.end()) return;
    it->second->apply(aspect);
    if (aspect == Aspect::Visible && control.Visible() && !pending_.empty()) {
        // A container coming into view: what it holds is built first.
        buildPending(&control);
    }
}

void GtkWindowPeer::focus(Control* control) {
    if (!control) {
        present();
        return;
    }
    auto it = widgets_.find(control);
    if (it != widgets_.end()) it->second->focus();
}

std::intptr_t GtkWindowPeer::handle() const {
    return reinterpret_cast<std::intptr_t>(gtk_window_->gobj());
}

std::intptr_t GtkWindowPeer::controlHandle(const Control& control) const {
    // A handle is asked for to reach the widget: build it if it is still waiting.
    if (!widgets_.count(&control) && !pending_.empty()) {
        const_cast<GtkWindowPeer*>(this)->buildPending();
    }
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? 0 : reinterpret_cast<std::intptr_t>(it->second->outer().gobj());
}

Rect GtkWindowPeer::screenRect(const Control* control) const {
    if (!control) {
        int x = 0, y = 0;
        rootOrigin(*background_, x, y);
        return {x, y, gtk_window_->get_allocated_width(), gtk_window_->get_allocated_height()};
    }
    auto it = widgets_.find(control);
    if (it == widgets_.end()) return {};
    const Gtk::Widget& w = it->second->outer();
    int x = 0, y = 0;
    rootOrigin(w, x, y);
    return {x, y, w.get_allocated_width(), w.get_allocated_height()};
}

void GtkWindowPeer::rootOrigin(const Gtk::Widget& widget, int& x, int& y) const {
    int tx = 0, ty = 0, ox = 0, oy = 0;
    const_cast<Gtk::Widget&>(widget).translate_coordinates(*gtk_window_, 0, 0, tx, ty);
    if (auto gdk_window = gtk_window_->get_window()) gdk_window->get_origin(ox, oy);
    x = ox + tx;
    y = oy + ty;
}

void GtkWindowPeer::styleChanged() {
    if (pending_css_.connected()) return;
    // Before the next paint (GTK paints at a lower priority), once per turn.
    pending_css_ = Glib::signal_idle().connect(
        [this] {
            rebuildCss();
            return false;
        },
        Glib::PRIORITY_HIGH_IDLE);
}

void GtkWindowPeer::rebuildCss() {
    pending_css_.disconnect();
    std::string css = gtk::windowCss(window_, name_);
    const gtk::Palette palette = gtk::paletteFor(window_.BackColor());
    for (const auto& control : window_.Controls()) {
        auto it = widgets_.find(control.get());
        if (it != widgets_.end()) {
            css += gtk::controlCss(*control, it->second->outer().get_name(), name_, palette);
        }
    }
    // Loading restyles every widget: a sheet that reads the same is left alone.
    if (css == css_text_) return;
    css_text_ = css;
    try {
        css_->load_from_data(css);
    } catch (const Glib::Error&) {
        // A rule GTK cannot parse leaves the previous style in place.
    }
}

gtk::ScaledPicture GtkWindowPeer::picture(const std::string& path) {
    if (path.empty()) return {};
    const int scale = gtk_window_->get_scale_factor();
    auto it = pictures_.find({path, scale});
    if (it != pictures_.end()) return it->second;
    gtk::ScaledPicture loaded;
    try {
        loaded = gtk::ScaledPicture::load(path, scale);
    } catch (const Glib::Error&) {
        // The model checked the file; one that turns bad later shows nothing.
    }
    pictures_[{path, scale}] = loaded;
    return loaded;
}

GtkWindow* GtkWindowPeer::dialogParent() {
    for (auto it = g_focus_order.rbegin(); it != g_focus_order.rend(); ++it) {
        if ((*it)->window_.Visible() && (*it)->window_.WindowState() != 1) {
            return (*it)->gtk_window_->gobj();
        }
    }
    return nullptr;
}

bool GtkWindowPeer::onConfigure(GdkEventConfigure* event) {
    // A move or size asked of the window manager wins over reports of the old
    // one for a moment; after that the window's place is the user's.
    const bool settling = g_get_monotonic_time() - pending_since_ < kPendingUs;
    int x = 0, y = 0;
    gtk_window_->get_position(x, y);
    auto alive = token();
    if (x != px(window_.Left()) || y != px(window_.Top())) {
        if (!settling) window_.dispatchMoved(twips(x), twips(y));
        if (alive.expired()) return false;
    }
    const Size got{event->width, event->height};
    actual_ = got;
    if (settling) {
        if (got == asked_) {
            refused_.reset();
        } else {
            refused_ = std::make_pair(asked_, got);
        }
        return false;
    }
    const Size model{px(window_.Width()), px(window_.Height())};
    // The manager keeping a size it refused is not the user's doing.
    if (got != model && !(refused_ && refused_->first == model && refused_->second == got)) {
        queueUserSize(got.width, got.height);
    }
    return false;
}

void GtkWindowPeer::queueUserSize(int width, int height) {
    user_size_ = Size{width, height};
    if (tick_id_) return;
    tick_id_ = gtk_widget_add_tick_callback(
        GTK_WIDGET(gtk_window_->gobj()),
        [](GtkWidget*, GdkFrameClock*, gpointer self) {
            static_cast<GtkWindowPeer*>(self)->dispatchUserSize();
            return G_SOURCE_REMOVE;
        },
        this, nullptr);
}

// Runs in the frame's update phase: the resize handler's control moves and
// font changes are laid out and styled once, in this same frame.
void GtkWindowPeer::dispatchUserSize() {
    tick_id_ = 0;
    if (!user_size_) return;
    const Size size = *user_size_;
    user_size_.reset();
    auto alive = token();
    window_.dispatchResized(twips(size.width), twips(size.height));
    if (alive.expired()) return;
    if (pending_css_.connected()) rebuildCss();
}

bool GtkWindowPeer::onWindowState(GdkEventWindowState* event) {
    const auto state = event->new_window_state;
    const int classic = (state & GDK_WINDOW_STATE_ICONIFIED)   ? 1
                        : (state & GDK_WINDOW_STATE_MAXIMIZED) ? 2
                                                               : 0;
    window_.dispatchWindowState(classic);
    return false;
}

bool GtkWindowPeer::onDelete(GdkEventAny*) {
    // The model unloads (or hides) the window; GTK must not destroy it.
    window_.dispatchClose();
    return true;
}

void GtkWindowPeer::clientTwips(double x_root, double y_root, float& x, float& y) const {
    int left = 0, top = 0;
    rootOrigin(*background_, left, top);
    x = twips(x_root - left);
    y = twips(y_root - top);
}

bool GtkWindowPeer::onPress(GdkEventButton* event) {
    const int button = gtk::classicButton(event->button);
    if (event->type != GDK_BUTTON_PRESS || button == 0) return true;
    float x = 0, y = 0;
    clientTwips(event->x_root, event->y_root, x, y);
    window_.dispatchMouseDown(button, gtk::shiftMask(event->state), x, y);
    return true;
}

bool GtkWindowPeer::onRelease(GdkEventButton* event) {
    const int button = gtk::classicButton(event->button);
    if (button == 0) return true;
    float x = 0, y = 0;
    clientTwips(event->x_root, event->y_root, x, y);
    window_.dispatchMouseUp(button, gtk::shiftMask(event->state), x, y);
    return true;
}

bool GtkWindowPeer::onMotion(GdkEventMotion* event) {
    float x = 0, y = 0;
    clientTwips(event->x_root, event->y_root, x, y);
    window_.dispatchMouseMove(gtk::heldButtons(event->state), gtk::shiftMask(event->state), x, y);
    return true;
}

}  // namespace tk
