// Filling the lists and copying the settings into the controls at load.
#include <exception>
#include <string>

#include "platform/error_box.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_bindings.h"
#include "prefs/prefs_fonts.h"
#include "settings/module_state.h"
#include "settings/settings_keys.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};

const std::vector<std::string> kOffOn = {"disabled", "enabled"};

struct ListItems {
    const char* list;
    std::vector<std::string> items;
};

// In the order the lists are filled; the stored position indexes these.
const ListItems kLists[] = {
    {"cmbScrollWheelDirection", {"up", "down"}},
    {"cmbAspectHidden", {"none", "portrait", "landscape"}},
    {"cmbWidgetPosition", kOffOn},
    {"cmbWidgetLandscape", kOffOn},
    {"cmbWidgetPortrait", kOffOn},
    {"cmbDebug", {"Debug OFF", "Debug ON"}},
    {"cmbWindowLevel", {"Keep below all other windows", "Normal", "Keep on top of other windows"}},
    {"cmbHidingTime",
     {"1 minute", "5 minutes", "10 minutes", "20 minutes", "30 minutes", "I hour"}},
};

}  // namespace

void PlanetPrefs::populatePrefsComboBoxes() {
    platform::Steps step("populatePrefsComboBoxes", kUnit);
    for (const ListItems& list : kLists) {
        step([&] {
            auto& box = control<tk::ComboBox>(list.list);
            for (const std::string& item : list.items) box.AddItem(item);
        });
    }
}

void PlanetPrefs::loadBoundControl(int line, const char* name) {
    // One value the control cannot take costs only that control: the error is
    // shown and the load goes on. The box says what Save will do about it, so
    // the same box does not come back at every start; only a control that
    // shows no value at all keeps its stored setting through Save.
    const prefs::ControlBinding& binding = prefs::bindingOf(name);
    const std::string stored = state().*binding.setting;
    bool replaceable = false;
    const bool loaded = platform::guardedWithLine(
        "adjustPrefsControls", kUnit,
        [&](int& at) {
            at = line;
            prefs::loadControl(*this, binding);
        },
        [&] {
            try {
                replaceable = prefs::showFallback(*this, binding);
            } catch (const std::exception&) {
                replaceable = false;
            }
            if (!replaceable) return std::string();
            const SettingKey* key = settingKeyOf(binding.setting);
            return std::string("\nThe setting ") + (key ? key->name : name) + " holds \"" + stored +
                   "\", which the preferences cannot show. Save will replace it with the "
                   "value shown.";
        });
    if (loaded || replaceable) {
        unloaded_.erase(name);
    } else {
        unloaded_.insert(name);
    }
}

void PlanetPrefs::adjustPrefsControls() {
    // Each assignment runs the control's change handler at once, so the order
    // decides what the controls finally show.
    // Also called outside Form_Load: the flag goes back to what it was.
    struct Done {
        bool& flag;
        bool was;
        ~Done() { flag = was; }
    } done{loading_, loading_};
    loading_ = true;
    const ModuleState& s = state();
    auto load = [this](int line, std::initializer_list<const char*> names) {
        for (const char* name : names) loadBoundControl(line, name);
    };
    load(1, {"chkGaugeFunctions", "chkGenStartup"});
    load(2, {"sliGaugeSize"});
    load(3, {"cmbScrollWheelDirection"});
    load(4, {"chkEnableTooltips", "chkEnableBalloonTooltips", "chkShowTaskbar", "chkEnableSounds"});
    load(5, {"cmbDebug"});
    load(6, {"txtDblClickCommand", "txtOpenFile", "txtDefaultEditor"});
    platform::guardedWithLine("adjustPrefsControls", kUnit, [&](int& at) {
        at = 7;
        if (s.prefsFont.empty()) return;
        changeFormFont(*this, s.prefsFont, fontSizeSetting(s.prefsFontSize),
                       fontItalicSetting(s.prefsFontItalics), fontColourSetting(s.prefsFontColour));
    });
    // The layout makes room for the text in the font the window now has.
    fitLayoutToText();
    load(8, {"txtPrefsFont", "txtPrefsFontSize"});
    load(9, {"cmbAspectHidden", "cmbWidgetPosition"});
    platform::guardedWithLine("adjustPrefsControls", kUnit, [&](int& at) {
        at = 10;
        if (s.preventDragging != "1") return;
        const bool landscape = s.screenOrientation == "landscape";
        control<tk::TextBox>(landscape ? "txtLandscapeHoffset" : "txtPortraitHoffset")
            .ToolTipText("Last Sampled Form X Horizontal Position : " + s.maximiseFormX + "px");
        control<tk::TextBox>(landscape ? "txtLandscapeVoffset" : "txtPortraitYoffset")
            .ToolTipText("Last Sampled Form Y Vertical Position : " + s.maximiseFormY + "px");
    });
    load(11, {"cmbWidgetLandscape", "cmbWidgetPortrait"});
    load(12, {"txtLandscapeHoffset", "txtLandscapeVoffset", "txtPortraitHoffset",
              "txtPortraitYoffset"});
    load(13, {"cmbWindowLevel"});
    load(14, {"chkIgnoreMouse", "chkPreventDragging"});
    load(15, {"sliOpacity"});
    load(16, {"chkWidgetHidden", "cmbHidingTime"});
}

}  // namespace kelvara
