#include "prefs/prefs_position.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "text/numbers.h"

namespace kelvara::prefs {

namespace {

constexpr double kGapToPlanet = 200;

bool overlaps(const TwipsRect& a, const TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TwipsRect inTwips(const tk::Rect& r, int tppX, int tppY) {
    return {static_cast<double>(r.x) * tppX, static_cast<double>(r.y) * tppY,
            static_cast<double>(r.width) * tppX, static_cast<double>(r.height) * tppY};
}

// How far apart two rectangles that do not overlap lie.
double distance(const TwipsRect& a, const TwipsRect& b) {
    const double dx = std::max({0.0, b.left - (a.left + a.width), a.left - (b.left + b.width)});
    const double dy = std::max({0.0, b.top - (a.top + a.height), a.top - (b.top + b.height)});
    return std::hypot(dx, dy);
}

// Keeps [start, start + size) inside [low, low + room); a window larger than
// the room keeps its near edge at low.
double keepInside(double start, double size, double low, double room) {
    return std::max(low, std::min(start, low + room - size));
}

}  // namespace

TwipsPoint storedOrCentred(const std::string& formXPos, const std::string& formYPos,
                           double screenWidthTwips, double screenHeightTwips, double windowWidth,
                           double windowHeight) {
    TwipsPoint p;
    p.left =
        formXPos.empty() ? screenWidthTwips / 2 - windowWidth / 2 : text::leadingNumber(formXPos);
    p.top =
        formYPos.empty() ? screenHeightTwips / 2 - windowHeight / 2 : text::leadingNumber(formYPos);
    return p;
}

TwipsPoint placeForShowing(TwipsPoint p, double windowWidth, double windowHeight,
                           const Surroundings& around, bool* broughtInside) {
    if (broughtInside) *broughtInside = false;
    const int tppX = around.twipsPerPixelX;
    const int tppY = around.twipsPerPixelY;
    if (p.left == 0) {
        const double rightEdge = (around.planetLeftPixels + around.planetWidthPixels) * tppX +
                                 kGapToPlanet + windowWidth;
        if (rightEdge > around.screenWidthTwips) {
            p.left = around.planetLeftPixels * tppX - (windowWidth + kGapToPlanet);
        }
    }
    if (p.left < 0) p.left = 0;
    if (p.top < 0) p.top = 0;

    const TwipsRect window{p.left, p.top, windowWidth, windowHeight};
    const bool onSomeMonitor =
        std::any_of(around.monitors.begin(), around.monitors.end(),
                    [&](const tk::Rect& m) { return overlaps(window, inTwips(m, tppX, tppY)); });
    if (onSomeMonitor || around.monitors.empty()) return p;
    std::size_t nearest = 0;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < around.monitors.size(); ++i) {
        const double d = distance(window, inTwips(around.monitors[i], tppX, tppY));
        if (d < nearestDistance) {
            nearest = i;
            nearestDistance = d;
        }
    }
    const tk::Rect& area =
        nearest < around.workAreas.size() ? around.workAreas[nearest] : around.monitors[nearest];
    const TwipsRect work = inTwips(area, tppX, tppY);
    p.left = keepInside(p.left, windowWidth, work.left, work.width);
    p.top = keepInside(p.top, windowHeight, work.top, work.height);
    if (broughtInside) *broughtInside = true;
    return p;
}

}  // namespace kelvara::prefs
