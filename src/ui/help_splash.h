#pragma once

namespace kelvara {

// The help menu item's steps after its sound: centre helpForm on the primary
// display, show it modeless and restore it when minimised.
void showHelpSplash();
bool helpFormLoaded();
void unloadHelpForm();

}  // namespace kelvara
