#pragma once
#include <string>

namespace kelvara {

// hidingTime "0".."5" -> 1, 5, 10, 20, 30, 60 minutes; other values keep the old.
void setHidingTime();
// Exactly "unhide": asks the running copy to show its widget, then quits.
void handleUnhideMode(const std::string& commandLine);
// Every 5 s during a timed hide: counts, then brings the planet back.
void revealWidgetTimer_Timer();

}  // namespace kelvara
