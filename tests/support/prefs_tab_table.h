#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvara::testing {

// The eight tabs of the preferences window, left to right, as the user sees them:
// the key value, the controls, the panel height in twips and the icon file stem.
struct TabRow {
    const char* name;
    const char* buttonFrame;
    float buttonLeft;
    const char* icon;
    const char* clickedIcon;
    const char* panel;
    float height;
    const char* iconStem;
};

inline constexpr TabRow kTabTable[] = {
    {"general", "fraGeneralButton", 240, "imgGeneral", "imgGeneralClicked", "fraGeneral", 3422,
     "general"},
    {"config", "fraConfigButton", 1215, "imgConfig", "imgConfigClicked", "fraConfig", 4852,
     "config"},
    {"fonts", "fraFontsButton", 2280, "imgFonts", "imgFontsClicked", "fraFonts", 3615, "font"},
    {"sounds", "fraSoundsButton", 3315, "imgSounds", "imgSoundsClicked", "fraSounds", 1965,
     "sounds"},
    {"position", "fraPositionButton", 4410, "imgPosition", "imgPositionClicked", "fraPosition",
     7440, "position"},
    {"development", "fraDevelopmentButton", 5490, "imgDevelopment", "imgDevelopmentClicked",
     "fraDevelopment", 6663, "development"},
    {"window", "fraWindowButton", 6615, "imgWindow", "imgWindowClicked", "fraWindow", 6300,
     "windows"},
    {"about", "fraAboutButton", 7695, "imgAbout", "imgAboutClicked", "fraAbout", 8580, "about"},
};

inline const TabRow& tabRow(std::string_view name) {
    for (const TabRow& row : kTabTable) {
        if (name == row.name) return row;
    }
    throw std::out_of_range("no tab " + std::string(name));
}

}  // namespace kelvara::testing
