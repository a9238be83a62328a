#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "toolkit/draw_context.h"
#include "toolkit/image_list.h"

namespace tk {
namespace {

const char* const kLong = "The planet turns slowly above the desktop";

struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right, bottom exclusive
    int max_alpha = 0;
    bool any() const { return right > left; }
    double centreX() const { return (left + right) / 2.0; }
    double centreY() const { return (top + bottom) / 2.0; }
};

// Text drawn into a transparent ARGB32 surface through a fresh drawing context.
class TextRender : public ::testing::Test {
  protected:
    static constexpr int kWidth = 480, kHeight = 240;

    void SetUp() override { clear(); }
    void TearDown() override {
        // KELVARA_TEXT_PNG=folder keeps the last picture of each test to look at.
        if (const char* dir = std::getenv("KELVARA_TEXT_PNG")) {
            const std::string name =
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
            cairo_surface_write_to_png(surface_, (std::string(dir) + "/" + name + ".png").c_str());
        }
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }

    void clear() {
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        cr_ = cairo_create(surface_);
        dc_ = std::make_unique<DrawContext>(cr_, images_);
    }

    uint32_t pixel(int x, int y) {
        cairo_surface_flush(surface_);
        return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                 y * cairo_image_surface_get_stride(surface_))[x];
    }

    // Where the drawn pixels lie (alpha > 0), inside or outside a rectangle.
    Ink ink(bool inside = true, int x0 = 0, int y0 = 0, int x1 = kWidth, int y1 = kHeight) {
        Ink k;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if ((x >= x0 && x < x1 && y >= y0 && y < y1) != inside) continue;
                const int a = pixel(x, y) >> 24;
                if (a == 0) continue;
                k.left = std::min(k.left, x), k.right = std::max(k.right, x + 1);
                k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y + 1);
                k.max_alpha = std::max(k.max_alpha, a);
            }
        return k;
    }

    Ink draw(const std::string& text, double x, double y, double dx, double dy, int hAlign = 0,
             bool singleLine = false, double innerSpace = 0, bool vCenter = false,
             double alpha = 1) {
        clear();
        dc_->SelectFont(face_, size_, colour_, bold_, italic_);
        dc_->DrawText(x, y, dx, dy, text, singleLine, hAlign, innerSpace, vCenter, alpha);
        return ink();
    }

    std::string face_ = "Sans";
    double size_ = 12;
    unsigned colour_ = 0x000000;
    bool bold_ = false, italic_ = false;
    ImageList images_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::unique_ptr<DrawContext> dc_;
};

TEST_F(TextRender, TextCoversItsBoxWithTheAlphaAskedAndNothingOutsideIt) {
    for (const double alpha : {1.0, 0.5}) {
        // Far more text than fits: the box clips it.
        const std::string text = std::string(kLong) + " " + kLong + " " + kLong;
        draw(text, 40, 30, 200, 50, 0, false, 0, false, alpha);
        const Ink in = ink(true, 40, 30, 240, 80);
        ASSERT_TRUE(in.any()) << alpha;
        EXPECT_NEAR(in.max_alpha, 255 * alpha, 2) << alpha;
        EXPECT_FALSE(ink(false, 40, 30, 240, 80).any()) << alpha;
    }
    // Unclipped, the same text runs far below that box.
    EXPECT_GT(draw(std::string(kLong) + " " + kLong + " " + kLong, 40, 30, 200, 200).bottom, 100);
}

TEST_F(TextRender, ColourIsTheColorrefsRedGreenBlue) {
    colour_ = 0x0000FF;  // COLORREF red
    size_ = 28;
    bold_ = true;
    draw("HH", 10, 10, 300, 100);
    const Ink in = ink();
    ASSERT_TRUE(in.any());
    int solid = 0;
    for (int y = in.top; y < in.bottom; ++y)
        for (int x = in.left; x < in.right; ++x) {
            const uint32_t p = pixel(x, y);
            if ((p >> 24) != 255) continue;
            ++solid;
            EXPECT_EQ(p, 0xFFFF0000u) << x << "," << y;
        }
    EXPECT_GT(solid, 0);
}

TEST_F(TextRender, AlignmentPlacesTheInkInTheInnerBox) {
    // Box 20..420 with 10 of inner space: the text lies within 30..410.
    const struct {
        int hAlign;
        const char* name;
    } cases[] = {{0, "left"}, {1, "right"}, {2, "centre"}};
    for (const auto& c : cases) {
        const Ink k = draw("Kelvara", 20, 20, 400, 60, c.hAlign, false, 10);
        ASSERT_TRUE(k.any()) << c.name;
        EXPECT_LT(k.right - k.left, 150) << c.name;
        switch (c.hAlign) {
            case 0:
                EXPECT_NEAR(k.left, 30, 4) << c.name;
                break;
            case 1:
                EXPECT_NEAR(k.right, 410, 4) << c.name;
                break;
            default:
                EXPECT_NEAR(k.centreX(), 220, 4) << c.name;
        }
    }
}

