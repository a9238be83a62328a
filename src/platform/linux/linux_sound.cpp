#include "platform/linux/linux_sound.h"

#include <canberra.h>

namespace platform {

namespace {
// Every sound is played under one id so that a new one can cancel the last.
constexpr uint32_t kSoundId = 1;
}  // namespace

LinuxSound::~LinuxSound() {
    if (context_) ca_context_destroy(context_);
}

void LinuxSound::playFile(const std::string& path) {
    if (failed_) return;
    if (!context_) {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            failed_ = true;
            return;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, kAppTitle, nullptr);
    }
    ca_context_cancel(context_, kSoundId);
    ca_context_play(context_, kSoundId, CA_PROP_MEDIA_FILENAME, path.c_str(), nullptr);
}

}  // namespace platform
