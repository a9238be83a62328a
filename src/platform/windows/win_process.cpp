#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/windows/win_process.h"

#include <cstdio>

namespace platform {

void WindowsProcess::endProcess() {
    // Settings writes are already on disk; nothing else may run after a quit,
    // so no destructors, timers or pending messages.
    std::fflush(nullptr);
    ::TerminateProcess(::GetCurrentProcess(), 0);
    for (;;) ::Sleep(INFINITE);
}

}  // namespace platform
