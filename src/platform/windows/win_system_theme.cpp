#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/windows/win_system_theme.h"

#include <commdlg.h>
#include <uxtheme.h>

#include <cmath>
#include <cwchar>

#include "platform/services.h"
#include "platform/windows/wide.h"

namespace platform {

std::uint32_t WindowsSystemTheme::buttonFace() const {
    return ::GetSysColor(COLOR_BTNFACE);
}

bool WindowsSystemTheme::visualStylesActive() const {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    if (::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
        (contrast.dwFlags & HCF_HIGHCONTRASTON)) {
        return false;
    }
    return ::IsThemeActive();
}

std::uint32_t WindowsSystemTheme::highlight() const {
    return ::GetSysColor(COLOR_HIGHLIGHT);
}

std::uint32_t WindowsSystemTheme::buttonText() const {
    return ::GetSysColor(COLOR_BTNTEXT);
}

std::optional<OsVersionRecord> WindowsSystemTheme::osVersion() const {
    using RtlGetVersionCall = LONG(WINAPI*)(OSVERSIONINFOW*);
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    auto call = ntdll ? reinterpret_cast<RtlGetVersionCall>(
                            reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")))
                      : nullptr;
    if (!call) return std::nullopt;
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (call(&info) != 0) return std::nullopt;
    return OsVersionRecord{static_cast<int>(info.dwPlatformId),
                           static_cast<int>(info.dwMajorVersion),
                           static_cast<int>(info.dwMinorVersion)};
}

int logFontHeight(int pointTenths, int dpi) {
    // Whole points, as the record holds them, times dpi over 72, halves to even.
    const double pixels = static_cast<double>(pointTenths / 10) * dpi / 72.0;
    return -static_cast<int>(std::nearbyint(pixels));
}

bool WindowsFontDialog::choose(FontChoice& choice) {
    HDC screen = ::GetDC(nullptr);
    const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ::ReleaseDC(nullptr, screen);
    LOGFONTW font{};
    font.lfHeight = logFontHeight(choice.pointTenths, dpi);
    font.lfWeight = choice.weight;
    font.lfItalic = choice.italic ? 1 : 0;
    font.lfUnderline = choice.underline ? 1 : 0;
    const std::wstring face = toWide(choice.face);
    std::wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    CHOOSEFONTW dialog{};
    dialog.lStructSize = sizeof dialog;
    // Owned by the program's window, so it cannot open behind a widget kept on top.
    dialog.hwndOwner = static_cast<HWND>(dialogOwner());
    dialog.lpLogFont = &font;
    // No CF_EFFECTS: no colour to choose, the colour goes back as it came.
    dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    dialog.rgbColors = choice.colour;
    if (!::ChooseFontW(&dialog)) return false;
    choice.face = fromWide(font.lfFaceName);
    choice.pointTenths = dialog.iPointSize;
    choice.weight = font.lfWeight;
    choice.italic = font.lfItalic != 0;
    choice.underline = font.lfUnderline != 0;
    choice.colour = dialog.rgbColors;
    return true;
}

}  // namespace platform
