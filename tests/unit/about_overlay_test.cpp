#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "toolkit/toolkit.h"
#include "ui/about.h"
#include "ui/cw_about.h"
#include "widget/cf_main.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

class AboutOverlayTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        start();
    }
    tk::WidgetForm& form() { return *formHost().aboutForm(); }
    cwAbout& about() { return *state().aboutWidget; }
    int paints() { return backend.form_invalidations[&form()]; }
    // Ticks until neither fade timer runs (bounded), counting the repaints asked for.
    int runFades(int max_ms = 5000) {
        const int before = paints();
        for (int t = 0;
             t < max_ms && (about().tmrFadeIn->Enabled() || about().tmrFadeOut->Enabled());
             t += 20) {
            backend.advance(20);
        }
        return paints() - before;
    }
    bool anyFadeRunning() { return about().tmrFadeIn->Enabled() || about().tmrFadeOut->Enabled(); }
};

TEST_F(AboutOverlayTest, OpensAtItsPictureSizeCentredOnThePlanetsMonitor) {
    state().screenLeftPixels = 1920;
    state().screenWidthPixels = 1920;
    state().screenHeightPixels = 1080;
    EXPECT_FALSE(form().Visible());
    aboutClickEvent();
    EXPECT_TRUE(form().Visible());
    // The whole card shows: the stand-in picture is 100 x 100.
    EXPECT_EQ(form().Width(), 100);
    EXPECT_EQ(form().Height(), 100);
    EXPECT_DOUBLE_EQ(form().Left(), 1920 + 960 - 50);
    EXPECT_DOUBLE_EQ(form().Top(), 540 - 50);
    EXPECT_GE(tk::HeadlessBackend::peerOf(form())->prepared, 1);
    // Kept above the planet whatever its level: a window manager may open a
    // window below the focused planet.
    EXPECT_EQ(form().stackedOver(), formHost().planetForm());
}

TEST_F(AboutOverlayTest, FadeInEndsWithAnOpaquePaintFadeOutHides) {
    aboutClickEvent();
    EXPECT_TRUE(about().show());
    // The opacity each repaint was asked for at, tick by tick.
    std::vector<double> painted;
    for (int t = 0; t < 5000 && anyFadeRunning(); t += 20) {
        const int before = paints();
        backend.advance(20);
        if (paints() > before) painted.push_back(about().opacity());
    }
    ASSERT_EQ(painted.size(), 20u);  // 0.05 ... 0.95, then the opaque card
    EXPECT_NEAR(painted.front(), 0.05, 1e-9);
    EXPECT_NEAR(painted[18], 0.95, 1e-9);
    EXPECT_EQ(painted.back(), 1.0);
    EXPECT_FALSE(anyFadeRunning());
    EXPECT_TRUE(form().Visible());

    form().dispatchMouseDown(2, 0, 50, 50);  // any button closes it
    EXPECT_EQ(runFades(), 19);
    EXPECT_EQ(about().opacity(), 0.0);
    EXPECT_FALSE(anyFadeRunning());
    EXPECT_FALSE(form().Visible());
}

// Faded out, the overlay keeps no native window; the next About makes one
// again and shows the same picture.
TEST_F(AboutOverlayTest, AFadedOverlayHoldsNoWindowUntilItIsOpenedAgain) {
    const int windows = backend.form_peers_alive;
    for (int round = 0; round < 2; ++round) {
        aboutClickEvent();
        runFades();
        EXPECT_TRUE(form().Loaded()) << round;
        EXPECT_EQ(backend.form_peers_alive, windows) << round;
        cairo_surface_t* s = tk::HeadlessBackend::render(form());
        const unsigned char* px = cairo_image_surface_get_data(s);
        EXPECT_EQ(px[50 * cairo_image_surface_get_stride(s) + 50 * 4 + 3], 255) << round;
        cairo_surface_destroy(s);
        form().dispatchMouseDown(1, 0, 10, 10);
        runFades();
        EXPECT_FALSE(form().Visible()) << round;
        EXPECT_FALSE(form().Loaded()) << round;
        EXPECT_EQ(backend.form_peers_alive, windows - 1) << round;
    }
}

