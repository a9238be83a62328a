#include "app/module1.h"

#include "app/mod_main.h"
#include "menu/menu_form.h"
#include "placement/frm_timer.h"
#include "placement/planet_place.h"
#include "platform/error_box.h"
#include "platform/services.h"
#include "prefs/planet_prefs.h"
#include "program/program_control.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "text/numbers.h"
#include "toolkit/geometry.h"
#include "ui/cw_about.h"
#include "ui/help_splash.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::Module, "Module1"};
bool g_ending = false;

// The procedures of this unit that the features call.
class Module1Procedures : public ProgramControl {
  public:
    void reload() override { reloadWidget(); }
    void quit() override { Form_Unload(); }
    void end() override { unloadAllForms(true); }
    void keyPress(int KeyCode, int Shift) override { getkeypress(KeyCode, Shift); }
};
Module1Procedures g_procedures;

}  // namespace

ProgramControl& module1Procedures() {
    return g_procedures;
}

bool programEnding() {
    return g_ending;
}
void beginProgram() {
    g_ending = false;
}

// Modifier keys are not remembered: a double-click reads its own.
void getkeypress(int KeyCode, int) {
    platform::guarded("getkeypress", kUnit, [&] {
        if (KeyCode == tk::keycode::kF5) reloadWidget();
    });
}

void Form_Unload() {
    platform::Steps step("Form_Unload", kUnit);
    ModuleState& s = state();
    // The user's place, not one the program chose while a monitor is missing.
    step([&] { s.maximiseFormX = text::singleText(static_cast<float>(placeToSave().left)); });
    step([&] { s.maximiseFormY = text::singleText(static_cast<float>(placeToSave().top)); });
    step([&] { savePlace(s.maximiseFormX, s.maximiseFormY); });
    step([] { saveWheelSize(); });
    step([] { writePendingSettings(platform::kLockWait); });
    step([] { unloadAllForms(true); });
}

void unloadAllForms(bool endProgram) {
    platform::Steps step("unloadAllForms", kUnit);
    ModuleState& s = state();
    step([&] {
        if (s.aboutWidget) s.aboutWidget->Widgets().RemoveAll();
        if (s.planetWidget) s.planetWidget->Widgets().RemoveAll();
    });
    step([] {
        unloadPlanetPrefs();
        unloadHelpForm();
        unloadFrmTimer();
        unloadMenuForm();
    });
    step([] {
        cfMain& host = formHost();
        if (host.aboutForm()) host.aboutForm()->Unload();
        if (host.planetForm()) host.planetForm()->Unload();
    });
    step([&] {
        cfMain& host = formHost();
        s.aboutWidget = nullptr;
        s.planetWidget = nullptr;
        host.aboutForm(nullptr);
        host.planetForm(nullptr);
    });
    if (!endProgram) return;
    g_ending = true;
    if (platform::Process* process = platform::services().process) process->endProcess();
}

void reloadWidget() {
    platform::Steps step("reloadWidget", kUnit);
    // The start-up below reads the file again.
    step([] { saveWheelSize(); });
    step([] { writePendingSettings(platform::kLockWait); });
    step([] { unloadAllForms(false); });
    step([] { main_routine(); });
}

}  // namespace kelvara
