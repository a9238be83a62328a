#include <gtest/gtest.h>

#include <fstream>

#include "menu/menu_form.h"
#include "platform/desktop_words.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"
#include "toolkit/forms/forms.h"
#include "toolkit/headless/headless_window_peer.h"
#include "toolkit/menu.h"
#include "ui/help_form.h"
#include "ui/help_splash.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

class HelpWindowTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The window's pictures, 681 x 520: the guide in each desktop's words.
        for (const char* name :
             {"help.jpg", "help-linux.jpg", "help-linux-build.jpg", "help-background.jpg"}) {
            std::ifstream in(std::string(KELVARA_APP_DIR) + "/Resources/images/" + name,
                             std::ios::binary);
            std::ofstream(app_folder + "/Resources/images/" + name, std::ios::binary) << in.rdbuf();
        }
        start();
    }
    void chooseHelp() { menuForm().item("mnuHelpSplash").click(); }
};

TEST_F(HelpWindowTest, MenuItemShowsTheWindowCentredWithItsPicture) {
    state().screenWidthTwips = 1920 * 15;
    state().screenHeightTwips = 1080 * 15;
    EXPECT_FALSE(helpFormLoaded());
    chooseHelp();
    ASSERT_TRUE(helpFormLoaded());
    HelpForm& form = helpForm();
    EXPECT_TRUE(form.Visible());
    EXPECT_FLOAT_EQ(form.Width(), 681 * 15);
    EXPECT_FLOAT_EQ(form.Height(), 520 * 15);
    EXPECT_FLOAT_EQ(form.Left(), (1920 * 15 - 681 * 15) / 2.0f);
    EXPECT_FLOAT_EQ(form.Top(), (1080 * 15 - 520 * 15) / 2.0f);
    // A splash of the picture's size, so tiling compositors float it: one
    // width and one height, no proportion (a manager applies that to the size
    // less the base size, and made a strip of the window).
    EXPECT_EQ(form.resizeRule(), (tk::ResizeRule{.minWidth = 681 * 15,
                                                 .maxWidth = 681 * 15,
                                                 .minHeight = 520 * 15,
                                                 .maxHeight = 520 * 15}));
    auto& pic = form.control<tk::PictureBox>("picHelp");
    EXPECT_EQ(pic.Width(), form.Width());
    EXPECT_EQ(pic.Height(), form.Height());
    EXPECT_EQ(pic.BorderStyle(), 0);
    EXPECT_NE(pic.Picture().find("help.jpg"), std::string::npos);
    EXPECT_NE(form.Picture().find("help-background.jpg"), std::string::npos);
    ASSERT_FALSE(services.sound.played.empty());
    EXPECT_EQ(services.sound.played.back(), app_folder + "/resources/sounds/till.wav");
}

TEST_F(HelpWindowTest, MinimisedWindowIsRestored) {
    chooseHelp();
    helpForm().WindowState(1);
    chooseHelp();
    EXPECT_EQ(helpForm().WindowState(), 0);
}

TEST_F(HelpWindowTest, ClickOnThePictureHidesItWithTingWhenSoundsAreOn) {
    const struct {
        const char* enableSounds;
        bool soundFile;
        bool ting;
    } cases[] = {{"1", true, true}, {"0", true, false}, {"1", false, false}};
    for (const auto& c : cases) {
        state().enableSounds = "1";
        chooseHelp();
        services.sound.played.clear();
        state().enableSounds = c.enableSounds;
        if (!c.soundFile) std::remove((app_folder + "/resources/sounds/ting.wav").c_str());
        helpForm().control<tk::PictureBox>("picHelp").dispatchClick();
        EXPECT_FALSE(helpForm().Visible()) << c.enableSounds << c.soundFile;
        EXPECT_EQ(services.sound.played.size(), c.ting ? 1u : 0u) << c.enableSounds << c.soundFile;
    }
}

TEST_F(HelpWindowTest, EscapeClosesItLikeAClickOtherKeysDoNot) {
    chooseHelp();
    EXPECT_FALSE(helpForm().dispatchKeyDown(32, 0));  // Space
    EXPECT_TRUE(helpForm().Visible());
    services.sound.played.clear();
    EXPECT_TRUE(helpForm().dispatchKeyDown(27, 0));  // Escape
    EXPECT_FALSE(helpForm().Visible());
    EXPECT_EQ(services.sound.played.size(), 1u);  // the click's "ting"
}

// The guide tells how to run the program: the picture in this desktop's words.
TEST_F(HelpWindowTest, ShowsTheGuideInThisDesktopsWords) {
    const struct {
        const platform::DesktopWords* words;
        const char* picture;
    } cases[] = {
        {nullptr, "/Resources/images/help.jpg"},
        {&platform::windowsDesktopWords(), "/Resources/images/help.jpg"},
        {&platform::linuxDesktopWords(), "/Resources/images/help-linux.jpg"},
        {&platform::linuxBuildDesktopWords(), "/Resources/images/help-linux-build.jpg"},
    };
    for (const auto& c : cases) {
        services.words = c.words;
        services.install();
        chooseHelp();
        EXPECT_EQ(helpForm().control<tk::PictureBox>("picHelp").Picture(), app_folder + c.picture);
        unloadHelpForm();
    }
}

TEST_F(HelpWindowTest, UnloadingAllWindowsDropsIt) {
    chooseHelp();
    unloadHelpForm();
    EXPECT_FALSE(helpFormLoaded());
}

}  // namespace
}  // namespace kelvara
