#include "placement/planet_place.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "placement/displays.h"
#include "settings/profile.h"
#include "widget/cf_main.h"

namespace kelvara {

namespace {

bool holds(const platform::MonitorArea& a, Position p) {
    return p.left >= a.x && p.left < double(a.x) + a.width && p.top >= a.y &&
           p.top < double(a.y) + a.height;
}

double distance(const platform::MonitorArea& a, Position p) {
    const double dx = std::max({double(a.x) - p.left, 0.0, p.left - (double(a.x) + a.width - 1)});
    const double dy = std::max({double(a.y) - p.top, 0.0, p.top - (double(a.y) + a.height - 1)});
    return std::hypot(dx, dy);
}

PlanetPlace g_place;

}  // namespace

const platform::Monitor* monitorAt(const std::vector<platform::Monitor>& monitors, Position p) {
    for (const platform::Monitor& m : monitors) {
        if (holds(m.area, p)) return &m;
    }
    return nullptr;
}

const platform::Monitor* nearestMonitor(const std::vector<platform::Monitor>& monitors,
                                        Position p) {
    const platform::Monitor* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const platform::Monitor& m : monitors) {
        const double d = distance(m.area, p);
        if (d < bestDistance) {
            best = &m;
            bestDistance = d;
        }
    }
    return best;
}

const platform::Monitor* monitorIdentified(const std::vector<platform::Monitor>& monitors,
                                           const std::string& identity) {
    if (identity.empty()) return nullptr;
    for (const platform::Monitor& m : monitors) {
        if (m.identity == identity) return &m;
    }
    return nullptr;
}

PlanetPlace& planetPlace() {
    return g_place;
}

void planetPlacedByUser() {
    const tk::WidgetForm& form = planetForm();
    g_place.user = {form.Left(), form.Top()};
    g_place.away = false;
    const std::vector<platform::Monitor> monitors = presentMonitors();
    if (const platform::Monitor* m = nearestMonitor(monitors, g_place.user)) {
        g_place.monitor = m->identity;
    }
}

Position placeToSave() {
    if (g_place.away) return g_place.user;
    const tk::WidgetForm& form = planetForm();
    return {form.Left(), form.Top()};
}

bool savePlace(const std::string& left, const std::string& top) {
    std::vector<SettingWrite> writes{{"maximiseFormX", left}, {"maximiseFormY", top}};
    if (!g_place.monitor.empty()) writes.emplace_back(kPlaceMonitorKey, g_place.monitor);
    return saveSettings(writes);
}

}  // namespace kelvara
