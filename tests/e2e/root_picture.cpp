// Sets a plain wallpaper the way wallpaper setters do: a pixmap as the root
// window's background, published in _XROOTPMAP_ID and ESETROOT_PMAP_ID, kept
// after this program ends.
//   root_picture RRGGBB
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: root_picture RRGGBB\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "root_picture: cannot open the display\n");
        return 1;
    }
    int screen = DefaultScreen(display);
    Window root = RootWindow(display, screen);
    unsigned width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    Pixmap pixmap = XCreatePixmap(display, root, width, height, DefaultDepth(display, screen));
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XSetForeground(display, gc, std::strtoul(argv[1], nullptr, 16));  // 24-bit TrueColor
    XFillRectangle(display, pixmap, gc, 0, 0, width, height);
    XFreeGC(display, gc);
    XSetWindowBackgroundPixmap(display, root, pixmap);
    XClearWindow(display, root);
    for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
        XChangeProperty(display, root, XInternAtom(display, name, False), XA_PIXMAP, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&pixmap), 1);
    }
    // The pixmap outlives this connection, as the property promises.
    XSetCloseDownMode(display, RetainPermanent);
    XCloseDisplay(display);
    return 0;
}
