#pragma once
#include "toolkit/win32/windows_api.h"

namespace tk::win32 {

// Registers the window class `name` once per process with the arrow cursor;
// later calls only answer whether it exists.
bool registerWindowClass(const wchar_t* name, WNDPROC proc, UINT style = 0, HICON icon = nullptr);

// The common controls (version 6, from the manifest), before the first window
// that holds native controls or tips: loaded then, not at start-up, since the
// planet alone needs none of them.
void loadCommonControls();

}  // namespace tk::win32
