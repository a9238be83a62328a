#pragma once
#include "toolkit/win32/windows_api.h"

// Wine draws its windows on an X display; without one no window can be made.
inline bool windowsCanBeMade() {
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (!probe) return false;
    DestroyWindow(probe);
    return true;
}
