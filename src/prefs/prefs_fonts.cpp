// The font dialog, applying a font to the preferences window, and the Font
// button that does both and saves the choice at once.
#include "prefs/prefs_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/error_box.h"
#include "platform/services.h"
#include "platform/system_theme.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "settings/settings_keys.h"
#include "text/numbers.h"
#include "text/vb_error.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};
constexpr float kMinFont = 1;
constexpr float kMaxFont = 200;

}  // namespace

bool fontItalicSetting(const std::string& value) {
    const auto first = value.find_first_not_of(" \t");
    const auto last = value.find_last_not_of(" \t");
    const std::string word =
        first == std::string::npos ? "" : value.substr(first, last - first + 1);
    std::string lower = word;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    char* end = nullptr;
    const double number = word.empty() ? 0 : std::strtod(word.c_str(), &end);
    // Any other text is upright: an error here would come back at every load
    // and keep the Font button from ever repairing the setting.
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(number)) return false;
    return number != 0;
}

std::uint32_t fontColourSetting(const std::string& value) {
    return static_cast<std::uint32_t>(text::roundToInt32(text::leadingNumber(value)));
}

float fontSizeSetting(const std::string& value) {
    // Halves to the even neighbour, as the classic rounding does.
    const double number = std::nearbyint(text::leadingNumber(value));
    // Not a number, 0 or less, or far beyond any font (an overflow on the
    // classic reading): no size at all, so no box comes back at every start.
    if (!(number >= kMinFont && number <= kMaxFont)) return 0;
    return static_cast<float>(number);
}

std::string fontSizeShown(const std::string& value) {
    if (const float size = fontSizeSetting(value); size > 0) {
        return std::to_string(static_cast<int>(size));
    }
    const SettingKey* key = settingKeyOf(&ModuleState::prefsFontSize);
    return key ? key->default_value : "8";
}

std::int32_t fMulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    const std::int32_t product = text::multiplyInt32(a, b);
    return text::roundToInt32(static_cast<double>(product) / c);
}

std::int16_t pointsFromTenths(int tenths) {
    return text::roundToInt16(tenths / 10.0);
}

float renderedFontSize(float points) {
    if (!(points >= kMinFont)) return kMinFont;  // NaN too
    return std::min(points, kMaxFont);
}

bool fDialogFont(FontRecord& record) {
    platform::FontDialog* dialog = platform::fontDialog();
    if (!dialog) return false;
    // The dialog always offers our face, with the record's size and style.
    platform::FontChoice choice;
    choice.face = kDialogFace;
    choice.pointTenths = record.size * 10;
    choice.weight = record.weight;
    choice.italic = record.italic;
    choice.underline = record.underline;
    choice.colour = record.colour;
    if (!dialog->choose(choice)) return false;
    record.weight = static_cast<std::int16_t>(std::clamp(choice.weight, 0, 1000));
    record.italic = choice.italic;
    record.underline = choice.underline;
    record.faceName = choice.face;
    record.size = pointsFromTenths(choice.pointTenths);
    record.colour = choice.colour;
    return true;
}

void displayFontSelector(std::string& faceName, float& size, std::int16_t& weight,
                         std::uint32_t& colour, bool& italic, bool& underline, bool& chosen) {
    FontRecord record{faceName, weight, text::roundToInt16(size), underline, italic, colour};
    chosen = fDialogFont(record);
    if (!chosen) return;
    if (record.faceName.empty()) record.faceName = "times new roman";
    faceName = record.faceName;
    size = record.size;
    weight = record.weight;
    italic = record.italic;
    underline = record.underline;
    colour = record.colour;
}

void changeFont(tk::Window& window, bool apply, std::string& faceName, float& size,
                std::int16_t& weight, std::uint32_t& colour, bool& italic, bool& underline,
                bool& chosen) {
    weight = 0;
    chosen = false;
    displayFontSelector(faceName, size, weight, colour, italic, underline, chosen);
    if (chosen && !faceName.empty() && apply) {
        changeFormFont(window, faceName, text::roundToInt16(size), italic, colour);
    }
}

void changeFormFont(tk::Window& window, const std::string& faceName, float size, bool italic,
                    std::uint32_t colour) {
    for (const auto& control : window.Controls()) {
        switch (control->Kind()) {
            case tk::ControlKind::TextBox:
            case tk::ControlKind::CommandButton:
            case tk::ControlKind::Label:
            case tk::ControlKind::ComboBox:
            case tk::ControlKind::CheckBox:
            case tk::ControlKind::Frame:
                break;
            default:
                continue;
        }
        if (!faceName.empty()) control->FontName(faceName);
        if (size > 0) control->FontSize(renderedFontSize(size));
        control->FontItalic(italic);
        if (control->Kind() != tk::ControlKind::CommandButton) {
            control->ForeColor(static_cast<std::int32_t>(colour));
        }
    }
}

void PlanetPrefs::btnPrefsFont_Click() {
    platform::guarded("btnPrefsFont_Click", kUnit, [this] {
        ModuleState& s = state();
        control<tk::CommandButton>("btnSave").Enabled(true);
        std::string face = s.prefsFont;
        float size = fontSizeSetting(s.prefsFontSize);
        bool italic = fontItalicSetting(s.prefsFontItalics);
        const std::uint32_t storedColour = fontColourSetting(s.prefsFontColour);
        std::uint32_t colour = storedColour;
        std::int16_t weight = 0;
        bool underline = false, chosen = false;

        changeFont(*this, true, face, size, weight, colour, italic, underline, chosen);
        // Cancel leaves the settings and the file as they are.
        if (!chosen) return;
        fitLayoutToText();

        const std::string sizeText = std::to_string(static_cast<int>(size));
        s.prefsFont = face;
        s.prefsFontSize = sizeText;
        s.prefsFontItalics = italic ? "True" : "False";
        // The dialog offers no colour: a stored text it cannot read stays as it is.
        if (colour != storedColour)
            s.prefsFontColour = std::to_string(static_cast<std::int32_t>(colour));
        // All four at once, without waiting for Save.
        if (fFExists(s.settingsFile)) {
            saveSettings({{"prefsFont", s.prefsFont},
                          {"prefsFontSize", s.prefsFontSize},
                          {"prefsFontItalics", s.prefsFontItalics},
                          {"PrefsFontColour", s.prefsFontColour}});
        }

        const std::string shown = face.empty() ? "arial" : face;
        auto& box = control<tk::TextBox>("txtPrefsFont");
        box.Text(shown);
        box.FontName(shown);
        if (size > 0) box.FontSize(renderedFontSize(size));
        box.FontItalic(italic);
        box.ForeColor(static_cast<std::int32_t>(colour));
        control<tk::TextBox>("txtPrefsFontSize").Text(sizeText);
    });
}

}  // namespace kelvara
