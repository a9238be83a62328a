#pragma once
#include "platform/system_theme.h"

namespace platform {

// The desktop's look from the system: colours by GetSysColor, visual styles by
// IsThemeActive (off in the classic theme and under high contrast), the version
// by RtlGetVersion, which tells the truth where GetVersionEx is capped by the
// program's manifest.
class WindowsSystemTheme : public SystemTheme {
  public:
    std::uint32_t buttonFace() const override;
    bool visualStylesActive() const override;
    std::uint32_t highlight() const override;
    std::uint32_t buttonText() const override;
    std::optional<OsVersionRecord> osVersion() const override;
};

// ChooseFontW, preset to the choice's face, size and style; the height it is
// given is the classic one: minus the points times the screen's vertical dots per
// inch over 72, rounded half to even.
class WindowsFontDialog : public FontDialog {
  public:
    bool choose(FontChoice& choice) override;
};

// The LOGFONT height for a size in tenths of a point at dpi.
int logFontHeight(int pointTenths, int dpi);

}  // namespace platform
