#pragma once
#include <memory>
#include <string>

#include "toolkit/forms/forms.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"

namespace kelvara {

namespace prefs {
struct PrefsTab;
}

// The preferences window "Kelvara Preferences": eight panels chosen by a row
// of icon buttons. Its controls come from one layout table (prefs_layout); the
// methods are spread over files by concern: life and position
// (planet_prefs.cpp), tabs (prefs_tabs.cpp), mouse hooks and menu
// (prefs_menu.cpp), About panel (prefs_about.cpp), icons (theme.cpp).
class PlanetPrefs : public tk::Window {
  public:
    PlanetPrefs();
    ~PlanetPrefs() override;

    // Life and position.
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    // Normal state and visible; false while not loaded.
    bool IsVisible() const;
    void positionTimer_Timer();
    void mnuClosePreferences_Click();
    void btnCancel_Click();

    // Tabs and panels.
    void setframeHeights();
    void positionPrefsFramesButtons();
    void showLastTab();
    void picButtonMouseUpEvent(const prefs::PrefsTab& tab);
    void clearBorderStyle();

    // About panel.
    void loadPrefsAboutText();

    // Tab icons of the current set (the dark set until the theme is built).
    void adjustPrefsTheme();
    void setIconImagesDark();

    // The right-click menu.
    tk::MenuItem& prefsMnuPopmenu() { return menu_; }
    void mnuAbout_Click();
    void mnuCoffee_Click();
    void mnuSupport_Click();

    bool prefsLoaded() const { return prefs_loaded_; }
    bool cornerResizing() const { return corner_resizing_; }
    int fixedFormHeight() const { return fixed_form_height_; }
    int iconSetSize() const { return icon_set_size_; }
    tk::Timer& positionTimer() { return *position_timer_; }

  private:
    void buildMenu();
    void connectEvents();
    void connectTabIcons();
    void connectRightClicks();
    void connectMouseMoves();
    // The mouse moved over a panel's outer or inner frame.
    void panelFrameMouseMove(tk::Control& frame);
    void showScrollbarCover(bool on);

    bool prefs_loaded_ = false;
    bool corner_resizing_ = false;
    int fixed_form_height_ = 0;
    int icon_set_size_ = 600;
    // The tab whose icon got the last mouse-down, until its mouse-up.
    const prefs::PrefsTab* pressed_tab_ = nullptr;
    std::unique_ptr<tk::Timer> position_timer_;
    tk::MenuItem menu_{"prefsMnuPopmenu", "The main menu"};
};

// Entry points for the rest of the program.
// The window, created (loaded hidden) on first use.
PlanetPrefs& planetPrefs();
bool planetPrefsLoaded();
// Closes the window if it exists; its unload saves the position.
void unloadPlanetPrefs();
// IsVisible of the window without ever loading it: asking must not recreate a
// closed window.
bool prefsIsVisible();
// Shows the window beside the planet (the menu command and a first start).
void makeProgramPreferencesAvailable();
// The stored position (or the centre of the screen) applied to the window.
void readPrefsPosition(PlanetPrefs& window);
// The window's position written to the settings, in the normal state only.
void writePrefsPosition(PlanetPrefs& window);

}  // namespace kelvara
