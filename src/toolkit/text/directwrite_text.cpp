// Text through DirectWrite (Windows). The layout comes from IDWriteTextLayout;
// each glyph run becomes a coverage mask painted with cairo, so text keeps its
// alpha on a layered window (GDI text leaves alpha at 0 there).
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <dwrite_2.h>
#include <windows.h>
#undef DrawText

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "toolkit/draw_context.h"
#include "toolkit/text/text_box.h"

namespace tk {

namespace {

// Far beyond any box; a layout needs some maximum.
constexpr float kUnbounded = 1e7f;

// Holds one COM reference.
template <class T>
class Com {
  public:
    Com() = default;
    ~Com() {
        if (p_) p_->Release();
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    T** put() { return &p_; }

  private:
    T* p_ = nullptr;
};

struct Engine {
    IDWriteFactory* factory = nullptr;
    IDWriteFactory2* factory2 = nullptr;           // grayscale coverage (Windows 8.1 on)
    std::map<std::string, std::wstring> families;  // asked face -> family used
};

Engine& engineState() {
    static Engine e;
    return e;
}

Engine& engine() {
    Engine& e = engineState();
    if (!e.factory) {
        DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                            reinterpret_cast<IUnknown**>(&e.factory));
        if (e.factory)
            e.factory->QueryInterface(__uuidof(IDWriteFactory2),
                                      reinterpret_cast<void**>(&e.factory2));
    }
    return e;
}

std::wstring wide(const std::string& text) {
    if (text.empty()) return {};
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

bool installed(IDWriteFontCollection* fonts, const std::wstring& family) {
    UINT32 index = 0;
    BOOL exists = FALSE;
    return !family.empty() && SUCCEEDED(fonts->FindFamilyName(family.c_str(), &index, &exists)) &&
           exists;
}

// The family Windows draws its message text in: the UI font as GDI resolves it
// (its name may be an alias such as "MS Shell Dlg").
std::wstring uiFamily() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return L"Segoe UI";
    std::wstring family = metrics.lfMessageFont.lfFaceName;
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    if (dc && font) {
        HGDIOBJ old = SelectObject(dc, font);
        wchar_t face[LF_FACESIZE] = {};
        if (GetTextFaceW(dc, LF_FACESIZE, face) > 0) family = face;
        SelectObject(dc, old);
    }
    if (font) DeleteObject(font);
    if (dc) DeleteDC(dc);
    return family;
}

// A face that is not installed falls back to the UI font: a layout with an
// unknown family may draw nothing at all.
const std::wstring& familyFor(const std::string& face) {
    Engine& e = engine();
    auto found = e.families.find(face);
    if (found != e.families.end()) return found->second;
    Com<IDWriteFontCollection> fonts;
    std::wstring family = wide(face);
    if (SUCCEEDED(e.factory->GetSystemFontCollection(fonts.put(), FALSE)) &&
        !installed(fonts.get(), family))
        family = uiFamily();
    return e.families.emplace(face, family).first->second;
}

// One paragraph of text in the selected font; sizes in points at 96 dpi, as
// pango measures them.
bool makeLayout(const TextFont& font, const std::wstring& text, float max_width, bool wrap,
                DWRITE_TEXT_ALIGNMENT align, Com<IDWriteTextLayout>& layout) {
    Engine& e = engine();
    if (!e.factory) return false;
    Com<IDWriteTextFormat> format;
    if (FAILED(e.factory->CreateTextFormat(
            familyFor(font.face).c_str(), nullptr,
            font.bold ? DWRITE_FONT_WEIGHT_BOLD : DWRITE_FONT_WEIGHT_NORMAL,
            font.italic ? DWRITE_FONT_STYLE_ITALIC : DWRITE_FONT_STYLE_NORMAL,
            DWRITE_FONT_STRETCH_NORMAL, static_cast<float>(font.size_pt * 96 / 72), L"en-us",
            format.put())))
        return false;
    format->SetWordWrapping(wrap ? DWRITE_WORD_WRAPPING_WRAP : DWRITE_WORD_WRAPPING_NO_WRAP);
    format->SetTextAlignment(align);
    return SUCCEEDED(e.factory->CreateTextLayout(text.c_str(), static_cast<UINT32>(text.size()),
                                                 format.get(), max_width, kUnbounded,
                                                 layout.put()));
}

// Paints each glyph run as a coverage mask in the cairo source. Device pixels:
// the caller's cairo transform times the surface's device scale.
class MaskRenderer final : public IDWriteTextRenderer {
  public:
    MaskRenderer(cairo_t* cr, const DWRITE_MATRIX& device) : cr_(cr), device_(device) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IDWritePixelSnapping) ||
            riid == __uuidof(IDWriteTextRenderer)) {
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the stack for one Draw call.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE IsPixelSnappingDisabled(void*, BOOL* disabled) override {
        *disabled = FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCurrentTransform(void*, DWRITE_MATRIX* transform) override {
        *transform = device_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPixelsPerDip(void*, FLOAT* pixels) override {
        *pixels = 1;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE DrawGlyphRun(void*, FLOAT x, FLOAT y, DWRITE_MEASURING_MODE mode,
                                           const DWRITE_GLYPH_RUN* run,
                                           const DWRITE_GLYPH_RUN_DESCRIPTION*,
                                           IUnknown*) override {
        Engine& e = engine();
        Com<IDWriteGlyphRunAnalysis> analysis;
        // Grayscale where the system has it; otherwise the ClearType texture's
        // three subpixels averaged (ClearType colours on alpha would fringe).
        DWRITE_TEXTURE_TYPE type = DWRITE_TEXTURE_ALIASED_1x1;
        HRESULT hr = E_FAIL;
        if (e.factory2)
            hr = e.factory2->CreateGlyphRunAnalysis(
                run, &device_, DWRITE_RENDERING_MODE_NATURAL_SYMMETRIC, mode,
                DWRITE_GRID_FIT_MODE_DEFAULT, DWRITE_TEXT_ANTIALIAS_MODE_GRAYSCALE, x, y,
                analysis.put());
        if (FAILED(hr)) {
            type = DWRITE_TEXTURE_CLEARTYPE_3x1;
            hr = e.factory->CreateGlyphRunAnalysis(run, 1, &device_,
                                                   DWRITE_RENDERING_MODE_NATURAL_SYMMETRIC, mode, x,
                                                   y, analysis.put());
        }
        if (FAILED(hr)) return hr;
        RECT box;
        if (FAILED(analysis->GetAlphaTextureBounds(type, &box)) || box.right <= box.left ||
            box.bottom <= box.top)
            return S_OK;
        const int w = box.right - box.left, h = box.bottom - box.top;
        const int channels = type == DWRITE_TEXTURE_CLEARTYPE_3x1 ? 3 : 1;
        texture_.resize(std::size_t(w) * h * channels);
        if (FAILED(analysis->CreateAlphaTexture(type, &box, texture_.data(),
                                                static_cast<UINT32>(texture_.size()))))
            return S_OK;

        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        if (cairo_surface_status(mask) == CAIRO_STATUS_SUCCESS) {
            cairo_surface_flush(mask);
            unsigned char* data = cairo_image_surface_get_data(mask);
            const int stride = cairo_image_surface_get_stride(mask);
            const unsigned char* in = texture_.data();
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w; ++col, in += channels)
                    data[row * stride + col] =
                        channels == 1 ? in[0] : (in[0] + in[1] + in[2] + 1) / 3;
            cairo_surface_mark_dirty(mask);
            cairo_mask_surface(cr_, mask, box.left, box.top);
        }
        cairo_surface_destroy(mask);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DrawUnderline(void*, FLOAT, FLOAT, const DWRITE_UNDERLINE*,
                                            IUnknown*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DrawStrikethrough(void*, FLOAT, FLOAT, const DWRITE_STRIKETHROUGH*,
                                                IUnknown*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DrawInlineObject(void*, FLOAT, FLOAT, IDWriteInlineObject*, BOOL,
                                               BOOL, IUnknown*) override {
        return S_OK;
    }

  private:
    cairo_t* cr_;
    DWRITE_MATRIX device_;
    std::vector<unsigned char> texture_;
};

}  // namespace

double DrawContext::TextWidth(const std::string& text) {
    Com<IDWriteTextLayout> layout;
    DWRITE_TEXT_METRICS metrics;
    if (!makeLayout(font_, wide(text), kUnbounded, false, DWRITE_TEXT_ALIGNMENT_LEADING, layout) ||
        FAILED(layout->GetMetrics(&metrics)))
        return 0;
    return metrics.widthIncludingTrailingWhitespace;
}

void DrawContext::DrawText(double x, double y, double dx, double dy, const std::string& text,
                           bool singleLine, int hAlign, double innerSpace, bool vCenter,
                           double alpha) {
    if (alpha <= 0 || text.empty()) return;
    std::wstring line = wide(text);
    // One line: line breaks are spaces, and the line has no box width to be
    // aligned in (it starts at the inner space).
    if (singleLine)
        std::replace_if(
            line.begin(), line.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }, L' ');
    const DWRITE_TEXT_ALIGNMENT align = singleLine    ? DWRITE_TEXT_ALIGNMENT_LEADING
                                        : hAlign == 1 ? DWRITE_TEXT_ALIGNMENT_TRAILING
                                        : hAlign == 2 ? DWRITE_TEXT_ALIGNMENT_CENTER
                                                      : DWRITE_TEXT_ALIGNMENT_LEADING;
    const double inner_w = std::max(0.0, dx - 2 * innerSpace);
    Com<IDWriteTextLayout> layout;
    DWRITE_TEXT_METRICS metrics;
    if (!makeLayout(font_, line, singleLine ? kUnbounded : static_cast<float>(inner_w), !singleLine,
                    align, layout) ||
        FAILED(layout->GetMetrics(&metrics)))
        return;
    const double top = textTop(y, dy, std::ceil(metrics.height), innerSpace, vCenter);

    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(cairo_get_target(cr_), &sx, &sy);
    const DWRITE_MATRIX device = {static_cast<float>(m.xx * sx), static_cast<float>(m.yx * sy),
                                  static_cast<float>(m.xy * sx), static_cast<float>(m.yy * sy),
                                  static_cast<float>(m.x0 * sx), static_cast<float>(m.y0 * sy)};

    beginTextBox(cr_, x, y, dx, dy, font_.colour, alpha);
    // Masks come in device pixels.
    cairo_identity_matrix(cr_);
    cairo_scale(cr_, 1 / sx, 1 / sy);
    MaskRenderer renderer(cr_, device);
    layout->Draw(nullptr, &renderer, static_cast<float>(x + innerSpace), static_cast<float>(top));
    cairo_restore(cr_);
}

void releaseTextCaches() {
    Engine& e = engineState();
    if (e.factory2) e.factory2->Release();
    if (e.factory) e.factory->Release();
    e = Engine{};
    cairo_debug_reset_static_data();
}

}  // namespace tk
