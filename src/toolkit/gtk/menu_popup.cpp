#include "toolkit/gtk/menu_popup.h"

#include <glibmm/main.h>
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/separatormenuitem.h>

#include "toolkit/gtk/memory_trim.h"
#include "toolkit/gtk/symbolic_icons.h"
#include "toolkit/menu.h"

namespace tk::gtk {

MenuPopup::MenuPopup() = default;

MenuPopup::~MenuPopup() {
    pending_click_.disconnect();
    pending_release_.disconnect();
}

void MenuPopup::popup(MenuItem& root) {
    if (menu_) menu_->popdown();
    useSymbolicPngIcons();
    menu_ = std::make_unique<Gtk::Menu>();
    fill(*menu_, root);
    menu_->show_all();
    // A closed menu is not kept for the next popup, which builds its own: its
    // widgets go, with the memory they held, once its own signals are over.
    menu_->signal_hide().connect([this, menu = menu_.get()] {
        pending_release_.disconnect();
        pending_release_ = Glib::signal_idle().connect([this, menu] {
            if (menu_.get() == menu) menu_.reset();
            returnFreedMemorySoon();
            return false;
        });
    });
    GdkEvent* trigger = gtk_get_current_event();
    menu_->popup_at_pointer(trigger);
    if (trigger) gdk_event_free(trigger);
}

void MenuPopup::fill(Gtk::Menu& menu, MenuItem& parent) {
    for (const auto& child : parent.items()) {
        MenuItem* item = child.get();
        if (!item->Visible()) continue;
        if (item->isSeparator()) {
            menu.append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
            continue;
        }
        Gtk::MenuItem* entry;
        if (item->Checked()) {
            auto* check = Gtk::manage(new Gtk::CheckMenuItem(item->Caption()));
            check->set_active(true);
            entry = check;
        } else {
            entry = Gtk::manage(new Gtk::MenuItem(item->Caption()));
        }
        entry->set_sensitive(item->Enabled());
        if (!item->items().empty()) {
            auto* submenu = Gtk::manage(new Gtk::Menu());
            fill(*submenu, *item);
            entry->set_submenu(*submenu);
        } else {
            // The connection belongs to the entry and goes with it.
            entry->signal_activate().connect([this, item] { chosen(item); });
        }
        menu.append(*entry);
    }
}

void MenuPopup::chosen(MenuItem* item) {
    // The item's command runs once the menu has closed and released its grab,
    // ahead of other pending work so the menu model is still the one shown.
    pending_click_.disconnect();
    pending_click_ = Glib::signal_idle().connect(
        [item] {
            item->click();
            return false;
        },
        Glib::PRIORITY_HIGH);
}

}  // namespace tk::gtk
