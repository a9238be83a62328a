// The preferences window's two shades, the automatic choice that follows the
// desktop, and the tab icons of each shade.
#include "prefs/prefs_theme.h"

#include <string>

#include "platform/error_box.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_tabs.h"
#include "settings/module_state.h"
#include "settings/profile.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};
const platform::Unit kModule1{platform::UnitKind::Module, "Module1"};

const char* const kAutoOn = "Auto Theme Enabled - Click to Disable";
const char* const kAutoOff = "Auto Theme Disabled - Click to Enable";

// The tab order in which the pictures are loaded.
constexpr const char* kLoadOrder[] = {"config",      "general", "position", "fonts",
                                      "development", "sounds",  "window",   "about"};

std::uint32_t buttonFace() {
    platform::SystemTheme* look = platform::systemTheme();
    return look ? look->buttonFace() : theme::kLightShade;
}

bool visualStylesActive() {
    platform::SystemTheme* look = platform::systemTheme();
    return !look || look->visualStylesActive();
}

// A scheme picked from the menu: the automatic mode ends, the choice is saved.
void chooseScheme(PlanetPrefs& window, bool dark) {
    tk::MenuItem& menu = window.prefsMnuPopmenu();
    menu.find("mnuAuto")->Caption(kAutoOff);
    menu.find("mnuAuto")->Checked(false);
    menu.find("mnuDark")->Caption(dark ? "Dark Theme Enabled" : "Dark Theme Enable");
    menu.find("mnuLight")->Caption(dark ? "Light Theme Enable" : "Light Theme Enabled");
    window.themeTimer().Enabled(false);
    state().skinTheme = dark ? "dark" : "light";
    dark ? window.setThemeShade(212, 208, 199) : window.setThemeShade(240, 240, 240);
}

void showMessage(const char* prompt) {
    if (platform::Dialogs* dialogs = platform::services().dialogs) {
        dialogs->msgBox(prompt, platform::msgbox::kOkOnly, platform::kAppTitle);
    }
}

}  // namespace

std::string windowsVersionName(const std::optional<platform::OsVersionRecord>& record) {
    if (!record) return "Unable to identify your version of Windows.";
    const int minor = record->minor;
    switch (record->platformId) {
        case 0:
            return "Win32s on Windows 3.1";
        case 1:
            return minor == 0 ? "Windows 95" : minor == 90 ? "Windows Me" : "Windows 98";
        case 2:
            switch (record->major) {
                case 3:
                    return "Windows NT 3.5";
                case 4:
                    return "Windows NT 4.0";
                case 5:
                    if (minor == 0) return "Windows 2000";
                    if (minor == 1) return "Windows XP";
                    if (minor == 2) return "Windows Server 2003";
                    break;
                case 6:
                    if (minor == 0) return "Windows Vista";
                    if (minor == 1) return "Windows 7";
                    if (minor == 2) return "Windows 8";
                    if (minor == 3) return "Windows 8.1";
                    if (minor == 10) return "Windows 10";
                    break;
                default:
                    break;
            }
            return "Windows NT";
        default:
            return "";
    }
}

std::string GetWindowsVersion() {
    std::string name;
    platform::guarded("GetWindowsVersion", kModule1, [&name] {
        platform::SystemTheme* look = platform::systemTheme();
        name = windowsVersionName(look ? look->osVersion() : std::nullopt);
    });
    return name;
}

bool fTestClassicThemeCapable() {
    ModuleState& s = state();
    s.windowsVersionName = GetWindowsVersion();
    for (const char* name : {"Windows NT 4.0", "Windows 2000", "Windows XP", "Windows Server 2003",
                             "Windows Vista", "Windows 7"}) {
        if (s.windowsVersionName == name) return true;
    }
    return false;
}

void PlanetPrefs::menuCaption(const char* item, const char* caption) {
    menu_.find(item)->Caption(caption);
}

void PlanetPrefs::setThemeShade(std::int16_t red, std::int16_t green, std::int16_t blue) {
    platform::Steps step("setThemeShade", kUnit);
    const auto colour =
        static_cast<std::int32_t>(theme::rgb(red & 0xFF, green & 0xFF, blue & 0xFF));
    step([&] { BackColor(colour); });
    step([&] {
        for (const auto& control : Controls()) {
            switch (control->Kind()) {
                case tk::ControlKind::CommandButton:
                case tk::ControlKind::CheckBox:
                case tk::ControlKind::Label:
                case tk::ControlKind::Frame:
                    control->BackColor(colour);
                    break;
                default:
                    break;
            }
        }
    });
    step([&] {
        const bool dark = red == 212;
        menu_.find("mnuLight")->Checked(!dark);
        menu_.find("mnuDark")->Checked(dark);
        dark ? setIconImagesDark() : setIconImagesLight();
    });
    step([&] {
        control<tk::Slider>("sliGaugeSize").BackColor(colour);
        control<tk::Slider>("sliOpacity").BackColor(colour);
        control<tk::TextBox>("txtAboutText").BackColor(colour);
    });
    step([] { saveSetting("skinTheme", state().skinTheme); });
}

