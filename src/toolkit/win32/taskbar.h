#pragma once
#include "toolkit/win32/windows_api.h"

namespace tk::win32 {

// Adds or removes the taskbar button of a shown window. Best effort: without
// a shell taskbar there is nothing to tell.
void updateTaskbarButton(HWND hwnd, bool button);

}  // namespace tk::win32
