#include "toolkit/win32/forms/forms_look.h"

#include <cmath>

#include "toolkit/forms/control.h"
#include "toolkit/tooltip.h"
#include "toolkit/window.h"

namespace tk::win32 {

FormsLook::FormsLook(const Window& window) : window_(window) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        default_face_ = metrics.lfMessageFont.lfFaceName;
    }
    if (default_face_.empty()) default_face_ = L"MS Shell Dlg 2";
    refresh();
}

FormsLook::~FormsLook() {
    for (auto& [colour, brush] : brushes_) DeleteObject(brush);
    for (auto& [key, font] : fonts_) DeleteObject(font);
}

void FormsLook::refresh() {
    system_ = syscolor::isSystem(window_.BackColor()) &&
              window_.BackColor() != syscolor::kWindowBackground;
    palette_ = paletteFor(window_.BackColor());
}

COLORREF FormsLook::resolve(std::int32_t colour) const {
    if (!syscolor::isSystem(colour)) return static_cast<COLORREF>(colour) & 0xFFFFFFu;
    const int index = colour & 0xFF;
    if (system_) return GetSysColor(index);
    switch (colour) {
        case syscolor::kButtonFace:
            return static_cast<COLORREF>(colorRefOf(palette_.face));
        case syscolor::kButtonText:
            return static_cast<COLORREF>(colorRefOf(palette_.text));
        case syscolor::kWindowBackground:
            return static_cast<COLORREF>(colorRefOf(palette_.field));
        case syscolor::kWindowText:
            return static_cast<COLORREF>(colorRefOf(palette_.field_text));
        case syscolor::kHighlight:
            return static_cast<COLORREF>(colorRefOf(palette_.highlight));
        default:
            return GetSysColor(index);
    }
}

COLORREF FormsLook::face() const {
    return resolve(window_.BackColor());
}

HBRUSH FormsLook::brush(COLORREF colour) {
    auto it = brushes_.find(colour);
    if (it != brushes_.end()) return it->second;
    HBRUSH made = CreateSolidBrush(colour);
    brushes_[colour] = made;
    return made;
}

HFONT FormsLook::font(const Control& control, int dpi) {
    std::wstring face = platform::toWide(control.FontName());
    if (face.empty()) face = default_face_;
    // LOGFONT holds 31 characters and the terminator.
    if (face.size() > LF_FACESIZE - 1) face.resize(LF_FACESIZE - 1);
    const double points = drawableFontSize(control.FontSize() > 0 ? control.FontSize() : 8);
    const int height = -static_cast<int>(std::lround(points * dpi / 72.0));
    const auto key = std::make_tuple(face, height, control.FontBold(), control.FontItalic());
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    HFONT made = CreateFontW(height, 0, 0, 0, control.FontBold() ? FW_BOLD : FW_NORMAL,
                             control.FontItalic() ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    fonts_[key] = made;
    return made;
}

}  // namespace tk::win32
