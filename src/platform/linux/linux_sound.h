#pragma once
#include "platform/services.h"

struct ca_context;

namespace platform {

// Event sounds through libcanberra; silent wherever no sound service answers.
class LinuxSound : public Sound {
  public:
    LinuxSound() = default;
    ~LinuxSound() override;
    LinuxSound(const LinuxSound&) = delete;
    LinuxSound& operator=(const LinuxSound&) = delete;

    void playFile(const std::string& path) override;

  private:
    static ca_context* openContext();

    ca_context* context_ = nullptr;
    bool tried_ = false;
};

}  // namespace platform
