#include "platform/windows/windows_services.h"

namespace platform {

void WindowsServices::install() {
    installServices({&shell, &sound, &dialogs, &screen, &process, &startAtLogin, nullptr});
    installThemeServices(&theme, &fonts);
}

}  // namespace platform
