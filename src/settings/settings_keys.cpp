#include "settings/settings_keys.h"

#include "settings/module_state.h"

namespace kelvara {

const SettingKey* settingKeys(int* count) {
#define KELVARA_KEY(name, def) {#name, def, &ModuleState::name},
    static const SettingKey keys[] = {KELVARA_SETTINGS(KELVARA_KEY)};
#undef KELVARA_KEY
    *count = static_cast<int>(sizeof keys / sizeof keys[0]);
    return keys;
}

const SettingKey* settingKeyOf(std::string ModuleState::*field) {
    int count = 0;
    const SettingKey* keys = settingKeys(&count);
    for (int i = 0; i < count; ++i) {
        if (keys[i].field == field) return &keys[i];
    }
    return nullptr;
}

}  // namespace kelvara
