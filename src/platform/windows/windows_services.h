#pragma once
#include "platform/windows/win_dialogs.h"
#include "platform/windows/win_process.h"
#include "platform/windows/win_screen.h"
#include "platform/windows/win_shell.h"
#include "platform/windows/win_sound.h"
#include "platform/windows/win_start_at_login.h"
#include "platform/windows/win_system_theme.h"

namespace platform {

// The Windows services together; install() hands them, the system theme and the
// font dialog to the program. They must outlive every use (the entry point keeps
// them for the life of the process). The texts stay as written: no desktop words.
struct WindowsServices {
    WindowsShell shell;
    WindowsSound sound;
    WindowsDialogs dialogs;
    WindowsScreen screen;
    WindowsProcess process;
    WindowsStartAtLogin startAtLogin;
    WindowsSystemTheme theme;
    WindowsFontDialog fonts;
    void install();
};

}  // namespace platform
