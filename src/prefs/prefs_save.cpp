// "&Save": the controls into the settings, the start-at-login entry, one
// batch write of the settings file, then the widget follows.
#include "platform/error_box.h"
#include "platform/paths.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_bindings.h"
#include "settings/ini_file.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "settings/settings_keys.h"
#include "text/vb_error.h"
#include "ui/prefs_tooltips.h"
#include "widget/apply_settings.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};

std::string ModuleState::*fieldOf(const char* key) {
    int count = 0;
    const SettingKey* keys = settingKeys(&count);
    for (int i = 0; i < count; ++i) {
        if (std::string_view(keys[i].name) == key) return keys[i].field;
    }
    throw text::invalidProcedureCall();
}

// The saved keys from the module state, in one locked write. A missing
// settings file is made again as at start-up rather than silently skipped.
bool writeSavedSettings() {
    const ModuleState& s = state();
    if (!fFExists(s.settingsFile)) getToolSettingsFile();
    std::vector<SettingWrite> writes;
    writes.reserve(prefs::savedKeys().size());
    for (const char* key : prefs::savedKeys()) writes.emplace_back(key, s.*fieldOf(key));
    // Save tells the user when the file stays locked; it is not tried again unasked.
    return saveSettings(writes, false);
}

// Why nothing was saved, as far as the values tell: a file not read yet, and one
// line for each saved value the settings file cannot store, naming the key and
// the box it came from, so the user knows what to correct.
std::string unstorableValues() {
    std::string lines;
    if (state().settingsUnreadable) {
        lines =
            "The settings file could not be read, so nothing is saved over it until it "
            "can be read.";
    }
    for (const char* key : prefs::savedKeys()) {
        std::string ModuleState::*field = fieldOf(key);
        if (settings::storableValue(state().*field)) continue;
        std::string from;
        for (const prefs::ControlBinding& binding : prefs::controlBindings()) {
            if (binding.setting == field) from = std::string(" (") + binding.control + ")";
        }
        if (!lines.empty()) lines += "\n";
        lines += "The setting \"" + std::string(key) + "\"" + from +
                 " holds a line break, which the settings file cannot store; the file "
                 "was left as it was.";
    }
    return lines;
}

}  // namespace

void PlanetPrefs::btnSave_Click() {
    platform::guarded("btnSave_Click", kUnit, [this] {
        ModuleState& s = state();
        for (const prefs::ControlBinding& binding : prefs::controlBindings()) {
            // A control that could not take its stored value keeps the setting.
            if (unloaded_.contains(binding.control)) continue;
            if (auto text = prefs::controlText(*this, binding)) s.*binding.setting = *text;
        }
        savestring("planetWidget", platform::appFolder() + "/planet", s.startup == "1");
        const bool written = writeSavedSettings();
        if (written) s.gaugeSizeUnsaved = false;
        setPrefsTooltips(*this);
        adjustMainControls();
        SetFocus();
        // Save stays enabled: the changes are not on disk.
        if (!written) throw text::pathFileAccessError().withDetail(unstorableValues());
        control<tk::CommandButton>("btnSave").Enabled(false);
    });
}

}  // namespace kelvara
