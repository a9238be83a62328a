// Writers made by fork and killed by signals: Linux only.
#ifndef _WIN32
#include "settings/ini_file.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kWritesPerProcess = 500;
const char* const kSection = "Software\\Kelvara";

// A private folder for one test, removed afterwards.
struct ScratchFolder {
    fs::path dir;
    ScratchFolder() {
        std::string tmpl = (fs::temp_directory_path() / "kelvara-ini-conc-XXXXXX").string();
        if (mkdtemp(tmpl.data())) dir = tmpl;
    }
    ~ScratchFolder() {
        if (!dir.empty()) fs::remove_all(dir);
    }
};

// Writes keys <prefix>0 ... <prefix>499 with values derived from the index, one by
// one or in batches of five, and rewrites the shared key each time (a no-op once
// written, so it runs without the lock beside the other copy's locked writes).
bool writeSeries(const std::string& file, char prefix, bool batched) {
    bool ok = true;
    std::vector<std::string> keys;
    std::vector<settings::ProfileWrite> batch;
    for (int i = 0; i < kWritesPerProcess; ++i) {
        keys.push_back(std::string(1, prefix) + std::to_string(i));
        ok = settings::writeProfileString(file, kSection, "shared", "same") && ok;
        if (batched && keys.size() < 5) continue;
        std::vector<std::string> values;
        for (const auto& key : keys) values.push_back(key + "-value");
        batch.clear();
        for (std::size_t k = 0; k < keys.size(); ++k) batch.push_back({keys[k], values[k]});
        ok = settings::writeProfileStrings(file, kSection, batch) && ok;
        keys.clear();
    }
    return ok;
}

// Two running copies (the unhide channel) write the same file at once; the lock
// across read-modify-write must keep every key of both.
TEST(IniConcurrency, TwoProcessesLoseNoKeys) {
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const std::string file = (scratch.dir / "settings.ini").string();
    ASSERT_TRUE(settings::writeProfileString(file, "other", "kept", "yes"));

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(writeSeries(file, 'a', true) ? 0 : 1);
    const bool parentOk = writeSeries(file, 'b', false);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed in the child";
    EXPECT_TRUE(parentOk);

    for (char prefix : {'a', 'b'}) {
        for (int i = 0; i < kWritesPerProcess; ++i) {
            const std::string key = std::string(1, prefix) + std::to_string(i);
            ASSERT_EQ(settings::readProfileString(file, kSection, key), key + "-value") << key;
        }
    }
    EXPECT_EQ(settings::readProfileString(file, "other", "kept"), "yes");
    EXPECT_EQ(settings::readProfileString(file, kSection, "shared"), "same");
    // One header, then exactly the 1000 key lines and the shared one: nothing torn or
    // duplicated.
    std::string content;
    {
        std::ifstream in(file, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 2 + 1 + 1 + 2 * kWritesPerProcess);
    EXPECT_EQ(content.find("[Software\\Kelvara]"), content.rfind("[Software\\Kelvara]"));
}

std::vector<std::string> folderEntries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> temporaries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& name : folderEntries(dir)) {
        if (name.rfind(".settings.ini.", 0) == 0) names.push_back(name);
    }
    return names;
}

// The name of a temporary file that is not in known, or "".
std::string newTemporary(const fs::path& dir, const std::vector<std::string>& known) {
    for (const auto& name : temporaries(dir)) {
        if (std::find(known.begin(), known.end(), name) == known.end()) return name;
    }
    return "";
}

// A writer killed mid-write leaves its temporary copy behind; the file itself is
// always one whole version, and the next writer clears the leftovers under the lock.
TEST(IniConcurrency, KilledWritersLeaveNoTornFileAndNothingBehind) {
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const fs::path& dir = scratch.dir;
    const std::string file = (dir / "settings.ini").string();
    // Large enough that a write spends a while in its temporary file.
    const std::string filler(8u << 20, 'x');
    ASSERT_TRUE(settings::writeProfileString(file, "other", "filler", filler));
    ASSERT_TRUE(settings::writeProfileString(file, kSection, "n", "0"));

    int leftovers = 0;
    for (int round = 1; round <= 20 && leftovers < 3; ++round) {
        const std::vector<std::string> known = temporaries(dir);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                settings::writeProfileString(file, kSection, "n", std::to_string(round * 1000 + i));
            }
        }
        // Kill as soon as the child's own temporary file shows (the deadline only
        // guards against a hang).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::string temp;
        while (temp.empty() && std::chrono::steady_clock::now() < deadline) {
            temp = newTemporary(dir, known);
            if (temp.empty()) sched_yield();
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_FALSE(temp.empty()) << "the writer never made a temporary file";
        if (fs::exists(dir / temp)) ++leftovers;
        // Whatever instant the kill hit, the file is one complete version.
        EXPECT_FALSE(settings::readProfileString(file, kSection, "n").empty());
        EXPECT_EQ(settings::readProfileString(file, "other", "filler").size(),
                  settings::kMaxValueLength);
    }
    ASSERT_GT(leftovers, 0) << "no kill landed inside a write";
    ASSERT_TRUE(settings::writeProfileString(file, kSection, "n", "final"));
    EXPECT_EQ(folderEntries(dir), (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
    EXPECT_EQ(settings::readProfileString(file, kSection, "n"), "final");
}

// Copies that meet the same unopenable lock at once each replace it. Only the lock
// file still at its name may count as held, or two copies would edit the file
// together and one of their keys would be lost.
TEST(IniConcurrency, CopiesReplacingAnUnopenableLockLoseNoKeys) {
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const std::string file = (scratch.dir / "settings.ini").string();
    constexpr int kCopies = 4;
    for (int round = 0; round < 40; ++round) {
        fs::remove(file);
        fs::remove(file + ".lock");
        fs::create_symlink("nowhere", file + ".lock");
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        std::vector<pid_t> copies;
        for (int i = 0; i < kCopies; ++i) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(gate[1]);
                char byte;
                (void)!::read(gate[0], &byte, 1);  // all start when the gate closes
                _exit(settings::writeProfileString(file, kSection, "copy" + std::to_string(i), "1")
                          ? 0
                          : 1);
            }
            copies.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (const pid_t pid : copies) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        for (int i = 0; i < kCopies; ++i) {
            ASSERT_EQ(settings::readProfileString(file, kSection, "copy" + std::to_string(i)), "1")
                << "round " << round << ", copy " << i;
        }
    }
}

}  // namespace
#endif
