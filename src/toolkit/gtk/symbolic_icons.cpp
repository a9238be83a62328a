#include "toolkit/gtk/symbolic_icons.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

namespace tk::gtk {

namespace {

// The nodes the standard theme draws from SVG, with the PNG of each picture
// that GTK keeps as its fallback.
constexpr const char* kCss = R"css(
check:checked { -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/check-symbolic.symbolic.png")); }
check:indeterminate, radio:indeterminate { -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/dash-symbolic.symbolic.png")); }
radio:checked { -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/bullet-symbolic.symbolic.png")); }
combobox arrow, menu > arrow.bottom, scrollbar.vertical button.down { -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/icons/16x16/status/pan-down-symbolic.symbolic.png")); }
menu > arrow.top, scrollbar.vertical button.up { -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/icons/16x16/status/pan-up-symbolic.symbolic.png")); }
menu menuitem arrow, scrollbar.horizontal button.down { -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/icons/16x16/status/pan-end-symbolic.symbolic.png")); }
menu menuitem arrow:dir(rtl), scrollbar.horizontal button.up { -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/icons/16x16/status/pan-start-symbolic.symbolic.png")); }
)css";

}  // namespace

void useSymbolicPngIcons() {
    static bool installed = false;
    if (installed) return;
    auto screen = Gdk::Screen::get_default();
    if (!screen) return;
    auto css = Gtk::CssProvider::create();
    css->load_from_data(kCss);
    Gtk::StyleContext::add_provider_for_screen(screen, css,
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    installed = true;
}

}  // namespace tk::gtk
