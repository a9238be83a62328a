#include "toolkit/win32/forms/forms_picture.h"

#include <objbase.h>
#include <wincodec.h>

#include <cstring>

namespace tk::win32 {

namespace {

template <class T>
struct Com {
    T* p = nullptr;
    ~Com() {
        if (p) p->Release();
    }
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

IWICImagingFactory* factory() {
    static IWICImagingFactory* made = [] {
        // The loop thread may have set up COM already in another mode.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IWICImagingFactory* f = nullptr;
        if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IWICImagingFactory, reinterpret_cast<void**>(&f)))) {
            return static_cast<IWICImagingFactory*>(nullptr);
        }
        return f;
    }();
    return made;
}

}  // namespace

std::shared_ptr<DecodedPicture> DecodedPicture::load(const std::string& path, int scale) {
    IWICImagingFactory* wic = factory();
    if (!wic || path.empty()) return nullptr;
    const std::wstring wide = platform::toWide(path);
    Com<IWICBitmapDecoder> decoder;
    if (FAILED(wic->CreateDecoderFromFilename(wide.c_str(), nullptr, GENERIC_READ,
                                              WICDecodeMetadataCacheOnDemand, &decoder))) {
        return nullptr;
    }
    Com<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, &frame))) return nullptr;
    Com<IWICBitmapSource> converted;
    if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, frame.p, &converted))) {
        return nullptr;
    }
    UINT width = 0, height = 0;
    if (FAILED(converted->GetSize(&width, &height)) || width == 0 || height == 0 || width > 16384 ||
        height > 16384) {
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    const UINT stride = static_cast<UINT>(cairo_image_surface_get_stride(surface));
    if (FAILED(converted->CopyPixels(nullptr, stride, stride * height,
                                     cairo_image_surface_get_data(surface)))) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_mark_dirty(surface);
    return std::shared_ptr<DecodedPicture>(new DecodedPicture(surface, scale));
}

DecodedPicture::~DecodedPicture() {
    cairo_surface_destroy(surface_);
}

void PictureBitmap::reset() {
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = nullptr;
    source_ = nullptr;
    width_ = height_ = 0;
}

void PictureBitmap::paint(HDC dc, const DecodedPicture& picture, int x, int y, int width,
                          int height) {
    if (width <= 0 || height <= 0) return;
    if (!bitmap_ || source_ != &picture || width_ != width || height_ != height) {
        reset();
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;  // top-down, as cairo's rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bitmap_ || !bits) {
            reset();
            return;
        }
        std::memset(bits, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        cairo_surface_t* target = cairo_image_surface_create_for_data(
            static_cast<unsigned char*>(bits), CAIRO_FORMAT_ARGB32, width, height, width * 4);
        cairo_t* cr = cairo_create(target);
        cairo_scale(cr, double(width) / picture.width(), double(height) / picture.height());
        cairo_set_source_surface(cr, picture.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(target);
        cairo_surface_destroy(target);
        GdiFlush();
        source_ = &picture;
        width_ = width;
        height_ = height;
    }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap_);
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, x, y, width, height, memory, 0, 0, width, height, blend);
    SelectObject(memory, old);
    DeleteDC(memory);
}

}  // namespace tk::win32
