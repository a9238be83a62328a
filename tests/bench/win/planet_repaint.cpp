// One repaint of the planet through UpdateLayeredWindow, as the Win32 binder
// makes it (clear the layered surface, paint the form, present), beside a
// plain UpdateLayeredWindow of the same number of pixels, at zoom 0.1, 0.5
// and 1.2. Run under Wine by win_process.sh; prints one line per zoom:
//   ZOOM WIDTHxHEIGHT PLANET_US PLAIN_US    (medians of COUNT repaints)
//   planet_repaint APP_FOLDER [COUNT]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/mod_main.h"
#include "app/module1.h"
#include "platform/headless/recording_services.h"
#include "platform/paths.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/layered_surface.h"
#include "toolkit/win32/windows_api.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace {

HWND layeredWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"RepaintBench";
    RegisterClassW(&wc);
    HWND window =
        CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, L"RepaintBench", L"repaint bench",
                        WS_POPUP, 300, 200, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

// Median microseconds of `count` runs of `step`.
template <typename Step>
double medianUs(int count, Step step) {
    LARGE_INTEGER frequency, t0, t1;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> us;
    for (int i = 0; i < count; ++i) {
        QueryPerformanceCounter(&t0);
        step();
        QueryPerformanceCounter(&t1);
        us.push_back(double(t1.QuadPart - t0.QuadPart) * 1e6 / double(frequency.QuadPart));
    }
    std::nth_element(us.begin(), us.begin() + count / 2, us.end());
    return us[static_cast<size_t>(count / 2)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: planet_repaint APP_FOLDER [COUNT]\n");
        return 2;
    }
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    // The real program on the headless driver: its models, pictures and paint.
    tk::HeadlessBackend backend;
    tk::Toolkit root{backend};
    platform::RecordingServices services;
    platform::setAppFolder(argv[1]);
    services.install();
    tk::installToolkit(&root);
    kelvara::main_routine();

    HWND planetWindow = layeredWindow();
    HWND plainWindow = layeredWindow();
    for (double zoom : {0.1, 0.5, 1.2}) {
        kelvara::planetWidget().Zoom(zoom);
        tk::WidgetForm& form = kelvara::planetForm();
        // The window covers the painted pictures only, as the binder's does.
        tk::win32::LayeredSurface planet;
        cairo_surface_t* first = planet.prepare(form.Width(), form.Height());
        cairo_t* cr = cairo_create(first);
        form.paint(cr);
        cairo_destroy(cr);
        const tk::Rect bounds =
            form.paintedBounds().value_or(tk::Rect{0, 0, form.Width(), form.Height()});
        const double planetUs = medianUs(count, [&] {
            cairo_t* c = cairo_create(planet.prepare(bounds.width, bounds.height));
            form.paint(c, bounds.x, bounds.y);
            cairo_destroy(c);
            planet.present(planetWindow, 300 + bounds.x, 200 + bounds.y);
        });
        // The same pixels, made once, only shown again.
        tk::win32::LayeredSurface plain;
        cairo_t* copy = cairo_create(plain.prepare(bounds.width, bounds.height));
        form.paint(copy, bounds.x, bounds.y);
        cairo_destroy(copy);
        const double plainUs = medianUs(count, [&] { plain.present(plainWindow, 300, 200); });
        std::printf("%.1f %dx%d %.1f %.1f\n", zoom, bounds.width, bounds.height, planetUs, plainUs);
    }
    kelvara::unloadAllForms(false);
    tk::installToolkit(nullptr);
    return 0;
}
