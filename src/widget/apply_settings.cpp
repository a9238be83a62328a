#include "widget/apply_settings.h"

#include <string>

#include "menu/menu_form.h"
#include "placement/hiding.h"
#include "platform/error_box.h"
#include "platform/paths.h"
#include "settings/module_state.h"
#include "settings/settings_reader.h"
#include "text/numbers.h"
#include "toolkit/toolkit.h"
#include "ui/tooltips.h"
#include "widget/cf_main.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::Module, "modMain"};
}

// Each picture on its own: a missing About picture must not cost the planet.
void addImagesToImageList() {
    platform::Steps step("addImagesToImageList", kUnit);
    const struct {
        const char* key;
        const char* file;
        const char* detailed;  // twice the pixels, for HiDPI screens ("" = none)
    } kPictures[] = {{"about", "/Resources/images/about.png", "/Resources/images/about@2x.png"},
                     {"planet", "/Resources/images/kelvara.png", ""}};
    for (const auto& picture : kPictures) {
        step([&] {
            auto resolve = [](const char* file) -> std::string {
                return *file ? platform::resolveCaseInsensitive(platform::appFolder() + file) : "";
            };
            tk::Cairo().imageList().AddImage(picture.key, resolve(picture.file), 0, 0,
                                             resolve(picture.detailed));
        });
    }
}

void adjustMainControls() {
    platform::guarded("adjustMainControls", kUnit, [] {
        ModuleState& s = state();
        validateInputs();
        cwPlanet& planet = planetWidget();
        planet.Zoom(text::leadingNumber(s.gaugeSize) / 100);
        planet.ZoomDirection(s.scrollWheelDirection == "0" ? "up" : "down");
        if (!planet.Hidden()) {
            planet.opacity(configuredOpacity());
            planet.Widget().Refresh();
        }

        MenuForm& menu = menuForm();
        const bool functionsOn = s.gaugeFunctions == "1";
        menu.item("mnuSwitchOff").Checked(!functionsOn);
        menu.item("mnuTurnFunctionsOn").Checked(functionsOn);

        tk::MenuItem& edit = menu.item("mnuEditWidget");
        if (s.debug != "1" || s.defaultEditor.empty()) {
            edit.Visible(false);
        } else {
            edit.Caption("Edit Widget using " + s.defaultEditor);
            edit.Visible(true);
        }

        const bool locked = s.preventDragging != "0";
        menu.item("mnuLockWidget").Checked(locked);
        planet.Locked(locked);

        planetForm().ShowInTaskbar(s.showTaskbar != "0");
        setWindowZordering();
        setMainTooltips();
        setHidingTime();
        if (s.hidingMinutes > 0) {
            menu.item("mnuHideWidget")
                .Caption("Hide Widget for " + std::to_string(s.hidingMinutes) + " min.");
        }
    });
}

void setWindowZordering() {
    platform::guarded("setWindowZordering", kUnit, [] {
        const double level = text::leadingNumber(state().windowLevel);
        if (level == 0) {
            planetForm().SetStacking(tk::Stacking::Bottom);
        } else if (level == 1) {
            planetForm().SetStacking(tk::Stacking::Top);
        } else if (level == 2) {
            planetForm().SetStacking(tk::Stacking::TopMost);
        }
    });
}

}  // namespace kelvara
