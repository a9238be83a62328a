#include "platform/linux/linux_process.h"

#include <unistd.h>

#include <cstdio>

namespace platform {

void LinuxProcess::endProcess() {
    // Settings writes are already on disk; nothing else may run after a quit,
    // so no destructors, timers or pending events.
    std::fflush(nullptr);
    _exit(0);
}

}  // namespace platform
