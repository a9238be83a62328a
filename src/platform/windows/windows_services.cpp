#include "platform/windows/windows_services.h"

#include "platform/desktop_words.h"

namespace platform {

void WindowsServices::install() {
    installServices(
        {&shell, &sound, &dialogs, &screen, &process, &startAtLogin, &windowsDesktopWords()});
    installThemeServices(&theme, &fonts);
}

}  // namespace platform
