#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "platform/windows/wide.h"
#include "platform/windows/win_start_at_login.h"
#include "platform/windows/win_system_theme.h"
#include "settings/ini_file.h"
#include "settings/module_state.h"
#include "settings/profile.h"

namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

// The Run value's data, or nothing when the value is missing.
std::optional<std::wstring> runValue(const std::string& name) {
    wchar_t data[2048];
    DWORD size = sizeof data;
    DWORD type = 0;
    const LSTATUS status =
        ::RegGetValueW(HKEY_CURRENT_USER, platform::kRunKey, platform::toWide(name).c_str(),
                       RRF_RT_ANY, &type, data, &size);
    if (status != ERROR_SUCCESS) return std::nullopt;
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    return std::wstring(data);
}

// Ticking start at login writes the quoted path of planet.exe under the Run key;
// a new folder overwrites it; unticking removes the value, twice in a row too.
TEST(WindowsRunKey, WrittenQuotedOverwrittenAndRemoved) {
    const std::string name = "planetWidgetTest" + std::to_string(::GetCurrentProcessId());
    platform::WindowsStartAtLogin run;
    EXPECT_EQ(run.save(name, "C:\\Program Files\\Kelvara Zoë/planet", true), "");
    EXPECT_EQ(runValue(name), std::wstring(L"\"C:\\Program Files\\Kelvara Zo\u00eb\\planet.exe\""));
    EXPECT_EQ(run.save(name, "D:\\Apps\\Kelvara/planet", true), "");
    EXPECT_EQ(runValue(name), std::wstring(L"\"D:\\Apps\\Kelvara\\planet.exe\""));
    EXPECT_EQ(run.save(name, "D:\\Apps\\Kelvara/planet", false), "");
    EXPECT_EQ(runValue(name), std::nullopt);
    EXPECT_EQ(run.save(name, "D:\\Apps\\Kelvara/planet", false), "");
    EXPECT_EQ(runValue(name), std::nullopt);
}

// Where the shell keeps the user's folders; "AppData" is the roaming one.
constexpr const wchar_t* kUserShellFolders =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// The user's roaming application-data folder set to another path for one test.
struct MovedRoamingFolder {
    std::wstring original;
    bool hadOriginal = false;
    explicit MovedRoamingFolder(const std::wstring& path) {
        wchar_t data[2048];
        DWORD size = sizeof data;
        hadOriginal = ::RegGetValueW(HKEY_CURRENT_USER, kUserShellFolders, L"AppData",
                                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr,
                                     data, &size) == ERROR_SUCCESS;
        if (hadOriginal) original = data;
        set(path);
    }
    ~MovedRoamingFolder() {
        if (hadOriginal) set(original);
    }
    static void set(const std::wstring& path) {
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kUserShellFolders, L"AppData", REG_EXPAND_SZ,
                          path.c_str(), static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
    }
};

// The roaming application-data folder moved to a path outside the ANSI code page:
// the settings still land in its "Kelvara" folder, and read back.
TEST(WindowsSettingsFolder, ARoamingFolderOutsideTheAnsiCodePageWorks) {
    const fs::path moved =
        fs::temp_directory_path() / (L"Ünïcødé Ωμέγα 日本 " + std::to_wstring(::GetTickCount64()));
    fs::create_directories(moved);
    const std::string expectedFolder = platform::fromWide(moved.wstring());
    std::string found, settingsFile;
    bool written = false;
    {
        const MovedRoamingFolder roaming(moved.wstring());
        found = fSpecialFolder(26);
        getToolSettingsFile();
        written = saveSettings({{"gaugeSize", "40"}});
        settingsFile = state().settingsFile;
    }
    EXPECT_EQ(found, expectedFolder);
    EXPECT_EQ(settingsFile, expectedFolder + "\\Kelvara\\settings.ini");
    EXPECT_TRUE(written);
    EXPECT_EQ(readSetting("gaugeSize"), "40");
    EXPECT_TRUE(fs::exists(moved / L"Kelvara" / L"settings.ini"));
    std::error_code ignored;
    fs::remove_all(moved, ignored);
}

// The font dialog's height: minus the points times the dots per inch over 72,
// to the nearest pixel, halves to even.
TEST(WindowsFontDialog, HeightFollowsTheScreensDotsPerInch) {
    struct Case {
        int tenths, dpi, height;
    };
    for (const Case& c : {Case{80, 96, -11}, Case{90, 96, -12}, Case{100, 120, -17}, Case{0, 96, 0},
                          Case{-80, 96, 11}, Case{30, 108, -4}, Case{10, 108, -2}}) {
        EXPECT_EQ(platform::logFontHeight(c.tenths, c.dpi), c.height)
            << c.tenths << " tenths at " << c.dpi;
    }
}

}  // namespace
}  // namespace kelvara::testing
