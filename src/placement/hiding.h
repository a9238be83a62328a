#pragma once
#include <string>

namespace kelvara {

// hidingTime "0".."5" -> 1, 5, 10, 20, 30, 60 minutes; other values keep the old.
void setHidingTime();
// Exactly "unhide" (case-sensitive, nothing else): this start only posts a
// request to the running copy.
bool isUnhideCommand(const std::string& commandLine);
// Exactly "unhide": asks the running copy to show its widget, then quits
// without saving anything of its own.
void handleUnhideMode(const std::string& commandLine);
// "Hide Widget": the planet goes transparent and the reveal count starts from 0.
void startTimedHide();
// An unhide request: the planet is shown at its configured opacity and can be
// clicked again, whatever hid it (a timed hide, the orientation, an opacity of 0).
void showPlanetOnRequest();
// Every 5 s during a timed hide: counts, then brings the planet back.
void revealWidgetTimer_Timer();

}  // namespace kelvara
