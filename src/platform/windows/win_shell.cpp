#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/windows/win_shell.h"

#include <shellapi.h>

#include "platform/windows/wide.h"

namespace platform {

namespace {

bool isAddress(const std::string& text) {
    return text.find("://") != std::string::npos || text.rfind("mailto:", 0) == 0;
}

std::wstring windowsPath(const std::string& path) {
    std::wstring wide = toWide(path);
    for (wchar_t& c : wide) {
        if (c == L'/') c = L'\\';
    }
    return wide;
}

}  // namespace

int WindowsShell::execute(std::intptr_t owner, const std::string& verb, const std::string& file,
                          const std::string& parameters, const std::string& directory, int show) {
    const bool command = ::lstrcmpiW(toWide(verb).c_str(), L"runas") == 0;
    const std::wstring target = command || isAddress(file) ? toWide(file) : windowsPath(file);
    const std::wstring folder = windowsPath(directory);
    const std::wstring args = toWide(parameters);
    const HINSTANCE result = ::ShellExecuteW(reinterpret_cast<HWND>(owner),
                                             verb.empty() ? nullptr : toWide(verb).c_str(),
                                             target.c_str(), args.empty() ? nullptr : args.c_str(),
                                             folder.empty() ? nullptr : folder.c_str(), show);
    return static_cast<int>(reinterpret_cast<std::intptr_t>(result));
}

}  // namespace platform
