#pragma once

namespace kelvara {

// Every 6 s: serves an "unhide" request left in the settings file by a second
// start of the program and tries again the writes that found the lock held. While
// this start could not read the file it only tries the read again; once the file
// reads, the widget is reloaded from it and false is returned: the timer's window
// is gone then.
bool settingsTimer_Timer();

// The settings file may have changed (a notice of the system): the next tick
// reads it whatever its metadata says.
void settingsFileChanged();
// True when the last tick read the file and left no request to serve, so the
// ticks after it find the same until the file changes.
bool settingsWatcherIdle();

}  // namespace kelvara
