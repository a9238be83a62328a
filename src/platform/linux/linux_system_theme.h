#pragma once
#include "platform/system_theme.h"

typedef struct _GSettings GSettings;

namespace platform {

// The desktop's look from the GTK theme in use. A theme switched at run time
// reaches GTK through XSETTINGS, so every call sees the current one. Nothing
// here blocks: colours come from style contexts, the high-contrast switch
// from the settings backend's local store (no D-Bus round trip).
class LinuxSystemTheme : public SystemTheme {
  public:
    LinuxSystemTheme();
    ~LinuxSystemTheme() override;
    LinuxSystemTheme(const LinuxSystemTheme&) = delete;
    LinuxSystemTheme& operator=(const LinuxSystemTheme&) = delete;

    std::uint32_t buttonFace() const override;
    bool visualStylesActive() const override;
    std::uint32_t highlight() const override;
    std::uint32_t buttonText() const override;
    std::optional<OsVersionRecord> osVersion() const override;

  private:
    // GNOME's high-contrast switch, opened at the first question (opening it
    // starts the settings backend's threads and its bus connection, which a
    // start that never asks should not pay); null when its schema is not
    // installed.
    GSettings* highContrastSettings() const;
    mutable GSettings* a11y_ = nullptr;
    mutable bool a11y_looked_up_ = false;
};

class LinuxFontDialog : public FontDialog {
  public:
    bool choose(FontChoice& choice) override;
};

// The dialog's preset ("Centurion Light SF Italic 8") and the reading of its
// answer, apart from the dialog for the tests.
std::string fontDescriptionText(const FontChoice& choice);
FontChoice choiceFromDescription(const std::string& description, std::uint32_t colour);

}  // namespace platform
