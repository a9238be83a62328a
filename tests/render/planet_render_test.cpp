#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/module1.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/menu.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

struct Painted {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    long count = 0;
    int min_alpha = 255, max_alpha = 0;
};

// Where the form's pixels are not transparent, and how opaque they are.
Painted scan(cairo_surface_t* s) {
    Painted p;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        auto row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const int a = row[x] >> 24;
            if (a == 0) continue;
            p.left = std::min(p.left, x);
            p.top = std::min(p.top, y);
            p.right = std::max(p.right, x + 1);
            p.bottom = std::max(p.bottom, y + 1);
            p.min_alpha = std::min(p.min_alpha, a);
            p.max_alpha = std::max(p.max_alpha, a);
            ++p.count;
        }
    }
    return p;
}

class PlanetRenderTest : public ProgramTest,
                         public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(PlanetRenderTest, PictureLiesWhereTheZoomPutsItWithTheOpacityAsAlpha) {
    const auto [zoom, opacity] = GetParam();
    start();
    planetWidget().Zoom(zoom);
    planetWidget().opacity(opacity);
    cairo_surface_t* s = tk::HeadlessBackend::render(planetForm());
    const Painted p = scan(s);
    cairo_surface_destroy(s);

    const int side = static_cast<int>(std::lround(570 * zoom));
    EXPECT_EQ(p.left, std::lround(15 * zoom));
    EXPECT_EQ(p.top, std::lround(27 * zoom));
    EXPECT_EQ(p.right - p.left, side);
    EXPECT_EQ(p.bottom - p.top, side);
    EXPECT_EQ(p.count, long(side) * side);  // nothing drawn anywhere else
    const int alpha = static_cast<int>(std::lround(255 * opacity));
    EXPECT_NEAR(p.min_alpha, alpha, 1);
    EXPECT_NEAR(p.max_alpha, alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PlanetRenderTest,
                         ::testing::Values(std::pair{0.1, 0.5}, std::pair{1.2, 0.5},
                                           std::pair{0.1, 1.0}, std::pair{1.2, 1.0},
                                           std::pair{0.55, 0.25}));

TEST_F(ProgramTest, HiddenPlanetDrawsNothingAndTakesNoClicks) {
    start();
    planetWidget().Hidden(true);
    cairo_surface_t* s = tk::HeadlessBackend::render(planetForm());
    EXPECT_EQ(scan(s).count, 0);
    cairo_surface_destroy(s);
    EXPECT_TRUE(planetForm().opaqueRuns().empty());
}

TEST_F(ProgramTest, InputShapeFollowsThePaintedPicture) {
    start();
    planetWidget().Zoom(0.5);
    cairo_surface_t* s = tk::HeadlessBackend::render(planetForm());
    cairo_surface_destroy(s);
    const auto runs = planetForm().opaqueRuns();
    ASSERT_EQ(runs.size(), 285u);  // one run per row of the square stand-in
    EXPECT_EQ(runs.front().y, 14);
    EXPECT_EQ(runs.front().x0, 8);
    EXPECT_EQ(runs.front().x1, 8 + 285);
}

// Without a usable picture the planet must still be something to click: a
// disc of the picture's size where the picture would be, reaching the menu.
TEST_F(ProgramTest, WithoutItsPictureThePlanetIsAPlainDiscThatTakesClicks) {
    const std::string picture = app_folder + "/Resources/images/kelvara.png";
    const struct {
        const char* name;
        bool missing;
        std::size_t boxes;
    } cases[] = {{"missing", true, 1}, {"undecodable", false, 0}};
    for (const auto& c : cases) {
        std::remove(picture.c_str());
        if (!c.missing) std::ofstream(picture, std::ios::binary) << "\x89PNG\r\n\x1a\nbroken";
        root.imageList().Clear();
        services.dialogs.shown.clear();
        backend.popups.clear();
        start();
        EXPECT_EQ(prompts().size(), c.boxes) << c.name;  // the error box comes first
        planetWidget().Zoom(0.5);
        planetWidget().opacity(1);
        cairo_surface_t* s = tk::HeadlessBackend::render(planetForm());
        const Painted p = scan(s);
        const int side = 285, left = 8, top = 14;  // 570 x 570 at (15, 27), halved
        EXPECT_EQ(p.left, left) << c.name;
        EXPECT_EQ(p.top, top) << c.name;
        EXPECT_EQ(p.right - p.left, side) << c.name;
        EXPECT_EQ(p.bottom - p.top, side) << c.name;
        EXPECT_NEAR(p.count, M_PI * side * side / 4, side * 4) << c.name;  // round, not square
        const auto alpha = [&](int x, int y) {
            return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                     y * cairo_image_surface_get_stride(s))[x] >>
                   24;
        };
        EXPECT_EQ(alpha(left + side / 2, top + side / 2), 255u) << c.name;
        EXPECT_EQ(alpha(left + 2, top + 2), 0u) << c.name;
        cairo_surface_destroy(s);
        EXPECT_FALSE(planetForm().opaqueRuns().empty()) << c.name;
        planetForm().dispatchMouseDown(tk::mouse::kRight, 0, left + side / 2, top + side / 2);
        ASSERT_EQ(backend.popups.size(), 1u) << c.name;
        EXPECT_EQ(backend.popups[0]->Name(), "mnuMainMenu") << c.name;
        unloadAllForms(false);
    }
}

}  // namespace
}  // namespace kelvara
