// The native window shows only part of the form and may be placed by the
// window system: painting from an origin, and positions the form learns.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/program_fixture.h"
#include "toolkit/geometry.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

class FormOriginTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeIni("firstTimeRun", "false");
        writeIni("maximiseFormX", "100");
        writeIni("maximiseFormY", "200");
        start();
    }
};

TEST_F(FormOriginTest, APositionFromTheWindowSystemIsTakenQuietly) {
    const int moves = tk::HeadlessBackend::peerOf(planetForm())->moves;
    planetForm().nativeMoved(500, 300);
    EXPECT_EQ(planetForm().Left(), 500);
    EXPECT_EQ(planetForm().Top(), 300);
    // The window is not sent back to where it already is, nothing is saved.
    EXPECT_EQ(tk::HeadlessBackend::peerOf(planetForm())->moves, moves);
    EXPECT_EQ(ini("maximiseFormX"), "100");
    // A drag goes on from the real place.
    planetForm().dispatchMouseMove(0, 0, 50, 60);
    planetForm().dispatchMouseMove(tk::mouse::kLeft, 0, 80, 40);
    EXPECT_EQ(planetForm().Left(), 530);
    EXPECT_EQ(planetForm().Top(), 280);
}

struct Painted {
    std::vector<tk::Rect> rects;
    cairo_surface_t* surface;
    int ox, oy;
    std::uint32_t at(int x, int y) const {
        x -= ox, y -= oy;
        const auto* row = cairo_image_surface_get_data(surface) +
                          std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
};

Painted paintFrom(int ox, int oy, int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    planetForm().paint(cr, ox, oy);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Painted p{{}, surface, ox, oy};
    for (const tk::PaintedImage& image : planetForm().paintedImages())
        p.rects.push_back(image.device);
    return p;
}

// A picture at a half-pixel place (15 x 0.5) must land on the same pixels and
// be recorded at the same form rectangle whatever part of the form is painted,
// or the window fitted to it would shift by a pixel on every paint.
TEST_F(FormOriginTest, PaintingFromAnOriginKeepsFormPixels) {
    planetWidget().Zoom(0.5);
    Painted whole = paintFrom(0, 0, 1200);
    ASSERT_EQ(whole.rects.size(), 1u);
    const tk::Rect r = whole.rects[0];
    for (auto [ox, oy] : {std::pair{r.x, r.y}, std::pair{r.x - 1, r.y - 1}, std::pair{7, 13}}) {
        SCOPED_TRACE(::testing::Message() << ox << "," << oy);
        Painted part = paintFrom(ox, oy, 300);
        EXPECT_EQ(part.rects, whole.rects);
        // Corners inside the picture and the pixels just outside it.
        for (auto [x, y] : {std::pair{r.x, r.y}, std::pair{r.x + r.width - 1, r.y + r.height - 1},
                            std::pair{r.x - 1, r.y + 5}, std::pair{r.x + 5, r.y - 1}}) {
            if (x < ox || y < oy) continue;
            EXPECT_EQ(part.at(x, y), whole.at(x, y)) << x << "," << y;
        }
        cairo_surface_destroy(part.surface);
    }
    cairo_surface_destroy(whole.surface);
}

}  // namespace
}  // namespace kelvara
