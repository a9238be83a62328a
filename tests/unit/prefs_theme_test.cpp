#include <gtest/gtest.h>

#include "prefs/planet_prefs.h"
#include "prefs/prefs_theme.h"
#include "settings/module_state.h"
#include "support/prefs_tab_table.h"
#include "support/program_fixture.h"

namespace kelvara {
namespace {

using testing::ProgramTest;

// The two shades and the classic button face as colour values (red in the low byte).
constexpr std::int32_t kDark = 212 + 208 * 256 + 199 * 65536;
constexpr std::int32_t kLight = 240 + 240 * 256 + 240 * 65536;
constexpr std::uint32_t kClassicFace = 13160660;  // 212, 208, 200
constexpr auto kLayoutColour = tk::syscolor::kButtonFace;
const char* const kAutoOn = "Auto Theme Enabled - Click to Disable";
const char* const kAutoOff = "Auto Theme Disabled - Click to Enable";

class ThemeTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        images = app_folder + "/Resources/images/";
        // Both shades of set 600 and the Fonts tab's 940 icons.
        for (const char* shade : {"dark", "light"}) {
            for (const testing::TabRow& tab : testing::kTabTable) {
                const std::string stem = images + tab.iconStem + "-icon-" + shade;
                testing::writeSquarePng(stem + "-600.jpg", 8, 0xff000000);
                testing::writeSquarePng(stem + "-600-clicked.jpg", 8, 0xff000000);
            }
            testing::writeSquarePng(images + "font-icon-" + shade + "-940.jpg", 8, 0xff000000);
        }
    }
    void startWith(const char* skinTheme) {
        writeIni("firstTimeRun", "false");
        writeIni("skinTheme", skinTheme);
        start();
    }
    // A fresh window load with this scheme in the module state (an empty
    // value never comes from the file: it reads as the default).
    PlanetPrefs& reloadWith(const std::string& skinTheme) {
        unloadPlanetPrefs();
        state().skinTheme = skinTheme;
        return planetPrefs();
    }
    tk::MenuItem& item(const char* name) { return *planetPrefs().prefsMnuPopmenu().find(name); }
    tk::Control& ctl(const char* name) { return *planetPrefs().Controls().find(name); }
    std::string picture(const char* name) { return static_cast<tk::Image&>(ctl(name)).Picture(); }
    void expectShade(std::int32_t colour) {
        PlanetPrefs& w = planetPrefs();
        EXPECT_EQ(w.BackColor(), colour);
        for (const char* name : {"btnSave", "chkGaugeFunctions", "lblAsterix", "fraGeneral",
                                 "sliGaugeSize", "sliOpacity", "txtAboutText"}) {
            EXPECT_EQ(ctl(name).BackColor(), colour) << name;
        }
        // Text boxes, lists and pictures keep their own colours.
        for (const char* name : {"txtPrefsFont", "cmbDebug", "imgGeneral"}) {
            EXPECT_NE(ctl(name).BackColor(), colour) << name;
        }
        const bool dark = colour == kDark;
        EXPECT_EQ(item("mnuDark").Checked(), dark);
        EXPECT_EQ(item("mnuLight").Checked(), !dark);
        const std::string shade = dark ? "dark" : "light";
        EXPECT_EQ(picture("imgConfig"), images + "config-icon-" + shade + "-600.jpg");
        EXPECT_EQ(picture("imgAboutClicked"), images + "about-icon-" + shade + "-600-clicked.jpg");
    }
    std::string images;
};

TEST_F(ThemeTest, SavedSchemeAppliesItsShadeAtLoadWithTheTimerOff) {
    struct Case {
        const char* saved;
        std::int32_t colour;
    };
    startWith("light");
    for (const Case& c : {Case{"dark", kDark}, Case{"light", kLight}, Case{"Light", kLight},
                          Case{"DARK", kLight}, Case{"blue", kLight}}) {
        SCOPED_TRACE(c.saved);
        reloadWith(c.saved);
        expectShade(c.colour);
        EXPECT_FALSE(planetPrefs().themeTimer().Enabled());
        // The captions stay as laid out; the key holds the name as it was.
        EXPECT_EQ(item("mnuDark").Caption(), "High Contrast Theme Enable");
        EXPECT_EQ(item("mnuLight").Caption(), "Light Theme Enable");
        EXPECT_EQ(item("mnuAuto").Caption(), "Auto Theme Selection");
        EXPECT_EQ(ini("skinTheme"), c.saved);
    }
}

