#pragma once
#include <sigc++/connection.h>

#include <memory>

namespace Gtk {
class Menu;
}

namespace tk {
class MenuItem;
}

namespace tk::gtk {

// Shows a menu model as a Gtk::Menu at the pointer. The menu is rebuilt on each
// popup because captions and check marks change between popups, and destroyed
// once it has closed.
class MenuPopup {
  public:
    MenuPopup();
    ~MenuPopup();
    MenuPopup(const MenuPopup&) = delete;
    MenuPopup& operator=(const MenuPopup&) = delete;

    void popup(MenuItem& root);

  private:
    void fill(Gtk::Menu& menu, MenuItem& parent);
    void chosen(MenuItem* item);

    // Kept alive while shown; replaced by the next popup.
    std::unique_ptr<Gtk::Menu> menu_;
    sigc::connection pending_click_;
    sigc::connection pending_release_;
};

}  // namespace tk::gtk