TEST_F(TextRender, LongTextWrapsInANarrowBoxButNotOnOneLine) {
    const Ink wide = draw(kLong, 10, 10, 460, 220);
    const Ink narrow = draw(kLong, 10, 10, 120, 220);
    const Ink single = draw(kLong, 10, 10, 120, 220, 0, true);
    ASSERT_TRUE(wide.any() && narrow.any() && single.any());
    EXPECT_GT(narrow.bottom - narrow.top, 2 * (wide.bottom - wide.top));
    EXPECT_LE(narrow.right, 130);
    EXPECT_EQ(single.bottom - single.top, wide.bottom - wide.top);
    EXPECT_LE(single.right, 130);
    EXPECT_GE(single.right, 126) << "one line runs on to the box's edge";
}

TEST_F(TextRender, VCenterPutsTheLineInTheMiddleOfTheBox) {
    const Ink top = draw("Kelvara", 10, 10, 300, 200, 0, false, 6);
    const Ink centred = draw("Kelvara", 10, 10, 300, 200, 0, false, 6, true);
    ASSERT_TRUE(top.any() && centred.any());
    EXPECT_LT(top.top, 10 + 6 + 8);
    EXPECT_NEAR(centred.centreY(), 110, 6);
}

TEST_F(TextRender, ItalicAndBoldChangeTheGlyphs) {
    size_ = 20;
    const auto picture = [&] {
        draw("Lillian", 10, 10, 400, 100);
        cairo_surface_flush(surface_);
        const auto* data = cairo_image_surface_get_data(surface_);
        return std::string(data, data + cairo_image_surface_get_stride(surface_) * kHeight);
    };
    const std::string upright = picture();
    italic_ = true;
    const std::string italic = picture();
    italic_ = false, bold_ = true;
    const std::string bold = picture();
    EXPECT_NE(italic, upright);
    EXPECT_NE(bold, upright);
    EXPECT_NE(bold, italic);
}

TEST_F(TextRender, TextWidthMeasuresTheDrawnLine) {
    for (const double size : {9.0, 24.0}) {
        size_ = size;
        const Ink k = draw("Kelvara Planet", 10, 10, 460, 200, 0, true);
        const double width = dc_->TextWidth("Kelvara Planet");
        ASSERT_TRUE(k.any());
        EXPECT_NEAR(width, k.right - k.left, 3 + size / 6) << size;
    }
    dc_->SelectFont(face_, 12, 0);
    const double one = dc_->TextWidth("Kelvara");
    dc_->SelectFont(face_, 24, 0);
    EXPECT_NEAR(dc_->TextWidth("Kelvara"), 2 * one, one * 0.1);
    EXPECT_NEAR(dc_->TextWidth("Kelvara Kelvara"),
                2 * dc_->TextWidth("Kelvara") + dc_->TextWidth(" "), 2);
    EXPECT_EQ(dc_->TextWidth(""), 0);
}

// Points at 96 dots per inch: 72 pt is 96 pixels, so a capital of 72 pt stands
// some 60-75 pixels high in a common sans face.
TEST_F(TextRender, FontSizeIsInPoints) {
    size_ = 72;
    const Ink k = draw("H", 10, 10, 400, 200);
    ASSERT_TRUE(k.any());
    EXPECT_GE(k.bottom - k.top, 60);
    EXPECT_LE(k.bottom - k.top, 75);
}

TEST_F(TextRender, TheDrawingTransformScalesAndMovesTheText) {
    const Ink plain = draw("Kelvara", 10, 10, 200, 60);
    clear();
    dc_->TranslateDrawings(100, 40);
    dc_->ScaleDrawings(2, 2);
    dc_->SelectFont(face_, size_, colour_);
    dc_->DrawText(10, 10, 200, 60, "Kelvara", false, 0, 0, false, 1);
    const Ink scaled = ink();
    ASSERT_TRUE(plain.any() && scaled.any());
    EXPECT_NEAR(scaled.left, 100 + 2 * plain.left, 3);
    EXPECT_NEAR(scaled.top, 40 + 2 * plain.top, 3);
    EXPECT_NEAR(scaled.right - scaled.left, 2 * (plain.right - plain.left), 4);
    EXPECT_NEAR(scaled.bottom - scaled.top, 2 * (plain.bottom - plain.top), 4);
}

// Text is UTF-8: an accented letter is one glyph as wide as its plain letter.
TEST_F(TextRender, TextIsReadAsUtf8) {
    dc_->SelectFont(face_, 24, 0);
    const double plain = dc_->TextWidth("eee");
    EXPECT_NEAR(dc_->TextWidth("\xC3\xA9\xC3\xA9\xC3\xA9"), plain, plain * 0.1);  // "ééé"
}

TEST_F(TextRender, AFaceThatIsNotInstalledStillDrawsText) {
    face_ = "No Such Face Kelvara";
    const Ink k = draw("Kelvara", 10, 10, 300, 60);
    ASSERT_TRUE(k.any());
    EXPECT_GT(dc_->TextWidth("Kelvara"), 20);
}

}  // namespace
}  // namespace tk
