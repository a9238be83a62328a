#include "ui/tooltips.h"

#include <memory>

#include "platform/error_box.h"
#include "prefs/prefs_fonts.h"
#include "settings/module_state.h"
#include "toolkit/toolkit.h"
#include "toolkit/tooltip.h"
#include "ui/tooltip_text.h"
#include "widget/cw_planet.h"

namespace kelvara {

namespace {

const platform::Unit kModule1{platform::UnitKind::Module, "Module1"};
const platform::Unit kModTooltips{platform::UnitKind::Module, "modTooltips"};
const platform::Unit kPrefsForm{platform::UnitKind::Form, "planetPrefs"};

// The unit's state: the one balloon and the request that built it.
struct BalloonState {
    std::unique_ptr<tk::TooltipWindow> window;
    std::intptr_t lastParent = 0;
    std::string lastText;
    std::string lastTitle;
};
BalloonState& balloon() {
    static BalloonState s;
    return s;
}

}  // namespace

void setMainTooltips() {
    platform::guarded("setMainTooltips", kModule1, [] {
        tk::WidgetBase& w = planetWidget().Widget();
        w.ToolTip(state().enableTooltips == "1" ? "Use CTRL+mouse scrollwheel up/down to resize."
                                                : "");
        tk::SharedToolTip& shared = tk::Cairo().ToolTip();
        ChangeToolTipWidgetDefaultSettings(shared.Widget());
        shared.Track(w);
    });
}

void ChangeToolTipWidgetDefaultSettings(tk::WidgetBase& widget) {
    platform::guarded("ChangeToolTipWidgetDefaultSettings", kModule1, [&] {
        widget.FontName(state().prefsFont);
        // A size that is no font (hand-edited) leaves the tooltip's own size.
        if (const float size = fontSizeSetting(state().prefsFontSize); size > 0) {
            widget.FontSize(size);
        }
    });
}

void CreateToolTip(std::intptr_t parent, const std::string& text, int icon,
                   const std::string& title, long textColour, long backColour, bool centred,
                   bool balloonShape, int wrapLength, int initialDelay, int visibleTime) {
    platform::guarded("CreateToolTip", kModTooltips, [&] {
        BalloonState& s = balloon();
        // Called on every mouse move over a control: the same request keeps the
        // tooltip it already has.
        if (text == s.lastText && s.window && parent == s.lastParent && title == s.lastTitle) {
            return;
        }
        s.lastParent = parent;
        s.lastText = text;
        s.lastTitle = title;
        s.window.reset();

        tk::TooltipLook look;
        look.text = text;
        int wrap = wrapLength;
        FormatTooltipText(look.text, wrap);
        look.title = title;
        look.icon = icon;
        look.textColour = textColour;
        look.backColour = backColour;
        look.centred = centred;
        look.balloon = balloonShape;
        s.window = std::make_unique<tk::TooltipWindow>(tk::Cairo().backend(), parent,
                                                       std::move(look), initialDelay, visibleTime);
    });
}

void DestroyToolTip() {
    platform::guarded("DestroyToolTip", kPrefsForm, [] { balloon().window.reset(); });
}

tk::TooltipWindow* currentToolTip() {
    return balloon().window.get();
}

}  // namespace kelvara
