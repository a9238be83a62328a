#pragma once
#include <vector>

#include "placement/planet_place.h"
#include "platform/services.h"

namespace kelvara {

// Pulls a window position back inside the screen: left of it becomes 10 px in,
// above it the top edge, and a position within 50 px of the far edge (or past
// it) moves to 150 px from it.
Position clampToScreen(Position p, const platform::MonitorArea& screen);

void createFormOnCurrentDisplay();
// Places the planet window at its saved position; shows it unless show is
// false (a start that only posts an unhide request maps no window).
void makeVisibleFormElements(bool show = true);
float fTwipsPerPixelX();
float fTwipsPerPixelY();
void determineScreenDimensions();
// Orientation and the orientation-specific placement.
void mainScreen();
// Every 2.5 s, and at once when the screen tells of a change: re-applies
// placement when the planet's monitor changed size or the monitors changed.
void rotationTimer_Timer();
// The monitors as the screen reports them now (kept as the last list seen).
std::vector<platform::Monitor> presentMonitors();

}  // namespace kelvara
