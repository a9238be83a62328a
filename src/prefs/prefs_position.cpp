#include "prefs/prefs_position.h"

#include <algorithm>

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
                           const Surroundings& around) {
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
    const TwipsRect work = inTwips(around.primaryWorkArea, tppX, tppY);
    p.left = keepInside(p.left, windowWidth, work.left, work.width);
    p.top = keepInside(p.top, windowHeight, work.top, work.height);
    return p;
}

}  // namespace kelvara::prefs