TEST_F(ThemeTest, NoSchemeOnAClassicCapableSystemWaitsForTheFirstTick) {
    look.theme.version = platform::OsVersionRecord{2, 6, 1};  // Windows 7
    look.theme.button_face = kClassicFace;
    look.theme.visual_styles = false;
    startWith("dark");
    EXPECT_TRUE(state().classicThemeCapable);
    EXPECT_EQ(state().windowsVersionName, "Windows 7");
    PlanetPrefs& w = reloadWith("");
    EXPECT_EQ(item("mnuAuto").Caption(), kAutoOn);
    EXPECT_TRUE(w.themeTimer().Enabled());
    EXPECT_EQ(w.BackColor(), kLayoutColour);

    // lastThemeColour starts at 0, so the first tick acts: classic display.
    backend.advance(10000);
    expectShade(kDark);
    EXPECT_EQ(item("mnuDark").Caption(), "Dark Theme Enabled");
    EXPECT_EQ(item("mnuLight").Caption(), "Light Theme Enable");
    EXPECT_EQ(state().lastThemeColour, kClassicFace);
    // The file names the scheme that is shown.
    EXPECT_EQ(ini("skinTheme"), "dark");

    // An unchanged desktop: later ticks do nothing.
    w.BackColor(0x123456);
    backend.advance(10000);
    EXPECT_EQ(w.BackColor(), 0x123456);

    // The desktop goes to a light theme with styles: the next tick follows.
    look.theme.button_face = std::uint32_t(kLight);
    look.theme.visual_styles = true;
    backend.advance(10000);
    expectShade(kLight);
    EXPECT_EQ(item("mnuLight").Caption(), "Light Theme Enabled");
    EXPECT_EQ(item("mnuDark").Caption(), "Dark Theme Enable");
    EXPECT_EQ(ini("skinTheme"), "light");
}

TEST_F(ThemeTest, NoSchemeElsewhereChoosesByTheButtonFaceAtOnce) {
    struct Case {
        std::uint32_t face;
        std::int32_t colour;
        const char* name;
    };
    startWith("dark");
    EXPECT_FALSE(state().classicThemeCapable);  // no version record: not Windows
    for (const Case& c :
         {Case{kClassicFace, kDark, "dark"}, Case{std::uint32_t(kLight), kLight, "light"},
          Case{std::uint32_t(kDark), kLight, "light"}}) {
        look.theme.button_face = c.face;
        PlanetPrefs& w = reloadWith("");
        expectShade(c.colour);
        EXPECT_FALSE(w.themeTimer().Enabled());
        EXPECT_EQ(state().skinTheme, c.name);
        EXPECT_EQ(ini("skinTheme"), c.name);
    }
}

TEST_F(ThemeTest, MenuChoicesSwitchAtOnceAndStopTheAutomaticMode) {
    look.theme.version = platform::OsVersionRecord{2, 5, 1};  // Windows XP
    startWith("dark");
    PlanetPrefs& w = reloadWith("");
    ASSERT_TRUE(w.themeTimer().Enabled());

    item("mnuLight").click();
    expectShade(kLight);
    EXPECT_FALSE(w.themeTimer().Enabled());
    EXPECT_EQ(item("mnuAuto").Caption(), kAutoOff);
    EXPECT_FALSE(item("mnuAuto").Checked());
    EXPECT_EQ(item("mnuLight").Caption(), "Light Theme Enabled");
    EXPECT_EQ(item("mnuDark").Caption(), "Dark Theme Enable");
    EXPECT_EQ(ini("skinTheme"), "light");

    item("mnuDark").click();
    expectShade(kDark);
    EXPECT_EQ(item("mnuDark").Caption(), "Dark Theme Enabled");
    EXPECT_EQ(item("mnuLight").Caption(), "Light Theme Enable");
    EXPECT_EQ(ini("skinTheme"), "dark");
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST_F(ThemeTest, AutoItemTogglesTheTimerWithItsMessages) {
    startWith("dark");
    look.theme.button_face = std::uint32_t(kLight);
    PlanetPrefs& w = planetPrefs();
    item("mnuAuto").click();
    EXPECT_TRUE(w.themeTimer().Enabled());
    EXPECT_TRUE(item("mnuAuto").Checked());
    EXPECT_EQ(item("mnuAuto").Caption(), kAutoOn);
    // Applied at once, not at the first tick.
    expectShade(kLight);
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].prompt,
              "Auto Theme Selection Enabled. If the o/s theme changes the utility should "
              "automatically skin the utility to suit the theme.");
    EXPECT_EQ(services.dialogs.shown[0].title, "Kelvara");

    item("mnuAuto").click();
    EXPECT_FALSE(w.themeTimer().Enabled());
    EXPECT_FALSE(item("mnuAuto").Checked());
    EXPECT_EQ(item("mnuAuto").Caption(), kAutoOff);
    ASSERT_EQ(services.dialogs.shown.size(), 2u);
    EXPECT_EQ(services.dialogs.shown[1].prompt, "Automatic Theme Selection is now Disabled");
}

