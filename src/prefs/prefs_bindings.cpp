#include "prefs/prefs_bindings.h"

#include <stdexcept>

#include "prefs/prefs_fonts.h"
#include "settings/settings_keys.h"
#include "text/numbers.h"
#include "toolkit/forms/forms.h"

namespace kelvara::prefs {

namespace {

using F = ValueForm;
using S = ModuleState;

// clang-format off
constexpr ControlBinding kBindings[] = {
    {"chkEnableTooltips",        &S::enableTooltips,        F::Check},
    {"chkEnableBalloonTooltips", &S::enableBalloonTooltips, F::Check},
    {"chkShowTaskbar",           &S::showTaskbar,           F::Check},
    {"sliGaugeSize",             &S::gaugeSize,             F::Slider},
    {"cmbScrollWheelDirection",  &S::scrollWheelDirection,  F::List},
    {"chkGaugeFunctions",        &S::gaugeFunctions,        F::Check},
    {"chkGenStartup",            &S::startup,               F::Check},
    {"chkEnableSounds",          &S::enableSounds,          F::Check},
    {"cmbDebug",                 &S::debug,                 F::List},
    {"txtDblClickCommand",       &S::dblClickCommand,       F::Text},
    {"txtOpenFile",              &S::openFile,              F::Text},
    {"txtDefaultEditor",         &S::defaultEditor,         F::EditorPath},
    {"cmbAspectHidden",          &S::aspectHidden,          F::List},
    {"cmbWidgetPosition",        &S::widgetPosition,        F::List},
    {"cmbWidgetLandscape",       &S::widgetLandscape,       F::List},
    {"cmbWidgetPortrait",        &S::widgetPortrait,        F::List},
    {"txtLandscapeHoffset",      &S::landscapeHoffset,      F::Text},
    {"txtLandscapeVoffset",      &S::landscapeYoffset,      F::Text},
    {"txtPortraitHoffset",       &S::portraitHoffset,       F::Text},
    {"txtPortraitYoffset",       &S::portraitYoffset,       F::Text},
    {"txtPrefsFont",             &S::prefsFont,             F::Text},
    {"txtPrefsFontSize",         &S::prefsFontSize,         F::FontSize},
    {"cmbWindowLevel",           &S::windowLevel,           F::List},
    {"chkPreventDragging",       &S::preventDragging,       F::Check},
    {"sliOpacity",               &S::opacity,               F::Slider},
    {"chkWidgetHidden",          &S::widgetHidden,          F::Check},
    {"cmbHidingTime",            &S::hidingTime,            F::List},
    {"chkIgnoreMouse",           &S::ignoreMouse,           F::Check},
};

constexpr const char* kSavedKeys[] = {
    "enableTooltips", "enableBalloonTooltips", "showTaskbar", "gaugeSize",
    "scrollWheelDirection", "gaugeFunctions", "planetSelection", "aspectHidden",
    "widgetPosition", "widgetLandscape", "widgetPortrait", "prefsFont", "prefsFontSize",
    "prefsFontItalics", "prefsFontColour", "windowLevel", "preventDragging", "opacity",
    "widgetHidden", "hidingTime", "ignoreMouse", "startup", "enableSounds", "lastSelectedTab",
    "debug", "dblClickCommand", "openFile", "defaultEditor", "maximiseFormX", "maximiseFormY",
    // The lock positions, or a locked position would never outlive the window.
    "landscapeHoffset", "landscapeYoffset", "portraitHoffset", "portraitYoffset",
};
// clang-format on

// The integer a setting stands for: its leading number, rounded.
int integerOf(const std::string& setting) {
    return text::roundToInt32(text::leadingNumber(setting));
}

}  // namespace

const char* const kEditorHint = "eg. ~/src/kelvara/CMakeLists.txt";

std::span<const ControlBinding> controlBindings() {
    return kBindings;
}

const ControlBinding& bindingOf(std::string_view control) {
    for (const ControlBinding& b : kBindings) {
        if (control == b.control) return b;
    }
    throw std::out_of_range("no setting for " + std::string(control));
}

std::span<const char* const> savedKeys() {
    return kSavedKeys;
}

void loadControl(const tk::Window& window, const ControlBinding& binding) {
    const std::string& setting = state().*binding.setting;
    switch (binding.form) {
        case F::Check:
            window.control<tk::CheckBox>(binding.control).Value(integerOf(setting));
            break;
        case F::List:
            window.control<tk::ComboBox>(binding.control).ListIndex(integerOf(setting));
            break;
        case F::Slider:
            window.control<tk::Slider>(binding.control).Value(integerOf(setting));
            break;
        case F::Text:
        case F::EditorPath:
            window.control<tk::TextBox>(binding.control).Text(setting);
            break;
        case F::FontSize:
            window.control<tk::TextBox>(binding.control).Text(fontSizeShown(setting));
            break;
    }
}

bool showFallback(const tk::Window& window, const ControlBinding& binding) {
    if (binding.form != F::List) return true;
    auto& list = window.control<tk::ComboBox>(binding.control);
    if (list.ListIndex() >= 0) return true;
    const SettingKey* key = settingKeyOf(binding.setting);
    if (!key) return false;
    const int position = integerOf(key->default_value);
    if (position < 0 || position >= list.ListCount()) return false;
    list.ListIndex(position);
    return true;
}

std::optional<std::string> controlText(const tk::Window& window, const ControlBinding& binding) {
    switch (binding.form) {
        case F::Check:
            return std::to_string(window.control<tk::CheckBox>(binding.control).Value());
        case F::List:
            return std::to_string(window.control<tk::ComboBox>(binding.control).ListIndex());
        case F::Slider:
            return std::to_string(window.control<tk::Slider>(binding.control).Value());
        case F::Text:
        case F::FontSize:
            return window.control<tk::TextBox>(binding.control).Text();
        case F::EditorPath: {
            const std::string& text = window.control<tk::TextBox>(binding.control).Text();
            if (text == kEditorHint) return std::nullopt;
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace kelvara::prefs
