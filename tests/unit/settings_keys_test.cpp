#include <gtest/gtest.h>

#include "settings/module_state.h"
#include "settings/settings_reader.h"
#include "support/program_fixture.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

TEST_F(ProgramTest, EmptyFileYieldsTheDefaultTable) {
    start();
    const ModuleState& s = state();
    const std::pair<const std::string*, const char*> expected[] = {
        {&s.startup, "1"},
        {&s.gaugeFunctions, "1"},
        {&s.planetSelection, "0"},
        {&s.enableTooltips, "1"},
        {&s.enableBalloonTooltips, "1"},
        {&s.showTaskbar, "0"},
        {&s.gaugeSize, "25"},
        {&s.scrollWheelDirection, "1"},
        {&s.aspectHidden, "0"},
        {&s.widgetPosition, "0"},
        {&s.widgetLandscape, "0"},
        {&s.widgetPortrait, "0"},
        {&s.landscapeHoffset, ""},
        {&s.portraitYoffset, ""},
        {&s.prefsFont, "times new roman"},
        {&s.prefsFontSize, "8"},
        {&s.prefsFontItalics, "false"},
        {&s.prefsFontColour, "0"},
        {&s.enableSounds, "1"},
        {&s.debug, "0"},
        {&s.dblClickCommand, ""},
        {&s.defaultEditor, ""},
        {&s.maximiseFormX, ""},
        {&s.lastSelectedTab, "general"},
        {&s.skinTheme, "dark"},
        {&s.windowLevel, "1"},
        {&s.preventDragging, "0"},
        {&s.opacity, "100"},
        {&s.widgetHidden, "0"},
        {&s.hidingTime, "0"},
        {&s.ignoreMouse, "0"},
    };
    for (const auto& [field, value] : expected) EXPECT_EQ(*field, value);
    // Validated "true" at step 10, ended by step 14.
    EXPECT_EQ(s.firstTimeRun, "false");
}

TEST_F(ProgramTest, StoredValuesPassUnvalidatedExceptEmptyOnes) {
    writeIni("firstTimeRun", "false");
    writeIni("widgetHidden", "1");
    writeIni("gaugeSize", "0");
    writeIni("skinTheme", "DARK");
    writeIni("PrefsFontColour", "255");
    writeIni("hidingTime", "abc");
    writeIni("landscapeHoffset", " 40 ");
    start();
    EXPECT_EQ(state().widgetHidden, "0");
    EXPECT_EQ(state().gaugeSize, "0");
    EXPECT_EQ(state().skinTheme, "DARK");
    EXPECT_EQ(state().prefsFontColour, "255");
    EXPECT_EQ(state().hidingTime, "abc");
    EXPECT_EQ(state().landscapeHoffset, "40");
    EXPECT_EQ(state().portraitHoffset, "");
}

TEST(ValidateInputs, OnlyTheEmptyTextIsReplaced) {
    ModuleState& s = state();
    s = ModuleState{};
    s.gaugeSize = " ";
    s.opacity = "";
    s.maximiseFormX = "";
    validateInputs();
    EXPECT_EQ(s.gaugeSize, " ");
    EXPECT_EQ(s.opacity, "100");
    EXPECT_EQ(s.maximiseFormX, "");
    EXPECT_EQ(s.formXPos, "");
    s = ModuleState{};
}

}  // namespace
}  // namespace kelvara
