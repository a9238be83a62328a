#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/windows/wide.h"
#include "windows/child_writer.h"

// The tests start this program again as a second writer of a settings file:
// "--write-series <file> <prefix> <count>". The path is taken from the wide
// command line: the narrow argv only holds what the ANSI code page can.
int main(int argc, char** argv) {
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (args && count == 5 && std::wstring(args[1]) == L"--write-series") {
        const bool ok = kelvara::testing::writeSeries(
            platform::fromWide(args[2]), static_cast<char>(args[3][0]), _wtoi(args[4]));
        return ok ? 0 : 1;
    }
    ::LocalFree(args);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
