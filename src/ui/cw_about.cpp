#include "ui/cw_about.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/error_box.h"
#include "settings/module_state.h"
#include "toolkit/draw_context.h"
#include "toolkit/toolkit.h"
#include "toolkit/widget_form.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::ClassModule, "cwAbout"};
constexpr int kFadeIntervalMs = 20;
constexpr double kFadeStep = 0.05;
constexpr double kTextInnerSpace = 2;
constexpr double kVersionMargin = 12;
}  // namespace

cwAbout::cwAbout() {
    mImageLeft = 0;
    mImageTop = 0;
    opacity(0);
    mShow = false;
    tmrFadeIn = tk::Cairo().createTimer(kFadeIntervalMs);
    tmrFadeOut = tk::Cairo().createTimer(kFadeIntervalMs);
    tmrFadeIn->on_tick = [this] { tmrFadeIn_Timer(); };
    tmrFadeOut->on_tick = [this] { tmrFadeOut_Timer(); };
    W.on_paint = [this](tk::DrawContext& cc, double, double, double dx, double dy) {
        platform::guarded("W_Paint", kUnit, [&] { Draw(cc, dx, dy, mOpacity); });
    };
    W.on_mouse_down = [this](int b, int s, double x, double y) { W_MouseDown(b, s, x, y); };
}

cwAbout::~cwAbout() = default;

void cwAbout::opacity(double value) {
    if (value != mOpacity) mOpacity = value;
}

void cwAbout::show(bool on) {
    platform::guarded("show", kUnit, [&] {
        mShow = on;
        if (!on) return;
        tmrFadeOut->Enabled(false);
        tmrFadeIn->Enabled(true);
    });
}

std::string cwAbout::versionText() {
    return std::string(124, ' ') + "version " + std::to_string(KELVARA_VERSION_MAJOR) + "." +
           std::to_string(KELVARA_VERSION_MINOR) + "." + std::to_string(KELVARA_VERSION_REVISION);
}

void cwAbout::Draw(tk::DrawContext& cc, double dx, double dy, double alpha) {
    cc.RenderSurfaceContent("about", mImageLeft, mImageTop, 0, 0, 1, alpha);
    W.FontBold(true);
    W.FontName(state().prefsFont);
    W.ForeColor(0);
    W.SelectFontSettingsInto(cc);
    const std::string version = versionText();
    // The leading spaces alone are wider than the 350-pixel window at the usual
    // font sizes, which would clip the whole version away: the box moves left
    // just far enough for the line to end inside the window.
    double left = 0;
    const tk::WidgetForm* form = W.Form();
    const double visible = form ? std::min<double>(dx, form->Width()) : dx;
    const double end = kTextInnerSpace + cc.TextWidth(version);
    if (end > visible - kVersionMargin) left = visible - kVersionMargin - end;
    // Wide fonts (monospace) make the spaces alone wider than the box: the box
    // grows to hold the line, which would otherwise wrap the version away.
    const double width = std::max(dx + 350, std::ceil(end + kTextInnerSpace) + 1);
    cc.DrawText(left, 0, width, dy - 390, version, false, 0, kTextInnerSpace, true, alpha);
}

void cwAbout::W_MouseDown(int, int, double, double) {
    platform::guarded("W_MouseDown", kUnit, [&] {
        tmrFadeIn->Enabled(false);
        tmrFadeOut->Enabled(true);
    });
}

void cwAbout::tmrFadeIn_Timer() {
    platform::guarded("tmrFadeIn_Timer", kUnit, [&] {
        if (tk::WidgetForm* form = W.Form()) form->Show();
        const bool was_opaque = mOpacity >= 1;
        opacity(mOpacity + kFadeStep);
        if (mOpacity >= 1) {
            opacity(1);
            tmrFadeIn->Enabled(false);
            // The last step is painted too, or the card stays at 95 %.
            if (!was_opaque) W.Refresh();
        } else {
            W.Refresh();
        }
    });
}

void cwAbout::tmrFadeOut_Timer() {
    platform::guarded("tmrFadeOut_Timer", kUnit, [&] {
        opacity(mOpacity - kFadeStep);
        if (mOpacity >= 0) {
            W.Refresh();
        } else {
            opacity(0);
            tmrFadeOut->Enabled(false);
            if (tk::WidgetForm* form = W.Form()) {
                form->Hide();
                // Seen rarely: its window and pictures are made again next time.
                form->releaseNative();
                form->images().Release("about");
            }
        }
    });
}

}  // namespace kelvara
