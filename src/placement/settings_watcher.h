#pragma once

namespace kelvara {

// Every 6 s: serves an "unhide" request left in the settings file by a second
// start of the program.
void settingsTimer_Timer();

}  // namespace kelvara
