#pragma once
#include "platform/services.h"

namespace platform {

// PlaySoundW from the file, asynchronous: a new sound cuts the one playing, and
// a missing file or sound device stays silent (no default beep).
class WindowsSound : public Sound {
  public:
    void playFile(const std::string& path) override;
};

}  // namespace platform
