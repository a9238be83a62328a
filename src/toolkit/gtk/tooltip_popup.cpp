#include "toolkit/gtk/tooltip_popup.h"

#include <gtkmm/window.h>

// Xlib's macros break the gtkmm headers: this one comes after them.
#include <gdk/gdkx.h>

#include "toolkit/gtk/alpha_region.h"
#include "toolkit/gtk/tooltip_drawing.h"

namespace tk::gtk {

namespace {

bool treeHolds(GtkWidget* root, GtkWidget* target) {
    if (root == target) return true;
    if (!GTK_IS_CONTAINER(root)) return false;
    struct Search {
        GtkWidget* target;
        bool found;
    } search{target, false};
    gtk_container_forall(
        GTK_CONTAINER(root),
        [](GtkWidget* child, gpointer data) {
            auto* s = static_cast<Search*>(data);
            if (!s->found) s->found = treeHolds(child, s->target);
        },
        &search);
    return search.found;
}

// Controls of the forms windows are named by their GtkWidget, widget forms by
// their X window. A handle is taken for a widget only once it is found among
// the live widgets, so a stale handle is never dereferenced.
GtkWidget* widgetForHandle(std::intptr_t handle) {
    if (handle == 0) return nullptr;
    auto* candidate = reinterpret_cast<GtkWidget*>(handle);
    GList* toplevels = gtk_window_list_toplevels();
    bool live = false;
    for (GList* l = toplevels; l && !live; l = l->next) {
        live = treeHolds(GTK_WIDGET(l->data), candidate);
    }
    g_list_free(toplevels);
    if (live) return candidate;

    GdkDisplay* display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display) || handle > 0xFFFFFFFFll) return nullptr;
    GdkWindow* found = gdk_x11_window_lookup_for_display(display, Window(handle));
    if (!found) return nullptr;
    gpointer data = nullptr;
    gdk_window_get_user_data(found, &data);
    return data && GTK_IS_WIDGET(data) ? GTK_WIDGET(data) : nullptr;
}

// Labels and pictures get an input window from the binder only to receive
// events; they are part of their container.
bool partOfContainer(GdkWindow* window) {
    gpointer data = nullptr;
    if (window) gdk_window_get_user_data(window, &data);
    if (!data || !GTK_IS_EVENT_BOX(data)) return false;
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(data));
    return child && (GTK_IS_LABEL(child) || GTK_IS_DRAWING_AREA(child));
}

GdkDevice* pointerDevice() {
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    return seat ? gdk_seat_get_pointer(seat) : nullptr;
}

// The pointer sits at the top-left of its cursor: the tip goes below the cursor.
constexpr int kPointerGap = 18;

}  // namespace

TooltipPopup::TooltipPopup(TooltipWindow& tip) : tip_(tip) {
    watchTool();
    // Built while the pointer is already inside (from a mouse move over the
    // control): that counts as entering.
    if (tool_ && pointerInTool()) tip_.pointerEntered();
}

TooltipPopup::~TooltipPopup() {
    unwatchTool();
    if (window_) window_->hide();
    if (picture_) cairo_surface_destroy(picture_);
}

void TooltipPopup::watchTool() {
    tool_ = widgetForHandle(tip_.tool());
    if (!tool_) return;
    g_object_add_weak_pointer(G_OBJECT(tool_), reinterpret_cast<gpointer*>(&tool_));
    // Also reaches the windows of a realised widget (an event box's input window).
    gtk_widget_add_events(tool_,
                          GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_BUTTON_PRESS_MASK);
    handlers_.push_back(
        g_signal_connect(tool_, "enter-notify-event", G_CALLBACK(&TooltipPopup::onCrossing), this));
    handlers_.push_back(
        g_signal_connect(tool_, "leave-notify-event", G_CALLBACK(&TooltipPopup::onCrossing), this));
    handlers_.push_back(
        g_signal_connect(tool_, "button-press-event", G_CALLBACK(&TooltipPopup::onPress), this));
}

void TooltipPopup::unwatchTool() {
    if (!tool_) return;
    for (gulong id : handlers_) g_signal_handler_disconnect(tool_, id);
    handlers_.clear();
    g_object_remove_weak_pointer(G_OBJECT(tool_), reinterpret_cast<gpointer*>(&tool_));
    tool_ = nullptr;
}

bool TooltipPopup::pointerInTool() const {
    GdkDevice* pointer = pointerDevice();
    GdkWindow* window = tool_ ? gtk_widget_get_window(tool_) : nullptr;
    if (!pointer || !window) return false;
    // The window under the pointer (input shapes respected) must be the tool's
    // own top-level window: nothing covers the tool there.
    GdkWindow* under = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
    if (!under || gdk_window_get_toplevel(under) != gdk_window_get_toplevel(window)) return false;
    if (gtk_widget_is_toplevel(tool_)) return true;
    int x = 0, y = 0;
    gdk_window_get_device_position(window, pointer, &x, &y, nullptr);
    GtkAllocation a;
    gtk_widget_get_allocation(tool_, &a);
    // A widget with its own window measures from that window's corner.
    if (gtk_widget_get_has_window(tool_)) a.x = a.y = 0;
    return x >= a.x && y >= a.y && x < a.x + a.width && y < a.y + a.height;
}

