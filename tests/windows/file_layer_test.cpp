#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_system.h"
#include "platform/windows/wide.h"
#include "settings/ini_file.h"
#include "windows/child_writer.h"

namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

// A folder of its own for one test, named outside the ANSI code page on purpose.
struct Scratch {
    fs::path dir;
    std::string file;
    Scratch() {
        dir = fs::temp_directory_path() /
              fs::path(platform::toWide("kelvara Zoë Ωμέγα 日本 " +
                                        std::to_string(::GetCurrentProcessId()) + "-" +
                                        std::to_string(::GetTickCount64())));
        fs::create_directories(dir);
        file = platform::fromWide((dir / L"settings.ini").wstring());
    }
    ~Scratch() {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(dir, ignored)) {
            ::SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        fs::remove_all(dir, ignored);
    }
    std::string text() const {
        std::ifstream in(fs::path(platform::toWide(file)), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Names in the folder besides the settings file and its lock.
    std::vector<std::wstring> strays() const {
        std::vector<std::wstring> found;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::wstring name = entry.path().filename().wstring();
            if (name != L"settings.ini" && name != L"settings.ini.lock") found.push_back(name);
        }
        return found;
    }
};

std::string read(const std::string& file, const std::string& key) {
    return settings::readProfileString(file, kSection, key);
}

// This test program started again as a writer of file.
struct Writer {
    PROCESS_INFORMATION process{};
    Writer(const std::string& file, char prefix, int count) {
        wchar_t self[MAX_PATH];
        ::GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring command = L"\"" + std::wstring(self) + L"\" --write-series \"" +
                               platform::toWide(file) + L"\" " + std::wstring(1, prefix) + L" " +
                               std::to_wstring(count);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process)) {
            process = {};
        }
    }
    ~Writer() {
        if (!process.hProcess) return;
        ::TerminateProcess(process.hProcess, 9);
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::CloseHandle(process.hProcess);
        ::CloseHandle(process.hThread);
    }
    bool started() const { return process.hProcess != nullptr; }
    DWORD exitCode(DWORD wait_ms = INFINITE) const {
        DWORD code = STILL_ACTIVE;
        if (::WaitForSingleObject(process.hProcess, wait_ms) == WAIT_OBJECT_0) {
            ::GetExitCodeProcess(process.hProcess, &code);
        }
        return code;
    }
    void kill() const {
        ::TerminateProcess(process.hProcess, 9);
        ::WaitForSingleObject(process.hProcess, INFINITE);
    }
};

// Two running copies write the same file at once; the lock across each
// read-modify-write keeps every key of both.
TEST(WindowsFileLayer, TwoProcessesLoseNoKeys) {
    const Scratch scratch;
    constexpr int kCount = 150;
    Writer a(scratch.file, 'a', kCount);
    Writer b(scratch.file, 'b', kCount);
    ASSERT_TRUE(a.started() && b.started());
    EXPECT_EQ(a.exitCode(), 0u) << "a write of the first copy failed";
    EXPECT_EQ(b.exitCode(), 0u) << "a write of the second copy failed";
    for (char prefix : {'a', 'b'}) {
        for (int i = 0; i < kCount; ++i) {
            const std::string key = prefix + std::to_string(i);
            ASSERT_EQ(read(scratch.file, key), key + "-value") << "lost " << key;
        }
    }
    EXPECT_EQ(read(scratch.file, "shared"), "same");
    EXPECT_TRUE(scratch.strays().empty());
}

// A writer killed at any moment leaves the previous or the next whole file, never
// a torn one; its temporary file goes at the next write.
TEST(WindowsFileLayer, KilledWritersLeaveNoTornFileAndNothingBehind) {
    const Scratch scratch;
    for (int round = 0; round < 6; ++round) {
        Writer writer(scratch.file, 'k', 100000);
        ASSERT_TRUE(writer.started());
        for (int wait = 0; wait < 1000 && !fs::exists(scratch.dir / L"settings.ini"); ++wait) {
            ::Sleep(10);
        }
        ::Sleep(30 + 45 * round);
        writer.kill();
        // The keys come in order: a whole file holds k0 ... kN with nothing missing.
        const std::string text = scratch.text();
        int present = 0;
        while (read(scratch.file, "k" + std::to_string(present)) ==
               "k" + std::to_string(present) + "-value") {
            ++present;
        }
        const std::string next = "k" + std::to_string(present) + "=";
        EXPECT_EQ(text.find(next), std::string::npos) << "torn at " << next;
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n') << "the last line was cut";
    }
    ASSERT_TRUE(settings::writeProfileString(scratch.file, kSection, "after", "1"));
    EXPECT_EQ(read(scratch.file, "after"), "1");
    EXPECT_TRUE(scratch.strays().empty()) << platform::fromWide(scratch.strays().front());
}

