#include <gtest/gtest.h>

#include "toolkit/forms/forms.h"
#include "toolkit/forms/text_fit.h"
#include "toolkit/forms/text_measure.h"
#include "toolkit/headless/headless_backend.h"

namespace tk {
namespace {

using K = ControlKind;

// The headless stand-in: half an em per character (a quarter for a stop or a
// thin letter), 1.2 em per line (an em is the point size × 20 twips); 10 pt
// gives 100 twips a character, 240 a line.
TEST(HeadlessTextMeasure, CharactersAndLinesWrappedAtSpacesAndInsideLongWords) {
    HeadlessBackend backend;
    Window window("measure", &backend);
    Label& label = window.add<Label>("lbl");
    label.FontSize(10);
    const struct {
        const char* text;
        float wrap;
        float width, height;
    } cases[] = {
        {"abc", 0, 300, 240},          {"1.0", 0, 250, 240},
        {"aa bb cc", 500, 500, 480},    // "aa bb" fills the line exactly
        {"aa bb cc", 0, 800, 240},      // one line
        {"abcdefghjk", 400, 400, 720},  // broken between characters
        {"a\r\nbb", 0, 200, 480},       // its own line breaks
        {"h\xc3\xa9mmo", 0, 500, 240},  // characters, not bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextExtent e = headlessTextMeasure().measure(label, c.text, c.wrap);
        EXPECT_FLOAT_EQ(e.width, c.width);
        EXPECT_FLOAT_EQ(e.height, c.height);
    }
}

// A panel: a captioned frame, an inner frame with a caption and a list on one
// row, a note and a check box below, two labels side by side and a group.
const LayoutRow kRows[] = {
    {K::Frame, "fraPanel", -1, "", 0, 0, 6000, 3000, "Panel"},
    {K::Frame, "fraInner", -1, "fraPanel", 60, 270, 5880, 2600, "", {.border_style = 0}},
    {K::Label,
     "lblCaption",
     -1,
     "fraInner",
     0,
     45,
     1500,
     225,
     "Widget Locked in:",
     {.alignment = 1}},
    {K::ComboBox, "cmbList", -1, "fraInner", 1600, 0, 1500, 315, "", {.items = {"up", "down"}}},
    {K::Label, "lblNote", -1, "fraInner", 1600, 420, 3000, 450, "one two three four five six"},
    {K::CheckBox, "chkBox", -1, "fraInner", 1600, 1000, 3000, 300, "Check me"},
    {K::Label, "lblTiny", -1, "fraInner", 1100, 1400, 450, 225, "12345"},
    {K::Label, "lblAfter", -1, "fraInner", 1550, 1400, 600, 225, "ab"},
    {K::Frame, "fraGroup", -1, "fraInner", 0, 1800, 5880, 700, "", {.border_style = 0}},
    {K::Label, "lblDeep", -1, "fraGroup", 1100, 45, 3000, 225, "deep"},
};

class TextRoom : public ::testing::Test {
  protected:
    TextRoom() : window("room", &backend) { buildControls(window, kRows, {.font_size = 8}); }
    void fontSize(float points) {
        for (const auto& c : window.Controls()) c->FontSize(points);
    }
    float fit() {
        return fitToText(window, *window.Controls().find("fraPanel", -1), kRows,
                         headlessTextMeasure());
    }
    void expectAt(const char* name, float left, float top, float width, float height) {
        SCOPED_TRACE(name);
        const Control& c = *window.Controls().find(name, -1);
        EXPECT_FLOAT_EQ(c.Left(), left);
        EXPECT_FLOAT_EQ(c.Top(), top);
        EXPECT_FLOAT_EQ(c.Width(), width);
        EXPECT_FLOAT_EQ(c.Height(), height);
    }
    void expectLaidOut() {
        for (const LayoutRow& row : kRows) {
            if (row.name == "fraPanel") continue;
            expectAt(std::string(row.name).c_str(), row.left, row.top, row.width, row.height);
        }
    }
    HeadlessBackend backend;
    Window window;
};

TEST_F(TextRoom, TextThatFitsKeepsTheLayout) {
    EXPECT_FLOAT_EQ(fit(), 0);
    expectLaidOut();
}

// 12 pt: 120 twips a character, 288 a line.
TEST_F(TextRoom, LargerTextGrowsItsControlAndMovesWhatLiesBelowOrBeside) {
    fontSize(12);
    // The inner frame goes 18 below the caption, and grows by 651.
    EXPECT_FLOAT_EQ(fit(), 18 + 651);
    expectAt("fraInner", 60, 288, 5880, 2600 + 651);
    // Two lines: "Widget" and "Locked in:"; the list beside it only grows.
    expectAt("lblCaption", 0, 45, 1500, 576);
    expectAt("cmbList", 1600, 0, 1500, 288 + 90);
    // Below the caption's new bottom (621 instead of 270): 351 lower.
    expectAt("lblNote", 1600, 420 + 351, 3000, 576);
    expectAt("chkBox", 1600, 1000 + 477, 3000, 288 + 60);
    // "12345" is wider than its label: it widens and pushes its neighbour.
    expectAt("lblTiny", 1100, 1400 + 525, 600, 288);
    expectAt("lblAfter", 1550 + 150, 1400 + 525, 600, 288);
    // A group moves as one and grows by what it holds.
    expectAt("fraGroup", 0, 1800 + 588, 5880, 700 + 63);
    expectAt("lblDeep", 1100, 45, 3000, 288);

    // Back to the layout's font: the layout comes back.
    fontSize(8);
    EXPECT_FLOAT_EQ(fit(), 0);
    expectLaidOut();
}

TEST(TextRoomCaption, AccessKeysAreShownWithoutTheirMark) {
    EXPECT_EQ(shownCaption("&Save"), "Save");
    EXPECT_EQ(shownCaption("Debug &Info."), "Debug Info.");
    EXPECT_EQ(shownCaption("10  && 11"), "10  & 11");
}

}  // namespace
}  // namespace tk
