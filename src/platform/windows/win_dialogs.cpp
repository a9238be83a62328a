#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/windows/win_dialogs.h"

#include <commdlg.h>

#include "platform/windows/wide.h"

namespace platform {

namespace {

HWND ownerWindow() {
    return static_cast<HWND>(dialogOwner());
}

std::wstring windowsPath(const std::string& path) {
    std::wstring wide = toWide(path);
    for (wchar_t& c : wide) {
        if (c == L'/') c = L'\\';
    }
    return wide;
}

}  // namespace

int WindowsDialogs::msgBox(const std::string& prompt, int style, const std::string& title) {
    // The classic style values are the system's own: buttons in the low bits,
    // the icon in the next four. The widget may be kept above all windows, and
    // its questions must not hide behind it.
    const bool yesNo = (style & 0x0F) == msgbox::kYesNo;
    const UINT flags = (yesNo ? MB_YESNO : MB_OK) | (style & 0x70) | MB_TOPMOST | MB_SETFOREGROUND;
    const int answer = ::MessageBoxW(ownerWindow(), toWide(prompt).c_str(),
                                     toWide(title.empty() ? kAppTitle : title).c_str(), flags);
    if (!yesNo) return msgbox::kOk;
    return answer == IDYES ? msgbox::kYes : msgbox::kNo;
}

std::wstring openFileFilter(const std::vector<FileFilter>& filters) {
    std::wstring list;
    for (const FileFilter& f : filters) {
        list += toWide(f.name) + L'\0';
        list += (f.pattern == "*" ? std::wstring(L"*.*") : toWide(f.pattern)) + L'\0';
    }
    return list + L'\0';
}

std::optional<std::string> WindowsDialogs::pickFile(const FilePickRequest& request) {
    // No flags that insist on an existing file: a new name may be typed and
    // confirmed, and the caller offers to create it.
    std::wstring file(32768, L'\0');
    const std::wstring filter = openFileFilter(request.filters);
    const std::wstring title = toWide(request.title);
    const std::wstring folder = windowsPath(request.initialFolder);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = ownerWindow();
    dialog.lpstrFilter = request.filters.empty() ? nullptr : filter.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(request.filterIndex);
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (!::GetOpenFileNameW(&dialog)) return std::nullopt;
    file.resize(file.find(L'\0'));
    if (file.empty()) return std::nullopt;
    return fromWide(file);
}

}  // namespace platform
