#include "placement/displays.h"

#include <optional>
#include <vector>

#include "menu/menu_form.h"
#include "platform/error_box.h"
#include "platform/services.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "text/numbers.h"
#include "text/vb_error.h"
#include "toolkit/toolkit.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {

const platform::Unit kModule1{platform::UnitKind::Module, "Module1"};
const platform::Unit kModule2{platform::UnitKind::Module, "Module2"};
const platform::Unit kTimerForm{platform::UnitKind::Form, "frmTimer"};

// Twips per pixel the runtime assumes when the screen cannot be asked.
constexpr float kDefaultTwipsPerPixel = 15;

platform::Screen& screen() {
    platform::Screen* s = platform::services().screen;
    if (!s) throw text::objectNotSet();
    return *s;
}

float twipsFor(int dpi) {
    return dpi > 0 ? 72.0f / dpi * 20 : kDefaultTwipsPerPixel;
}

// The last monitors the screen reported, kept while it reports none so
// nothing is moved onto a screen of size 0; and the list the last check saw.
std::vector<platform::Monitor> g_monitors;
std::vector<platform::Monitor> g_checked;

struct Home {
    const platform::Monitor* monitor;
    // The user's place is on a monitor that is gone.
    bool away;
};

// The monitor placement works against: the one holding the place, else the
// user's own monitor, else the nearest. A place on no monitor is only shown
// elsewhere, never taken as the user's: two monitors of one make and model
// share an identity, so the one found may not be the user's at all.
Home homeFor(Position start, const PlanetPlace& place) {
    if (const platform::Monitor* at = monitorAt(g_monitors, start)) return {at, false};
    const platform::Monitor* own = monitorIdentified(g_monitors, place.monitor);
    return {own ? own : nearestMonitor(g_monitors, start), !place.monitor.empty()};
}

// Where placement starts from: the form, or the user's place while the form
// shows the planet elsewhere.
Position startingPlace() {
    const PlanetPlace& place = planetPlace();
    if (place.away) return place.user;
    const tk::WidgetForm* form = formHost().planetForm();
    return form ? Position{form->Left(), form->Top()} : place.user;
}

void useMonitor(const platform::MonitorArea& area) {
    ModuleState& s = state();
    s.screenLeftPixels = area.x;
    s.screenTopPixels = area.y;
    s.screenHeightPixels = area.height;
    s.screenWidthPixels = area.width;
}

// The planet's monitor, measured as the program does on the menu window.
void measureScreenPixels() {
    menuForm();
    std::vector<platform::Monitor> now = screen().monitors();
    if (now.empty()) return;
    g_monitors = std::move(now);
    useMonitor(homeFor(startingPlace(), planetPlace()).monitor->area);
}

// Hidden in this orientation: gone at once. Otherwise the configured opacity
// comes back after a rotation out of the hidden one; a timed hide keeps its 0.
void showForOrientation(bool hiddenHere) {
    cwPlanet& planet = planetWidget();
    const double alpha = hiddenHere ? 0 : configuredOpacity();
    if (!hiddenHere && planet.Hidden()) return;
    if (planet.opacity() == alpha) return;
    planet.opacity(alpha);
    planet.Widget().Refresh();
}

}  // namespace

Position clampToScreen(Position p, const platform::MonitorArea& screen) {
    const double right = double(screen.x) + screen.width;
    const double bottom = double(screen.y) + screen.height;
    if (p.left < screen.x) p.left = screen.x + 10;
    if (p.top < screen.y) p.top = screen.y;
    if (p.left > right - 50) p.left = right - 150;
    if (p.top > bottom - 50) p.top = bottom - 150;
    return p;
}

void createFormOnCurrentDisplay() {
    platform::Steps step("createFormOnCurrentDisplay", kModule1);
    int left = 0, top = 0;
    step([&] {
        const auto displays = tk::Cairo().displays();
        if (displays.empty()) throw text::invalidProcedureCall();
        left = displays.front().x;
        top = displays.front().y;
    });
    step([&] { formHost().InitAndShowAsFreeForm(left, top, 1000, 1000, "planet Widget"); });
}

