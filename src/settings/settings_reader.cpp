#include "settings/settings_reader.h"

#include "platform/error_box.h"
#include "settings/module_state.h"
#include "settings/profile.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::Module, "modMain"};
}

void readSettingsFile(const std::string& section, const std::string& file) {
    platform::guarded("readSettingsFile", kUnit, [&] {
        if (!fFExists(file)) return;
        int count = 0;
        const SettingKey* keys = settingKeys(&count);
        ModuleState& s = state();
        for (int i = 0; i < count; ++i) {
            s.*keys[i].field = fGetINISetting(section, keys[i].name, file);
        }
        s.widgetHidden = "0";
    });
}

void validateInputs() {
    platform::guarded("validateInputs", kUnit, [] {
        int count = 0;
        const SettingKey* keys = settingKeys(&count);
        ModuleState& s = state();
        for (int i = 0; i < count; ++i) {
            std::string& value = s.*keys[i].field;
            if (value.empty()) value = keys[i].default_value;
        }
    });
}

}  // namespace kelvara
