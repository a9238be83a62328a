#pragma once
#include <cstdint>
#include <string>

#include "toolkit/menu.h"
#include "toolkit/window.h"

namespace kelvara {

// The never-shown window that owns the context menu.
class MenuForm : public tk::Window {
  public:
    MenuForm();
    void Form_Load();
    void Form_Unload() {}

    // Pops the context menu up at the pointer.
    void popupMainMenu();
    tk::MenuItem& mnuMainMenu() { return root_; }
    // An item by name; throws error 91 for an unknown name.
    tk::MenuItem& item(const char* name);

    void mnuAbout_Click();
    void mnuProgramPreferences_Click();
    void mnuCoffee_Click();
    void mnuHelpSplash_Click();
    void mnuWidgets_Click();
    void mnuLatest_Click();
    void mnuSupport_Click();
    void mnuFacebook_Click();
    void mnuHelpHTM_Click();
    void mnuAppFolder_Click();
    void menuRestart_Click();
    void mnuEditWidget_Click();
    void mnuSwitchOff_Click();
    void mnuTurnFunctionsOn_Click();
    void mnuLockWidget_Click();
    void mnuHideWidget_Click();
    void mnuQuit_Click();

  private:
    tk::MenuItem root_{"mnuMainMenu", "mainmenu"};
};

MenuForm& menuForm();
bool menuFormLoaded();
void unloadMenuForm();

// Shared with the preferences window.
void mnuCoffee_ClickEvent();
void mnuSupport_ClickEvent();
// Asks the Yes/No question and opens address only on Yes.
void openWebPage(const std::string& question, const char* address, std::intptr_t owner = 0);
// Help.chm with its default handler, or the box saying it is missing.
void openHelpFile(std::intptr_t owner);

}  // namespace kelvara
