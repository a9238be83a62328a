// Waits for the first painted frame at one screen pixel and prints when it
// came, as nanoseconds of CLOCK_REALTIME (the clock of `date +%s%N`).
//   frame_probe X Y TIMEOUT_MS
// A frame counts once the pixel is neither its colour at the probe's start nor
// black (an unpainted per-pixel-alpha window without a compositor).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

unsigned long pixelAt(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: frame_probe X Y TIMEOUT_MS\n");
        return 2;
    }
    int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    long long deadline = nowNs() + std::atoll(argv[3]) * 1000000LL;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    unsigned long before = pixelAt(display, x, y);
    std::printf("ready\n");
    std::fflush(stdout);
    const timespec pause{0, 1000000};  // 1 ms between looks
    while (nowNs() < deadline) {
        unsigned long now = pixelAt(display, x, y);
        if (now != before && now != 0) {
            std::printf("%lld\n", nowNs());
            return 0;
        }
        nanosleep(&pause, nullptr);
    }
    std::fprintf(stderr, "frame_probe: no frame at %d,%d\n", x, y);
    return 1;
}
