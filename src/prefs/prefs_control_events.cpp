// What a change of a control does: live effects on the planet and the Save
// button, the only record of unsaved changes.
#include <algorithm>
#include <cmath>

#include "placement/frm_timer.h"
#include "placement/hiding.h"
#include "platform/error_box.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_bindings.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "text/numbers.h"
#include "text/vb_error.h"
#include "ui/tooltips.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};

using Handler = void (PlanetPrefs::*)();

struct ControlEvent {
    const char* control;
    Handler handler;  // null: the change only enables Save
};

// Check boxes and lists raise Click, text boxes and sliders Change.
// txtPrefsFontSize has no handler: the font command sets it with the font.
constexpr ControlEvent kEvents[] = {
    {"sliGaugeSize", &PlanetPrefs::sliGaugeSize_Change},
    {"sliOpacity", &PlanetPrefs::sliOpacity_Change},
    {"cmbScrollWheelDirection", &PlanetPrefs::cmbScrollWheelDirection_Click},
    {"chkShowTaskbar", &PlanetPrefs::chkShowTaskbar_Click},
    {"chkEnableBalloonTooltips", &PlanetPrefs::chkEnableBalloonTooltips_Click},
    {"chkIgnoreMouse", &PlanetPrefs::chkIgnoreMouse_Click},
    {"chkPreventDragging", &PlanetPrefs::chkPreventDragging_Click},
    {"chkWidgetHidden", &PlanetPrefs::chkWidgetHidden_Click},
    {"cmbAspectHidden", &PlanetPrefs::cmbAspectHidden_Click},
    {"cmbDebug", &PlanetPrefs::cmbDebug_Click},
    {"cmbWidgetPosition", &PlanetPrefs::cmbWidgetPosition_Click},
    {"chkGenStartup", nullptr},
    {"chkGaugeFunctions", nullptr},
    {"chkEnableTooltips", nullptr},
    {"chkEnableSounds", nullptr},
    {"cmbHidingTime", nullptr},
    {"cmbWidgetLandscape", nullptr},
    {"cmbWidgetPortrait", nullptr},
    {"cmbWindowLevel", nullptr},
    {"txtDblClickCommand", nullptr},
    {"txtOpenFile", nullptr},
    {"txtDefaultEditor", nullptr},
    {"txtPrefsFont", nullptr},
    {"txtLandscapeHoffset", nullptr},
    {"txtLandscapeVoffset", nullptr},
    {"txtPortraitHoffset", nullptr},
    {"txtPortraitYoffset", nullptr},
};

// The two position boxes of the current orientation.
struct PositionBoxes {
    const char* x;
    const char* y;
};
PositionBoxes currentBoxes() {
    if (state().screenOrientation == "landscape") {
        return {"txtLandscapeHoffset", "txtLandscapeVoffset"};
    }
    return {"txtPortraitHoffset", "txtPortraitYoffset"};
}

constexpr const char* kLockControls[] = {
    "cmbWidgetLandscape",  "cmbWidgetPortrait",  "txtLandscapeHoffset",
    "txtLandscapeVoffset", "txtPortraitHoffset", "txtPortraitYoffset",
};

// True when text is the stored form of this slider value.
bool standsFor(const std::string& text, int value) {
    try {
        return text::roundToInt32(text::leadingNumber(text)) == value;
    } catch (const text::VbError&) {
        return false;
    }
}

std::string onOff(int value) {
    return value == 1 ? "1" : "0";
}

}  // namespace

void PlanetPrefs::connectControlEvents() {
    for (const ControlEvent& event : kEvents) {
        tk::Control& c = *Controls().find(event.control);
        // A changed control holds a value again, whatever the load made of it.
        auto run = [this, name = std::string(event.control), handler = event.handler] {
            unloaded_.erase(name);
            if (handler) {
                (this->*handler)();
            } else {
                enableSave();
            }
        };
        const bool changeEvent =
            c.Kind() == tk::ControlKind::TextBox || c.Kind() == tk::ControlKind::Slider;
        (changeEvent ? c.on_change : c.on_click) = run;
    }
    control<tk::Slider>("sliOpacity").on_click = [this] { enableSave(); };
}

void PlanetPrefs::enableSave() {
    control<tk::CommandButton>("btnSave").Enabled(true);
}

void PlanetPrefs::sliGaugeSize_Change() {
    enableSave();
    // A mirrored value comes from the planet's own zoom.
    if (mirroring_) return;
    planetWidget().Zoom(control<tk::Slider>("sliGaugeSize").Value() / 100.0);
}

void PlanetPrefs::sliOpacity_Change() {
    enableSave();
    const int value = control<tk::Slider>("sliOpacity").Value();
    // The planet already shows the stored opacity, or is hidden on purpose.
    if (!loading_) {
        planetWidget().opacity(value / 100.0);
        // The caption promises an immediate effect: repaint now.
        planetWidget().Widget().Refresh();
    }
    // A stored "19.5" shown as 20 keeps its text until the slider really moves.
    std::string& opacity = state().opacity;
    if (!standsFor(opacity, value)) opacity = std::to_string(value);
}

void PlanetPrefs::cmbScrollWheelDirection_Click() {
    platform::guarded("cmbScrollWheelDirection_Click", kUnit, [this] {
        enableSave();
        planetWidget().ZoomDirection(control<tk::ComboBox>("cmbScrollWheelDirection").Text());
    });
}

void PlanetPrefs::chkShowTaskbar_Click() {
    platform::guarded("chkShowTaskbar_Click", kUnit, [this] {
        enableSave();
        state().showTaskbar = onOff(control<tk::CheckBox>("chkShowTaskbar").Value());
    });
}

