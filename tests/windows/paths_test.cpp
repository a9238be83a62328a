#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/paths.h"
#include "platform/windows/wide.h"
#include "platform/windows/win_start_at_login.h"
#include "settings/module_state.h"
#include "settings/profile.h"

// Names with dots, blanks and letters outside the ANSI code page, in the Run
// value, the settings folder and the file tests.
namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

std::optional<std::wstring> runValue(const std::string& name) {
    wchar_t data[2048];
    DWORD size = sizeof data;
    if (::RegGetValueW(HKEY_CURRENT_USER, platform::kRunKey, platform::toWide(name).c_str(),
                       RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(data);
}

// A folder of its own, removed with everything in it.
struct Scratch {
    fs::path dir;
    Scratch() {
        dir = fs::temp_directory_path() /
              (L"kelvara paths " + std::to_wstring(::GetCurrentProcessId()) + L"-" +
               std::to_wstring(::GetTickCount64()));
        fs::create_directories(dir);
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    std::string at(const std::wstring& name) const {
        return platform::fromWide((dir / name).wstring());
    }
};

TEST(WindowsRunKey, TheProgramPathKeepsEveryFormOfItsFolder) {
    const std::string name = "planetWidgetPaths" + std::to_string(::GetCurrentProcessId());
    const struct {
        const char* folder;
        const wchar_t* data;
    } rows[] = {
        {"C:\\Apps\\Kelvara.v2", L"\"C:\\Apps\\Kelvara.v2\\planet.exe\""},
        {"C:\\My Apps\\Kelvara 1.0.1", L"\"C:\\My Apps\\Kelvara 1.0.1\\planet.exe\""},
        {"C:\\Программы\\Kelvara Zoë",
         L"\"C:\\\u041f\u0440\u043e\u0433\u0440\u0430\u043c\u043c"
         L"\u044b\\Kelvara Zo\u00eb\\planet.exe\""},
        {"C:\\日本\\.kelvara", L"\"C:\\\u65e5\u672c\\.kelvara\\planet.exe\""},
    };
    platform::WindowsStartAtLogin run;
    for (const auto& r : rows) {
        EXPECT_EQ(run.save(name, std::string(r.folder) + "/planet", true), "") << r.folder;
        EXPECT_EQ(runValue(name), std::wstring(r.data)) << r.folder;
    }
    run.save(name, "C:\\Apps/planet", false);
}

// The roaming folder as the system hands it over: with a trailing backslash,
// with dots and blanks in its names. The settings file goes into its
// "Kelvara" folder with one backslash between the names.
TEST(WindowsSettingsFolder, EveryFormOfTheRoamingFolder) {
    const Scratch scratch;
    const struct {
        std::wstring data;
        std::wstring folder;
    } rows[] = {
        {L"Roaming\\", L"Roaming"},
        {L"Roaming.d v2", L"Roaming.d v2"},
        {L"Roaming.d v2\\", L"Roaming.d v2"},
        {L"Zo\u00eb \u03a9\u03bc\u03ad\u03b3\u03b1.app",
         L"Zo\u00eb \u03a9\u03bc\u03ad\u03b3\u03b1.app"},
    };
    for (const auto& r : rows) {
        fs::create_directories(scratch.dir / r.folder);
        const std::string folder = scratch.at(r.folder);
        platform::overrideRoamingAppData(scratch.at(L"") + platform::fromWide(r.data));
        EXPECT_EQ(fSpecialFolder(26), folder);
        getToolSettingsFile();
        EXPECT_EQ(state().settingsDir, folder + "\\Kelvara");
        EXPECT_EQ(state().settingsFile, folder + "\\Kelvara\\settings.ini");
        EXPECT_TRUE(fs::is_regular_file(scratch.dir / r.folder / L"Kelvara" / L"settings.ini"))
            << platform::fromWide(r.data);
    }
    platform::overrideRoamingAppData(std::nullopt);
}

// Links answer for what they lead to: a hard link is the file itself, a
// directory junction the folder it names.
TEST(WindowsFileTests, FilesFoldersAndLinks) {
    const Scratch scratch;
    const fs::path folder = scratch.dir / L"conf.d Zo\u00eb";
    fs::create_directories(folder);
    std::ofstream(scratch.dir / L"notes v1.0.txt") << "x";
    std::ofstream(scratch.dir / L"archive.d") << "x";  // a file named like a folder
    ASSERT_TRUE(::CreateHardLinkW((scratch.dir / L"hard link.txt").c_str(),
                                  (scratch.dir / L"notes v1.0.txt").c_str(), nullptr));
    const struct {
        std::wstring name;
        bool isFile, isFolder;
    } rows[] = {
        {L"notes v1.0.txt", true, false},    {L"archive.d", true, false},
        {L"hard link.txt", true, false},     {L"conf.d Zo\u00eb", false, true},
        {L"conf.d Zo\u00eb\\", false, true}, {L"notes v1.0.txt\\", false, false},
        {L"missing.txt", false, false},      {L"missing\\notes.txt", false, false},
    };
    for (const auto& r : rows) {
        const std::string path = scratch.at(L"") + platform::fromWide(r.name);
        EXPECT_EQ(fFExists(path), r.isFile) << platform::fromWide(r.name);
        EXPECT_EQ(fDirExists(path), r.isFolder) << platform::fromWide(r.name);
    }
    EXPECT_FALSE(fFExists(""));
    EXPECT_FALSE(fDirExists(""));
}

}  // namespace
}  // namespace kelvara::testing
