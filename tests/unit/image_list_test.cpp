// The picture cache: sizes within half the picture come from a kept half-size
// copy once the paint that first needed it is over, the decoded picture is
// not kept after that, and a released picture comes back from its file.
#include "toolkit/image_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "support/program_fixture.h"
#include "toolkit/forms/controls.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/widget_form.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSide = 200;

class ImageListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = kelvara::testing::makeTempDir();
        path_ = dir_ + "/disc.png";
        // A soft-edged disc on transparency: resampling shows in its edge.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
        cairo_t* cr = cairo_create(s);
        cairo_pattern_t* p = cairo_pattern_create_radial(100, 100, 20, 100, 100, 95);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.3, 0.9, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.6, 0.1, 0.4);
        cairo_set_source(cr, p);
        cairo_arc(cr, 100, 100, 95, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_destroy(cr);
        ASSERT_EQ(cairo_surface_write_to_png(s, path_.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
        images_.AddImage("disc", path_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The largest channel difference between a cached copy and the picture
    // resampled straight from the file.
    int differenceFromDirect(int side) {
        cairo_surface_t* cached = images_.Scaled("disc", side, side, CAIRO_FILTER_GOOD);
        if (!cached) return 256;
        cairo_surface_t* source = cairo_image_surface_create_from_png(path_.c_str());
        cairo_surface_t* direct = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
        cairo_t* cr = cairo_create(direct);
        cairo_scale(cr, double(side) / kSide, double(side) / kSide);
        cairo_set_source_surface(cr, source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(direct);
        int worst = 0;
        for (int y = 0; y < side; ++y) {
            auto a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(cached) +
                                                       y * cairo_image_surface_get_stride(cached));
            auto b = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(direct) +
                                                       y * cairo_image_surface_get_stride(direct));
            for (int x = 0; x < side; ++x) {
                for (int shift = 0; shift < 32; shift += 8) {
                    worst = std::max(
                        worst, std::abs(int((a[x] >> shift) & 0xff) - int((b[x] >> shift) & 0xff)));
                }
            }
        }
        cairo_surface_destroy(direct);
        cairo_surface_destroy(source);
        return worst;
    }

    std::string dir_, path_;
    tk::ImageList images_;
};

TEST_F(ImageListTest, EverySizeLooksLikeAResampleOfThePictureItself) {
    // Within half the size (zooming out), at it, between, at full size, above;
    // a copy resampled twice may differ by a few levels at the soft edge.
    for (int side : {20, 57, 100, 101, 160, 200, 260}) {
        EXPECT_LE(differenceFromDirect(side), 12) << side << " px";
    }
}

TEST_F(ImageListTest, SizesWithinHalfNeedNeitherTheFileNorTheDecodedPictureOnceSettled) {
    EXPECT_EQ(images_.PictureSize("disc"), (tk::Size{kSide, kSide}));
    ASSERT_NE(images_.Scaled("disc", 60, 60, CAIRO_FILTER_GOOD), nullptr);
    // The first paint does not wait for the half-size copy: the decoded
    // picture is kept until the list is settled.
    EXPECT_TRUE(images_.Unsettled());
    images_.Settle();
    EXPECT_FALSE(images_.Unsettled());
    fs::remove(path_);
    // New sizes up to half come from the kept copy ...
    for (int side : {40, 75, 100}) {
        EXPECT_NE(images_.Scaled("disc", side, side, CAIRO_FILTER_GOOD), nullptr) << side;
    }
    // ... while the full picture was let go and its file is gone.
    EXPECT_EQ(images_.Scaled("disc", 150, 150, CAIRO_FILTER_GOOD), nullptr);
}

TEST_F(ImageListTest, AskingWhetherAPictureCanBeDrawnKeepsNoDecodedPicture) {
    ASSERT_NE(images_.Scaled("disc", 60, 60, CAIRO_FILTER_GOOD), nullptr);
    images_.Settle();
    // Asked at every paint: the kept copy answers, nothing is decoded again.
    EXPECT_TRUE(images_.Drawable("disc"));
    fs::remove(path_);
    EXPECT_TRUE(images_.Drawable("disc"));
    EXPECT_EQ(images_.Scaled("disc", 150, 150, CAIRO_FILTER_GOOD), nullptr);
    EXPECT_FALSE(images_.Drawable("unknown"));
}

// A form settles its pictures on its own once the frame is out; sizes drawn
// before that still look right.
TEST_F(ImageListTest, AFormSettlesThePicturesOfItsPaintAfterTheFrame) {
    tk::HeadlessBackend backend;
    tk::WidgetForm form(backend, images_, "settle", 100, 100);
    struct Disc : tk::WidgetClass {
        tk::WidgetBase base;
        Disc() {
            base.on_paint = [](tk::DrawContext& cc, double, double, double, double) {
                cc.RenderSurfaceContent("disc", 0, 0, 60, 60, 0, 1);
            };
        }
        tk::WidgetBase& Widget() override { return base; }
    };
    form.Widgets().Add(std::make_unique<Disc>(), "disc", 0, 0, 100, 100);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(target);
    form.paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    EXPECT_TRUE(images_.Unsettled());
    EXPECT_LE(differenceFromDirect(60), 12);
    backend.advance(100);
    EXPECT_TRUE(images_.Unsettled()) << "settled before the frame could be shown";
    backend.advance(1000);
    EXPECT_FALSE(images_.Unsettled());
    fs::remove(path_);
    EXPECT_NE(images_.Scaled("disc", 90, 90, CAIRO_FILTER_GOOD), nullptr);
    EXPECT_EQ(images_.Scaled("disc", 150, 150, CAIRO_FILTER_GOOD), nullptr);
}

TEST_F(ImageListTest, AReleasedPictureIsDecodedAgainOnItsNextUse) {
    ASSERT_NE(images_.Scaled("disc", kSide, kSide, CAIRO_FILTER_GOOD), nullptr);
    images_.Release("disc");
    EXPECT_LE(differenceFromDirect(kSide), 0);
    EXPECT_LE(differenceFromDirect(50), 12);
    images_.Release("disc");
    fs::remove(path_);
    EXPECT_EQ(images_.Scaled("disc", 50, 50, CAIRO_FILTER_GOOD), nullptr);
    EXPECT_TRUE(images_.Exists("disc"));
}

TEST_F(ImageListTest, APictureThatCannotBeDecodedDrawsNothing) {
    // A PNG header over a cut-off body.
    const std::string broken = dir_ + "/broken.png";
    fs::copy_file(path_, broken);
    fs::resize_file(broken, 40);
    images_.AddImage("broken", broken);
    EXPECT_EQ(images_.PictureSize("broken"), (tk::Size{kSide, kSide}));
    EXPECT_FALSE(images_.Drawable("broken"));
    EXPECT_EQ(images_.Scaled("broken", 50, 50, CAIRO_FILTER_GOOD), nullptr);
    EXPECT_TRUE(images_.OpaqueRuns("broken", 50, 50, CAIRO_FILTER_GOOD).empty());
    EXPECT_EQ(images_.PictureSize("broken"), (tk::Size{}));
}

TEST_F(ImageListTest, APictureInAFolderNamedInAnyScriptIsRegisteredAndDrawn) {
    // The program's folder lies under the user's profile, whose name may be
    // outside the ANSI code page on Windows.
    const std::string folder = dir_ + "/Zoë Ωμέγα 図";
    const auto u8 = [](const std::string& utf8) {
        return fs::path(std::u8string(utf8.begin(), utf8.end()));
    };
    fs::create_directory(u8(folder));
    const std::string path = folder + "/disc.png";
    fs::copy_file(u8(path_), u8(path));
    tk::ImageList images;
    ASSERT_NO_THROW(images.AddImage("far", path));
    EXPECT_EQ(images.PictureSize("far"), (tk::Size{kSide, kSide}));
    EXPECT_NE(images.Scaled("far", 50, 50, CAIRO_FILTER_GOOD), nullptr);
    // A picture control checks the same file before it shows it.
    EXPECT_EQ(tk::checkedPicturePath(path), path);
}

}  // namespace
