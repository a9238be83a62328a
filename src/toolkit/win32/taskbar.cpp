#include "toolkit/win32/taskbar.h"

#include <objbase.h>
#include <shobjidl.h>

namespace tk::win32 {

void updateTaskbarButton(HWND hwnd, bool button) {
    // No shell taskbar (another shell, Wine without a desktop): nobody to tell.
    if (!FindWindowW(L"Shell_TrayWnd", nullptr)) return;
    // The program's thread is single-threaded COM; a second call only counts.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ITaskbarList* list = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_ITaskbarList, reinterpret_cast<void**>(&list)))) {
        if (SUCCEEDED(list->HrInit())) {
            if (button) {
                list->AddTab(hwnd);
            } else {
                list->DeleteTab(hwnd);
            }
        }
        list->Release();
    }
    if (SUCCEEDED(com)) CoUninitialize();
}

}  // namespace tk::win32
