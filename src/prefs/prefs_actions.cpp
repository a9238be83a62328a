// The preferences window's buttons, the GitHub link and the two file pickers.
#include "prefs/prefs_actions.h"

#include "menu/menu_form.h"
#include "menu/web_pages.h"
#include "platform/error_box.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "prefs/planet_prefs.h"
#include "settings/profile.h"
#include "text/vb_error.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};

int msgBox(const std::string& prompt, int style) {
    platform::Dialogs* d = platform::services().dialogs;
    return d ? d->msgBox(prompt, style, "") : platform::msgbox::kNo;
}

}  // namespace

std::string fGetDirectory(const std::string& path) {
    std::size_t slash = path.size();
    while (slash > 0 && !platform::isPathSeparator(path[slash - 1])) --slash;
    if (slash == 0) return "";
    return slash == 1 ? path.substr(0, 1) : path.substr(0, slash - 1);
}

std::string pickerStartFolder(const std::string& current) {
    if (current.empty()) return "";
    if (fFExists(current)) return fGetDirectory(current);
    if (fDirExists(current)) return current;
    return platform::appFolder();
}

void selectFileTarget(const std::string& current, std::string& chosen) {
    platform::Dialogs* dialogs = platform::services().dialogs;
    if (!dialogs) return;
    platform::FilePickRequest request;
    request.title = "Select a File Target";
    request.initialFolder = pickerStartFolder(current);
    request.filters = {{"Text Files", "*.txt"}, {"All Files", "*"}};
    request.filterIndex = 2;
    if (auto picked = dialogs->pickFile(request)) chosen = *picked;
}

bool createEmptyFile(const std::string& path) {
    // A file that exists, readable or not, stays exactly as it is.
    switch (platform::createEmptyFile(path)) {
        case platform::Create::Created:
            return true;
        case platform::Create::Exists:
            return false;
        case platform::Create::Failed:
            break;
    }
    throw text::pathFileAccessError();
}

void PlanetPrefs::connectActions() {
    struct Button {
        const char* name;
        void (PlanetPrefs::*click)();
    };
    static constexpr Button kButtons[] = {
        {"btnOpenFile", &PlanetPrefs::btnOpenFile_Click},
        {"btnDefaultEditor", &PlanetPrefs::btnDefaultEditor_Click},
        {"btnHelp", &PlanetPrefs::btnHelp_Click},
        {"btnDonate", &PlanetPrefs::btnDonate_Click},
        {"btnFacebook", &PlanetPrefs::btnFacebook_Click},
        {"btnUpdate", &PlanetPrefs::btnUpdate_Click},
        {"btnAboutDebugInfo", &PlanetPrefs::btnAboutDebugInfo_Click},
        {"btnSave", &PlanetPrefs::btnSave_Click},
    };
    for (const Button& b : kButtons) {
        control<tk::CommandButton>(b.name).on_click = [this, click = b.click] { (this->*click)(); };
    }
    control<tk::Label>("lblGitHub").on_dbl_click = [this] { lblGitHub_DblClick(); };
}

void PlanetPrefs::pickFileInto(const char* box, const char* procedure) {
    // Goes on after an error, so a file that cannot be created is reported
    // and the handler still ends normally.
    platform::Steps step(procedure, kUnit);
    auto& text = control<tk::TextBox>(box);
    std::string chosen;
    step([&] { selectFileTarget(text.Text(), chosen); });
    if (chosen.empty()) return;
    step([&] { text.Text(chosen); });
    step([&] {
        if (fFExists(chosen)) return;
        using namespace platform::msgbox;
        // Only a name that is free can be created: a folder, an unreadable file or
        // a broken link there is reported instead of offered and then left undone.
        if (platform::nameTaken(chosen)) {
            const std::string why = fDirExists(chosen) ? " is a folder." : " cannot be read.";
            msgBox("The chosen file cannot be used: " + chosen + why, kOkOnly | kExclamation);
            return;
        }
        const std::string question =
            "The file doesn't currently exist, do you want me to create the chosen file, "
            "   -  are you sure?";
        if (msgBox(question, kYesNo) == kYes) createEmptyFile(chosen);
    });
}

void PlanetPrefs::btnOpenFile_Click() {
    pickFileInto("txtOpenFile", "btnOpenFile_Click");
}

void PlanetPrefs::btnDefaultEditor_Click() {
    pickFileInto("txtDefaultEditor", "btnDefaultEditor_Click");
}

void PlanetPrefs::btnHelp_Click() {
    platform::guarded("btnHelp_Click", kUnit, [this] { openHelpFile(hWnd()); });
}

void PlanetPrefs::btnDonate_Click() {
    platform::guarded("btnDonate_Click", kUnit, [] { mnuCoffee_ClickEvent(); });
}

void PlanetPrefs::btnFacebook_Click() {
    platform::guarded("btnFacebook_Click", kUnit, [] { menuForm().mnuFacebook_Click(); });
}

void PlanetPrefs::btnUpdate_Click() {
    platform::guarded("btnUpdate_Click", kUnit, [] { menuForm().mnuLatest_Click(); });
}

void PlanetPrefs::btnAboutDebugInfo_Click() {
    platform::guarded("btnAboutDebugInfo_Click", kUnit, [] {
        msgBox("The debug mode is not yet enabled.", platform::msgbox::kOkOnly);
    });
}

void PlanetPrefs::lblGitHub_DblClick() {
    platform::guarded("lblGitHub_DblClick", kUnit, [this] {
        openWebPage("This option opens a browser window and take you straight to Github. Proceed?",
                    web::kSource, hWnd());
    });
}

}  // namespace kelvara
