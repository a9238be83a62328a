#include "prefs/planet_prefs.h"

#include <optional>

#include "platform/desktop_words.h"
#include "platform/error_box.h"
#include "platform/services.h"
#include "prefs/prefs_layout.h"
#include "prefs/prefs_position.h"
#include "prefs/prefs_theme.h"
#include "settings/ini_file.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "text/numbers.h"
#include "toolkit/single_window.h"
#include "toolkit/toolkit.h"
#include "ui/prefs_tooltips.h"
#include "ui/tooltips.h"
#include "widget/cf_main.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};
const platform::Unit kModule1{platform::UnitKind::Module, "Module1"};
constexpr int kPositionInterval_ms = 10000;
// Long enough for the switched tab's frame to be painted first.
constexpr int kTabWriteDelay_ms = 200;

tk::SingleWindow<PlanetPrefs> g_window;
// Where the window was shown because the monitor of its saved place is missing.
std::optional<prefs::TwipsPoint> g_chosen_place;

double screenHeightTwips() {
    const ModuleState& s = state();
    platform::Screen* screen = platform::services().screen;
    const auto primary = screen ? screen->primaryMonitor() : std::nullopt;
    return primary ? static_cast<double>(primary->height) * s.twipsPerPixelY : s.screenHeightTwips;
}

prefs::Surroundings surroundings() {
    const ModuleState& s = state();
    prefs::Surroundings around;
    const tk::WidgetForm& planet = planetForm();
    around.planetLeftPixels = planet.Left();
    around.planetWidthPixels = planet.Width();
    around.twipsPerPixelX = s.twipsPerPixelX;
    around.twipsPerPixelY = s.twipsPerPixelY;
    around.screenWidthTwips = s.screenWidthTwips;
    if (platform::Screen* screen = platform::services().screen) {
        for (const platform::Monitor& m : screen->monitors()) {
            around.monitors.push_back({m.area.x, m.area.y, m.area.width, m.area.height});
            around.workAreas.push_back({m.work.x, m.work.y, m.work.width, m.work.height});
        }
    }
    return around;
}

}  // namespace

PlanetPrefs::PlanetPrefs()
    : tk::Window("planetPrefs"),
      position_timer_(tk::Cairo().createTimer(kPositionInterval_ms)),
      position_watch_([this] { position_timer_->Wake(); }),
      theme_timer_(tk::Cairo().createTimer(theme::kThemeInterval_ms)),
      tab_write_timer_(tk::Cairo().createTimer(kTabWriteDelay_ms)) {
    Caption("Kelvara Preferences");
    Move(0, 0, prefs::kLayoutWidth, prefs::kLayoutHeight);
    tk::buildControls(*this, prefs::prefsLayout(), {.text = platform::desktopText});
    buildMenu();
    connectEvents();
    position_timer_->on_tick = [this] { positionTimer_Timer(); };
    theme_timer_->on_tick = [this] { themeTimer_Timer(); };
    tab_write_timer_->on_tick = [this] { writeLastSelectedTab(); };
    on_resize = [this] { Form_Resize(); };
    setResizeRule();
}

PlanetPrefs::~PlanetPrefs() = default;

void PlanetPrefs::Form_Load() {
    // Steps 1-4 and 14 are the handler's own: a failure ends the load there.
    platform::guarded("Form_Load", kUnit, [this] {
        corner_resizing_ = false;
        fixed_form_height_ = 0;
        icon_set_size_ = 600;
        state().formXPos = "";
        state().formYPos = "";
        prefs_loaded_ = true;
        loading_ = true;
        control<tk::CommandButton>("btnSave").Enabled(false);
        readPrefsPosition(*this);
        setframeHeights();
        setPrefsTooltips(*this);
        populatePrefsComboBoxes();
        adjustPrefsControls();
        adjustPrefsTheme();
        positionPrefsFramesButtons();
        showLastTab();
        loadPrefsAboutText();
        position_timer_->Enabled(true);
    });
    loading_ = false;
}

void PlanetPrefs::Form_Unload() {
    prefs_loaded_ = false;
    position_timer_->Enabled(false);
    writeLastSelectedTab();
    writePrefsPosition(*this);
    DestroyToolTip();
}

void PlanetPrefs::writeLastSelectedTab() {
    if (!tab_write_timer_->Enabled()) return;
    tab_write_timer_->Enabled(false);
    saveSetting("lastSelectedTab", state().lastSelectedTab);
}

