// Mouse handlers of the preferences window: the tab icons' pressed look and
// the hover effects over the panels.
#include "prefs/planet_prefs.h"
#include "prefs/prefs_tabs.h"
#include "ui/prefs_tooltips.h"

namespace kelvara {

namespace {

// Panel frames and their inner frames: each has its own balloon help.
constexpr const char* kBalloonFrames[] = {
    "fraGeneral",     "fraGeneralInner",     "fraConfig",      "fraConfigInner", "fraFonts",
    "fraFontsInner",  "fraSounds",           "fraSoundsInner", "fraPosition",    "fraPositionInner",
    "fraDevelopment", "fraDevelopmentInner", "fraWindow",      "fraWindowInner", "fraAbout",
};

}  // namespace

void PlanetPrefs::connectEvents() {
    connectTabIcons();
    connectRightClicks();
    connectMouseMoves();
    connectControlEvents();
    connectActions();
    control<tk::CommandButton>("btnCancel").on_click = [this] { btnCancel_Click(); };
    // Escape closes the window as "&Close" does.
    on_key_down = [this](int& key, int) {
        if (key != tk::keycode::kEscape) return;
        key = 0;
        btnCancel_Click();
    };
    control<tk::CommandButton>("btnPrefsFont").on_click = [this] { btnPrefsFont_Click(); };
    control<tk::CheckBox>("chkEnableResizing").on_click = [this] { chkEnableResizing_Click(); };
}

void PlanetPrefs::connectTabIcons() {
    for (const prefs::PrefsTab& tab : prefs::prefsTabs()) {
        auto& icon = control<tk::Image>(tab.icon);
        auto& clicked = control<tk::Image>(tab.clickedIcon);
        // Any button: the icon looks pressed until the release opens the tab.
        auto press = [this, &tab, &icon, &clicked](int, int, float, float) {
            pressed_tab_ = &tab;
            icon.Visible(false);
            clicked.Visible(true);
        };
        icon.on_mouse_down = press;
        // The press hides the plain icon: the pressed picture takes a press
        // that still arrives there (a quick second click).
        clicked.on_mouse_down = press;
        // The release belongs to the icon that was pressed, as the classic
        // runtime captures the mouse; the press hid that icon, so a native
        // toolkit may deliver the release to the pressed picture or the
        // button frame under the pointer instead. The tab switch shows the
        // plain icon again: only the shown tab's bordered frame marks it.
        auto release = [this, &tab](int, int, float, float) {
            if (pressed_tab_ != &tab) return;
            pressed_tab_ = nullptr;
            picButtonMouseUpEvent(tab);
        };
        icon.on_mouse_up = release;
        clicked.on_mouse_up = release;
        control<tk::Frame>(tab.buttonFrame).on_mouse_up = release;
        connectTabKeys(tab, icon);
    }
}

// The plain icons are the keyboard's tab buttons: Space or Enter opens the
// tab, Left and Right open the neighbouring tab and move the focus there.
void PlanetPrefs::connectTabKeys(const prefs::PrefsTab& tab, tk::Image& icon) {
    icon.TabStop(true);
    icon.on_key_down = [this, &tab](int& key, int shift) {
        if (shift != 0) return;
        const auto tabs = prefs::prefsTabs();
        const auto at = static_cast<std::size_t>(&tab - tabs.data());
        const prefs::PrefsTab* target = nullptr;
        if (key == tk::keycode::kSpace || key == tk::keycode::kEnter) {
            target = &tab;
        } else if (key == tk::keycode::kLeft) {
            target = &tabs[(at + tabs.size() - 1) % tabs.size()];
        } else if (key == tk::keycode::kRight) {
            target = &tabs[(at + 1) % tabs.size()];
        }
        if (!target) return;
        key = 0;
        picButtonMouseUpEvent(*target);
        control<tk::Image>(target->icon).SetFocus();
    };
}

void PlanetPrefs::connectMouseMoves() {
    for (const char* name : kBalloonFrames) {
        auto& frame = control<tk::Frame>(name);
        frame.on_mouse_move = [this, &frame](int, int, float, float) {
            panelFrameMouseMove(frame);
        };
    }
    // Two controls outside the panels have balloon help of their own.
    for (const char* name : {"chkEnableResizing", "txtPrefsFontCurrentSize"}) {
        tk::Control& c = *Controls().find(name);
        c.on_mouse_move = [&c](int, int, float, float) { showPrefsBalloon(c); };
    }
    on_mouse_move = [this](int, int, float, float) { showScrollbarCover(true); };
    on_pointer_over = [](tk::Control* over) { prefsPointerOver(over); };
    auto hideCover = [this](int, int, float, float) { showScrollbarCover(false); };
    control<tk::TextBox>("txtAboutText").on_mouse_move = hideCover;
    control<tk::Frame>("fraScrollbarCover").on_mouse_move = hideCover;

    auto& gitHub = control<tk::Label>("lblGitHub");
    gitHub.on_mouse_move = [&gitHub](int, int, float, float) {
        gitHub.ForeColor(tk::syscolor::kHighlight);
    };
    control<tk::Frame>("fraDefaultEditor").on_mouse_move = [&gitHub](int, int, float, float) {
        gitHub.ForeColor(tk::syscolor::kButtonText);
    };
}

void PlanetPrefs::panelFrameMouseMove(tk::Control& frame) {
    if (frame.Name() == "fraAbout") showScrollbarCover(true);
    showPrefsBalloon(frame);
}

void PlanetPrefs::showScrollbarCover(bool on) {
    control<tk::Frame>("fraScrollbarCover").Visible(on);
}

}  // namespace kelvara
