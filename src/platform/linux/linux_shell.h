#pragma once
#include "platform/services.h"

namespace platform {

// Shell launches through GIO's default handlers, and the one path that runs a
// user's command line ("runas") through /bin/sh, elevated with pkexec when
// present (the display and the folder passed through explicitly).
class LinuxShell : public Shell {
  public:
    int execute(std::intptr_t owner, const std::string& verb, const std::string& file,
                const std::string& parameters, const std::string& directory, int show) override;
};

}  // namespace platform
