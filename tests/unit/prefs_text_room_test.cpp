#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/module1.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_layout.h"
#include "support/prefs_tab_table.h"
#include "support/program_fixture.h"
#include "toolkit/forms/forms.h"
#include "toolkit/forms/text_fit.h"
#include "toolkit/forms/text_measure.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

// The headless driver measures half an em a character and 1.2 em a line: at
// 12 pt 120 twips a character and 288 a line.
class PrefsTextRoomTest : public ProgramTest {
  protected:
    void startWithFont(const char* face, const char* size, const char* italic) {
        writeIni("firstTimeRun", "false");
        writeIni("prefsFont", face);
        writeIni("prefsFontSize", size);
        writeIni("prefsFontItalics", italic);
        start();
    }
    PlanetPrefs& prefs() { return planetPrefs(); }
    tk::Control& ctl(const char* name, int index = -1) {
        return *prefs().Controls().find(name, index);
    }
    void clickIcon(const testing::TabRow& tab) {
        auto& icon = ctl(tab.icon);
        icon.dispatchMouseDown(1, 0, 100, 100);
        icon.dispatchMouseUp(1, 0, 100, 100);
    }
    void expectAt(const tk::Control& c, float left, float top, float width, float height) {
        SCOPED_TRACE(c.key());
        EXPECT_FLOAT_EQ(c.Left(), left);
        EXPECT_FLOAT_EQ(c.Top(), top);
        EXPECT_FLOAT_EQ(c.Width(), width);
        EXPECT_FLOAT_EQ(c.Height(), height);
    }
};

// The pinned layout: at the default font nothing inside the panels, the tab
// row or under the panels moves or changes size.
TEST_F(PrefsTextRoomTest, TheDefaultFontKeepsTheLayoutExactly) {
    writeIni("firstTimeRun", "false");
    start();
    for (const tk::LayoutRow& row : prefs::prefsLayout()) {
        const tk::Control& c = ctl(std::string(row.name).c_str(), row.index);
        if (row.container.empty()) {
            // Panels and buttons are placed by the tab switch; their sizes hold.
            EXPECT_FLOAT_EQ(c.Width(), row.width) << c.key();
            EXPECT_FLOAT_EQ(c.Height(), row.height) << c.key();
            if (std::string_view(row.name).ends_with("Button")) {
                EXPECT_FLOAT_EQ(c.Left(), row.left) << c.key();
            }
        } else {
            expectAt(c, row.left, row.top, row.width, row.height);
        }
    }
    expectAt(ctl("lblPosition", 6), 2550, 420, 5500, 1290);
    expectAt(ctl("lblPosition", 5), 0, 4575, 2445, 225);
    expectAt(ctl("chkShowTaskbar"), 2550, 3400, 5500, 300);
    expectAt(ctl("fraDefaultEditor"), 0, 2880, 8310, 2100);
    expectAt(ctl("lblDevelopment"), 0, 855, 1065, 225);
    expectAt(ctl("fraDevelopmentButton"), 5490, -15, 1065, 1140);
    EXPECT_FLOAT_EQ(ctl("lblAsterix").Height(), 450);
    clickIcon(testing::tabRow("position"));
    EXPECT_FLOAT_EQ(ctl("fraPosition").Height(), 7440);
    EXPECT_FLOAT_EQ(prefs().Height(), 1150 + 7440 + 150 + 360 + 200);
}

bool meantToShare(const tk::Control& a, const tk::Control& b) {
    const std::string x = a.Name(), y = b.Name();
    if (x.rfind("img", 0) == 0 && (y == x + "Clicked" || x == y + "Clicked")) return true;
    return (x == "txtAboutText" && y == "fraScrollbarCover") ||
           (y == "txtAboutText" && x == "fraScrollbarCover");
}

