#include <gtest/gtest.h>

#include "app/module1.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_fonts.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "text/vb_error.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

TEST(FontArithmeticTest, MulDivRoundsHalfToEvenAndReportsDivisionByZero) {
    struct Case {
        std::int32_t a, b, c, result;
    };
    for (const Case& c :
         {Case{8, 96, 72, 11}, Case{9, 96, 72, 12}, Case{10, 120, 72, 17}, Case{8, 96, 0, -1},
          Case{3, 1, 2, 2}, Case{5, 1, 2, 2}, Case{-3, 1, 2, -2}, Case{0, 96, 72, 0}}) {
        EXPECT_EQ(fMulDiv(c.a, c.b, c.c), c.result) << c.a << " " << c.b << " " << c.c;
    }
    EXPECT_THROW(fMulDiv(70000, 70000, 72), text::VbError);
}

TEST(FontArithmeticTest, DialogTenthsRoundHalfToEvenAndRenderedSizesAreBounded) {
    EXPECT_EQ(pointsFromTenths(85), 8);
    EXPECT_EQ(pointsFromTenths(95), 10);
    EXPECT_EQ(pointsFromTenths(105), 10);
    EXPECT_EQ(pointsFromTenths(87), 9);
    EXPECT_FLOAT_EQ(renderedFontSize(0.2f), 1);
    EXPECT_FLOAT_EQ(renderedFontSize(12.5f), 12.5f);
    EXPECT_FLOAT_EQ(renderedFontSize(5000), 200);
    EXPECT_FLOAT_EQ(renderedFontSize(std::numeric_limits<float>::quiet_NaN()), 1);
}

class FontTest : public ProgramTest {
  protected:
    void startWith(std::initializer_list<std::pair<const char*, const char*>> keys) {
        writeIni("firstTimeRun", "false");
        for (const auto& [key, value] : keys) writeIni(key, value);
        start();
    }
    tk::Control& ctl(const char* name) { return *planetPrefs().Controls().find(name); }
    void clickFont() { static_cast<tk::CommandButton&>(ctl("btnPrefsFont")).dispatchClick(); }
};

TEST_F(FontTest, OkAppliesTheFontToTheTextAndWritesTheFourKeysAtOnce) {
    startWith({{"prefsFont", "arial"},
               {"prefsFontSize", "9"},
               {"prefsFontItalics", "false"},
               {"prefsFontColour", "255"}});
    platform::FontChoice answer;
    answer.face = "DejaVu Serif";
    answer.pointTenths = 125;  // 12.5 pt: 12, half to even
    answer.italic = true;
    answer.weight = 700;
    answer.colour = 255;
    look.fonts.answers.push_back(answer);
    const std::int32_t buttonText = ctl("btnSave").ForeColor();
    clickFont();

    // The dialog offers our face with the current size and style.
    ASSERT_EQ(look.fonts.offered.size(), 1u);
    EXPECT_EQ(look.fonts.offered[0].face, "Centurion Light SF");
    EXPECT_EQ(look.fonts.offered[0].pointTenths, 90);
    EXPECT_FALSE(look.fonts.offered[0].italic);
    EXPECT_EQ(look.fonts.offered[0].weight, 0);

    EXPECT_EQ(ini("prefsFont"), "DejaVu Serif");
    EXPECT_EQ(ini("prefsFontSize"), "12");
    EXPECT_EQ(ini("prefsFontItalics"), "True");
    EXPECT_EQ(ini("prefsFontColour"), "255");
    EXPECT_EQ(state().prefsFontItalics, "True");
    EXPECT_TRUE(ctl("btnSave").Enabled());

    for (const char* name : {"lblAsterix", "chkGaugeFunctions", "txtDblClickCommand", "fraGeneral",
                             "cmbDebug", "btnHelp"}) {
        SCOPED_TRACE(name);
        tk::Control& c = ctl(name);
        EXPECT_EQ(c.FontName(), "DejaVu Serif");
        EXPECT_FLOAT_EQ(c.FontSize(), 12);
        EXPECT_TRUE(c.FontItalic());
        EXPECT_FALSE(c.FontBold());  // bold is never applied
    }
    EXPECT_EQ(ctl("lblAsterix").ForeColor(), 255);
    EXPECT_EQ(ctl("btnHelp").ForeColor(), buttonText);
    // Sliders and pictures are left alone.
    EXPECT_NE(ctl("sliOpacity").FontName(), "DejaVu Serif");
    auto& face = static_cast<tk::TextBox&>(ctl("txtPrefsFont"));
    EXPECT_EQ(face.Text(), "DejaVu Serif");
    EXPECT_EQ(static_cast<tk::TextBox&>(ctl("txtPrefsFontSize")).Text(), "12");
}

