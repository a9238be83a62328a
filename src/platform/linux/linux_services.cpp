#include "platform/linux/linux_services.h"

#include "platform/desktop_words.h"

namespace platform {

void LinuxServices::install() {
    installServices({&shell, &sound, &dialogs, &screen, &process, &startAtLogin,
                     &linuxDesktopWords(), &fileChanges});
}

}  // namespace platform
