#include "platform/linux/linux_dialogs.h"

#include <gtkmm/image.h>
#include <gtkmm/messagedialog.h>

namespace platform {

namespace {

GtkWindow* (*g_dialog_parent)() = nullptr;

struct BoxIcon {
    Gtk::MessageType type;
    // GTK 3 message dialogs draw no icon of their own any more, whatever the
    // type: the one the style asks for is set by name from the icon theme.
    const char* icon_name;
};

BoxIcon iconOf(int style) {
    switch (style & 0x70) {
        case msgbox::kCritical:
            return {Gtk::MESSAGE_ERROR, "dialog-error"};
        case msgbox::kQuestion:
            return {Gtk::MESSAGE_QUESTION, "dialog-question"};
        case msgbox::kExclamation:
            return {Gtk::MESSAGE_WARNING, "dialog-warning"};
        case msgbox::kInformation:
            return {Gtk::MESSAGE_INFO, "dialog-information"};
        default:
            return {Gtk::MESSAGE_OTHER, nullptr};
    }
}

}  // namespace

void setDialogParent(GtkWindow* (*parent)()) {
    g_dialog_parent = parent;
}

int LinuxDialogs::msgBox(const std::string& prompt, int style, const std::string& title) {
    bool yes_no = (style & 0x0F) == msgbox::kYesNo;
    const BoxIcon icon = iconOf(style);
    Gtk::MessageDialog dialog(prompt, false, icon.type,
                              yes_no ? Gtk::BUTTONS_YES_NO : Gtk::BUTTONS_OK, true);
    dialog.set_title(title.empty() ? kAppTitle : title);
    if (icon.icon_name) {
        auto* image = Gtk::manage(new Gtk::Image());
        image->set_from_icon_name(icon.icon_name, Gtk::ICON_SIZE_DIALOG);
        image->show();
        dialog.set_image(*image);
    }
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
