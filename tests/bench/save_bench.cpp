// A preferences Save: the controls into the settings, the start-at-login entry
// (recorded), one batch write of the 30 keys and the widget re-applied.
#include <benchmark/benchmark.h>

#include "bench/bench_program.h"
#include "prefs/planet_prefs.h"

namespace {

using kelvara::bench::Program;

// Each Save changes gaugeSize, so every one rewrites the file.
void BM_PrefsSaveChanged(benchmark::State& state) {
    Program program;
    kelvara::PlanetPrefs& window = kelvara::planetPrefs();
    auto& size = window.control<tk::Slider>("sliGaugeSize");
    int value = 40;
    for (auto _ : state) {
        value = value == 40 ? 41 : 40;
        size.userValue(value);
        window.btnSave_Click();
    }
}
BENCHMARK(BM_PrefsSaveChanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A Save that changes nothing: the write finds the keys as they are.
void BM_PrefsSaveUnchanged(benchmark::State& state) {
    Program program;
    kelvara::PlanetPrefs& window = kelvara::planetPrefs();
    window.btnSave_Click();
    for (auto _ : state) window.btnSave_Click();
}
BENCHMARK(BM_PrefsSaveUnchanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
