#pragma once

namespace kelvara {

// The one-page help window (not built yet: does nothing).
void showHelpSplash();
bool helpFormLoaded();
void unloadHelpForm();

}  // namespace kelvara
