#include "toolkit/win32/forms/gdi_text_measure.h"

#include "platform/windows/wide.h"
#include "toolkit/win32/windows_api.h"

#include <cmath>
#include <string>

#include "toolkit/forms/control.h"
#include "toolkit/tooltip.h"

namespace tk::win32 {

namespace {

std::wstring messageFace() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
        metrics.lfMessageFont.lfFaceName[0]) {
        return metrics.lfMessageFont.lfFaceName;
    }
    return L"MS Shell Dlg 2";
}

}  // namespace

TextExtent GdiTextMeasure::measure(const Control& control, std::string_view text,
                                   float wrapWidth) const {
    HDC screen = GetDC(nullptr);
    if (!screen) return headlessTextMeasure().measure(control, text, wrapWidth);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    if (dpi <= 0) dpi = 96;
    std::wstring face = platform::toWide(control.FontName());
    if (face.empty()) face = messageFace();
    if (face.size() > LF_FACESIZE - 1) face.resize(LF_FACESIZE - 1);
    const double points = drawableFontSize(control.FontSize() > 0 ? control.FontSize() : 8);
    HFONT font =
        CreateFontW(-static_cast<int>(std::lround(points * dpi / 72.0)), 0, 0, 0,
                    control.FontBold() ? FW_BOLD : FW_NORMAL, control.FontItalic() ? TRUE : FALSE,
                    FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    HGDIOBJ was = SelectObject(screen, font);
    const double twips = 1440.0 / dpi;
    std::wstring wide = platform::toWide(text);
    RECT box{0, 0, wrapWidth > 0 ? static_cast<LONG>(wrapWidth / twips) : 0, 0};
    // As a STATIC label draws: "&" marks an access key there ("&&" shows one).
    UINT flags = DT_CALCRECT | DT_EXPANDTABS;
    if (control.Kind() != ControlKind::Label) flags |= DT_NOPREFIX;
    flags |= wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE;
    if (wide.empty()) wide = L" ";
    DrawTextW(screen, wide.c_str(), static_cast<int>(wide.size()), &box, flags);
    SelectObject(screen, was);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return {static_cast<float>((box.right - box.left) * twips),
            static_cast<float>((box.bottom - box.top) * twips)};
}

}  // namespace tk::win32
