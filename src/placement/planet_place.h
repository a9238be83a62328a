#pragma once
#include <string>
#include <vector>

#include "platform/services.h"

namespace kelvara {

struct Position {
    double left;
    double top;
    bool operator==(const Position&) const = default;
};

// The monitor whose rectangle holds p; nullptr when p lies on none.
const platform::Monitor* monitorAt(const std::vector<platform::Monitor>& monitors, Position p);
// The monitor holding p, else the one nearest to it; nullptr for an empty list.
const platform::Monitor* nearestMonitor(const std::vector<platform::Monitor>& monitors, Position p);
const platform::Monitor* monitorIdentified(const std::vector<platform::Monitor>& monitors,
                                           const std::string& identity);

// The user's place is where a drag or a locked position put the planet; the
// form shows it there unless its monitor is gone. Then the program shows the
// planet on a present monitor and keeps the user's place to save and to
// return to when that monitor is back.
struct PlanetPlace {
    Position user{0, 0};
    // The identity of the monitor the user's place belongs to; "" when unknown
    // (a file written before monitors were remembered).
    std::string monitor;
    // Shown elsewhere because the user's monitor is missing.
    bool away = false;
};

PlanetPlace& planetPlace();

// The key that remembers the user's monitor beside maximiseFormX/Y.
inline constexpr const char* kPlaceMonitorKey = "maximiseFormMonitor";

// The planet's form stands where the user wants it (a drag has ended).
void planetPlacedByUser();
// The place quitting saves: the form's, unless the program chose it.
Position placeToSave();
// Writes the place as maximiseFormX/Y in one write, with the monitor it belongs
// to while that is known.
bool savePlace(const std::string& left, const std::string& top);

}  // namespace kelvara
