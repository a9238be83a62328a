#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "text/numbers.h"
#include "text/vb_error.h"
#include "toolkit/toolkit.h"
#include "toolkit/tooltip.h"
#include "toolkit/widget_base.h"
#include "ui/tooltips.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

class TooltipsTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        start();
    }
    static constexpr std::intptr_t kFrame = 0x501;
    static constexpr std::intptr_t kInnerFrame = 0x502;
    void balloonFor(std::intptr_t control, const std::string& title = "Help on Configuration",
                    const std::string& text = "The configuration panel is the location.") {
        CreateToolTip(control, text, 1, title, -1, -1, false, true, 50, 600, 7500);
    }
    tk::HeadlessTooltipPeer& popup(tk::TooltipWindow& tip) {
        return *dynamic_cast<tk::HeadlessTooltipPeer*>(tip.peer());
    }
};

TEST_F(TooltipsTest, BalloonShowsAfterTheInitialDelayForTheVisibleTime) {
    balloonFor(kFrame);
    tk::TooltipWindow* tip = currentToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->look().icon, 1);
    EXPECT_TRUE(tip->look().balloon);
    tip->pointerEntered();
    backend.advance(599);
    EXPECT_FALSE(popup(*tip).visible);
    backend.advance(1);
    EXPECT_TRUE(popup(*tip).visible);
    backend.advance(7499);
    EXPECT_TRUE(popup(*tip).visible);
    backend.advance(1);
    EXPECT_FALSE(popup(*tip).visible);
    EXPECT_FALSE(tip->Armed());  // nothing ticks once it timed out
    // It stays away while the pointer stays; coming back shows it again.
    backend.advance(10000);
    EXPECT_EQ(popup(*tip).shows, 1);
    tip->pointerLeft();
    tip->pointerEntered();
    backend.advance(600);
    EXPECT_EQ(popup(*tip).shows, 2);
}

TEST_F(TooltipsTest, LeavingOrClickingHidesAndDisarms) {
    balloonFor(kFrame);
    tk::TooltipWindow& tip = *currentToolTip();
    tip.pointerEntered();
    backend.advance(300);
    tip.pointerLeft();
    backend.advance(1000);
    EXPECT_EQ(popup(tip).shows, 0);
    EXPECT_FALSE(tip.Armed());

    tip.pointerEntered();
    backend.advance(700);
    EXPECT_TRUE(popup(tip).visible);
    tip.pointerPressed();
    EXPECT_FALSE(popup(tip).visible);
    EXPECT_FALSE(tip.Armed());
}

TEST_F(TooltipsTest, OneWindowPerControlAndText) {
    const int before = backend.tooltip_windows_created;
    for (int i = 0; i < 20; ++i) balloonFor(kFrame);  // mouse moves over one frame
    EXPECT_EQ(backend.tooltip_windows_created, before + 1);
    tk::TooltipWindow* first = currentToolTip();
    first->pointerEntered();
    backend.advance(600);
    balloonFor(kFrame);
    EXPECT_EQ(currentToolTip(), first);
    EXPECT_TRUE(popup(*first).visible);  // a move does not restart a shown balloon

    balloonFor(kInnerFrame);  // same texts, another control
    EXPECT_EQ(backend.tooltip_windows_created, before + 2);
    EXPECT_EQ(currentToolTip()->tool(), kInnerFrame);
    balloonFor(kInnerFrame, "Help on Configuring Sounds");
    EXPECT_EQ(backend.tooltip_windows_created, before + 3);
    balloonFor(kInnerFrame, "Help on Configuring Sounds", "another body");
    EXPECT_EQ(backend.tooltip_windows_created, before + 4);

    // Destroyed: the same request builds a new window.
    DestroyToolTip();
    EXPECT_EQ(currentToolTip(), nullptr);
    balloonFor(kInnerFrame, "Help on Configuring Sounds", "another body");
    EXPECT_EQ(backend.tooltip_windows_created, before + 5);
}

TEST_F(TooltipsTest, BodyIsWrappedTheRequestKeptUnwrapped) {
    const std::string body(130, 'x');
    balloonFor(kFrame, "T", body);
    EXPECT_EQ(currentToolTip()->look().text,
              std::string(50, 'x') + "\r\n" + std::string(50, 'x') + "\r\n" + std::string(30, 'x'));
    const int before = backend.tooltip_windows_created;
    balloonFor(kFrame, "T", body);  // compared with the text as passed in
    EXPECT_EQ(backend.tooltip_windows_created, before);
}