TEST_F(FontTest, CancelChangesNothingAndWritesNothing) {
    startWith({{"prefsFont", "arial"},
               {"prefsFontSize", "8.5pt"},
               {"prefsFontItalics", "FALSE"},
               {"prefsFontColour", "abc"}});
    const std::string faceBefore = ctl("lblAsterix").FontName();
    const std::string fileBefore = fileText();
    clickFont();  // the empty script cancels
    ASSERT_EQ(look.fonts.offered.size(), 1u);
    EXPECT_EQ(look.fonts.offered[0].pointTenths, 80);  // 8.5 to 8, half to even
    EXPECT_EQ(ctl("lblAsterix").FontName(), faceBefore);
    EXPECT_EQ(fileText(), fileBefore);
    EXPECT_EQ(state().prefsFontSize, "8.5pt");
    EXPECT_EQ(state().prefsFontItalics, "FALSE");
    EXPECT_EQ(state().prefsFontColour, "abc");
}

// The window's load and the Font button read the italic flag the same way.
TEST_F(FontTest, TheItalicFlagReadsTheSameAtLoadAndAtTheFontButton) {
    const struct {
        const char* stored;
        bool italic;
    } cases[] = {{"TRUE", true}, {"True", true}, {"false", false},     {" -1 ", true},
                 {"0", false},   {"2.5", true},  {"sometimes", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        startWith({{"prefsFont", "Sans"}, {"prefsFontItalics", c.stored}});
        EXPECT_EQ(ctl("lblAsterix").FontItalic(), c.italic);
        look.fonts.offered.clear();
        clickFont();
        ASSERT_EQ(look.fonts.offered.size(), 1u);
        EXPECT_EQ(look.fonts.offered[0].italic, c.italic);
        EXPECT_TRUE(prompts().empty());
        unloadAllForms(false);
    }
}

// The dialog offers no colour: OK keeps a stored colour it cannot read as a
// number rather than writing "0" over it.
TEST_F(FontTest, OkKeepsAColourTextItCannotRead) {
    for (const char* colour : {"abc", "&H00FF00"}) {
        SCOPED_TRACE(colour);
        startWith({{"prefsFontColour", colour}});
        look.fonts.answers.push_back(platform::FontChoice{"DejaVu Sans", 100});
        clickFont();
        EXPECT_EQ(ini("prefsFont"), "DejaVu Sans");
        EXPECT_EQ(ini("prefsFontColour"), colour);
        EXPECT_EQ(state().prefsFontColour, colour);
        unloadAllForms(false);
    }
}

TEST_F(FontTest, AnEmptyFaceFromTheDialogBecomesTheDefaultFace) {
    startWith({});
    platform::FontChoice answer;
    answer.pointTenths = 100;
    look.fonts.answers.push_back(answer);
    clickFont();
    EXPECT_EQ(ini("prefsFont"), "times new roman");
    EXPECT_EQ(ctl("lblAsterix").FontName(), "times new roman");
}

TEST_F(FontTest, NoKeysAreWrittenWithoutASettingsFile) {
    startWith({});
    ::remove(settingsPath().c_str());
    platform::FontChoice answer{"DejaVu Sans", 100};
    look.fonts.answers.push_back(answer);
    clickFont();
    EXPECT_EQ(state().prefsFont, "DejaVu Sans");
    EXPECT_EQ(fileText(), "");
}

// A stored size that is no font size: no error box at load or from the
// planet's tooltip, the window keeps its layout size, the Font Size box shows
// the default and Save writes that, as it writes what every other box shows.
TEST_F(FontTest, AStoredSizeThatIsNoFontSizeIsShownAndSavedAsTheDefault) {
    const struct {
        std::string stored;
        const char* shown;
        float labels;  // the window's text size
    } cases[] = {
        {"abc", "8", 8},
        {std::string(600, '7'), "8", 8},
        {std::string(600, 'x'), "8", 8},
        {"\x01\x02\xfe\xff", "8", 8},
        {"99999", "8", 8},
        {"-3", "8", 8},
        {"12", "12", 12},
        {"10.6", "11", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.substr(0, 12));
        startWith({{"prefsFont", "DejaVu Sans"}, {"prefsFontSize", c.stored.c_str()}});
        EXPECT_EQ(prompts(), std::vector<std::string>{});
        EXPECT_EQ(static_cast<tk::TextBox&>(ctl("txtPrefsFontSize")).Text(), c.shown);
        EXPECT_FLOAT_EQ(ctl("lblAsterix").FontSize(), c.labels);
        static_cast<tk::CommandButton&>(ctl("btnSave")).dispatchClick();
        EXPECT_EQ(ini("prefsFontSize"), c.shown);
        EXPECT_EQ(prompts(), std::vector<std::string>{});
        // The next start has nothing to complain about either.
        unloadAllForms(false);
        start();
        EXPECT_EQ(prompts(), std::vector<std::string>{});
        unloadAllForms(false);
    }
}

// The Font button reads the stored size the same way: no overflow box, the
// dialog opens without a size.
TEST_F(FontTest, TheFontButtonOpensWithoutABoxForASizeThatIsNoFontSize) {
    startWith({{"prefsFont", "DejaVu Sans"}, {"prefsFontSize", "99999"}});
    clickFont();
    EXPECT_EQ(prompts(), std::vector<std::string>{});
    ASSERT_EQ(look.fonts.offered.size(), 1u);
    EXPECT_EQ(look.fonts.offered[0].pointTenths, 0);
}

}  // namespace
}  // namespace kelvara
