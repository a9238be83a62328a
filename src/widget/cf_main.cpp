#include "widget/cf_main.h"

#include "menu/menu_form.h"
#include "placement/displays.h"
#include "platform/error_box.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "program/program_control.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "text/numbers.h"
#include "text/vb_error.h"
#include "toolkit/toolkit.h"
#include "ui/cw_about.h"
#include "widget/apply_settings.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::ClassModule, "cfMain"};

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos;
         at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

// On Linux there is no USERPROFILE; the home folder is what users mean by it.
std::string environment(const char* name, const char* fallback) {
    if (auto v = platform::environmentVariable(name)) return *v;
    if (fallback) {
        if (auto v = platform::environmentVariable(fallback)) return *v;
    }
    return "";
}

std::unique_ptr<cfMain> g_form_host;

}  // namespace

cfMain& formHost() {
    if (!g_form_host) g_form_host = std::make_unique<cfMain>();
    return *g_form_host;
}

tk::WidgetForm& planetForm() {
    tk::WidgetForm* form = formHost().planetForm();
    if (!form) throw text::objectNotSet();
    return *form;
}

std::string expandCommandPlaceholders(const std::string& command) {
    std::string cmd = command;
    if (cmd.find("%userprofile%") != std::string::npos) {
        replaceAll(cmd, "%userprofile%", environment("USERPROFILE", "HOME"));
    }
    if (cmd.find("%systemroot%") != std::string::npos) {
        replaceAll(cmd, "%systemroot%", environment("SYSTEMROOT", nullptr));
    }
    return cmd;
}

void cfMain::InitAndShowAsFreeForm(int x, int y, int, int, const std::string& Caption) {
    platform::guarded("InitAndShowAsFreeForm", kUnit, [&] {
        tk::Toolkit& root = tk::Cairo();
        planetForm_ = root.createForm(Caption, 1200, 1200);
        planetForm_->RootBackColor(-1);
        planetForm_->on_dbl_click = [this](int s) { planetForm_DblClick(s); };
        planetForm_->on_mouse_move = [this](int b, int s, double px, double py) {
            planetForm_MouseMove(b, s, px, py);
        };
        planetForm_->on_mouse_up = [this](int b, int s, double px, double py) {
            planetForm_MouseUp(b, s, px, py);
        };
        planetForm_->on_key_down = [this](int k, int s) { planetForm_KeyDown(k, s); };

        state().planetWidget = planetForm_->Widgets().Add(std::make_unique<cwPlanet>(),
                                                          "planet widget", 0, 0, 1000, 1000, true);
        planetForm_->Move(x, y);
        planetForm_->Prepare();
        setWindowZordering();

        aboutForm_ = root.createForm(Caption, 350, 675);
        aboutForm_->RootBackColor(-1);
        state().aboutWidget =
            aboutForm_->Widgets().Add(std::make_unique<cwAbout>(), "about", 0, 0, 470, 670, true);
    });
}

void cfMain::planetForm_MouseMove(int Button, int, double X, double Y) {
    platform::guarded("planetForm_MouseMove", kUnit, [&] {
        if (planetWidget().Locked()) return;
        if (state().ignoreMouse == "1") return;
        if (Button == 0) {
            mGrabX = static_cast<float>(X);
            mGrabY = static_cast<float>(Y);
            return;
        }
        planetForm_->Move(planetForm_->Left() + X - mGrabX, planetForm_->Top() + Y - mGrabY);
    });
}

void cfMain::planetForm_MouseUp(int, int, double, double) {
    platform::Steps step("planetForm_MouseUp", kUnit);
    // Saved with the preferences open too: otherwise a drag made then is lost
    // at the next reload or start.
    bool skip = false;
    step([&] { skip = planetWidget().Locked(); });
    if (skip) return;
    step([&] {
        planetPlacedByUser();
        state().maximiseFormX = text::singleText(static_cast<float>(planetForm_->Left()));
        state().maximiseFormY = text::singleText(static_cast<float>(planetForm_->Top()));
    });
    // One write for both: a lock another copy keeps is waited for once.
    step([&] { savePlace(state().maximiseFormX, state().maximiseFormY); });
    // Dropped on another monitor: its orientation and size count from now on.
    step([] { rotationTimer_Timer(); });
}

void cfMain::planetForm_KeyDown(int KeyCode, int Shift) {
    platform::guarded("planetForm_KeyDown", kUnit, [&] {
        // The keyboard's way to the menu the right button opens.
        if (KeyCode == tk::keycode::kApps ||
            (KeyCode == tk::keycode::kF10 && Shift == tk::shiftmask::kShift)) {
            menuForm().popupMainMenu();
            return;
        }
        program().keyPress(KeyCode, Shift);
    });
}

void cfMain::planetForm_DblClick(int Shift) {
    platform::Steps step("planetForm_DblClick", kUnit);
    // "Double Click Enabled" and the menu's functions switch promise this.
    if (state().gaugeFunctions != "1") return;
    const std::string& command = state().dblClickCommand;
    if (command.find_first_not_of(' ') == std::string::npos) return;
    std::string cmd;
    step([&] { cmd = expandCommandPlaceholders(command); });
    step([&] {
        platform::Shell* shell = platform::services().shell;
        if (!shell) return;
        const std::intptr_t owner = planetForm_ ? planetForm_->hWnd() : 0;
        // The keys held at this click decide, never one seen earlier: a Ctrl
        // released after a Ctrl + wheel must not turn the next double-click.
        if (Shift != 0) {
            shell->execute(owner, "Open", state().openFile, "", platform::appFolder(),
                           platform::kShowNormal);
        } else {
            shell->execute(owner, "runas", cmd, "", platform::appFolder(), platform::kShowNormal);
        }
    });
}

}  // namespace kelvara
