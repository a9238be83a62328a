// The floor for planet.exe: one layered window that paints one picture with
// UpdateLayeredWindow, and nothing else. win_process.sh sets planet.exe's
// start-up time and memory against it.
//   layered_floor PICTURE X Y SIDE     shows PICTURE scaled to SIDE px
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// after windows.h
#include <wincodec.h>

#include <cstdio>

namespace {

constexpr int kLeft = 4, kTop = 7;  // the planet's own offsets (15, 27) at a quarter zoom

struct Picture {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    int width = 0, height = 0;
};

// The picture scaled to side x side, premultiplied BGRA, at (kLeft, kTop) in a
// transparent bitmap, as UpdateLayeredWindow takes it.
bool loadPicture(const wchar_t* path, int side, Picture& out) {
    IWICImagingFactory* factory = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))))
        return false;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICBitmapScaler* scaler = nullptr;
    IWICFormatConverter* converter = nullptr;
    bool ok = SUCCEEDED(factory->CreateDecoderFromFilename(
                  path, nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, &decoder)) &&
              SUCCEEDED(decoder->GetFrame(0, &frame)) &&
              SUCCEEDED(factory->CreateBitmapScaler(&scaler)) &&
              SUCCEEDED(scaler->Initialize(frame, side, side, WICBitmapInterpolationModeFant)) &&
              SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
              SUCCEEDED(converter->Initialize(scaler, GUID_WICPixelFormat32bppPBGRA,
                                              WICBitmapDitherTypeNone, nullptr, 0,
                                              WICBitmapPaletteTypeCustom));
    if (ok) {
        out.width = kLeft + side;
        out.height = kTop + side;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = out.width;
        info.bmiHeader.biHeight = -out.height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        out.dc = CreateCompatibleDC(nullptr);
        out.bitmap = CreateDIBSection(out.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ok = out.bitmap != nullptr;
        if (ok) {
            SelectObject(out.dc, out.bitmap);
            const UINT stride = static_cast<UINT>(out.width) * 4;
            auto* first = static_cast<BYTE*>(bits) + kTop * stride + kLeft * 4;
            WICRect all{0, 0, side, side};
            ok = SUCCEEDED(
                converter->CopyPixels(&all, stride, stride * (side - 1) + side * 4, first));
        }
    }
    if (converter) converter->Release();
    if (scaler) scaler->Release();
    if (frame) frame->Release();
    if (decoder) decoder->Release();
    factory->Release();
    return ok;
}

bool present(HWND window, const Picture& picture, int x, int y) {
    POINT at{x, y}, origin{0, 0};
    SIZE size{picture.width, picture.height};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return UpdateLayeredWindow(window, nullptr, &at, &size, picture.dc, &origin, 0, &blend,
                               ULW_ALPHA) != FALSE;
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

HWND makeWindow(HINSTANCE instance, int x, int y) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.lpszClassName = L"LayeredFloor";
    RegisterClassW(&wc);
    return CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, L"LayeredFloor", L"layered floor",
                           WS_POPUP, x, y, 1, 1, nullptr, nullptr, instance, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: layered_floor PICTURE X Y SIDE\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int x = _wtoi(argv[2]), y = _wtoi(argv[3]), side = _wtoi(argv[4]);
    Picture picture;
    if (side <= 0 || !loadPicture(argv[1], side, picture)) {
        std::fprintf(stderr, "cannot load the picture\n");
        return 1;
    }
    HWND window = makeWindow(GetModuleHandleW(nullptr), x, y);
    if (!window || !present(window, picture, x, y)) return 1;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
