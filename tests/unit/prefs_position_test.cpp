#include "prefs/prefs_position.h"

#include <gtest/gtest.h>

namespace {

using kelvara::prefs::placeForShowing;
using kelvara::prefs::storedOrCentred;
using kelvara::prefs::Surroundings;
using kelvara::prefs::TwipsPoint;

// A 1920 x 1080 primary monitor with a 30 px panel at the top; the window is
// 9090 x 5282 twips (606 x 352 px).
constexpr double kWidth = 9090, kHeight = 5282;

Surroundings planetAt(double leftPixels, double widthPixels = 300) {
    Surroundings s;
    s.planetLeftPixels = leftPixels;
    s.planetWidthPixels = widthPixels;
    s.screenWidthTwips = 1920 * 15;
    s.monitors = {{0, 0, 1920, 1080}};
    s.workAreas = {{0, 30, 1920, 1050}};
    return s;
}

TEST(PrefsPosition, EmptyTextsCentreTheWindowNumbersAreTakenAsTheyStand) {
    struct Case {
        const char* x;
        const char* y;
        TwipsPoint expected;
    } cases[] = {
        {"", "", {28800 / 2 - kWidth / 2, 16200 / 2 - kHeight / 2}},
        {"1500", "", {1500, 16200 / 2 - kHeight / 2}},
        {"", "-45", {28800 / 2 - kWidth / 2, -45}},
        {" 1500", "2250.5", {1500, 2250.5}},  // a blank written by another writer still reads
        {"abc", "12px", {0, 12}},             // the leading number, 0 without one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storedOrCentred(c.x, c.y, 28800, 16200, kWidth, kHeight), c.expected)
            << c.x << "|" << c.y;
    }
}

TEST(PrefsPosition, ShowingRules) {
    struct Case {
        const char* what;
        TwipsPoint stored;
        Surroundings around;
        TwipsPoint expected;
    } cases[] = {
        // 200 twips left of the planet: 1700 * 15 - (9090 + 200).
        {"left 0, planet near the right edge", {0, 900}, planetAt(1700), {16210, 900}},
        {"left 0, planet near the left edge", {0, 900}, planetAt(20), {0, 900}},
        // The planet itself so far left that "left of it" is negative: 0.
        {"left 0, no room left of the planet", {0, 900}, planetAt(400, 1500), {0, 900}},
        {"negative coordinates", {-300, -1}, planetAt(20), {0, 0}},
        {"a stored position stays", {3000, 4500}, planetAt(1700), {3000, 4500}},
        {"partly off screen stays", {28000, 15000}, planetAt(20), {28000, 15000}},
        // Off every monitor: inside the work area, flush with its far edges.
        {"off to the right and below",
         {60000, 40000},
         planetAt(20),
         {28800 - kWidth, 16200 - kHeight}},
        {"off to the right only", {40000, 1000}, planetAt(20), {28800 - kWidth, 1000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placeForShowing(c.stored, kWidth, kHeight, c.around), c.expected) << c.what;
    }
}

TEST(PrefsPosition, OffEveryMonitorMeansAllOfThem) {
    Surroundings two = planetAt(20);
    two.monitors.push_back({1920, 0, 1280, 1024});
    // On the second monitor: stays.
    EXPECT_EQ(placeForShowing({30000, 3000}, kWidth, kHeight, two), (TwipsPoint{30000, 3000}));
    two.workAreas.push_back({1920, 0, 1280, 1024});
    // Past both: inside the work area of the nearer one, the second.
    EXPECT_EQ(placeForShowing({60000, 0}, kWidth, kHeight, two), (TwipsPoint{48000 - kWidth, 0}));
    // Below the primary: inside its work area (below its panel).
    EXPECT_EQ(placeForShowing({3000, 20000}, kWidth, kHeight, two),
              (TwipsPoint{3000, 16200 - kHeight}));
    // A window larger than the work area keeps its top-left corner inside.
    EXPECT_EQ(placeForShowing({60000, 0}, 40000, 20000, two), (TwipsPoint{28800, 0}));
}

}  // namespace
