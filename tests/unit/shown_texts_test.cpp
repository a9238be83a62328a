// Texts the user reads, compared whole: captions, list items and the version
// numbers (the digits from the project's own version, not the program's).
#include <gtest/gtest.h>

#include <sstream>

#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "ui/cw_about.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

std::vector<std::string> versionParts() {
    std::vector<std::string> parts;
    std::istringstream in(KELVARA_TEST_VERSION);
    for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
    return parts;
}

class ShownTextsTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeIni("firstTimeRun", "false");
        start();
    }
    tk::Control& ctl(const char* name, int index = -1) {
        tk::Control* c = planetPrefs().Controls().find(name, index);
        if (!c) throw std::runtime_error(std::string("no control ") + name);
        return *c;
    }
};

TEST_F(ShownTextsTest, VersionNumbersAreTheProjectVersion) {
    const std::vector<std::string> v = versionParts();
    ASSERT_EQ(v.size(), 3u) << KELVARA_TEST_VERSION;
    EXPECT_EQ(ctl("lblMajorVersion").Caption(), v[0]);
    EXPECT_EQ(ctl("lblMinorVersion").Caption(), v[1]);
    EXPECT_EQ(ctl("lblRevisionNum").Caption(), v[2]);
    EXPECT_EQ(cwAbout::versionText(), std::string(124, ' ') + "version " + KELVARA_TEST_VERSION);
}

TEST_F(ShownTextsTest, CaptionsAsLaidOut) {
    const struct {
        const char* control;
        const char* caption;
    } rows[] = {
        {"chkGaugeFunctions", "Double Click Enabled *"},
        {"chkGenStartup", "Run this widget at Windows Startup *"},
        {"chkEnableTooltips", "Enable Tooltips on all Controls"},
        {"chkEnableBalloonTooltips", "Enable Balloon Tooltips on all Controls *"},
        {"chkShowTaskbar", "Show Widget in Taskbar"},
        {"chkEnableSounds", "Enable Sounds for the Animations "},
        {"chkPreventDragging", "Widget Position Locked. *"},
        {"chkIgnoreMouse", "Ignore Mouse *"},
        {"chkWidgetHidden", "Hiding Widget *"},
        {"chkEnableResizing", "Enable Corner Resize"},
        {"btnHelp", "Help"},
        {"btnSave", "&Save"},
        {"btnCancel", "&Close"},
        {"btnPrefsFont", "Font"},
        {"btnOpenFile", "..."},
        {"btnDefaultEditor", "..."},
        {"lblAsterix", "All controls marked with a * take effect immediately."},
        {"fraGeneral", "General"},
        {"fraConfig", "Configuration"},
        {"fraFonts", "Fonts"},
        {"fraSounds", "Sounds"},
        {"fraPosition", "Position"},
        {"fraDevelopment", "Development"},
        {"fraWindow", "Window"},
        {"fraAbout", "About"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ctl(r.control).Caption(), r.caption) << r.control;
    }
}

TEST_F(ShownTextsTest, ListItemsInTheirOrder) {
    const struct {
        const char* list;
        std::vector<std::string> items;
    } rows[] = {
        {"cmbScrollWheelDirection", {"up", "down"}},
        {"cmbAspectHidden", {"none", "portrait", "landscape"}},
        {"cmbWidgetPosition", {"disabled", "enabled"}},
        {"cmbWidgetLandscape", {"disabled", "enabled"}},
        {"cmbWidgetPortrait", {"disabled", "enabled"}},
        {"cmbDebug", {"Debug OFF", "Debug ON"}},
        {"cmbWindowLevel",
         {"Keep below all other windows", "Normal", "Keep on top of other windows"}},
        {"cmbHidingTime",
         {"1 minute", "5 minutes", "10 minutes", "20 minutes", "30 minutes", "I hour"}},
    };
    for (const auto& r : rows) {
        auto& list = static_cast<tk::ComboBox&>(ctl(r.list));
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        EXPECT_EQ(items, r.items) << r.list;
    }
}

}  // namespace
}  // namespace kelvara
