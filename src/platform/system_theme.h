#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The desktop's look as the preferences window's theme asks for it, and the
// font dialog. Installed apart from the other services: main.cpp the Linux
// ones, tests the fakes in platform/headless/fake_theme_services.h.
namespace platform {

// The classic OS version record (platform id, major, minor).
struct OsVersionRecord {
    int platformId = 0;
    int major = 0;
    int minor = 0;
};

class SystemTheme {
  public:
    virtual ~SystemTheme() = default;
    // The button face colour of the theme in use (COLORREF: red in the low byte).
    virtual std::uint32_t buttonFace() const = 0;
    // False for a high-contrast desktop (the classic "visual styles off").
    virtual bool visualStylesActive() const = 0;
    virtual std::uint32_t highlight() const = 0;
    virtual std::uint32_t buttonText() const = 0;
    // The OS version record; nothing when it cannot be read.
    virtual std::optional<OsVersionRecord> osVersion() const = 0;
};

// A font as the font dialog offers and returns it.
struct FontChoice {
    std::string face;
    int pointTenths = 0;  // the size in tenths of a point
    int weight = 0;       // 0 don't care, 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    std::uint32_t colour = 0;
};

class FontDialog {
  public:
    virtual ~FontDialog() = default;
    // Modal. True for OK with choice filled in; false for Cancel, which leaves
    // choice as it was.
    virtual bool choose(FontChoice& choice) = 0;
};

SystemTheme* systemTheme();
FontDialog* fontDialog();
void installThemeServices(SystemTheme* theme, FontDialog* fonts);

}  // namespace platform
