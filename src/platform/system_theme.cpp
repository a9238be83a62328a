#include "platform/system_theme.h"

namespace platform {

namespace {
SystemTheme* g_theme = nullptr;
FontDialog* g_fonts = nullptr;
}  // namespace

SystemTheme* systemTheme() {
    return g_theme;
}

FontDialog* fontDialog() {
    return g_fonts;
}

void installThemeServices(SystemTheme* theme, FontDialog* fonts) {
    g_theme = theme;
    g_fonts = fonts;
}

}  // namespace platform
