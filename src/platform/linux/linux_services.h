#pragma once
#include "platform/linux/linux_autostart.h"
#include "platform/linux/linux_dialogs.h"
#include "platform/linux/linux_file_changes.h"
#include "platform/linux/linux_process.h"
#include "platform/linux/linux_screen.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/linux_sound.h"

namespace platform {

// The Linux services together; install() hands them to the program. They must
// outlive every use (the entry point keeps them for the life of the process).
struct LinuxServices {
    LinuxShell shell;
    LinuxSound sound;
    LinuxDialogs dialogs;
    LinuxScreen screen;
    LinuxProcess process;
    LinuxStartAtLogin startAtLogin;
    LinuxFileChanges fileChanges;
    void install();
};

}  // namespace platform
