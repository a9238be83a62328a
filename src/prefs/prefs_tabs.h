#pragma once
#include <span>
#include <string_view>

// The eight tabs of the preferences window, left to right.
namespace kelvara::prefs {

struct PrefsTab {
    const char* name;  // the value of lastSelectedTab
    const char* buttonFrame;
    const char* icon;
    const char* clickedIcon;
    const char* panel;
    int panelHeight;       // twips, while corner resizing is off
    const char* iconStem;  // tab icon file names: <stem>-icon-<shade>-<set>.jpg
};

std::span<const PrefsTab> prefsTabs();
// The tab of this exact name (case-sensitive); nullptr for any other text.
const PrefsTab* findTab(std::string_view name);

}  // namespace kelvara::prefs