TEST_F(AboutOverlayTest, ClickDuringFadeInEndsHiddenWithNoTimerLeft) {
    aboutClickEvent();
    backend.advance(100);  // five steps in
    form().dispatchMouseDown(1, 0, 10, 10);
    EXPECT_FALSE(about().tmrFadeIn->Enabled());
    runFades();
    EXPECT_FALSE(anyFadeRunning());
    EXPECT_FALSE(form().Visible());
    EXPECT_EQ(about().opacity(), 0.0);
    // Nothing wakes the process any more.
    const int before = paints();
    backend.advance(10000);
    EXPECT_EQ(paints(), before);
}

TEST_F(AboutOverlayTest, ReopeningDuringFadeOutFadesBackIn) {
    aboutClickEvent();
    runFades();
    form().dispatchMouseDown(1, 0, 10, 10);
    backend.advance(200);
    aboutClickEvent();
    EXPECT_FALSE(about().tmrFadeOut->Enabled());
    runFades();
    EXPECT_EQ(about().opacity(), 1.0);
    EXPECT_TRUE(form().Visible());
    EXPECT_FALSE(anyFadeRunning());
}

TEST_F(AboutOverlayTest, ReopeningWhileShownEndsInOneTick) {
    aboutClickEvent();
    runFades();
    const int before = paints();
    aboutClickEvent();
    backend.advance(20);
    EXPECT_FALSE(anyFadeRunning());
    EXPECT_EQ(about().opacity(), 1.0);
    EXPECT_EQ(paints(), before + 1);  // the open's own refresh, no fade repaint
}

TEST_F(AboutOverlayTest, PictureAndVersionShareTheAlpha) {
    aboutClickEvent();
    backend.advance(200);  // ten steps: alpha 0.5
    cairo_surface_t* s = tk::HeadlessBackend::render(form());
    const unsigned char* px = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // The stand-in picture is opaque white, 100 x 100.
    const unsigned alpha = px[50 * stride + 50 * 4 + 3];
    EXPECT_NEAR(alpha, 128, 2);
    cairo_surface_destroy(s);
    EXPECT_EQ(cwAbout::versionText().substr(0, 124), std::string(124, ' '));
    EXPECT_EQ(cwAbout::versionText().substr(124, 8), "version ");
}

// The version line on the real card: one line in the card's plain band (right
// of x 300, y 105 to 185), ending inside the window, whatever the font.
TEST_F(AboutOverlayTest, VersionLineStaysInsideTheCardAtAnyFont) {
    const std::string card = std::string(KELVARA_APP_DIR) + "/Resources/images/about.png";
    tk::Cairo().imageList().AddImage("about", card);
    cairo_surface_t* bare = cairo_image_surface_create_from_png(card.c_str());
    ASSERT_EQ(cairo_surface_status(bare), CAIRO_STATUS_SUCCESS);
    const int card_width = cairo_image_surface_get_width(bare);
    for (const char* font : {"times new roman", "DejaVu Sans", "monospace", "DejaVu Sans Mono"}) {
        SCOPED_TRACE(font);
        state().prefsFont = font;
        aboutClickEvent();
        runFades();
        ASSERT_EQ(form().Width(), card_width);
        cairo_surface_t* shot = tk::HeadlessBackend::render(form());
        cairo_surface_flush(shot);
        // Pixels the version line changed.
        int changed = 0, left = card_width, right = -1, top = form().Height(), bottom = -1;
        for (int y = 0; y < form().Height(); ++y) {
            const auto* a = reinterpret_cast<const uint32_t*>(
                cairo_image_surface_get_data(shot) + y * cairo_image_surface_get_stride(shot));
            const auto* b = reinterpret_cast<const uint32_t*>(
                cairo_image_surface_get_data(bare) + y * cairo_image_surface_get_stride(bare));
            for (int x = 0; x < card_width; ++x) {
                if (a[x] == b[x]) continue;
                ++changed;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        cairo_surface_destroy(shot);
        EXPECT_GT(changed, 50);
        EXPECT_GE(left, 250);
        EXPECT_LT(right, card_width - 4);
        EXPECT_GE(top, 100);
        EXPECT_LE(bottom, 190);
        form().dispatchMouseDown(1, 0, 10, 10);
        runFades();
    }
    cairo_surface_destroy(bare);
}

}  // namespace
}  // namespace kelvara
