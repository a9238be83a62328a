#include "ui/help_splash.h"

namespace kelvara {

void showHelpSplash() {}
bool helpFormLoaded() {
    return false;
}
void unloadHelpForm() {}

}  // namespace kelvara