void PlanetPrefs::setIconImagesDark() {
    platform::guarded("setIconImagesDark", kUnit, [this] { setIconImages("dark"); });
}

void PlanetPrefs::setIconImagesLight() {
    platform::guarded("setIconImagesLight", kUnit, [this] { setIconImages("light"); });
}

// "<stem>-icon-<shade>-<set>.jpg", the pressed pictures always from the 600 set.
// A missing file leaves the picture the image has.
void PlanetPrefs::setIconImages(const char* shade) {
    const std::string folder =
        platform::resolveCaseInsensitive(platform::appFolder() + "/Resources/images");
    const std::string set = std::to_string(icon_set_size_) + ".jpg";
    for (bool clicked : {false, true}) {
        for (const char* name : kLoadOrder) {
            const prefs::PrefsTab& tab = *prefs::findTab(name);
            const std::string file = platform::resolveCaseInsensitive(
                folder + "/" + tab.iconStem + "-icon-" + shade + "-" +
                (clicked ? std::string("600-clicked.jpg") : set));
            if (!fFExists(file)) continue;
            control<tk::Image>(clicked ? tab.clickedIcon : tab.icon).Picture(file);
        }
    }
}

// The name is set before the shade saves it, so the file names the scheme
// the window shows.
void PlanetPrefs::setModernThemeColours() {
    platform::guarded("setModernThemeColours", kUnit, [this] {
        if (buttonFace() == theme::kClassicButtonFace) {
            state().skinTheme = "dark";
            setThemeShade(212, 208, 199);
        } else {
            state().skinTheme = "light";
            setThemeShade(240, 240, 240);
        }
    });
}

void PlanetPrefs::setThemeColour() {
    platform::guarded("setThemeColour", kUnit, [this] {
        if (visualStylesActive()) {
            setModernThemeColours();
        } else {
            state().skinTheme = "dark";
            setThemeShade(212, 208, 199);
        }
        // The captions name the shade that was picked.
        const bool dark = state().skinTheme == "dark";
        menuCaption("mnuDark", dark ? "Dark Theme Enabled" : "Dark Theme Enable");
        menuCaption("mnuLight", dark ? "Light Theme Enable" : "Light Theme Enabled");
        state().lastThemeColour = buttonFace();
    });
}

void PlanetPrefs::themeTimer_Timer() {
    platform::guarded("themeTimer_Timer", kUnit, [this] {
        if (buttonFace() != state().lastThemeColour) setThemeColour();
    });
}

void PlanetPrefs::adjustPrefsTheme() {
    platform::guarded("adjustPrefsTheme", kUnit, [this] {
        ModuleState& s = state();
        if (!s.skinTheme.empty()) {
            s.skinTheme == "dark" ? setThemeShade(212, 208, 199) : setThemeShade(240, 240, 240);
        } else if (s.classicThemeCapable) {
            // The first tick applies the shade.
            menuCaption("mnuAuto", kAutoOn);
            theme_timer_->Enabled(true);
        } else {
            s.skinTheme = "light";
            setModernThemeColours();
        }
    });
}

void PlanetPrefs::mnuAuto_Click() {
    platform::guarded("mnuAuto_Click", kUnit, [this] {
        tk::MenuItem& item = *menu_.find("mnuAuto");
        if (theme_timer_->Enabled()) {
            showMessage("Automatic Theme Selection is now Disabled");
            item.Caption(kAutoOff);
            item.Checked(false);
            theme_timer_->Enabled(false);
        } else {
            showMessage(
                "Auto Theme Selection Enabled. If the o/s theme changes the utility should "
                "automatically skin the utility to suit the theme.");
            item.Caption(kAutoOn);
            item.Checked(true);
            theme_timer_->Enabled(true);
            setThemeColour();
        }
    });
}

void PlanetPrefs::mnuDark_Click() {
    platform::guarded("mnuDark_Click", kUnit, [this] { chooseScheme(*this, true); });
}

void PlanetPrefs::mnuLight_Click() {
    platform::guarded("mnuLight_Click", kUnit, [this] { chooseScheme(*this, false); });
}

}  // namespace kelvara