bool PlanetPrefs::IsVisible() const {
    return prefs_loaded_ && WindowState() == 0 && Visible();
}

void PlanetPrefs::positionTimer_Timer() {
    // Watched before the write looks at the file, so no later change goes unseen.
    const bool watched = position_watch_.watch(state().settingsFile);
    writePrefsPosition(*this);
    if (watched && prefsPositionSettled()) position_timer_->Sleep();
}

void PlanetPrefs::placementChanged() {
    position_timer_->Wake();
}

void PlanetPrefs::btnCancel_Click() {
    platform::guarded("btnCancel_Click", kUnit, [this] {
        control<tk::CommandButton>("btnSave").Enabled(false);
        // Destroys this window: nothing may follow.
        Unload();
    });
}

void PlanetPrefs::mnuClosePreferences_Click() {
    btnCancel_Click();
}

PlanetPrefs& planetPrefs() {
    return g_window.get();
}

bool planetPrefsLoaded() {
    return g_window.loaded();
}

void unloadPlanetPrefs() {
    g_window.unload();
}

void writePendingPrefsSettings() {
    if (g_window.loaded()) g_window.get().writeLastSelectedTab();
}

bool prefsIsVisible() {
    return g_window.loaded() && g_window.get().IsVisible();
}

void makeProgramPreferencesAvailable() {
    platform::guarded("makeProgramPreferencesAvailable", kModule1, [] {
        if (prefsIsVisible()) {
            // Open but maybe buried or on another workspace: bring it here.
            planetPrefs().SetFocus();
            return;
        }
        PlanetPrefs& window = planetPrefs();
        if (window.WindowState() == 1) window.WindowState(0);
        if (window.WindowState() != 0) {
            window.SetFocus();
            return;
        }
        readPrefsPosition(window);
        bool broughtInside = false;
        const prefs::TwipsPoint place =
            prefs::placeForShowing({window.Left(), window.Top()}, window.Width(), window.Height(),
                                   surroundings(), &broughtInside);
        window.Move(static_cast<float>(place.left), static_cast<float>(place.top), window.Width(),
                    window.Height());
        // Its monitor is missing: the saved place waits for it, unless the user moves the window.
        g_chosen_place.reset();
        if (broughtInside) g_chosen_place = prefs::TwipsPoint{window.Left(), window.Top()};
        window.Show();
        window.SetFocus();
    });
}

void readPrefsPosition(PlanetPrefs& window) {
    platform::guarded("readPrefsPosition", kModule1, [&window] {
        ModuleState& s = state();
        s.formXPos = readSetting("formXPos");
        s.formYPos = readSetting("formYPos");
        const prefs::TwipsPoint place =
            prefs::storedOrCentred(s.formXPos, s.formYPos, s.screenWidthTwips, screenHeightTwips(),
                                   window.Width(), window.Height());
        window.Move(static_cast<float>(place.left), static_cast<float>(place.top), window.Width(),
                    window.Height());
    });
}

namespace {
bool g_position_settled = false;
}

bool prefsPositionSettled() {
    return g_position_settled;
}

void writePrefsPosition(PlanetPrefs& window) {
    // What the last write left: while neither the window nor the file has
    // changed since, the file already holds the position (an idle tick reads nothing).
    static struct {
        std::string file, x, y;
        std::optional<settings::FileStamp> stamp;
    } written;
    g_position_settled = false;
    platform::guarded("writePrefsPosition", kModule1, [&window] {
        if (window.WindowState() != 0) {
            g_position_settled = true;
            return;
        }
        ModuleState& s = state();
        if (g_chosen_place == prefs::TwipsPoint{window.Left(), window.Top()}) {
            g_position_settled = true;
            return;
        }
        g_chosen_place.reset();
        s.formXPos = text::singleTextNoBlank(window.Left());
        s.formYPos = text::singleTextNoBlank(window.Top());
        const std::optional<settings::FileStamp> stamp = settings::fileStamp(s.settingsFile);
        if (stamp && stamp == written.stamp && written.file == s.settingsFile &&
            written.x == s.formXPos && written.y == s.formYPos) {
            g_position_settled = true;
            return;
        }
        written = {};
        if (saveSettings({{"formXPos", s.formXPos}, {"formYPos", s.formYPos}})) {
            written = {s.settingsFile, s.formXPos, s.formYPos, settings::fileStamp(s.settingsFile)};
            g_position_settled = true;
        }
    });
}

}  // namespace kelvara
