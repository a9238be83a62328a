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
    control<tk::CommandButton>("btnCancel").on_click = [this] { btnCancel_Click(); };
}

void PlanetPrefs::connectTabIcons() {
    for (const prefs::PrefsTab& tab : prefs::prefsTabs()) {
        auto& icon = control<tk::Image>(tab.icon);
        auto& clicked = control<tk::Image>(tab.clickedIcon);
        // Any button: the icon looks pressed until the release opens the tab.
        icon.on_mouse_down = [&icon, &clicked](int, int, float, float) {
            icon.Visible(false);
            clicked.Visible(true);
        };
        auto release = [this, &tab](int, int, float, float) { picButtonMouseUpEvent(tab); };
        icon.on_mouse_up = release;
        // The press hid the plain icon, so a native toolkit may deliver the
        // release to the pressed picture under the pointer instead.
        clicked.on_mouse_up = release;
    }
    // General alone keeps its pressed look after a click.
    auto& general = control<tk::Image>("imgGeneral");
    auto& generalClicked = control<tk::Image>("imgGeneralClicked");
    general.on_click = [&general, &generalClicked] {
        general.Visible(false);
        generalClicked.Visible(true);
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
