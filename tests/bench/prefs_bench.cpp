// Costs of the preferences window on the headless driver: loading it hidden
// (what every start pays) and a tab switch in the model (the binder's share
// is measured by tests/bench/prefs_gtk.sh).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/mod_main.h"
#include "app/module1.h"
#include "platform/headless/recording_services.h"
#include "platform/paths.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_tabs.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/toolkit.h"

namespace {

struct Program {
    tk::HeadlessBackend backend;
    tk::Toolkit root{backend};
    platform::RecordingServices services;
    std::string config = "/tmp/kelvara-prefs-bench-XXXXXX";

    Program() {
        ::mkdtemp(config.data());
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        platform::setAppFolder(KELVARA_APP_DIR);
        services.install();
        tk::installToolkit(&root);
        kelvara::main_routine();
    }
    ~Program() {
        kelvara::unloadAllForms(false);
        tk::installToolkit(nullptr);
        std::filesystem::remove_all(config);
    }
};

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
