#pragma once
#include <cairo.h>

#include "toolkit/win32/windows_api.h"

namespace tk::win32 {

// The pixels of a layered window: a top-down 32-bit DIB section that cairo
// draws into directly. Cairo's ARGB32 is premultiplied BGRA in memory, which is
// what UpdateLayeredWindow takes, so a paint is shown without a copy.
class LayeredSurface {
  public:
    LayeredSurface() = default;
    ~LayeredSurface();
    LayeredSurface(const LayeredSurface&) = delete;
    LayeredSurface& operator=(const LayeredSurface&) = delete;

    // A fully transparent surface of this size; nullptr when Windows has no
    // memory for the bitmap. Valid until the next call.
    cairo_surface_t* prepare(int width, int height);
    // Makes the last prepared pixels the window's content, with its corner at
    // (x, y) of the virtual screen; the window takes the surface's size.
    bool present(HWND window, int x, int y);

    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void release();

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace tk::win32
