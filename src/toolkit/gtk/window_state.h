#pragma once
#include <gtkmm/window.h>

namespace tk::gtk {

// A model's window state (0 normal, 1 minimised, 2 maximised) on a real window.
inline void applyWindowState(Gtk::Window& window, int state) {
    switch (state) {
        case 1:
            window.iconify();
            break;
        case 2:
            window.maximize();
            break;
        default:
            window.deiconify();
            window.unmaximize();
            break;
    }
}

}  // namespace tk::gtk
