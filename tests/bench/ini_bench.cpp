// Settings I/O: start-up reads ~40 keys one by one, each opening and parsing the
// file afresh; a write is a locked read-modify-write with fsync and rename.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "settings/ini_file.h"

namespace {

namespace fs = std::filesystem;

const char* const kSection = "Software\\Kelvara";
constexpr int kKeys = 44;

std::string keyName(int i) {
    return "settingNumber" + std::to_string(i);
}

// A settings file of the usual shape: one section, 44 keys, about 2 KB.
std::string normalFile() {
    std::string text = "[Software\\Kelvara]\n";
    for (int i = 0; i < kKeys; ++i) {
        text += keyName(i) + "=" + (i % 3 == 0 ? " 812" : "value of setting " + std::to_string(i));
        text += "\n";
    }
    return text;
}

// 50 MB in the program's section, so every line is examined for a missing key.
std::string hugeText() {
    std::string text = "[Software\\Kelvara]\n";
    text.reserve(50u << 20);
    for (int i = 0; text.size() < (50u << 20); ++i) {
        text += "k" + std::to_string(i) + "=some value that is not short\n";
    }
    return text;
}

class TempFolder {
  public:
    TempFolder() {
        std::string tmpl = (fs::temp_directory_path() / "kelvara-ini-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name, const std::string& content) const {
        const std::string path = (path_ / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

  private:
    fs::path path_;
};

const TempFolder& folder() {
    static TempFolder f;
    return f;
}

void BM_StartupReads40Keys(benchmark::State& state) {
    const std::string path = folder().file("normal.ini", normalFile());
    std::vector<std::string> keys;
    for (int i = 0; i < 40; ++i) keys.push_back(keyName(i));
    for (auto _ : state) {
        for (const auto& key : keys) {
            benchmark::DoNotOptimize(settings::readProfileString(path, kSection, key));
        }
    }
}
BENCHMARK(BM_StartupReads40Keys)->Unit(benchmark::kMicrosecond);

void BM_WriteOneKey(benchmark::State& state) {
    const std::string path = folder().file("write.ini", normalFile());
    int n = 0;
    for (auto _ : state) {
        // Alternate the value so every iteration really rewrites the file.
        if (!settings::writeProfileString(path, kSection, "gaugeSize", ++n % 2 ? "25" : "50")) {
            state.SkipWithError("write failed");
            break;
        }
    }
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMicrosecond);

void BM_Parse50MB(benchmark::State& state) {
    const std::string text = hugeText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings::profileValueFromText(text, kSection, "missingKey"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Parse50MB)->Unit(benchmark::kMillisecond);

void BM_ReadKeyFrom50MBFile(benchmark::State& state) {
    const std::string path = folder().file("huge.ini", hugeText());
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings::readProfileString(path, kSection, "missingKey"));
    }
}
BENCHMARK(BM_ReadKeyFrom50MBFile)->Unit(benchmark::kMillisecond);

}  // namespace
