#include "toolkit/gtk/root_background.h"

#include <X11/Xatom.h>
#include <cairo-xlib.h>
#include <gdk/gdkx.h>

#include <algorithm>

namespace tk::gtk {

namespace {

constexpr const char* kPixmapProperties[] = {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"};

bool isPixmapProperty(GdkDisplay* display, Atom atom) {
    return std::any_of(std::begin(kPixmapProperties), std::end(kPixmapProperties),
                       [&](const char* name) {
                           return gdk_x11_get_xatom_by_name_for_display(display, name) == atom;
                       });
}

}  // namespace

RootBackground::RootBackground(GdkScreen* screen, std::function<void()> changed)
    : screen_(screen), root_(gdk_screen_get_root_window(screen)), changed_(std::move(changed)) {
    gdk_window_set_events(root_,
                          GdkEventMask(gdk_window_get_events(root_) | GDK_PROPERTY_CHANGE_MASK));
    gdk_window_add_filter(root_, &RootBackground::filter, this);
}

RootBackground::~RootBackground() {
    gdk_window_remove_filter(root_, &RootBackground::filter, this);
    dropPixmap();
}

GdkFilterReturn RootBackground::filter(GdkXEvent* xevent, GdkEvent*, gpointer data) {
    auto* self = static_cast<RootBackground*>(data);
    const auto* e = static_cast<const XEvent*>(static_cast<void*>(xevent));
    if (e->type == PropertyNotify &&
        isPixmapProperty(gdk_screen_get_display(self->screen_), e->xproperty.atom)) {
        self->dropPixmap();
        self->pixmap_read_ = false;
        if (self->changed_) self->changed_();
    }
    return GDK_FILTER_CONTINUE;
}

void RootBackground::dropPixmap() {
    if (pixmap_) cairo_surface_destroy(pixmap_);
    pixmap_ = nullptr;
}

void RootBackground::readPixmap() {
    pixmap_read_ = true;
    dropPixmap();
    GdkDisplay* display = gdk_screen_get_display(screen_);
    Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
    Window root = GDK_WINDOW_XID(root_);
    for (const char* name : kPixmapProperties) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Pixmap pixmap = None;
        if (XGetWindowProperty(xdisplay, root, gdk_x11_get_xatom_by_name_for_display(display, name),
                               0, 1, False, XA_PIXMAP, &type, &format, &count, &after,
                               &data) == Success &&
            type == XA_PIXMAP && format == 32 && count == 1) {
            pixmap = Pixmap(*reinterpret_cast<unsigned long*>(data));
        }
        if (data) XFree(data);
        if (pixmap == None) continue;
        // The setter may have freed it already: ask the server under a trap.
        Window geometry_root;
        int x, y;
        unsigned width = 0, height = 0, border, depth = 0;
        gdk_x11_display_error_trap_push(display);
        Status ok = XGetGeometry(xdisplay, pixmap, &geometry_root, &x, &y, &width, &height, &border,
                                 &depth);
        if (gdk_x11_display_error_trap_pop(display) || !ok || width == 0 || height == 0) continue;
        int screen = gdk_x11_screen_get_screen_number(screen_);
        if (int(depth) != DefaultDepth(xdisplay, screen)) continue;
        pixmap_ = cairo_xlib_surface_create(xdisplay, pixmap, DefaultVisual(xdisplay, screen),
                                            int(width), int(height));
        return;
    }
}

void RootBackground::sampleUnder(int x, int y, int width, int height) {
    if (!pixmap_read_) readPixmap();
    if (pixmap_) return;
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(gdk_window_get_width(root_), x + width);
    int y1 = std::min(gdk_window_get_height(root_), y + height);
    if (x1 <= x0 || y1 <= y0) return;
    // Plain Xlib: the GDK path keeps a shared-memory transfer pool alive.
    GdkDisplay* display = gdk_screen_get_display(screen_);
    Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
    gdk_x11_display_error_trap_push(display);
    XImage* image = XGetImage(xdisplay, GDK_WINDOW_XID(root_), x0, y0, unsigned(x1 - x0),
                              unsigned(y1 - y0), AllPlanes, ZPixmap);
    gdk_x11_display_error_trap_pop_ignored(display);
    if (!image) return;
    const unsigned long masks[3] = {image->red_mask, image->green_mask, image->blue_mask};
    unsigned long long sum[3] = {0, 0, 0};
    for (int row = 0; row < image->height; ++row) {
        for (int col = 0; col < image->width; ++col) {
            const unsigned long pixel = XGetPixel(image, col, row);
            for (int c = 0; c < 3; ++c) {
                if (masks[c] == 0) continue;
                // Scaled to 0..255 whatever the channel's width.
                sum[c] += (pixel & masks[c]) * 255 / masks[c];
            }
        }
    }
    const unsigned long long n = (unsigned long long)image->width * image->height;
    XDestroyImage(image);
    sampled_rgb_ = unsigned(sum[0] / n) << 16 | unsigned(sum[1] / n) << 8 | unsigned(sum[2] / n);
}

bool RootBackground::paint(cairo_t* cr, int root_x, int root_y, int width, int height) {
    if (!pixmap_read_) readPixmap();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, 0, 0, width, height);
    bool painted = false;
    if (pixmap_) {
        GdkDisplay* display = gdk_screen_get_display(screen_);
        gdk_x11_display_error_trap_push(display);
        cairo_set_source_surface(cr, pixmap_, -root_x, -root_y);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
        cairo_fill_preserve(cr);
        cairo_surface_flush(cairo_get_target(cr));
        painted = gdk_x11_display_error_trap_pop(display) == 0;
        // Freed behind our back: no picture until a new one is published.
        if (!painted) dropPixmap();
    }
    if (!painted && sampled_rgb_) {
        cairo_set_source_rgb(cr, (*sampled_rgb_ >> 16 & 0xFF) / 255.0,
                             (*sampled_rgb_ >> 8 & 0xFF) / 255.0, (*sampled_rgb_ & 0xFF) / 255.0);
        cairo_fill_preserve(cr);
        painted = true;
    }
    cairo_new_path(cr);
    cairo_restore(cr);
    return painted;
}

}  // namespace tk::gtk
