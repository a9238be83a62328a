#pragma once
#include <cstdint>
#include <string>

namespace tk {
class Window;
}

// The font dialog and applying a font to a window's text (unit Module1).
namespace kelvara {

// The unit of exchange between the click handler and the dialog code.
struct FontRecord {
    std::string faceName;
    std::int16_t weight = 0;
    std::int16_t size = 0;  // points
    bool underline = false;
    bool italic = false;
    std::uint32_t colour = 0;
};

// The one reading of prefsFontItalics: true or false in any letter case, or a
// number (non-zero is italic); any other text is upright.
bool fontItalicSetting(const std::string& value);
// The one reading of prefsFontColour: its leading decimal number.
std::uint32_t fontColourSetting(const std::string& value);
// The one reading of prefsFontSize: its leading number rounded to whole points,
// or 0 (the layout's size stays) when that is no size the program renders.
float fontSizeSetting(const std::string& value);
// The text the Font Size box shows for a stored size: that size in whole
// points, else the default size the window is then shown in.
std::string fontSizeShown(const std::string& value);

// The face the dialog always offers.
inline constexpr const char* kDialogFace = "Centurion Light SF";

// a * b / c rounded half to even; -1 when c is 0. Error 6 when a * b overflows.
std::int32_t fMulDiv(std::int32_t a, std::int32_t b, std::int32_t c);
// Tenths of a point from the dialog to whole points, half to even.
std::int16_t pointsFromTenths(int tenths);
// A point size as fonts are rendered: at least 1 pt, at most 200 pt.
float renderedFontSize(float points);

// True for OK: record takes the chosen font. Cancel leaves it as it was.
bool fDialogFont(FontRecord& record);
void displayFontSelector(std::string& faceName, float& size, std::int16_t& weight,
                         std::uint32_t& colour, bool& italic, bool& underline, bool& chosen);
void changeFont(tk::Window& window, bool apply, std::string& faceName, float& size,
                std::int16_t& weight, std::uint32_t& colour, bool& italic, bool& underline,
                bool& chosen);
// Face, size (when above 0), italic and, except on push buttons, the text
// colour of every text-bearing control.
void changeFormFont(tk::Window& window, const std::string& faceName, float size, bool italic,
                    std::uint32_t colour);

}  // namespace kelvara
