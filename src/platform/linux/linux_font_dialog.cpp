#include <gtkmm/fontchooserdialog.h>

#include "platform/linux/linux_system_theme.h"

namespace platform {

// The GTK font chooser, modal, preset to the choice's face, size and style.
// It offers no colour: the colour goes back as it came.
bool LinuxFontDialog::choose(FontChoice& choice) {
    Gtk::FontChooserDialog dialog("Font");
    dialog.set_font(fontDescriptionText(choice));
    dialog.set_keep_above(true);
    dialog.set_position(Gtk::WIN_POS_CENTER);
    if (dialog.run() != Gtk::RESPONSE_OK) return false;
    const std::string chosen = dialog.get_font();
    if (chosen.empty()) return false;
    choice = choiceFromDescription(chosen, choice.colour);
    return true;
}

}  // namespace platform