void PlanetPrefs::chkEnableBalloonTooltips_Click() {
    platform::guarded("chkEnableBalloonTooltips_Click", kUnit, [this] {
        enableSave();
        // The balloons read the setting on every mouse move; switched off, the
        // balloon already built goes too, or it would show until the window closes.
        state().enableBalloonTooltips =
            onOff(control<tk::CheckBox>("chkEnableBalloonTooltips").Value());
        if (state().enableBalloonTooltips != "1") DestroyToolTip();
    });
}

void PlanetPrefs::chkIgnoreMouse_Click() {
    platform::guarded("chkIgnoreMouse_Click", kUnit, [this] {
        state().ignoreMouse = control<tk::CheckBox>("chkIgnoreMouse").Value() == 0 ? "0" : "1";
        enableSave();
    });
}

void PlanetPrefs::chkPreventDragging_Click() {
    platform::Steps step("chkPreventDragging_Click", kUnit);
    step([this] { enableSave(); });
    const PositionBoxes boxes = currentBoxes();
    if (control<tk::CheckBox>("chkPreventDragging").Value() == 1) {
        step([] { planetWidget().Locked(true); });
        step([] { state().preventDragging = "1"; });
        step([this, boxes] {
            const tk::WidgetForm& planet = planetForm();
            control<tk::TextBox>(boxes.x).Text(
                text::singleTextNoBlank(static_cast<float>(planet.Left())));
            control<tk::TextBox>(boxes.y).Text(
                text::singleTextNoBlank(static_cast<float>(planet.Top())));
        });
    } else {
        step([] { planetWidget().Locked(false); });
        step([] { state().preventDragging = "0"; });
        step([this, boxes] {
            control<tk::TextBox>(boxes.x).Text("");
            control<tk::TextBox>(boxes.y).Text("");
        });
    }
}

void PlanetPrefs::chkWidgetHidden_Click() {
    platform::guarded("chkWidgetHidden_Click", kUnit, [this] {
        // A box set by the program shows a hide that already stands (or has
        // ended): acting would restart a running countdown.
        if (programSetsControls()) {
            enableSave();
            return;
        }
        // Written at once either way: a hide outlives the window even without a Save.
        if (control<tk::CheckBox>("chkWidgetHidden").Value() != 0) {
            startTimedHide();
        } else {
            planetWidget().Hidden(false);
            frmTimer().revealWidgetTimer->Enabled(false);
            state().widgetHidden = "0";
            saveSetting("widgetHidden", state().widgetHidden);
        }
        enableSave();
    });
}

void PlanetPrefs::cmbAspectHidden_Click() {
    platform::guarded("cmbAspectHidden_Click", kUnit, [this] {
        // The placement already applied the stored choice; the load must not
        // show a planet that a timed hide keeps hidden.
        if (!loading_) {
            const int position = control<tk::ComboBox>("cmbAspectHidden").ListIndex();
            const std::string& orientation = state().screenOrientation;
            planetWidget().Hidden((position == 1 && orientation == "portrait") ||
                                  (position == 2 && orientation == "landscape"));
        }
        enableSave();
    });
}

void PlanetPrefs::cmbDebug_Click() {
    platform::Steps step("cmbDebug_Click", kUnit);
    step([this] { enableSave(); });
    const bool on = control<tk::ComboBox>("cmbDebug").ListIndex() != 0;
    auto& editor = control<tk::TextBox>("txtDefaultEditor");
    step([&] { editor.Text(on ? state().defaultEditor : prefs::kEditorHint); });
    for (tk::Control* c : {static_cast<tk::Control*>(&editor), Controls().find("btnDefaultEditor"),
                           Controls().find("lblDebug", 6), Controls().find("lblDebug", 7)}) {
        step([&] { c->Enabled(on); });
    }
}

void PlanetPrefs::cmbWidgetPosition_Click() {
    platform::Steps step("cmbWidgetPosition_Click", kUnit);
    step([this] { enableSave(); });
    const bool byPercent = control<tk::ComboBox>("cmbWidgetPosition").ListIndex() == 1;
    if (byPercent) {
        step([this] { control<tk::ComboBox>("cmbWidgetLandscape").ListIndex(0); });
        step([this] { control<tk::ComboBox>("cmbWidgetPortrait").ListIndex(0); });
    }
    for (const char* name : kLockControls) {
        step([&] { Controls().find(name)->Enabled(!byPercent); });
    }
}

void PlanetPrefs::mirrorWidgetState() {
    const ModuleState& s = state();
    auto& save = control<tk::CommandButton>("btnSave");
    const bool changed = save.Enabled();
    mirroring_ = true;
    // The planet's values are always ones the controls can take; a failure
    // here is reported like any handler's.
    platform::Steps step("mirrorWidgetState", kUnit);
    step([&] {
        const double size = std::lround(text::leadingNumber(s.gaugeSize));
        auto& slider = control<tk::Slider>("sliGaugeSize");
        slider.Value(static_cast<int>(std::clamp<double>(size, slider.Min(), slider.Max())));
    });
    step([&] {
        control<tk::CheckBox>("chkPreventDragging").Value(s.preventDragging == "0" ? 0 : 1);
    });
    step([&] { control<tk::CheckBox>("chkWidgetHidden").Value(s.widgetHidden == "1" ? 1 : 0); });
    step(
        [&] { control<tk::CheckBox>("chkGaugeFunctions").Value(s.gaugeFunctions == "1" ? 1 : 0); });
    mirroring_ = false;
    save.Enabled(changed);
}

void mirrorWidgetStateInPrefs() {
    if (planetPrefsLoaded() && planetPrefs().prefsLoaded()) planetPrefs().mirrorWidgetState();
}

}  // namespace kelvara
