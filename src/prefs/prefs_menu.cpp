// The preferences window's right-click menu and where a right-click opens it.
#include "menu/menu_form.h"
#include "platform/error_box.h"
#include "prefs/planet_prefs.h"
#include "toolkit/geometry.h"
#include "ui/about.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};

struct MenuRow {
    const char* name;
    const char* caption;
    void (PlanetPrefs::*click)();
};

// Top to bottom.
constexpr MenuRow kMenu[] = {
    {"mnuAbout", "About Kelvara Cairo widget", &PlanetPrefs::mnuAbout_Click},
    {"mnuSeparator1", "-", nullptr},
    {"mnuCoffee", "Donate a coffee with KoFi", &PlanetPrefs::mnuCoffee_Click},
    {"mnuSupport", "Contact Support", &PlanetPrefs::mnuSupport_Click},
    {"mnuSeparator2", "-", nullptr},
    {"mnuButton", "Theme Colours", nullptr},
    {"mnuClosePreferences", "Close Preferences", &PlanetPrefs::mnuClosePreferences_Click},
};
constexpr MenuRow kThemeMenu[] = {
    {"mnuLight", "Light Theme Enable", &PlanetPrefs::mnuLight_Click},
    {"mnuDark", "High Contrast Theme Enable", &PlanetPrefs::mnuDark_Click},
    {"mnuAuto", "Auto Theme Selection", &PlanetPrefs::mnuAuto_Click},
};

// Frames whose right-click opens the menu. The outer Position frame is left
// out: there only its inner frame does.
constexpr const char* kMenuFrames[] = {
    "fraGeneral",       "fraGeneralInner", "fraConfig",           "fraConfigInner",
    "fraFonts",         "fraFontsInner",   "fraSounds",           "fraSoundsInner",
    "fraPositionInner", "fraDevelopment",  "fraDevelopmentInner", "fraWindow",
    "fraWindowInner",   "fraAbout",
};

}  // namespace

void PlanetPrefs::buildMenu() {
    auto addRows = [this](tk::MenuItem& parent, std::span<const MenuRow> rows) {
        for (const MenuRow& row : rows) {
            tk::MenuItem& item = parent.add(row.name, row.caption);
            if (row.click) item.on_click = [this, click = row.click] { (this->*click)(); };
        }
    };
    addRows(menu_, kMenu);
    addRows(*menu_.find("mnuButton"), kThemeMenu);
}

void PlanetPrefs::connectRightClicks() {
    auto popup = [this](int button, int, float, float) {
        if (button == tk::mouse::kRight) PopupMenu(menu_);
    };
    on_mouse_down = popup;
    for (const char* name : kMenuFrames) control<tk::Frame>(name).on_mouse_down = popup;

    auto& about = control<tk::TextBox>("txtAboutText");
    // The box's own edit menu never shows; ours does.
    about.NativeEditMenu(false);
    about.on_mouse_down = [this, &about](int button, int, float, float) {
        if (button != tk::mouse::kRight) return;
        about.Enabled(false);
        about.Enabled(true);
        PopupMenu(menu_);
    };
}

void PlanetPrefs::mnuAbout_Click() {
    platform::guarded("mnuAbout_Click", kUnit, [] { aboutClickEvent(); });
}

void PlanetPrefs::mnuCoffee_Click() {
    platform::guarded("mnuCoffee_Click", kUnit, [] { mnuCoffee_ClickEvent(); });
}

void PlanetPrefs::mnuSupport_Click() {
    platform::guarded("mnuSupport_Click", kUnit, [] { mnuSupport_ClickEvent(); });
}

}  // namespace kelvara
