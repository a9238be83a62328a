#pragma once
#include "platform/services.h"

namespace platform {

class LinuxProcess : public Process {
  public:
    [[noreturn]] void endProcess() override;
};

}  // namespace platform
