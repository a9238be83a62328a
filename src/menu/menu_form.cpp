#include "menu/menu_form.h"

#include "menu/command_sound.h"
#include "menu/web_pages.h"
#include "placement/hiding.h"
#include "platform/desktop_words.h"
#include "platform/error_box.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "prefs/planet_prefs.h"
#include "program/program_control.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "text/vb_error.h"
#include "toolkit/single_window.h"
#include "toolkit/toolkit.h"
#include "ui/about.h"
#include "ui/help_splash.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "menuForm"};
const platform::Unit kModule1{platform::UnitKind::Module, "Module1"};
tk::SingleWindow<MenuForm> g_window;

int msgBox(const std::string& prompt, int style, const std::string& title = "") {
    platform::Dialogs* d = platform::services().dialogs;
    return d ? d->msgBox(prompt, style, title) : platform::msgbox::kNo;
}

int shellExecute(const std::string& verb, const std::string& file, const std::string& dir,
                 std::intptr_t owner = 0) {
    platform::Shell* shell = platform::services().shell;
    return shell ? shell->execute(owner, verb, file, "", dir, platform::kShowNormal) : 0;
}

}  // namespace

// A desktop with no browser set up would otherwise answer the click with
// nothing at all.
void openWebPage(const std::string& question, const char* address, std::intptr_t owner) {
    using namespace platform::msgbox;
    if (msgBox(platform::desktopText(question), kYesNo | kExclamation, platform::kAppTitle) != kYes)
        return;
    if (shellExecute("Open", address, platform::appFolder(), owner) <= 32) {
        msgBox(std::string("Attempt to open the web page failed: no web browser is set up on "
                           "this desktop. The address is ") +
                   address,
               kOkOnly);
    }
}

void openHelpFile(std::intptr_t owner) {
    const std::string help = platform::resolveCaseInsensitive(platform::appFolder() + "/" +
                                                              std::string(platform::helpFile()));
    if (fFExists(help)) {
        if (shellExecute("Open", help, platform::appFolder(), owner) <= 32) {
            msgBox(
                "Attempt to open the help file failed: no program on this desktop opens it. "
                "The file is " +
                    help,
                platform::msgbox::kOkOnly);
        }
    } else {
        msgBox(platform::desktopText("The help file - Help.chm - is missing from the help folder."),
               platform::msgbox::kOkOnly);
    }
}

MenuForm::MenuForm() : tk::Window("menuForm") {
    // Display order; the captions are the program's own texts.
    struct Row {
        const char* name;
        const char* caption;
        void (MenuForm::*click)();
    };
    const Row top[] = {
        {"mnuAbout", "About Kelvara Cairo widget", &MenuForm::mnuAbout_Click},
        {"mnuBlank5", "-", nullptr},
        {"mnuProgramPreferences", "Widget Preferences", &MenuForm::mnuProgramPreferences_Click},
        {"mnublank1", "-", nullptr},
        {"mnuCoffee", "Donate a coffee with KoFi", &MenuForm::mnuCoffee_Click},
        {"blank7", "", nullptr},
        {"mnuHelpSplash", "Kelvara One-Page Help", &MenuForm::mnuHelpSplash_Click},
        {"mnuOnline", "Online Help and other options", nullptr},
        {"blank2", "", nullptr},
        {"mnuAppFolder", "Reveal Widget in Windows Explorer", &MenuForm::mnuAppFolder_Click},
        {"blank4", "", nullptr},
        {"menuRestart", "Reload Widget (F5)", &MenuForm::menuRestart_Click},
        {"mnuEditWidget", "Edit Widget using...", &MenuForm::mnuEditWidget_Click},
        {"mnuSwitchOff", "Switch off my functions", &MenuForm::mnuSwitchOff_Click},
        {"mnuTurnFunctionsOn", "Turn all functions ON", &MenuForm::mnuTurnFunctionsOn_Click},
        {"mnuseparator1", "-", nullptr},
        {"mnuLockWidget", "Lock Widget", &MenuForm::mnuLockWidget_Click},
        {"mnuHideWidget", "Hide Widget", &MenuForm::mnuHideWidget_Click},
        {"mnuQuit", "Close Widget", &MenuForm::mnuQuit_Click},
    };
    const Row online[] = {
        {"mnuWidgets", "See the other widgets", &MenuForm::mnuWidgets_Click},
        {"mnuLatest", "Download Latest Version from Github", &MenuForm::mnuLatest_Click},
        {"mnuSupport", "Contact Support", &MenuForm::mnuSupport_Click},
        {"mnuFacebook", "Chat about the widget on Facebook", &MenuForm::mnuFacebook_Click},
        {"mnuHelpHTM", "Open Help CHM", &MenuForm::mnuHelpHTM_Click},
    };
    auto wire = [this](tk::MenuItem& item, void (MenuForm::*click)()) {
        if (click) item.on_click = [this, click] { (this->*click)(); };
    };
    for (const Row& row : top) {
        tk::MenuItem& item = root_.add(row.name, platform::desktopText(row.caption));
        wire(item, row.click);
        if (std::string(row.name) == "mnuOnline") {
            for (const Row& sub : online) {
                wire(item.add(sub.name, platform::desktopText(sub.caption)), sub.click);
            }
        }
    }
}

void MenuForm::Form_Load() {
    Width(1);
    Height(1);
    Visible(false);
}

void MenuForm::popupMainMenu() {
    tk::Cairo().backend().popupMenu(root_);
}

tk::MenuItem& MenuForm::item(const char* name) {
    tk::MenuItem* found = root_.find(name);
    if (!found) throw text::objectNotSet();
    return *found;
}

void MenuForm::mnuAbout_Click() {
    platform::guarded("mnuAbout_Click", kUnit, [] { aboutClickEvent(); });
}

