#include "platform/linux/linux_sound.h"

#include <canberra.h>

#include <fstream>
#include <string>

namespace platform {

namespace {
// Every sound is played under one id so that a new one can cancel the last.
constexpr uint32_t kSoundId = 1;
}  // namespace

LinuxSound::~LinuxSound() {
    if (context_) ca_context_destroy(context_);
}

namespace {

// ALSA reports a missing card on stderr; it is only asked when a card exists.
bool haveSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

}  // namespace

// The sound server first, a bare sound card only when there is none; tried
// once, at the first sound.
ca_context* LinuxSound::openContext() {
    for (const char* driver : {"pulse", static_cast<const char*>(nullptr)}) {
        if (!driver && !haveSoundCard()) break;
        ca_context* context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS) return nullptr;
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, kAppTitle, nullptr);
        if ((!driver || ca_context_set_driver(context, driver) == CA_SUCCESS) &&
            ca_context_open(context) == CA_SUCCESS) {
            return context;
        }
        ca_context_destroy(context);
    }
    return nullptr;
}

void LinuxSound::playFile(const std::string& path) {
    if (!context_ && !tried_) {
        tried_ = true;
        context_ = openContext();
    }
    if (!context_) return;
    ca_context_cancel(context_, kSoundId);
    ca_context_play(context_, kSoundId, CA_PROP_MEDIA_FILENAME, path.c_str(), nullptr);
}

}  // namespace platform
