// A plain X window for the end-to-end tests: a coloured backdrop that reports
// the clicks it receives, so a test can tell what lies below the widget.
//   click_target WIDTHxHEIGHT+X+Y RRGGBB [lower] [compositor]
// Prints "ready <window id>" once mapped and "clicked <x> <y>" per button press.
// "compositor" makes it claim the compositing manager's selection, so that GTK
// programs believe they are composited (nothing is composited for real).
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    unsigned width = 0, height = 0;
    int x = 0, y = 0;
    if (argc < 3 || std::sscanf(argv[1], "%ux%u+%d+%d", &width, &height, &x, &y) != 4) {
        std::fprintf(stderr, "usage: click_target WxH+X+Y RRGGBB [lower] [compositor]\n");
        return 2;
    }
    unsigned long colour = std::strtoul(argv[2], nullptr, 16);
    bool lower = false, compositor = false;
    for (int i = 3; i < argc; ++i) {
        lower |= std::strcmp(argv[i], "lower") == 0;
        compositor |= std::strcmp(argv[i], "compositor") == 0;
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "click_target: cannot open the display\n");
        return 1;
    }
    int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = colour;  // 24-bit TrueColor: the pixel is the RGB value
    attributes.override_redirect = True;   // placed exactly where asked, with or without a WM
    attributes.event_mask = ButtonPressMask | ExposureMask | StructureNotifyMask;
    Window window = XCreateWindow(display, RootWindow(display, screen), x, y, width, height, 0,
                                  CopyFromParent, InputOutput, CopyFromParent,
                                  CWBackPixel | CWOverrideRedirect | CWEventMask, &attributes);
    XStoreName(display, window, "click target");
    XMapWindow(display, window);
    if (lower) XLowerWindow(display, window);
    if (compositor) {
        char name[32];
        std::snprintf(name, sizeof name, "_NET_WM_CM_S%d", screen);
        XSetSelectionOwner(display, XInternAtom(display, name, False), window, CurrentTime);
    }

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            std::printf("ready %lu\n", window);
        } else if (event.type == ButtonPress) {
            std::printf("clicked %d %d\n", event.xbutton.x, event.xbutton.y);
        }
        std::fflush(stdout);
    }
}