gboolean TooltipPopup::onCrossing(GtkWidget*, GdkEventCrossing* event, gpointer self) {
    auto* popup = static_cast<TooltipPopup*>(self);
    if (event->type == GDK_ENTER_NOTIFY) {
        popup->tip_.pointerEntered();
        return FALSE;
    }
    // A control with a window of its own (a button, a box, an inner frame)
    // takes the pointer away from the tool; a label or picture does not: it
    // is part of its container.
    if (event->detail == GDK_NOTIFY_INFERIOR && partOfContainer(event->subwindow)) return FALSE;
    popup->tip_.pointerLeft();
    return FALSE;
}

gboolean TooltipPopup::onPress(GtkWidget*, GdkEventButton*, gpointer self) {
    static_cast<TooltipPopup*>(self)->tip_.pointerPressed();
    return FALSE;
}

void TooltipPopup::show() {
    GdkDevice* pointer = pointerDevice();
    if (!pointer) return;
    GdkScreen* screen = nullptr;
    int px = 0, py = 0;
    gdk_device_get_position(pointer, &screen, &px, &py);
    // A centred tip hangs from the middle of the tool's bottom edge instead.
    if (tip_.look().centred && tool_ && gtk_widget_get_window(tool_)) {
        int ox = 0, oy = 0;
        gdk_window_get_origin(gtk_widget_get_window(tool_), &ox, &oy);
        GtkAllocation a;
        gtk_widget_get_allocation(tool_, &a);
        if (gtk_widget_get_has_window(tool_)) a.x = a.y = 0;
        px = ox + a.x + a.width / 2;
        py = oy + a.y + a.height - kPointerGap;
    }
    GdkMonitor* monitor = gdk_display_get_monitor_at_point(gdk_display_get_default(), px, py);
    GdkRectangle area{0, 0, 0, 0};
    if (monitor) gdk_monitor_get_workarea(monitor, &area);

    if (!window_) {
        window_ = std::make_unique<Gtk::Window>(Gtk::WINDOW_POPUP);
        Gtk::Window& w = *window_;
        w.set_app_paintable(true);
        w.set_decorated(false);
        w.set_type_hint(Gdk::WINDOW_TYPE_HINT_TOOLTIP);
        if (auto visual = w.get_screen()->get_rgba_visual()) {
            gtk_widget_set_visual(GTK_WIDGET(w.gobj()), visual->gobj());
        }
        w.signal_draw().connect([this](const Cairo::RefPtr<Cairo::Context>& cr) {
            cr->set_operator(Cairo::OPERATOR_SOURCE);
            if (picture_) {
                cairo_set_source_surface(cr->cobj(), picture_, 0, 0);
            } else {
                cr->set_source_rgba(0, 0, 0, 0);
            }
            cr->paint();
            return true;
        });
    }
    Gtk::Window& w = *window_;
    // Wayland maps a tip only as a child of a surface, placed from that
    // surface's corner; a layer surface's corner is (0, 0) to GDK, which is
    // where it measured the pointer from.
    if (tool_ && !GDK_IS_X11_DISPLAY(w.get_display()->gobj())) {
        GtkWidget* top = gtk_widget_get_toplevel(tool_);
        if (GTK_IS_WINDOW(top)) gtk_window_set_transient_for(w.gobj(), GTK_WINDOW(top));
    }
    const bool composited = w.get_screen()->is_composited();
    const TooltipSize size = measureTooltip(tip_.look());
    const TooltipPlacement place = placeTooltip({area.x, area.y, area.width, area.height}, px, py,
                                                size.width, size.height, kPointerGap);
    const int scale = w.get_scale_factor();
    if (picture_) cairo_surface_destroy(picture_);
    picture_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, place.window.width * scale,
                                          place.window.height * scale);
    cairo_surface_set_device_scale(picture_, scale, scale);
    // Without a compositor the window shape cuts the outline: half-transparent
    // edge pixels would show over black, so the outline is drawn hard.
    drawTooltip(picture_, tip_.look(), size, place, !composited);

    w.set_size_request(place.window.width, place.window.height);
    w.resize(place.window.width, place.window.height);
    w.move(place.window.x, place.window.y);
    const auto region = regionFromRuns(paintedRuns(picture_, scale));
    w.input_shape_combine_region(Cairo::Region::create());
    if (!composited) w.shape_combine_region(region);
    w.show();
    w.queue_draw();
}

void TooltipPopup::hide() {
    if (window_) window_->hide();
}

std::vector<AlphaRun> paintedRuns(cairo_surface_t* surface, int step) {
    std::vector<AlphaRun> runs;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface) / step;
    const int height = cairo_image_surface_get_height(surface) / step;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * step * stride);
        int start = -1;
        for (int x = 0; x <= width; ++x) {
            const bool on = x < width && (row[x * step] >> 24) != 0;
            if (on && start < 0) start = x;
            if (!on && start >= 0) {
                runs.push_back({y, start, x});
                start = -1;
            }
        }
    }
    return runs;
}

}  // namespace tk::gtk