// The read-only attribute protects the file from the program too.
TEST(WindowsFileLayer, AReadOnlyFileIsNeverReplaced) {
    const Scratch scratch;
    ASSERT_TRUE(settings::writeProfileString(scratch.file, kSection, "kept", "1"));
    const std::string before = scratch.text();
    ASSERT_TRUE(
        ::SetFileAttributesW(platform::toWide(scratch.file).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(settings::writeProfileString(scratch.file, kSection, "kept", "2"));
    EXPECT_FALSE(settings::writeProfileString(scratch.file, kSection, "other", "3"));
    EXPECT_EQ(scratch.text(), before);
    EXPECT_TRUE(scratch.strays().empty());
    // A write that changes nothing needs no access and succeeds.
    EXPECT_TRUE(settings::writeProfileString(scratch.file, kSection, "kept", "1"));
}

// Another program holding the file open for a moment (without letting it be
// replaced) delays a write; the write goes through once the file is let go.
TEST(WindowsFileLayer, AFileHeldForAMomentIsReplacedOnceLetGo) {
    const Scratch scratch;
    ASSERT_TRUE(settings::writeProfileString(scratch.file, kSection, "k", "1"));
    HANDLE held = ::CreateFileW(platform::toWide(scratch.file).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::thread release([held] {
        ::Sleep(150);
        ::CloseHandle(held);
    });
    const bool written = settings::writeProfileString(scratch.file, kSection, "k", "2");
    release.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(read(scratch.file, "k"), "2");
    EXPECT_TRUE(scratch.strays().empty());
}

// A file written by Windows tools (byte-order mark, CRLF) reads the same, and a
// write keeps both.
TEST(WindowsFileLayer, AFileFromWindowsToolsReadsAndWritesTheSame) {
    const Scratch scratch;
    {
        std::ofstream out(fs::path(platform::toWide(scratch.file)), std::ios::binary);
        out << "\xEF\xBB\xBF[Software\\Kelvara]\r\ngaugeSize=40\r\n";
    }
    EXPECT_EQ(read(scratch.file, "gaugeSize"), "40");
    ASSERT_TRUE(settings::writeProfileString(scratch.file, kSection, "opacity", "80"));
    EXPECT_EQ(scratch.text(), "\xEF\xBB\xBF[Software\\Kelvara]\r\ngaugeSize=40\r\nopacity=80\r\n");
}

// The stamp the watcher polls changes with each replacement and not otherwise.
TEST(WindowsFileLayer, TheStampChangesWithEachReplacement) {
    const Scratch scratch;
    EXPECT_EQ(platform::fileStamp(scratch.file), std::nullopt);
    ASSERT_TRUE(settings::writeProfileString(scratch.file, kSection, "k", "1"));
    const auto first = platform::fileStamp(scratch.file);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(platform::fileStamp(scratch.file), first);
    ASSERT_TRUE(settings::writeProfileString(scratch.file, kSection, "k", "2"));
    EXPECT_NE(platform::fileStamp(scratch.file), first);
}

std::wstring systemRead(const Scratch& scratch, const wchar_t* key) {
    wchar_t value[500] = L"";
    ::GetPrivateProfileStringW(L"Software\\Kelvara", key, L"", value, 500,
                               platform::toWide(scratch.file).c_str());
    return value;
}

// Settings Windows' own profile functions wrote keep their accents, whichever
// encoding the file has, and what the program writes reads back through them.
TEST(WindowsFileLayer, TheSystemsProfileTextKeepsItsAccents) {
    const struct {
        const char* what;
        std::string start;  // the file before the system's functions write to it
    } files[] = {
        {"ansi", "[Software\\Kelvara]\r\nfirstTimeRun=false\r\n"},
        {"utf-16", std::string("\xFF\xFE[\0S\0]\0\r\0\n\0", 12)},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        const Scratch scratch;
        {
            std::ofstream out(fs::path(platform::toWide(scratch.file)), std::ios::binary);
            out << f.start;
        }
        ASSERT_TRUE(::WritePrivateProfileStringW(L"Software\\Kelvara", L"dblClickCommand",
                                                 L"C:\\Café\\marker.exe",
                                                 platform::toWide(scratch.file).c_str()));
        EXPECT_EQ(read(scratch.file, "dblClickCommand"), "C:\\Café\\marker.exe");
        const std::string before = scratch.text();
        ASSERT_TRUE(
            settings::writeProfileString(scratch.file, kSection, "openFile", "D:\\Zoé.txt"));
        EXPECT_EQ(scratch.text().substr(0, 2), before.substr(0, 2)) << "the encoding changed";
        EXPECT_EQ(systemRead(scratch, L"openFile"), L"D:\\Zoé.txt");
        EXPECT_EQ(systemRead(scratch, L"dblClickCommand"), L"C:\\Café\\marker.exe");
    }
}

// A file another program holds open without sharing is there, only not readable
// now: not a missing file.
TEST(WindowsFileLayer, AFileHeldWithoutSharingIsUnreadableNotMissing) {
    const Scratch scratch;
    ASSERT_TRUE(settings::writeProfileString(scratch.file, kSection, "k", "1"));
    HANDLE held = ::CreateFileW(platform::toWide(scratch.file).c_str(), GENERIC_READ, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string_view key = "k";
    std::vector<std::string> values;
    const settings::FileRead found =
        settings::tryReadProfileStrings(scratch.file, kSection, {&key, 1}, values, false);
    ::CloseHandle(held);
    EXPECT_EQ(found, settings::FileRead::Unreadable);
    EXPECT_EQ(settings::tryReadProfileStrings(scratch.file, kSection, {&key, 1}, values),
              settings::FileRead::Ok);
    EXPECT_EQ(values, std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace kelvara::testing
