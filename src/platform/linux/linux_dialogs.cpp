#include "platform/linux/linux_dialogs.h"

#include <gtkmm/messagedialog.h>

namespace platform {

namespace {

GtkWindow* (*g_dialog_parent)() = nullptr;

Gtk::MessageType iconOf(int style) {
    switch (style & 0x70) {
        case msgbox::kCritical:
            return Gtk::MESSAGE_ERROR;
        case msgbox::kQuestion:
            return Gtk::MESSAGE_QUESTION;
        case msgbox::kExclamation:
            return Gtk::MESSAGE_WARNING;
        case msgbox::kInformation:
            return Gtk::MESSAGE_INFO;
        default:
            return Gtk::MESSAGE_OTHER;
    }
}

}  // namespace

void setDialogParent(GtkWindow* (*parent)()) {
    g_dialog_parent = parent;
}

int LinuxDialogs::msgBox(const std::string& prompt, int style, const std::string& title) {
    bool yes_no = (style & 0x0F) == msgbox::kYesNo;
    Gtk::MessageDialog dialog(prompt, false, iconOf(style),
                              yes_no ? Gtk::BUTTONS_YES_NO : Gtk::BUTTONS_OK, true);
    dialog.set_title(title.empty() ? kAppTitle : title);
    if (GtkWindow* parent = g_dialog_parent ? g_dialog_parent() : nullptr) {
        gtk_window_set_transient_for(GTK_WINDOW(dialog.gobj()), parent);
    }
    // The widget may be kept above all windows; its questions must not hide behind it.
    dialog.set_keep_above(true);
    dialog.set_position(Gtk::WIN_POS_CENTER);
    int response = dialog.run();
    if (!yes_no) return msgbox::kOk;
    return response == Gtk::RESPONSE_YES ? msgbox::kYes : msgbox::kNo;
}

}  // namespace platform
