// Costs of the preferences window on the headless driver: loading it hidden
// (what every start pays) and a tab switch in the model (the binder's share
// is measured by tests/bench/prefs_gtk.sh).
#include <benchmark/benchmark.h>

#include "bench/bench_program.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_tabs.h"

namespace {

using kelvara::bench::Program;

// Start-up step 16: the window with every control, loaded and never shown.
void BM_PrefsLoadHidden(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        kelvara::unloadPlanetPrefs();
        benchmark::DoNotOptimize(&kelvara::planetPrefs());
    }
}
BENCHMARK(BM_PrefsLoadHidden)->Unit(benchmark::kMicrosecond);

// One tab switch, including the write of lastSelectedTab.
void BM_PrefsTabSwitch(benchmark::State& state) {
    Program program;
    kelvara::PlanetPrefs& window = kelvara::planetPrefs();
    const kelvara::prefs::PrefsTab* tabs[] = {kelvara::prefs::findTab("sounds"),
                                              kelvara::prefs::findTab("about")};
    int next = 0;
    for (auto _ : state) {
        window.picButtonMouseUpEvent(*tabs[next]);
        next ^= 1;
    }
}
BENCHMARK(BM_PrefsTabSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
