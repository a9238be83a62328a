#pragma once
#include "platform/windows/wide.h"
#include "toolkit/win32/windows_api.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace tk::win32 {

// A PNG or JPEG decoded by the Windows imaging component into premultiplied
// BGRA, which is cairo's ARGB32 layout.
class DecodedPicture {
  public:
    // Null when the file cannot be decoded. `scale`: the file's pixels per
    // pixel of the picture it stands for (2 for a detailed copy).
    static std::shared_ptr<DecodedPicture> load(const std::string& path, int scale = 1);
    ~DecodedPicture();
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    cairo_surface_t* surface() const { return surface_; }
    int scale() const { return scale_; }

  private:
    DecodedPicture(cairo_surface_t* surface, int scale) : surface_(surface), scale_(scale) {}
    cairo_surface_t* surface_;
    int scale_;
};

// One control's picture at the size it is shown: resampled once per size
// into a DIB, then each paint is one blend over the background.
class PictureBitmap {
  public:
    PictureBitmap() = default;
    ~PictureBitmap() { reset(); }
    PictureBitmap(const PictureBitmap&) = delete;
    PictureBitmap& operator=(const PictureBitmap&) = delete;
    void reset();
    void paint(HDC dc, const DecodedPicture& picture, int x, int y, int width, int height);

  private:
    HBITMAP bitmap_ = nullptr;
    const DecodedPicture* source_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace tk::win32