TEST_F(ThemeTest, WithoutVisualStylesTheAutomaticModePicksDarkWhateverTheButtonFace) {
    startWith("light");
    // High contrast (black, white) and a classic display: no visual styles.
    for (const std::uint32_t face : {0x000000u, 0xFFFFFFu, kClassicFace}) {
        SCOPED_TRACE(face);
        look.theme.visual_styles = false;
        look.theme.button_face = face;
        reloadWith("light");
        item("mnuAuto").click();
        expectShade(kDark);
        EXPECT_EQ(state().skinTheme, "dark");
        EXPECT_EQ(item("mnuDark").Caption(), "Dark Theme Enabled");
        EXPECT_EQ(item("mnuLight").Caption(), "Light Theme Enable");
        EXPECT_EQ(state().lastThemeColour, face);
    }
}

TEST_F(ThemeTest, ShadeKeepsAPictureWhoseFileIsMissingAndUsesTheCurrentSet) {
    startWith("dark");
    PlanetPrefs& w = planetPrefs();
    const std::string before = picture("imgGeneral");
    ::remove((images + "general-icon-light-600.jpg").c_str());
    w.setIconImagesLight();
    EXPECT_EQ(picture("imgGeneral"), before);
    EXPECT_EQ(picture("imgConfig"), images + "config-icon-light-600.jpg");
    EXPECT_TRUE(services.dialogs.shown.empty());
}

TEST(WindowsVersionTest, RecordsMapToNames) {
    struct Case {
        std::optional<platform::OsVersionRecord> record;
        const char* name;
        bool classic;
    };
    const Case cases[] = {
        {std::nullopt, "Unable to identify your version of Windows.", false},
        {platform::OsVersionRecord{0, 3, 10}, "Win32s on Windows 3.1", false},
        {platform::OsVersionRecord{1, 4, 0}, "Windows 95", false},
        {platform::OsVersionRecord{1, 4, 90}, "Windows Me", false},
        {platform::OsVersionRecord{1, 4, 10}, "Windows 98", false},
        {platform::OsVersionRecord{2, 3, 51}, "Windows NT 3.5", false},
        {platform::OsVersionRecord{2, 4, 0}, "Windows NT 4.0", true},
        {platform::OsVersionRecord{2, 5, 0}, "Windows 2000", true},
        {platform::OsVersionRecord{2, 5, 1}, "Windows XP", true},
        {platform::OsVersionRecord{2, 5, 2}, "Windows Server 2003", true},
        {platform::OsVersionRecord{2, 5, 3}, "Windows NT", false},
        {platform::OsVersionRecord{2, 6, 0}, "Windows Vista", true},
        {platform::OsVersionRecord{2, 6, 1}, "Windows 7", true},
        {platform::OsVersionRecord{2, 6, 2}, "Windows 8", false},
        {platform::OsVersionRecord{2, 6, 3}, "Windows 8.1", false},
        {platform::OsVersionRecord{2, 6, 5}, "Windows NT", false},
        {platform::OsVersionRecord{2, 6, 10}, "Windows 10", false},
        {platform::OsVersionRecord{2, 10, 0}, "Windows NT", false},
        {platform::OsVersionRecord{255, 6, 1}, "", false},
    };
    platform::FakeThemeServices look;
    look.install();
    for (const Case& c : cases) {
        EXPECT_EQ(windowsVersionName(c.record), c.name);
        look.theme.version = c.record;
        EXPECT_EQ(fTestClassicThemeCapable(), c.classic) << c.name;
        EXPECT_EQ(state().windowsVersionName, c.name);
    }
    platform::installThemeServices(nullptr, nullptr);
}

}  // namespace
}  // namespace kelvara
