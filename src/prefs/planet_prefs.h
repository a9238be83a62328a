#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services.h"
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
// (prefs_menu.cpp), About panel (prefs_about.cpp), theme and tab icons
// (prefs_theme.cpp), the font dialog (prefs_fonts.cpp), corner resizing
// (prefs_resizing.cpp).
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
    // The layout grown to the text in the window's present font (prefs_text_room.cpp):
    // panels and the window taller where text needs more room, the tab row
    // spread where a caption is wider than its button. Today's layout where
    // everything fits. Nothing while corner resizing scales the window.
    void fitLayoutToText();

    // About panel.
    void loadPrefsAboutText();

    // Theme: the two shades, automatic choice, tab icons of the current set.
    void adjustPrefsTheme();
    void setThemeShade(std::int16_t red, std::int16_t green, std::int16_t blue);
    void setIconImagesDark();
    void setIconImagesLight();
    void setModernThemeColours();
    void setThemeColour();
    void themeTimer_Timer();
    void mnuAuto_Click();
    void mnuDark_Click();
    void mnuLight_Click();
    tk::Timer& themeTimer() { return *theme_timer_; }

    // Fonts.
    void btnPrefsFont_Click();

    // Corner resizing.
    void chkEnableResizing_Click();
    void SaveSizes();
    void ResizeControls();
    void loadHigherResImages();

    // Controls: lists and loading (prefs_controls_load.cpp), change handlers
    // (prefs_control_events.cpp), Save (prefs_save.cpp).
    void populatePrefsComboBoxes();
    void adjustPrefsControls();
    void btnSave_Click();
    // The module state changed behind the controls (Ctrl + wheel, the menu,
    // the timed reveal): the controls follow, the Save button stays as it is.
    void mirrorWidgetState();
    void chkShowTaskbar_Click();
    void chkEnableBalloonTooltips_Click();
    void chkIgnoreMouse_Click();
    void chkPreventDragging_Click();
    void chkWidgetHidden_Click();
    void cmbAspectHidden_Click();
    void cmbDebug_Click();
    void cmbScrollWheelDirection_Click();
    void cmbWidgetPosition_Click();
    void sliGaugeSize_Change();
    void sliOpacity_Change();
    // Controls that could neither take their stored value at load nor show
    // another: Save keeps those settings until the control is changed.
    const std::set<std::string>& unloadedControls() const { return unloaded_; }

    // Buttons, link and file pickers (prefs_actions.cpp).
    void btnOpenFile_Click();
    void btnDefaultEditor_Click();
    void btnHelp_Click();
    void btnDonate_Click();
    void btnFacebook_Click();
    void btnUpdate_Click();
    void btnAboutDebugInfo_Click();
    void lblGitHub_DblClick();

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
    // lastSelectedTab is written shortly after a tab switch, off the click's
    // path, and at the latest when the window unloads.
    void writeLastSelectedTab();

  private:
    void buildMenu();
    void connectEvents();
    void connectTabIcons();
    void connectTabKeys(const prefs::PrefsTab& tab, tk::Image& icon);
    void connectRightClicks();
    void connectMouseMoves();
    void connectControlEvents();
    void connectActions();
    void enableSave();
    // One control of adjustPrefsControls, reported with its line on failure.
    void loadBoundControl(int line, const char* name);
    void pickFileInto(const char* box, const char* procedure);
    // The mouse moved over a panel's outer or inner frame.
    void panelFrameMouseMove(tk::Control& frame);
    void showScrollbarCover(bool on);
    void setIconImages(const char* shade);
    void menuCaption(const char* item, const char* caption);
    void setResizeRule();
    // Buttons and note under the shown panel, and the window's height for it.
    void placeUnderPanel(const tk::Control& panel);
    void fitTabRow();
    // How much taller than laid out each panel is for its text.
    float panelGrowth(const char* panel) const;

    // One control's place and font when corner resizing was switched on.
    struct SizeRecord {
        float left = 0, top = 0, width = 0, height = 0, fontSize = 0;
    };

    bool prefs_loaded_ = false;
    bool corner_resizing_ = false;
    // The first resize after corner resizing was switched on has come.
    bool corner_dragged_ = false;
    float corner_start_width_ = 0, corner_start_height_ = 0;
    int fixed_form_height_ = 0;
    int icon_set_size_ = 600;
    // The tab whose icon got the last mouse-down, until its mouse-up.
    const prefs::PrefsTab* pressed_tab_ = nullptr;
    std::unique_ptr<tk::Timer> position_timer_;
    // The position timer sleeps while neither the window's place nor the
    // settings file changes; either wakes it, on its cadence.
    platform::KeptFileWatch position_watch_;
    void placementChanged() override;
    std::unique_ptr<tk::Timer> theme_timer_;
    std::unique_ptr<tk::Timer> tab_write_timer_;
    std::vector<SizeRecord> saved_sizes_;
    std::map<std::string, float, std::less<>> panel_growth_;
    // How much taller than laid out the note under the panels is.
    float note_growth_ = 0;
    // A tab switch has placed the buttons under its panel.
    bool panel_placed_ = false;
    float saved_form_width_ = 0;
    float saved_form_height_ = 0;
    tk::MenuItem menu_{"prefsMnuPopmenu", "The main menu"};
    std::set<std::string> unloaded_;
    // The program, not the user, is setting the controls: the load (all of
    // Form_Load) copies the settings in, the mirror follows the planet. Their Click and Change
    // still run, but must not act on the planet as if the user had chosen something.
    bool loading_ = false;
    bool mirroring_ = false;
    bool programSetsControls() const { return loading_ || mirroring_; }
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
// Settings the window holds back for a moment written now (the loop ends).
void writePendingPrefsSettings();
// The window's position written to the settings, in the normal state only.
void writePrefsPosition(PlanetPrefs& window);
// True when the last writePrefsPosition left nothing to do: the file holds the
// position, or the window was not in its normal state.
bool prefsPositionSettled();
// Called where the size, lock, hidden state or functions switch change outside
// the window: a loaded window's controls follow, so a Save keeps the change.
void mirrorWidgetStateInPrefs();

}  // namespace kelvara
