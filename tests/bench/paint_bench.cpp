// Paint, input-shape and drag costs of the planet window on the headless driver.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/module1.h"
#include "bench/bench_program.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace {

using kelvara::bench::Program;

struct Surface {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1000, 1000);
    cairo_t* cr = cairo_create(s);
    ~Surface() {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    void clear() {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_restore(cr);
    }
};

double zoomOf(const benchmark::State& state) {
    return state.range(0) / 100.0;
}

// One repaint at an unchanged zoom (the scaled picture is cached).
void BM_PaintPlanet(benchmark::State& state) {
    Program program;
    kelvara::planetWidget().Zoom(zoomOf(state));
    Surface target;
    // The first paint decodes and scales the picture (BM_StartUpToFirstPaint,
    // BM_ZoomStepWithShape): not a repaint.
    kelvara::planetForm().paint(target.cr);
    for (auto _ : state) {
        target.clear();
        kelvara::planetForm().paint(target.cr);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target.s));
    }
}
BENCHMARK(BM_PaintPlanet)->Arg(10)->Arg(50)->Arg(120)->Unit(benchmark::kMicrosecond);

// The floor: clearing and copying a picture of the same pixel size.
void BM_PlainCopySameSize(benchmark::State& state) {
    const int side = static_cast<int>(std::lround(570 * zoomOf(state)));
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* fill = cairo_create(picture);  // content, so cairo cannot skip the copy
    cairo_set_source_rgba(fill, 0.2, 0.4, 0.8, 0.9);
    cairo_paint(fill);
    cairo_destroy(fill);
    Surface target;
    for (auto _ : state) {
        target.clear();
        cairo_set_source_surface(target.cr, picture, 15, 27);
        cairo_paint(target.cr);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target.s));
    }
    cairo_surface_destroy(picture);
}
BENCHMARK(BM_PlainCopySameSize)->Arg(10)->Arg(50)->Arg(120)->Unit(benchmark::kMicrosecond);

// The two above taken in turns in one loop, each timed on its own: the ratio
// of their medians ("ratio") is what a busy machine leaves alone, where the
// separate runs above drift apart by a tenth or more between runs.
void BM_PaintAgainstPlainCopy(benchmark::State& state) {
    Program program;
    const double zoom = zoomOf(state);
    kelvara::planetWidget().Zoom(zoom);
    const int side = static_cast<int>(std::lround(570 * zoom));
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* fill = cairo_create(picture);
    cairo_set_source_rgba(fill, 0.2, 0.4, 0.8, 0.9);
    cairo_paint(fill);
    cairo_destroy(fill);
    Surface copyTarget, planetTarget;
    kelvara::planetForm().paint(planetTarget.cr);  // decodes and scales: not a repaint
    using Clock = std::chrono::steady_clock;
    std::vector<double> copies, paints;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        copyTarget.clear();
        cairo_set_source_surface(copyTarget.cr, picture, 15, 27);
        cairo_paint(copyTarget.cr);
        const auto t1 = Clock::now();
        planetTarget.clear();
        kelvara::planetForm().paint(planetTarget.cr);
        const auto t2 = Clock::now();
        copies.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        paints.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const double copy = median(copies), paint = median(paints);
    state.counters["copy_us"] = copy;
    state.counters["planet_us"] = paint;
    state.counters["ratio"] = paint / copy;
    cairo_surface_destroy(picture);
}
BENCHMARK(BM_PaintAgainstPlainCopy)->Arg(10)->Arg(50)->Arg(120)->Unit(benchmark::kMicrosecond);

// A zoom step as the wheel makes it: new size, repaint, new input shape,
// zooming from the first argument up to the second (in %) and over again.
void BM_ZoomStepWithShape(benchmark::State& state) {
    Program program;
    Surface target;
    const double low = zoomOf(state), high = state.range(1) / 100.0;
    // As the running program is half a second after its first frame.
    kelvara::planetForm().paint(target.cr);
    kelvara::planetForm().images().Settle();
    double zoom = low;
    for (auto _ : state) {
        zoom = zoom >= high - 1e-9 ? low : zoom + 0.02;
        kelvara::planetWidget().Zoom(zoom);
        target.clear();
        kelvara::planetForm().paint(target.cr);
        benchmark::DoNotOptimize(kelvara::planetForm().opaqueRuns());
    }
}
// Up to 100 % the picture's half-size copy is enough; above it the full picture.
BENCHMARK(BM_ZoomStepWithShape)
    ->Args({30, 100})
    ->Args({30, 118})
    ->Args({102, 150})
    ->Unit(benchmark::kMillisecond);

// An opacity change: repaint and input shape from the cached picture.
void BM_OpacityChangeWithShape(benchmark::State& state) {
    Program program;
    kelvara::planetWidget().Zoom(zoomOf(state));
    Surface target;
    int step = 0;
    for (auto _ : state) {
        kelvara::planetWidget().opacity(0.2 + 0.1 * (++step % 8));
        target.clear();
        kelvara::planetForm().paint(target.cr);
        benchmark::DoNotOptimize(kelvara::planetForm().opaqueRuns());
    }
}
BENCHMARK(BM_OpacityChangeWithShape)->Arg(50)->Arg(120)->Unit(benchmark::kMicrosecond);

// A drag of 100 mouse-move events through the form's handlers.
void BM_Drag100Moves(benchmark::State& state) {
    Program program;
    tk::WidgetForm& form = kelvara::planetForm();
    for (auto _ : state) {
        form.dispatchMouseMove(0, 0, 50, 50);
        for (int i = 0; i < 100; ++i) form.dispatchMouseMove(1, 0, 51, 50 + (i % 2));
    }
}
BENCHMARK(BM_Drag100Moves)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Start-up of the program on the real pictures up to its first painted frame.
void BM_StartUpToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        Program program;
        Surface target;
        kelvara::planetForm().paint(target.cr);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target.s));
        state.PauseTiming();
        program.root.imageList().Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
