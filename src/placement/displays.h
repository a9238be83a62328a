#pragma once

namespace kelvara {

struct Position {
    double left;
    double top;
    bool operator==(const Position&) const = default;
};

// Pulls a window position back inside a W x H screen: a negative left becomes
// 10, a negative top 0, and a position within 50 px of the far edge (or past
// it) moves to 150 px from it.
Position clampToScreen(Position p, int width, int height);

void createFormOnCurrentDisplay();
void makeVisibleFormElements();
float fTwipsPerPixelX();
float fTwipsPerPixelY();
void determineScreenDimensions();
// Orientation and the orientation-specific placement.
void mainScreen();
// Every 2.5 s: re-applies placement when the screen size changed.
void rotationTimer_Timer();

}  // namespace kelvara
