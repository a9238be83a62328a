#pragma once
#include <deque>
#include <vector>

#include "platform/system_theme.h"

// The desktop's look and the font dialog for tests: values set by the test,
// dialog answers from a script.
namespace platform {

class FakeSystemTheme : public SystemTheme {
  public:
    std::uint32_t buttonFace() const override { return button_face; }
    bool visualStylesActive() const override { return visual_styles; }
    std::uint32_t highlight() const override { return highlight_colour; }
    std::uint32_t buttonText() const override { return button_text; }
    std::optional<OsVersionRecord> osVersion() const override { return version; }

    std::uint32_t button_face = 0xF0F0F0;
    bool visual_styles = true;
    std::uint32_t highlight_colour = 0xD77800;
    std::uint32_t button_text = 0;
    std::optional<OsVersionRecord> version;
};

class ScriptedFontDialog : public FontDialog {
  public:
    // Answers in order: a choice is OK with that font, nothing is Cancel; an
    // empty script cancels.
    bool choose(FontChoice& choice) override {
        offered.push_back(choice);
        if (answers.empty() || !answers.front()) {
            if (!answers.empty()) answers.pop_front();
            return false;
        }
        choice = *answers.front();
        answers.pop_front();
        return true;
    }
    std::vector<FontChoice> offered;
    std::deque<std::optional<FontChoice>> answers;
};

struct FakeThemeServices {
    FakeSystemTheme theme;
    ScriptedFontDialog fonts;
    void install() { installThemeServices(&theme, &fonts); }
};

}  // namespace platform
