#pragma once

namespace kelvara {

// The preferences window. Its panels and controls are not built yet: it loads,
// stays hidden and reports itself not visible.
class PlanetPrefs {
  public:
    void Form_Load() {}
    void Form_Unload() {}
    bool IsVisible() const { return visible_; }

  private:
    bool visible_ = false;
};

PlanetPrefs& planetPrefs();
bool planetPrefsLoaded();
void unloadPlanetPrefs();

// Opens the preferences window (not built yet: does nothing).
void makeProgramPreferencesAvailable();

}  // namespace kelvara
