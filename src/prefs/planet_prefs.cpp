#include "prefs/planet_prefs.h"

#include "toolkit/single_window.h"

namespace kelvara {

namespace {
tk::SingleWindow<PlanetPrefs> g_window;
}

PlanetPrefs& planetPrefs() {
    return g_window.get();
}
bool planetPrefsLoaded() {
    return g_window.loaded();
}
void unloadPlanetPrefs() {
    g_window.unload();
}

void makeProgramPreferencesAvailable() {}

}  // namespace kelvara
