#pragma once
#include <string>
#include <vector>

#include "toolkit/win32/windows_api.h"

namespace tk {
class MenuItem;
}

namespace tk::win32 {

// Shows a menu model as a native popup menu at the pointer. The menu is built
// anew on each popup because captions and check marks change between popups.
class MenuPopup {
  public:
    // owner: a hidden top-level window of the program that owns the menus and
    // is told (kRunChosenMessage) to run the chosen command.
    explicit MenuPopup(HWND owner) : owner_(owner) {}
    MenuPopup(const MenuPopup&) = delete;
    MenuPopup& operator=(const MenuPopup&) = delete;

    void popup(MenuItem& root);
    // The owner's kRunChosenMessage: runs the command chosen last.
    void runChosen();

    static constexpr UINT kRunChosenMessage = WM_APP + 20;

  private:
    HMENU build(MenuItem& parent, std::vector<MenuItem*>& commands);

    HWND owner_;
    MenuItem* chosen_ = nullptr;
};

// A caption as a menu shows it: "&" is no access key in the program's
// captions, and an empty caption is a blank entry, not a separator.
std::wstring menuText(const std::string& caption);

}  // namespace tk::win32