void MenuForm::mnuProgramPreferences_Click() {
    platform::guarded("mnuProgramPreferences_Click", kUnit,
                      [] { makeProgramPreferencesAvailable(); });
}

void MenuForm::mnuCoffee_Click() {
    mnuCoffee_ClickEvent();
}
void MenuForm::mnuSupport_Click() {
    mnuSupport_ClickEvent();
}

void mnuCoffee_ClickEvent() {
    platform::guarded("mnuCoffee_ClickEvent", kModule1, [] {
        openWebPage(
            " Help support the creation of more widgets like this, DO send us a coffee! This "
            "button opens a browser window and connects to the Kofi donate page for this "
            "widget). Will you be kind and proceed?",
            web::kDonate);
    });
}

void mnuSupport_ClickEvent() {
    platform::guarded("mnuSupport_ClickEvent", kModule1, [] {
        openWebPage(
            "Visiting the support page - this button opens a browser window and connects to "
            "our Github issues page where you can send us a support query. Proceed?",
            web::kSupport);
    });
}

void MenuForm::mnuLatest_Click() {
    platform::guarded("mnuLatest_Click", kUnit, [] {
        openWebPage(
            "Download latest version of the program from github - this button opens a browser "
            "window and connects to the widget download page where you can check and download "
            "the latest SETUP.EXE file). Proceed?",
            web::kLatest);
    });
}

void MenuForm::mnuFacebook_Click() {
    platform::guarded("mnuFacebook_Click", kUnit, [] {
        openWebPage(
            "Visiting the Facebook chat page - this button opens a browser window and connects "
            "to our Facebook chat page. Proceed?",
            web::kFacebook);
    });
}

void MenuForm::mnuWidgets_Click() {
    platform::guarded("mnuWidgets_Click", kUnit, [] {
        openWebPage(
            " This button opens a browser window and connects to the widgets page on my site. "
            "Do you wish to proceed?",
            web::kWidgets);
    });
}

void MenuForm::mnuHelpSplash_Click() {
    platform::guarded("mnuHelpSplash_Click", kUnit, [] {
        playCommandSound("till.wav");
        showHelpSplash();
    });
}

void MenuForm::mnuHelpHTM_Click() {
    platform::guarded("mnuHelpHTM_Click", kUnit, [] { openHelpFile(0); });
}

void MenuForm::mnuAppFolder_Click() {
    platform::guarded("mnuAppFolder_Click", kUnit, [] {
        const std::string folder = platform::appFolder();
        if (fDirExists(folder)) {
            if (shellExecute("open", folder, "") <= 32) {
                msgBox("Attempt to open folder failed.", platform::msgbox::kOkOnly);
            }
        } else {
            msgBox("Having a bit of a problem opening a folder for this widget - " + folder +
                       " It doesn't seem to have a valid working directory set.",
                   platform::msgbox::kOkOnly | platform::msgbox::kExclamation,
                   "planet Widget Confirmation Message");
        }
    });
}

// The reload destroys this window: nothing may touch it afterwards.
void MenuForm::menuRestart_Click() {
    program().reload();
}

void MenuForm::mnuEditWidget_Click() {
    platform::guarded("mnuEditWidget_Click", kUnit, [] {
        const std::string editor = state().defaultEditor;
        if (fFExists(editor)) {
            if (shellExecute("open", editor, "") <= 32) {
                msgBox("Attempt to open the IDE for this widget failed.",
                       platform::msgbox::kOkOnly);
            }
        } else {
            msgBox("Having a bit of a problem opening an IDE for this widgt - " + editor +
                       " It doesn't seem to have a valid working directory set.",
                   platform::msgbox::kOkOnly | platform::msgbox::kExclamation,
                   "planet Widget Confirmation Message");
        }
    });
}

void MenuForm::mnuSwitchOff_Click() {
    platform::guarded("mnuSwitchOff_Click", kUnit, [this] {
        item("mnuSwitchOff").Checked(true);
        item("mnuTurnFunctionsOn").Checked(false);
        state().gaugeFunctions = "0";
        saveSetting("gaugeFunctions", state().gaugeFunctions);
        mirrorWidgetStateInPrefs();
    });
}

void MenuForm::mnuTurnFunctionsOn_Click() {
    platform::guarded("mnuTurnFunctionsOn_Click", kUnit, [this] {
        playCommandSound("ting.wav");
        item("mnuSwitchOff").Checked(false);
        item("mnuTurnFunctionsOn").Checked(true);
        state().gaugeFunctions = "1";
        saveSetting("gaugeFunctions", state().gaugeFunctions);
        mirrorWidgetStateInPrefs();
    });
}

void MenuForm::mnuLockWidget_Click() {
    platform::guarded("mnuLockWidget_Click", kUnit, [this] {
        playCommandSound("lock.wav");
        if (state().preventDragging != "1") {
            item("mnuLockWidget").Checked(true);
            planetWidget().Locked(true);
            state().preventDragging = "1";
        } else {
            item("mnuLockWidget").Checked(false);
            state().preventDragging = "0";
            planetWidget().Locked(false);
        }
        saveSetting("preventDragging", state().preventDragging);
        mirrorWidgetStateInPrefs();
    });
}

void MenuForm::mnuHideWidget_Click() {
    platform::guarded("mnuHideWidget_Click", kUnit, [] {
        startTimedHide();
        mirrorWidgetStateInPrefs();
    });
}

void MenuForm::mnuQuit_Click() {
    program().quit();
}

MenuForm& menuForm() {
    return g_window.get();
}
bool menuFormLoaded() {
    return g_window.loaded();
}
void unloadMenuForm() {
    g_window.unload();
}

}  // namespace kelvara
