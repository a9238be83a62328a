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

// A COLORREF as CSS; the classic system colours are the window palette's.
// "" for a system colour the palette has no part for.
std::string colourText(std::int32_t colour, const Palette& p) {
    switch (colour) {
        case syscolor::kButtonFace:
            return cssColour(p.face);
        case syscolor::kButtonText:
            return cssColour(p.text);
        case syscolor::kWindowBackground:
            return cssColour(p.field);
        case syscolor::kWindowText:
            return cssColour(p.field_text);
        case syscolor::kHighlight:
            return cssColour(p.highlight);
        default:
            break;
    }
    if (syscolor::isSystem(colour)) return "";
    return cssColour(rgbOf(colour));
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

// Adds rules to the default screen; false while there is no screen.
bool addScreenCss(const std::string& css, unsigned priority) {
    auto screen = Gdk::Screen::get_default();
    if (!screen) return false;
    auto provider = Gtk::CssProvider::create();
    provider->load_from_data(css);
    Gtk::StyleContext::add_provider_for_screen(screen, provider, priority);
    return true;
}

void installCompactStyle() {
    static bool installed = false;
    if (!installed) installed = addScreenCss(kCompactCss, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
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

// Each selector of a list, for its node only while it is not disabled.
std::string enabledNodes(const std::string& selectors) {
    std::string out, one;
    auto flush = [&] {
        while (!one.empty() && one.front() == ' ') one.erase(0, 1);
        if (one.empty()) return;
        if (!out.empty()) out += ", ";
        out += one + ":not(:disabled)";
        one.clear();
    };
    for (char ch : selectors) {
        if (ch == ',') {
            flush();
        } else {
            one += ch;
        }
    }
    flush();
    return out;
}

std::string cssColour(std::uint32_t rgb) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "rgb(%u,%u,%u)", rgb >> 16 & 0xFFu, rgb >> 8 & 0xFFu,
                  rgb & 0xFFu);
    return buf;
}

std::string paletteCss(const Palette& p, const std::string& s) {
    const std::string face = cssColour(p.face), text = cssColour(p.text);
    const std::string field = cssColour(p.field), field_text = cssColour(p.field_text);
    const std::string border = cssColour(p.border), dim = cssColour(p.disabled_text);
    const std::string hl = cssColour(p.highlight), hl_text = cssColour(p.highlight_text);
    // Hover and pressed buttons: the face a little darker (lighter on a dark face).
    const bool light = p.text == 0x000000;
    const std::string hover = light ? "shade(" + face + ", 1.04)" : "shade(" + face + ", 1.2)";
    const std::string pressed = light ? "shade(" + face + ", 0.9)" : "shade(" + face + ", 0.8)";
    std::string css;
    auto rule = [&css, &s](std::initializer_list<const char*> nodes, const std::string& body) {
        bool first = true;
        for (const char* node : nodes) {
            css += first ? "" : ", ";
            css += s;
            if (*node) css += std::string(" ") + node;
            first = false;
        }
        css += " { " + body + " }\n";
    };
    const std::string flat =
        " background-image: none; box-shadow: none; text-shadow: none;"
        " -gtk-icon-shadow: none;";
    rule({""}, "background-color: " + face + "; background-image: none; color: " + text + ";");
    rule({"label", "frame > label"}, "color: " + text + "; text-shadow: none;");
    rule({"button"}, "background-color: " + face + "; color: " + text + "; border: 1px solid " +
                         border + ";" + flat);
    rule({"button:hover"}, "background-color: " + hover + ";");
    rule({"button:active", "button:checked"}, "background-color: " + pressed + ";");
    rule({"checkbutton check", "radiobutton radio"},
         "background-color: " + field + "; color: " + field_text + "; border: 1px solid " + border +
             ";" + flat);
    rule({"entry", "textview", "textview text", "combobox button"},
         "background-color: " + field + "; color: " + field_text + "; border-color: " + border +
             "; caret-color: " + field_text + ";" + flat);
    rule({"combobox button label", "combobox button cellview", "combobox arrow"},
         "color: " + field_text + ";");
    rule({"entry selection", "textview text selection"},
         "background-color: " + hl + "; color: " + hl_text + ";");
    rule({"frame > border", "scrolledwindow"}, "border-color: " + border + ";");
    rule({"scrollbar", "scrollbar trough"},
         "background-color: " + face + "; border-color: " + border + ";" + flat);
    rule({"scrollbar slider"}, "background-color: " + border + "; border-color: " + face + ";");
    rule({"scale trough"},
         "background-color: " + field + "; border: 1px solid " + border + ";" + flat);
    rule({"scale highlight"}, "background-color: " + hl + "; border-color: " + hl + ";" + flat);
    rule({"scale slider"},
         "background-color: " + face + "; border: 1px solid " + text + ";" + flat);
    rule({"scale marks mark indicator"}, "color: " + border + ";");
    // Locked controls look locked: dimmed text on the face, whatever their colours.
    rule({"*:disabled", "label:disabled", "button:disabled", "entry:disabled",
          "combobox button:disabled", "combobox button:disabled label",
          "combobox button:disabled cellview", "combobox arrow:disabled", "textview:disabled text",
          "scale:disabled slider", "checkbutton check:disabled"},
         "color: " + dim + ";");
    rule({"button:disabled", "entry:disabled", "combobox button:disabled", "textview:disabled text",
          "checkbutton check:disabled", "scale:disabled trough", "scale:disabled slider"},
         "background-color: " + face + "; border-color: " + dim + ";");
    // A ring that shows on every face, not the theme's faint dotted line.
    rule({"*:focus"}, "outline-color: " + hl +
                          "; outline-style: solid; outline-width: 2px;"
                          " outline-offset: -2px; -gtk-outline-radius: 0;");
    rule({"entry:focus", "combobox button:focus"},
         "border-color: " + hl + "; box-shadow: inset 0 0 0 1px " + hl + ";");
    return css;
}

std::string controlCss(const Control& c, const std::string& name, const std::string& window_name,
                       const Palette& palette) {
    // Window and control ids: these rules outrank the palette's kind rules,
    // and only the palette's disabled look outranks a colour of the control's
    // own (a colour rule holds only for a control that is not disabled).
    const std::string self = "#" + window_name + " #" + name;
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
    css += " }\n";
    const std::string fore = c.customForeColor() ? colourText(c.ForeColor(), palette) : "";
    if (!fore.empty()) {
        css += enabledNodes(textNodes(c.Kind(), self)) + " { color: " + fore + "; }\n";
    }
    const std::string back_colour = c.customBackColor() ? colourText(c.BackColor(), palette) : "";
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
    return paletteCss(paletteFor(window.BackColor()), "#" + name);
}

void installMessageStyle() {
    static bool installed = false;
    if (!installed) {
        installed = addScreenCss(
            paletteCss(paletteFor(syscolor::kButtonFace), std::string("#") + kMessageName),
            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    }
}

}  // namespace tk::gtk
