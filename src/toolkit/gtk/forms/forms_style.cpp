#include "toolkit/gtk/forms/forms_style.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

#include <cstdio>

#include "toolkit/forms/controls.h"
#include "toolkit/gtk/forms/twips_fixed.h"
#include "toolkit/window.h"

namespace tk::gtk {

namespace {

const char* const kCompactCss = R"css(
.kelvara-forms button, .kelvara-forms entry, .kelvara-forms combobox button,
.kelvara-forms spinbutton {
  min-height: 0; min-width: 0; padding: 1px 3px; margin: 0;
}
.kelvara-forms combobox arrow { min-height: 12px; min-width: 12px; }
.kelvara-forms combobox box { min-height: 0; }
.kelvara-forms checkbutton { min-height: 0; padding: 0; margin: 0; }
.kelvara-forms checkbutton check { min-height: 13px; min-width: 13px; margin: 0 4px 0 0; }
.kelvara-forms scale { min-height: 0; min-width: 0; padding: 2px 6px; margin: 0; }
.kelvara-forms scale trough { min-height: 4px; }
.kelvara-forms scale slider { min-height: 14px; min-width: 10px; margin: -6px 0; }
.kelvara-forms scale marks mark indicator { min-height: 4px; }
.kelvara-forms frame > border { border-radius: 0; }
.kelvara-forms frame > label { padding: 0 2px; }
.kelvara-forms textview, .kelvara-forms textview text { padding: 0; }
.kelvara-forms scrolledwindow scrollbar slider { min-width: 6px; min-height: 6px; }
.kelvara-forms .kelvara-borderless > border { border-style: none; }
)css";

// A COLORREF as CSS; the classic system colours become the theme's named
// colours. "" for a system colour without one.
std::string colourText(std::int32_t colour) {
    switch (colour) {
        case syscolor::kButtonFace:
            return "@theme_bg_color";
        case syscolor::kButtonText:
            return "@theme_fg_color";
        case syscolor::kWindowBackground:
            return "@theme_base_color";
        case syscolor::kWindowText:
            return "@theme_text_color";
        case syscolor::kHighlight:
            return "@theme_selected_bg_color";
        default:
            break;
    }
    if (syscolor::isSystem(colour)) return "";
    const auto c = static_cast<std::uint32_t>(colour);
    char buf[32];
    std::snprintf(buf, sizeof buf, "rgb(%u,%u,%u)", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
    return buf;
}

// A face name from the settings file must stay one CSS string.
std::string quoted(const std::string& face) {
    std::string out = "\"";
    for (unsigned char ch : face) {
        if (ch < 0x20 || ch == 0x7F) continue;
        if (ch == '"' || ch == '\\') out += '\\';
        out += static_cast<char>(ch);
    }
    return out + "\"";
}

}  // namespace

void installCompactStyle() {
    static bool installed = false;
    if (installed) return;
    auto screen = Gdk::Screen::get_default();
    if (!screen) return;
    auto provider = Gtk::CssProvider::create();
    provider->load_from_data(kCompactCss);
    Gtk::StyleContext::add_provider_for_screen(screen, provider,
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    installed = true;
}

// The nodes that show a control's own text: its font and fore colour go there
// and no further, so a frame's font never reaches the controls it holds.
std::string textNodes(ControlKind kind, const std::string& self) {
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::CheckBox:
            return self + " label";
        case ControlKind::Frame:
            return self + " > ." + TwipsFixed::kClass + " > frame > label";
        case ControlKind::CommandButton:
            return self + ", " + self + " label";
        case ControlKind::ComboBox:
            return self + ", " + self + " *";
        case ControlKind::TextBox:
            return self + ", " + self + " text";
        default:
            return self;
    }
}

std::string controlCss(const Control& c, const std::string& name) {
    const std::string self = "#" + name;
    const std::string text = textNodes(c.Kind(), self);
    std::string css = text + " {";
    if (!c.FontName().empty()) css += " font-family: " + quoted(c.FontName()) + ";";
    if (c.FontSize() > 0) {
        char size[32];
        std::snprintf(size, sizeof size, " font-size: %.2fpt;", static_cast<double>(c.FontSize()));
        css += size;
    }
    css += c.FontItalic() ? " font-style: italic;" : " font-style: normal;";
    css += c.FontBold() ? " font-weight: bold;" : " font-weight: normal;";
    const std::string fore = c.customForeColor() ? colourText(c.ForeColor()) : "";
    if (!fore.empty()) css += " color: " + fore + ";";
    css += " }\n";
    const std::string back_colour = c.customBackColor() ? colourText(c.BackColor()) : "";
    if (!back_colour.empty()) {
        const std::string back =
            " { background-color: " + back_colour + "; background-image: none; }\n";
        switch (c.Kind()) {
            case ControlKind::Label:
                css += self + " label" + back;
                break;
            case ControlKind::TextBox:
                css += self + ", " + self + " text" + back;
                break;
            case ControlKind::ComboBox:
                css += self + " button" + back;
                break;
            default:  // containers paint through their inner fixed
                css += self + ", " + self + " > ." + TwipsFixed::kClass + back;
                break;
        }
    }
    return css;
}

std::string windowCss(const Window& window, const std::string& name) {
    if (window.BackColor() == syscolor::kButtonFace) return "";
    const std::string colour = colourText(window.BackColor());
    if (colour.empty()) return "";
    return "#" + name + " { background-color: " + colour + "; background-image: none; }\n";
}

}  // namespace tk::gtk
