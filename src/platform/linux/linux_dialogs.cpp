#include "platform/linux/linux_dialogs.h"

#include <gtkmm/filechooserdialog.h>
#include <gtkmm/image.h>
#include <gtkmm/messagedialog.h>

#include "toolkit/gtk/forms/forms_style.h"

namespace platform {

namespace {

// The owner the toolkit's driver names is a GtkWindow here.
GtkWindow* dialogParent() {
    return static_cast<GtkWindow*>(dialogOwner());
}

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

int LinuxDialogs::msgBox(const std::string& prompt, int style, const std::string& title) {
    bool yes_no = (style & 0x0F) == msgbox::kYesNo;
    const BoxIcon icon = iconOf(style);
    Gtk::MessageDialog dialog(prompt, false, icon.type,
                              yes_no ? Gtk::BUTTONS_YES_NO : Gtk::BUTTONS_OK, true);
    dialog.set_title(title.empty() ? kAppTitle : title);
    // Drawn in the program's own light scheme, as the forms windows are.
    tk::gtk::installMessageStyle();
    dialog.set_name(tk::gtk::kMessageName);
    if (icon.icon_name) {
        auto* image = Gtk::manage(new Gtk::Image());
        image->set_from_icon_name(icon.icon_name, Gtk::ICON_SIZE_DIALOG);
        image->show();
        dialog.set_image(*image);
    }
    if (GtkWindow* parent = dialogParent()) {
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

namespace platform {

std::optional<std::string> LinuxDialogs::pickFile(const FilePickRequest& request) {
    // An open dialog refuses names that do not exist; the save dialog with an
    // "Open" button and no overwrite question takes both.
    Gtk::FileChooserDialog dialog(request.title, Gtk::FILE_CHOOSER_ACTION_SAVE);
    if (GtkWindow* parent = dialogParent()) {
        gtk_window_set_transient_for(GTK_WINDOW(dialog.gobj()), parent);
    }
    dialog.add_button("_Cancel", Gtk::RESPONSE_CANCEL);
    dialog.add_button("_Open", Gtk::RESPONSE_ACCEPT);
    dialog.set_default_response(Gtk::RESPONSE_ACCEPT);
    dialog.set_do_overwrite_confirmation(false);
    dialog.set_local_only(true);
    std::vector<Glib::RefPtr<Gtk::FileFilter>> filters;
    for (const FileFilter& f : request.filters) {
        auto filter = Gtk::FileFilter::create();
        filter->set_name(f.name);
        filter->add_pattern(f.pattern);
        dialog.add_filter(filter);
        filters.push_back(filter);
    }
    const auto chosen = static_cast<size_t>(request.filterIndex - 1);
    if (chosen < filters.size()) dialog.set_filter(filters[chosen]);
    if (!request.initialFolder.empty()) dialog.set_current_folder(request.initialFolder);
    dialog.set_keep_above(true);
    dialog.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
    if (dialog.run() != Gtk::RESPONSE_ACCEPT) return std::nullopt;
    std::string path = dialog.get_filename();
    if (path.empty()) return std::nullopt;
    return path;
}

}  // namespace platform
