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

// The preferences window's Save: 30 keys as 30 locked rewrites or as one batch.
// Every iteration changes all 30 values so each write really rewrites the file.
constexpr int kSavedKeys = 30;

std::vector<std::string> savedValues(int n) {
    std::vector<std::string> values;
    for (int i = 0; i < kSavedKeys; ++i) values.push_back(std::to_string(n * 100 + i));
    return values;
}

void BM_Save30KeysOneByOne(benchmark::State& state) {
    const std::string path = folder().file("single.ini", normalFile());
    int n = 0;
    for (auto _ : state) {
        const std::vector<std::string> values = savedValues(++n);
        for (int i = 0; i < kSavedKeys; ++i) {
            if (!settings::writeProfileString(path, kSection, keyName(i), values[i])) {
                state.SkipWithError("write failed");
                return;
            }
        }
    }
}
BENCHMARK(BM_Save30KeysOneByOne)->Unit(benchmark::kMillisecond);

void BM_Save30KeysAsOneBatch(benchmark::State& state) {
    const std::string path = folder().file("batch.ini", normalFile());
    int n = 0;
    std::vector<settings::ProfileWrite> batch(kSavedKeys);
    std::vector<std::string> keys;
    for (int i = 0; i < kSavedKeys; ++i) keys.push_back(keyName(i));
    for (auto _ : state) {
        const std::vector<std::string> values = savedValues(++n);
        for (int i = 0; i < kSavedKeys; ++i) batch[i] = {keys[i], values[i]};
        if (!settings::writeProfileStrings(path, kSection, batch)) {
            state.SkipWithError("write failed");
            return;
        }
    }
}
BENCHMARK(BM_Save30KeysAsOneBatch)->Unit(benchmark::kMillisecond);

// The position timer's two writes every 10 s when the window has not moved.
void BM_UnchangedWrite(benchmark::State& state) {
    const std::string path = folder().file("same.ini", normalFile());
    for (auto _ : state) {
        if (!settings::writeProfileString(path, kSection, keyName(1), "value of setting 1")) {
            state.SkipWithError("write failed");
            return;
        }
    }
}
BENCHMARK(BM_UnchangedWrite)->Unit(benchmark::kMicrosecond);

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
