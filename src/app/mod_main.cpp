#include "app/mod_main.h"

#include "app/module1.h"
#include "app/startup_trace.h"
#include "placement/displays.h"
#include "placement/frm_timer.h"
#include "placement/hiding.h"
#include "platform/error_box.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_theme.h"
#include "program/program_control.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "settings/settings_reader.h"
#include "toolkit/toolkit.h"
#include "widget/apply_settings.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Module, "modMain"};
std::vector<std::string> g_steps;

// One start-up step: recorded, and its escaping errors reported under
// main_routine so the sequence goes on.
void step(const char* name, const std::function<void()>& body) {
    g_steps.emplace_back(name);
    platform::guarded("main_routine", kUnit, body);
}

}  // namespace

const std::vector<std::string>& lastStartupSteps() {
    return g_steps;
}

void Main() {
    platform::guarded("Main", kUnit, [] {
        main_routine();
        afterLoopEnded();
    });
}

// The loop has ended (a signal): nothing the windows held back is lost.
void afterLoopEnded() {
    writePendingPrefsSettings();
    saveWheelSize();
    writePendingSettings(platform::kLockWait);
}

void main_routine() {
    g_steps.clear();
    beginProgram();
    installProgramControl(&module1Procedures());
    ModuleState& s = state();
    std::string arguments;
    step("commandLine", [&] { arguments = platform::commandLineText(); });
    step("initialiseGlobalVars", initialiseGlobalVars);
    step("addImagesToImageList", addImagesToImageList);
    step("fTestClassicThemeCapable", [&] { s.classicThemeCapable = fTestClassicThemeCapable(); });
    step("getToolSettingsFile", getToolSettingsFile);
    step("readSettingsFile", [&] { readSettingsFile(s.settingsSection, s.settingsFile); });
    step("createFormOnCurrentDisplay", createFormOnCurrentDisplay);
    step("makeVisibleFormElements", [&] { makeVisibleFormElements(!isUnhideCommand(arguments)); });
    step("determineScreenDimensions", determineScreenDimensions);
    step("adjustMainControls", adjustMainControls);
    step("mainScreen", mainScreen);
    step("handleUnhideMode", [&] { handleUnhideMode(arguments); });
    // An "unhide" start has ended the program; nothing more runs.
    if (programEnding()) return;
    step("makeProgramPreferencesAvailable", [&] {
        // A file that is there but could not be read is no first run.
        if (s.firstTimeRun == "true" && !s.settingsUnreadable) makeProgramPreferencesAvailable();
    });
    step("checkFirstTime", checkFirstTime);
    step("configureTimers", configureTimers);
    step("loadPreferencesHidden", [] { planetPrefs(); });
    step("messageLoop", [] {
        tk::Toolkit& root = tk::Cairo();
        if (root.IsMessageLoopRunning() == 0) root.EnterMessageLoop();
    });
}

void initialiseGlobalVars() {
    platform::guarded("initialiseGlobalVars", kUnit, [] {
        ModuleState& s = state();
        ModuleState fresh;
        // The widget references and the form host are kept.
        fresh.planetWidget = s.planetWidget;
        fresh.aboutWidget = s.aboutWidget;
        s = fresh;
    });
}

void checkFirstTime() {
    platform::guarded("checkFirstTime", kUnit, [] {
        ModuleState& s = state();
        if (s.firstTimeRun != "true" || s.settingsUnreadable) return;
        s.firstTimeRun = "false";
        saveSetting("firstTimeRun", s.firstTimeRun);
    });
}

void configureTimers() {
    platform::Steps step("configureTimers", kUnit);
    step([] { frmTimer().rotationTimer->Enabled(true); });
    step([] { frmTimer().settingsTimer->Enabled(true); });
}

}  // namespace kelvara
