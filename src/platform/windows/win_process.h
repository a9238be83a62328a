#pragma once
#include "platform/services.h"

namespace platform {

class WindowsProcess : public Process {
  public:
    [[noreturn]] void endProcess() override;
};

}  // namespace platform
