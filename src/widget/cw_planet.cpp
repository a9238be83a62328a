#include "widget/cw_planet.h"

#include <algorithm>
#include <cmath>

#include "menu/menu_form.h"
#include "platform/error_box.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "text/numbers.h"
#include "text/vb_error.h"
#include "toolkit/draw_context.h"
#include "toolkit/geometry.h"
#include "toolkit/toolkit.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::ClassModule, "cwplanet"};
constexpr double kMinZoom = 0.05;
constexpr double kMaxZoom = 1.2;
constexpr double kPictureSize = 570;
constexpr double kMinOpacityPercent = 20;
constexpr double kMaxOpacityPercent = 100;
constexpr const char* kPlaceholderKey = "planetPlaceholder";
// A notch every few hundred milliseconds is one turn of the wheel: one write after it.
constexpr int kSizeWriteDelay_ms = 1000;

// Without its picture the planet would paint nothing and could never be
// clicked, moved or closed: it stands in as a plain disc of the picture's size.
const char* pictureKey() {
    tk::ImageList& images = tk::Cairo().imageList();
    if (images.Drawable("planet")) return "planet";
    if (!images.Exists(kPlaceholderKey)) {
        const int side = static_cast<int>(kPictureSize);
        cairo_surface_t* disc = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
        cairo_t* cr = cairo_create(disc);
        cairo_arc(cr, side / 2.0, side / 2.0, side / 2.0, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.45, 0.52, 0.6);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(disc);
        images.AddSurface(kPlaceholderKey, disc);
        cairo_surface_destroy(disc);
    }
    return kPlaceholderKey;
}
}  // namespace

double configuredOpacity() {
    const double percent = text::leadingNumber(state().opacity);
    if (!(percent >= kMinOpacityPercent)) return kMinOpacityPercent / 100;  // also NaN
    return std::min(percent, kMaxOpacityPercent) / 100;
}

void saveWheelSize(std::chrono::milliseconds lockWait) {
    ModuleState& s = state();
    // Not read over a file this start could not read: its size is not known yet.
    if (!s.gaugeSizeUnsaved || s.settingsUnreadable) return;
    if (readSetting("gaugeSize") != s.gaugeSizeInFile) {
        s.gaugeSizeUnsaved = false;
        return;
    }
    if (saveSettings({{"gaugeSize", s.gaugeSize}}, false, lockWait)) s.gaugeSizeUnsaved = false;
}

cwPlanet& planetWidget() {
    if (!state().planetWidget) throw text::objectNotSet();
    return *state().planetWidget;
}

cwPlanet::cwPlanet() {
    initialiseVars();
    mZoom = 0;
    mImageLeft = 15;
    mImageTop = 27;
    W.BackColor(0x444444);  // never painted: Draw leaves the background transparent
    W.ImplementsWheelMessages(true);
    W.on_paint = [this](tk::DrawContext& cc, double x, double y, double dx, double dy) {
        W_Paint(cc, x, y, dx, dy);
    };
    W.on_mouse_down = [this](int b, int s, double x, double y) { W_MouseDown(b, s, x, y); };
    W.on_mouse_wheel = [this](int k, int r, int l, double x, double y) {
        W_MouseWheel(k, r, l, x, y);
    };
    mZoom = 0.1;
    ZoomDirection(ZoomDirection());
    mSizeWriteTimer = tk::Cairo().createTimer(kSizeWriteDelay_ms);
    mSizeWriteTimer->on_tick = [this] {
        mSizeWriteTimer->Enabled(false);
        saveWheelSize();
    };
}

void cwPlanet::initialiseVars() {
    mImageLeft = 0;
    mImageTop = 0;
}

void cwPlanet::Zoom(double value) {
    platform::guarded("Zoom", kUnit, [&] {
        if (value == mZoom) return;
        mZoom = value;
        if (mZoom > kMaxZoom) mZoom = kMaxZoom;
        if (mZoom < kMinZoom) mZoom = kMinZoom;
        W.Refresh();
    });
}

void cwPlanet::ZoomDirection(const std::string& word) {
    if (word == mZoomDirection) return;
    mZoomDirection = word;
    W.Refresh();
}

void cwPlanet::opacity(double value) {
    if (value != mOpacity) mOpacity = value;
}

void cwPlanet::Locked(bool on) {
    if (on != mLocked) mLocked = on;
}

void cwPlanet::Hidden(bool on) {
    platform::guarded("Hidden", kUnit, [&] {
        if (on == mHidden) return;
        mHidden = on;
        opacity(on ? 0 : configuredOpacity());
        W.Refresh();
    });
}

void cwPlanet::W_Paint(tk::DrawContext& cc, double, double, double dx_Aligned, double dy_Aligned) {
    platform::guarded("W_Paint", kUnit, [&] { Draw(cc, dx_Aligned, dy_Aligned, mOpacity); });
}

void cwPlanet::Draw(tk::DrawContext& cc, double, double, double alpha) {
    platform::guarded("Draw", kUnit, [&] {
        cc.TranslateDrawings(0, 0);
        cc.ScaleDrawings(mZoom, mZoom);
        cc.Save();
        cc.RenderSurfaceContent(pictureKey(), mImageLeft, mImageTop, kPictureSize, kPictureSize, 1,
                                alpha);
        cc.Restore();
    });
}

void cwPlanet::W_MouseDown(int Button, int, double, double) {
    platform::guarded("W_MouseDown", kUnit, [&] {
        if (Button == tk::mouse::kRight) menuForm().popupMainMenu();
    });
}

void cwPlanet::W_MouseWheel(int MouseKeys, int, int LineOffset, double, double) {
    platform::guarded("W_MouseWheel", kUnit, [&] {
        if (state().ignoreMouse == "1") return;
        if (MouseKeys != tk::mousekeys::kControl) return;
        const double step = LineOffset * 0.02;
        Zoom(ZoomDirection() == "up" ? Zoom() - step : Zoom() + step);
        ModuleState& s = state();
        if (!s.gaugeSizeUnsaved) s.gaugeSizeInFile = readSetting("gaugeSize");
        s.gaugeSize = text::doubleText(planetWidget().Zoom() * 100);
        s.gaugeSizeUnsaved = true;
        mSizeWriteTimer->Enabled(false);
        mSizeWriteTimer->Enabled(true);
        mirrorWidgetStateInPrefs();
    });
}

}  // namespace kelvara