bool overlap(const tk::Control& a, const tk::Control& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
           a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

float widestWord(const tk::Control& c, const std::string& text) {
    float widest = 0;
    std::string word;
    for (const char ch : text + " ") {
        if (ch != ' ') {
            word += ch;
            continue;
        }
        widest = std::max(widest, tk::headlessTextMeasure().measure(c, word, 0).width);
        word.clear();
    }
    return widest;
}

// Whether a control shows all of its text, as the headless driver measures it.
void expectTextFits(const tk::Control& c) {
    SCOPED_TRACE(c.key() + " \"" + c.Caption() + "\"");
    const tk::TextMeasure& m = tk::headlessTextMeasure();
    switch (c.Kind()) {
        case tk::ControlKind::Label:
            if (c.Caption().empty()) return;
            EXPECT_LE(widestWord(c, c.Caption()), c.Width());
            EXPECT_LE(m.measure(c, c.Caption(), c.Width()).height, c.Height());
            break;
        case tk::ControlKind::CheckBox:
            // The box itself takes 20 pixels beside the caption.
            EXPECT_LE(m.measure(c, c.Caption(), c.Width() - 300).height, c.Height());
            break;
        case tk::ControlKind::CommandButton: {
            const tk::TextExtent e = m.measure(c, tk::shownCaption(c.Caption()), 0);
            EXPECT_LE(e.width, c.Width());
            EXPECT_LE(e.height, c.Height());
            break;
        }
        case tk::ControlKind::ComboBox:
            for (const std::string& item : static_cast<const tk::ComboBox&>(c).items()) {
                EXPECT_LE(m.measure(c, item, 0).width, c.Width()) << item;
            }
            EXPECT_LE(m.measure(c, "Ag", 0).height, c.Height());
            break;
        case tk::ControlKind::TextBox:
            EXPECT_LE(m.measure(c, "Ag", 0).height, c.Height());
            break;
        default:
            break;
    }
}

// No text is cut or printed over other text at the fonts the dialog offers up
// to 12 pt: on every tab each control shows its whole text, siblings do not
// overlap, each stays inside its frame, and the buttons sit under the grown panel.
TEST_F(PrefsTextRoomTest, NoTextIsCutOrOverprintedAtLargerFonts) {
    const struct {
        const char* face;
        const char* size;
        const char* italic;
    } fonts[] = {{"Sans", "12", "false"}, {"Sans", "10", "true"}, {"DejaVu Serif", "11", "true"}};
    for (const auto& font : fonts) {
        SCOPED_TRACE(std::string(font.face) + " " + font.size);
        startWithFont(font.face, font.size, font.italic);
        EXPECT_TRUE(prompts().empty());
        // The tab row: every caption on one line, buttons side by side in the row.
        for (size_t i = 0; i < std::size(testing::kTabTable); ++i) {
            const testing::TabRow& tab = testing::kTabTable[i];
            const tk::Control& frame = ctl(tab.buttonFrame);
            for (const auto& c : prefs().Controls()) {
                if (c->Container() != &frame || c->Kind() != tk::ControlKind::Label) continue;
                expectTextFits(*c);
                EXPECT_LE(tk::headlessTextMeasure().measure(*c, c->Caption(), 0).width, c->Width());
                EXPECT_LE(c->Top() + c->Height(), frame.Height()) << tab.name;
            }
            EXPECT_GE(frame.Left(), 240);
            EXPECT_LE(frame.Left() + frame.Width(), 8670.01f);
            if (i > 0) {
                const tk::Control& before = ctl(testing::kTabTable[i - 1].buttonFrame);
                EXPECT_LE(before.Left() + before.Width(), frame.Left()) << tab.name;
            }
        }
        for (const testing::TabRow& tab : testing::kTabTable) {
            SCOPED_TRACE(tab.name);
            clickIcon(tab);
            const tk::Control& panel = ctl(tab.panel);
            std::vector<const tk::Control*> shown;
            for (const auto& c : prefs().Controls()) {
                bool inside = false;
                for (const tk::Control* up = c->Container(); up && !inside; up = up->Container()) {
                    inside = up == &panel;
                }
                if (inside) shown.push_back(c.get());
            }
            for (const tk::Control* c : shown) {
                expectTextFits(*c);
                const tk::Control& box = *c->Container();
                EXPECT_LE(c->Left() + c->Width(), box.Width()) << c->key();
                EXPECT_LE(c->Top() + c->Height(), box.Height()) << c->key();
                for (const tk::Control* other : shown) {
                    if (other <= c || other->Container() != c->Container()) continue;
                    if (meantToShare(*c, *other)) continue;
                    EXPECT_FALSE(overlap(*c, *other)) << c->key() << " over " << other->key();
                }
            }
            const tk::Control& save = ctl("btnSave");
            const tk::Control& note = ctl("lblAsterix");
            EXPECT_FLOAT_EQ(save.Top(), panel.Top() + panel.Height() + 150);
            for (const char* under : {"btnHelp", "btnSave", "btnCancel", "lblAsterix"}) {
                expectTextFits(ctl(under));
                EXPECT_LE(ctl(under).Top() + ctl(under).Height(), prefs().Height()) << under;
            }
            EXPECT_FALSE(overlap(note, save));
            EXPECT_FALSE(overlap(note, ctl("btnHelp")));
        }
        unloadAllForms(false);
    }
}

// At 12 pt "Widget Locked in Landscape:" takes two lines of its 2445-twip
// caption ("Widget Locked in" and "Landscape:"), and the window grows.
TEST_F(PrefsTextRoomTest, AFontChosenWithTheWindowOpenGrowsItAndTheDefaultGivesTheLayoutBack) {
    writeIni("firstTimeRun", "false");
    start();
    clickIcon(testing::tabRow("position"));
    const float laidOut = prefs().Height();
    const auto choose = [this](const char* face, int tenths) {
        platform::FontChoice answer;
        answer.face = face;
        answer.pointTenths = tenths;
        look.fonts.answers.push_back(answer);
        static_cast<tk::CommandButton&>(ctl("btnPrefsFont")).dispatchClick();
    };
    choose("Sans", 120);
    EXPECT_FLOAT_EQ(ctl("lblPosition", 5).Height(), 2 * 288);
    EXPECT_GT(ctl("fraPosition").Height(), 7440);
    EXPECT_GT(prefs().Height(), laidOut);
    EXPECT_FLOAT_EQ(ctl("btnSave").Top(),
                    ctl("fraPosition").Top() + ctl("fraPosition").Height() + 150);

    choose("times new roman", 80);
    expectAt(ctl("lblPosition", 5), 0, 4575, 2445, 225);
    EXPECT_FLOAT_EQ(ctl("fraPosition").Height(), 7440);
    EXPECT_FLOAT_EQ(prefs().Height(), laidOut);
}

}  // namespace
}  // namespace kelvara
