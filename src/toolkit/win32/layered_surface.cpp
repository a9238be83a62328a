#include "toolkit/win32/layered_surface.h"

#include <cstring>

namespace tk::win32 {

LayeredSurface::~LayeredSurface() {
    release();
}

void LayeredSurface::release() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    if (dc_) {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
}

cairo_surface_t* LayeredSurface::prepare(int width, int height) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (surface_ && width == width_ && height == height_) {
        cairo_surface_flush(surface_);
        std::memset(bits_, 0, std::size_t(width_) * std::size_t(height_) * 4);
        cairo_surface_mark_dirty(surface_);
        return surface_;
    }
    release();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down, as cairo's rows are
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    // A new DIB section is zero-filled: transparent from the start.
    bitmap_ = dc_ ? CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0) : nullptr;
    if (!bitmap_ || !bits_) {
        release();
        return nullptr;
    }
    previous_ = SelectObject(dc_, bitmap_);
    // 32-bit DIB rows are width * 4 bytes, which is cairo's ARGB32 stride too.
    surface_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(bits_),
                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        release();
        return nullptr;
    }
    width_ = width;
    height_ = height;
    return surface_;
}

bool LayeredSurface::present(HWND window, int x, int y) {
    if (!surface_) return false;
    cairo_surface_flush(surface_);
    GdiFlush();
    POINT destination{x, y};
    POINT source{0, 0};
    SIZE size{width_, height_};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return UpdateLayeredWindow(window, nullptr, &destination, &size, dc_, &source, 0, &blend,
                               ULW_ALPHA) != FALSE;
}

}  // namespace tk::win32
