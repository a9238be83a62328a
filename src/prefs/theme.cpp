#include "prefs/theme.h"

#include <string>

#include "platform/error_box.h"
#include "platform/paths.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_tabs.h"
#include "settings/profile.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};

// The icon files of one tab: "<stem>-icon-<shade>-<set>.jpg", the pressed
// picture always from the 600 set.
std::string iconFile(const std::string& folder, const char* stem, const char* shade,
                     const std::string& suffix) {
    return platform::resolveCaseInsensitive(folder + "/" + stem + "-icon-" + shade + "-" + suffix);
}

// The tab order in which the pictures are loaded.
constexpr const char* kLoadOrder[] = {"config",      "general", "position", "fonts",
                                      "development", "sounds",  "window",   "about"};

}  // namespace

bool fTestClassicThemeCapable() {
    return false;
}

// The shades and automatic theme selection come with the theme; until then
// the window shows its layout colours and the dark icons.
void PlanetPrefs::adjustPrefsTheme() {
    platform::guarded("adjustPrefsTheme", kUnit, [this] { setIconImagesDark(); });
}

void PlanetPrefs::setIconImagesDark() {
    platform::guarded("setIconImagesDark", kUnit, [this] {
        const std::string folder =
            platform::resolveCaseInsensitive(platform::appFolder() + "/Resources/images");
        const std::string set = std::to_string(icon_set_size_) + ".jpg";
        // A missing file leaves the picture the image has.
        for (bool clicked : {false, true}) {
            for (const char* name : kLoadOrder) {
                const prefs::PrefsTab& tab = *prefs::findTab(name);
                const std::string file =
                    iconFile(folder, tab.iconStem, "dark", clicked ? "600-clicked.jpg" : set);
                if (!fFExists(file)) continue;
                control<tk::Image>(clicked ? tab.clickedIcon : tab.icon).Picture(file);
            }
        }
    });
}

}  // namespace kelvara