TEST_F(TooltipsTest, PlanetTooltipFollowsTheSettingAndThePreferencesFont) {
    tk::SharedToolTip& shared = root.ToolTip();
    state().prefsFont = "Centurion Light SF";
    state().prefsFontSize = "8";
    state().enableTooltips = "1";
    setMainTooltips();
    EXPECT_EQ(planetWidget().Widget().ToolTip(), "Use CTRL+mouse scrollwheel up/down to resize.");
    EXPECT_EQ(shared.Widget().FontName(), "Centurion Light SF");
    EXPECT_EQ(shared.Widget().FontSize(), 8);
    ASSERT_NE(shared.window(), nullptr);
    EXPECT_EQ(shared.window()->tool(), planetForm().hWnd());
    EXPECT_EQ(shared.window()->look().fontName, "Centurion Light SF");
    EXPECT_FALSE(shared.window()->look().balloon);

    // Not at once, but within a second of the pointer resting on the planet.
    shared.window()->pointerEntered();
    EXPECT_FALSE(popup(*shared.window()).visible);
    backend.advance(1000);
    EXPECT_TRUE(popup(*shared.window()).visible);

    state().enableTooltips = "0";
    setMainTooltips();
    EXPECT_EQ(planetWidget().Widget().ToolTip(), "");
    EXPECT_EQ(shared.window(), nullptr);
}

// A stored size that is no font size ("big", 99999) would give its box at
// every start: the tooltip keeps its own size instead, and a size takes.
TEST_F(TooltipsTest, AFontSizeThatIsNoSizeLeavesTheTooltipsSizeWithoutABox) {
    state().enableTooltips = "1";
    planetWidget().Widget().ToolTip("");
    tk::WidgetBase& font = tk::Cairo().ToolTip().Widget();
    state().prefsFontSize = "11";
    setMainTooltips();
    EXPECT_FLOAT_EQ(font.FontSize(), 11);
    for (const char* bad : {"big", "99999", "-2"}) {
        state().prefsFontSize = bad;
        setMainTooltips();
        EXPECT_EQ(planetWidget().Widget().ToolTip(),
                  "Use CTRL+mouse scrollwheel up/down to resize.");
        EXPECT_FLOAT_EQ(font.FontSize(), 11) << bad;
    }
    EXPECT_EQ(prompts(), std::vector<std::string>{});
}

TEST(TooltipFontSize, DrawingLibrariesSeeOneToTwoHundredPoints) {
    EXPECT_EQ(tk::drawableFontSize(99999), 200);
    EXPECT_EQ(tk::drawableFontSize(0.2), 1);
    EXPECT_EQ(tk::drawableFontSize(-5), 1);
    EXPECT_EQ(tk::drawableFontSize(8), 8);
    EXPECT_EQ(text::singleFromText(" 8.5 "), 8.5f);
    for (const char* bad : {"", "abc", "12px", "1 2"}) {
        EXPECT_THROW(text::singleFromText(bad), text::VbError) << bad;
    }
    try {
        text::singleFromText("1e39");
        FAIL() << "no overflow";
    } catch (const text::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST(TooltipPlacement, BelowThePointerAndOnTheMonitor) {
    const tk::Rect monitor{1920, 0, 1920, 1080};
    // Plenty of room: below the pointer, stem under the pointer.
    auto p = tk::placeTooltip(monitor, 2500, 400, 300, 100, 18);
    EXPECT_EQ(p.window.y, 418);
    EXPECT_TRUE(p.stemUp);
    EXPECT_EQ(p.window.x + p.stemX, 2500);
    // Near the bottom: above the pointer, stem down.
    p = tk::placeTooltip(monitor, 2500, 1050, 300, 100, 18);
    EXPECT_FALSE(p.stemUp);
    EXPECT_LE(p.window.y + p.window.height, 1050);
    // Near the right edge and the left edge: kept on this monitor.
    p = tk::placeTooltip(monitor, 3830, 400, 300, 100, 18);
    EXPECT_EQ(p.window.x + p.window.width, 3840);
    EXPECT_EQ(p.window.x + p.stemX, 3830);
    p = tk::placeTooltip(monitor, 1925, 400, 300, 100, 18);
    EXPECT_EQ(p.window.x, 1920);
}

}  // namespace
}  // namespace kelvara
