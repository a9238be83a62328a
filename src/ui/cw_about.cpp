#include "ui/cw_about.h"

#include <string>

#include "platform/error_box.h"
#include "settings/module_state.h"
#include "toolkit/draw_context.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::ClassModule, "cwAbout"};
}

cwAbout::cwAbout() {
    W.on_paint = [this](tk::DrawContext& cc, double, double, double dx, double dy) {
        platform::guarded("W_Paint", kUnit, [&] { Draw(cc, dx, dy, mOpacity); });
    };
}

void cwAbout::opacity(double value) {
    if (value != mOpacity) mOpacity = value;
}

void cwAbout::Draw(tk::DrawContext& cc, double dx, double dy, double alpha) {
    cc.RenderSurfaceContent("about", mImageLeft, mImageTop, 0, 0, 1, alpha);
    W.FontBold(true);
    W.FontName(state().prefsFont);
    W.ForeColor(0);
    W.SelectFontSettingsInto(cc);
    const std::string version =
        std::string(124, ' ') + "version " + std::to_string(KELVARA_VERSION_MAJOR) + "." +
        std::to_string(KELVARA_VERSION_MINOR) + "." + std::to_string(KELVARA_VERSION_REVISION);
    cc.DrawText(0, 0, dx + 350, dy - 390, version, false, 0, 2, true, alpha);
}

}  // namespace kelvara
