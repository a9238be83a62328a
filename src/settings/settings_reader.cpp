#include "settings/settings_reader.h"

#include <algorithm>
#include <string_view>
#include <vector>
#include "platform/error_box.h"
#include "settings/module_state.h"

#include "settings/ini_file.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::Module, "modMain"};
}

void readSettingsFile(const std::string& section, const std::string& file) {
    platform::guarded("readSettingsFile", kUnit, [&] {
        ModuleState& s = state();
        s.settingsUnreadable = false;
        int count = 0;
        const SettingKey* keys = settingKeys(&count);
        std::vector<std::string_view> names(static_cast<std::size_t>(count));
        std::transform(keys, keys + count, names.begin(),
                       [](const SettingKey& key) { return std::string_view(key.name); });
        std::vector<std::string> values;
        switch (settings::tryReadProfileStrings(file, section, names, values)) {
            case settings::FileRead::Ok:
                break;
            case settings::FileRead::Missing:
                return;
            case settings::FileRead::Unreadable:
                // Not a missing file: the user's settings are there, only not now.
                s.settingsUnreadable = true;
                return;
        }
        for (int i = 0; i < count; ++i) s.*keys[i].field = std::move(values[i]);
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
