#include "platform/linux/linux_services.h"

namespace platform {

void LinuxServices::install() {
    installServices({&shell, &sound, &dialogs, &screen, &process, &startAtLogin});
}

}  // namespace platform
