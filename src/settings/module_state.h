#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings_keys.h"

namespace kelvara {

class cwPlanet;
class cwAbout;

// The program-wide variables. Settings are text exactly as stored; tests on
// them are exact, case-sensitive comparisons.
struct ModuleState {
    int16_t revealTicks = 0;
    cwPlanet* planetWidget = nullptr;
    cwAbout* aboutWidget = nullptr;

#define KELVARA_FIELD(name, def) std::string name;
    KELVARA_SETTINGS(KELVARA_FIELD)
#undef KELVARA_FIELD

    std::string settingsDir;
    std::string settingsFile;
    std::string unhideRequest;
    std::string formXPos;
    std::string formYPos;
    bool classicThemeCapable = false;
    uint32_t lastThemeColour = 0;
    std::string windowsVersionName;
    int32_t screenWidthTwips = 0;
    int32_t screenHeightTwips = 0;
    int32_t screenHeightPixels = 0;
    int32_t screenWidthPixels = 0;
    // Origin of the primary display on the virtual screen: on X11 it need not
    // be (0, 0).
    int32_t screenLeftPixels = 0;
    int32_t screenTopPixels = 0;
    int32_t oldScreenHeightPixels = 0;
    int32_t oldScreenWidthPixels = 0;
    int16_t hidingMinutes = 0;
    // Ctrl + wheel changed gaugeSize since it was last written, and the
    // file's text then: a hand edit made since is not overwritten.
    bool gaugeSizeUnsaved = false;
    std::string gaugeSizeInFile;
    // The settings file exists but this start could not read it (held by another
    // program, no permission): every setting is a default, so nothing is written
    // until a read succeeds (the settings watcher keeps trying).
    bool settingsUnreadable = false;
    // Writes that found another writer's lock held for the whole wait, in order
    // (an absent value removes the key); the settings watcher tries them again.
    std::vector<std::pair<std::string, std::optional<std::string>>> pendingSettings;
    std::string screenOrientation;
    std::string settingsSection = "Software\\Kelvara";
    std::string productSuffix = "\\Kelvara";
    int32_t twipsPerPixelX = 0;
    int32_t twipsPerPixelY = 0;
};

ModuleState& state();

}  // namespace kelvara
