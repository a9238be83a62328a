#include "prefs/theme.h"

namespace kelvara {

bool fTestClassicThemeCapable() {
    return false;
}

}  // namespace kelvara
