#include "menu/command_sound.h"

#include "platform/paths.h"
#include "platform/services.h"
#include "settings/module_state.h"
#include "settings/profile.h"

namespace kelvara {

void playCommandSound(const std::string& file) {
    if (state().enableSounds != "1") return;
    const std::string path =
        platform::resolveCaseInsensitive(platform::appFolder() + "/resources/sounds/" + file);
    if (!fFExists(path)) return;
    if (platform::Sound* sound = platform::services().sound) sound->playFile(path);
}

}  // namespace kelvara