void makeVisibleFormElements(bool show) {
    platform::Steps step("makeVisibleFormElements", kModule1);
    PlanetPlace& place = planetPlace();
    place = {};
    g_monitors.clear();
    g_checked.clear();
    step([&] {
        planetForm().Left(text::leadingNumber(readSetting("maximiseFormX")));
        place.user.left = planetForm().Left();
    });
    step([&] {
        planetForm().Top(text::leadingNumber(readSetting("maximiseFormY")));
        place.user.top = planetForm().Top();
    });
    step([&] { place.monitor = readSetting(kPlaceMonitorKey); });
    if (show) step([] { planetForm().Show(); });
}

float fTwipsPerPixelX() {
    float result = 0;
    platform::guarded("fTwipsPerPixelX", kModule2, [&] { result = twipsFor(screen().dpiX()); });
    return result;
}

float fTwipsPerPixelY() {
    float result = 0;
    platform::guarded("fTwipsPerPixelY", kModule2, [&] { result = twipsFor(screen().dpiY()); });
    return result;
}

void determineScreenDimensions() {
    platform::guarded("determineScreenDimensions", kModule1, [] {
        ModuleState& s = state();
        s.twipsPerPixelX = text::roundToInt32(fTwipsPerPixelX());
        s.twipsPerPixelY = text::roundToInt32(fTwipsPerPixelY());
        measureScreenPixels();
        s.screenHeightTwips = text::multiplyInt32(s.screenHeightPixels, s.twipsPerPixelY);
        s.screenWidthTwips = text::multiplyInt32(s.screenWidthPixels, s.twipsPerPixelX);
        s.oldScreenHeightPixels = s.screenHeightPixels;
        s.oldScreenWidthPixels = s.screenWidthPixels;
        g_checked = g_monitors;
    });
}

void mainScreen() {
    platform::guarded("mainScreen", kModule1, [] {
        ModuleState& s = state();
        // No monitor has been reported yet: there is nothing to place against.
        if (g_monitors.empty()) return;
        tk::WidgetForm& form = planetForm();
        PlanetPlace& place = planetPlace();
        const Position start = startingPlace();
        const Home home = homeFor(start, place);
        const platform::MonitorArea area = home.monitor->area;
        useMonitor(area);
        s.screenOrientation = area.height < area.width ? "landscape" : "portrait";
        Position p = start;
        bool hiddenHere = false;
        if (s.screenOrientation == "landscape") {
            if (s.widgetLandscape == "1" && !s.landscapeHoffset.empty()) {
                p = {text::leadingNumber(s.landscapeHoffset),
                     text::leadingNumber(s.landscapeYoffset)};
            }
            hiddenHere = s.aspectHidden == "2";
        } else {
            // Like the landscape lock: an empty box is no position to jump to.
            if (s.widgetPortrait == "1" && !s.portraitHoffset.empty()) {
                p = {text::leadingNumber(s.portraitHoffset),
                     text::leadingNumber(s.portraitYoffset)};
            }
            hiddenHere = s.aspectHidden == "1";
        }
        showForOrientation(hiddenHere);
        // A locked position is kept inside the monitor that holds it.
        const platform::Monitor& target =
            p == start ? *home.monitor : *nearestMonitor(g_monitors, p);
        if (home.away) {
            // Shown, never saved: the user's place waits for its monitor.
            const Position shown = clampToScreen(p, target.work);
            form.Move(shown.left, shown.top);
            place.away = true;
            return;
        }
        const Position clamped = clampToScreen(p, target.area);
        form.Move(clamped.left, clamped.top);
        place = {clamped, target.identity, false};
    });
}

void rotationTimer_Timer() {
    platform::Steps step("rotationTimer_Timer", kTimerForm);
    ModuleState& s = state();
    step(measureScreenPixels);
    step([&] {
        if (s.screenHeightPixels != s.oldScreenHeightPixels ||
            s.screenWidthPixels != s.oldScreenWidthPixels || g_monitors != g_checked) {
            mainScreen();
        }
    });
    step([&] {
        s.oldScreenHeightPixels = s.screenHeightPixels;
        s.oldScreenWidthPixels = s.screenWidthPixels;
        g_checked = g_monitors;
    });
}

std::vector<platform::Monitor> presentMonitors() {
    std::vector<platform::Monitor> now = screen().monitors();
    if (!now.empty()) g_monitors = std::move(now);
    return g_monitors;
}

}  // namespace kelvara
