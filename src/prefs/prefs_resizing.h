#pragma once

// Corner resizing of the preferences window: the pure arithmetic.
namespace kelvara::prefs {

// The width the window is held at while corner resizing is off, and the
// narrower widths that are left alone.
inline constexpr float kFixedWidth = 9090;
inline constexpr float kWidthTolerance = 9085;
// Height over width while corner resizing is on.
inline constexpr float kProportion = 11055.0f / 9090.0f;

// The tab-icon set for a window width in twips: 600, 730, 834, 940 or 1010.
int iconSetForWidth(float widthTwips);
// The corner-mode width for a height, saturated to what a window can take.
float cornerWidthForHeight(float heightTwips);
// ratio * saved, saturated to a finite twips value.
float scaled(float ratio, float saved);
// A font size scaled by ratio in whole points from its saved size: a drag that
// stays within a point keeps every font (and so the text layout) as it is.
float wholePointsScaled(float ratio, float savedPoints);

}  // namespace kelvara::prefs
