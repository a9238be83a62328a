#include "platform/linux/linux_services.h"

#include "platform/desktop_words.h"
#include "platform/paths.h"

namespace platform {

void LinuxServices::install() {
    installServices({&shell, &sound, &dialogs, &screen, &process, &startAtLogin,
                     &linuxDesktopWordsFor(appFolder()), &fileChanges});
}

}  // namespace platform
