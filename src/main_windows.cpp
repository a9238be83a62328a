// The program's entry on Windows: the Win32 toolkit driver and the Windows
// services, then the start-up unit.
#include "toolkit/win32/windows_api.h"

#include <cstdlib>
#include <string>

#include "app/mod_main.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/windows/wide.h"
#include "platform/windows/windows_services.h"
#include "prefs/planet_prefs.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/win32_backend.h"

namespace {

std::string executableFolder() {
    // Long paths: grow the buffer until the whole name fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0) return ".";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(L"\\/");
    return platform::fromWide(slash == std::wstring::npos ? L"." : path.substr(0, slash));
}

// The command line's own text after the program's name, in UTF-8: quotes and
// blanks are part of what the user asked for.
void takeCommandLine() {
    platform::setCommandLineText(
        platform::textAfterProgramName(platform::fromWide(GetCommandLineW())));
}

}  // namespace

// cairo is built with fortified copies, whose overflow check ends in
// __chk_fail. libssp's own comes with a start-up routine that seeds the stack
// guard from the crypto provider: under Wine that loads rsaenh and GnuTLS'
// PKCS#11 layer for good (half a MiB), for a guard no code here uses.
extern "C" [[noreturn]] void __chk_fail() {
    std::abort();
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::setAppFolder(executableFolder());
    takeCommandLine();

    // Kept for the life of the process: models may outlive wWinMain's locals
    // when the process ends from inside a handler.
    // With the theme services: the desktop's colours and the font dialog.
    static platform::WindowsServices services;
    // The services with the system theme and the font dialog.
    services.install();
    static tk::Win32Backend backend;
    static tk::Toolkit toolkit(backend);
    tk::installToolkit(&toolkit);
    backend.on_session_end = [] {
        kelvara::writePendingPrefsSettings();
        services.process.endProcess();
    };

    kelvara::Main();
    // Main returns when the loop has ended; end as a quit does.
    services.process.endProcess();
    return 0;
}
