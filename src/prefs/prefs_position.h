#pragma once
#include <string>
#include <vector>

#include "toolkit/geometry.h"

// Where the preferences window opens: the arithmetic of readPrefsPosition and
// makeProgramPreferencesAvailable as plain functions over twips.
namespace kelvara::prefs {

struct TwipsPoint {
    double left = 0;
    double top = 0;
    bool operator==(const TwipsPoint&) const = default;
};

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// readPrefsPosition: the stored "formXPos"/"formYPos" texts as numbers, or
// centred on the screen on an axis whose text is empty.
TwipsPoint storedOrCentred(const std::string& formXPos, const std::string& formYPos,
                           double screenWidthTwips, double screenHeightTwips, double windowWidth,
                           double windowHeight);

// What makeProgramPreferencesAvailable knows about the planet and the screen.
struct Surroundings {
    double planetLeftPixels = 0;
    double planetWidthPixels = 0;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    double screenWidthTwips = 0;
    // Monitors and their work areas in pixels, in the same order, the primary first.
    std::vector<tk::Rect> monitors;
    std::vector<tk::Rect> workAreas;
};

// A left of exactly 0 puts the window 200 twips left of the planet when it
// would not fit right of it; negative coordinates become 0; a window that
// would lie off every monitor (its monitor unplugged) is brought inside the
// work area of the monitor nearest to it.
// broughtInside, when given, tells whether that last rule moved it.
TwipsPoint placeForShowing(TwipsPoint position, double windowWidth, double windowHeight,
                           const Surroundings& around, bool* broughtInside = nullptr);

}  // namespace kelvara::prefs
