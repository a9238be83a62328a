// Corner resizing: the check box that switches it, the records every resize
// scales from, and the window's resize handler in both modes.
#include "prefs/prefs_resizing.h"

#include <algorithm>
#include <cmath>

#include "platform/error_box.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_fonts.h"
#include "prefs/prefs_theme.h"
#include "settings/module_state.h"
#include "text/numbers.h"

namespace kelvara {

namespace prefs {

namespace {
// Far beyond any screen, yet well inside what the binder converts to pixels.
constexpr float kMaxTwips = 1.0e7f;
}  // namespace

int iconSetForWidth(float w) {
    if (w < 10500) return 600;
    if (w < 12000) return 730;
    if (w < 13500) return 834;
    if (w < 15000) return 940;
    return 1010;
}

float scaled(float ratio, float saved) {
    const float value = ratio * saved;
    if (std::isnan(value)) return 0;
    return std::clamp(value, -kMaxTwips, kMaxTwips);
}

float wholePointsScaled(float ratio, float savedPoints) {
    const float value = scaled(ratio, savedPoints);
    return savedPoints + std::round(value - savedPoints);
}

float cornerWidthForHeight(float height) {
    return scaled(1 / kProportion, height);
}

}  // namespace prefs

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};

bool hasFont(tk::ControlKind kind) {
    return kind != tk::ControlKind::Image && kind != tk::ControlKind::PictureBox;
}

}  // namespace

// Fixed mode: the width is held, the height follows the tab. Corner mode: the
// proportion is held. The window manager enforces either, so the user cannot
// drag a shape the handler would then undo.
void PlanetPrefs::setResizeRule() {
    if (corner_resizing_ && !corner_dragged_) {
        // Until the user drags, the window keeps the shape it has: the held
        // proportion would reshape it the moment the box is ticked.
        resizeRule({.aspect = Height() > 0 ? Width() / static_cast<double>(Height()) : 0});
    } else if (corner_resizing_) {
        resizeRule({.aspect = 1 / static_cast<double>(prefs::kProportion)});
    } else {
        resizeRule({.minWidth = prefs::kFixedWidth, .maxWidth = prefs::kFixedWidth});
    }
}

void PlanetPrefs::chkEnableResizing_Click() {
    platform::guarded("chkEnableResizing_Click", kUnit, [this] {
        auto& box = control<tk::CheckBox>("chkEnableResizing");
        if (box.Value() == 1) {
            corner_resizing_ = true;
            corner_dragged_ = false;
            corner_start_width_ = Width();
            corner_start_height_ = Height();
            control<tk::TextBox>("txtPrefsFontCurrentSize").Visible(true);
            control<tk::Label>("lblCurrentFontsTab").Visible(true);
            box.Caption("Disable Corner Resizing");
            setResizeRule();
            setframeHeights();
            return;
        }
        corner_resizing_ = false;
        control<tk::TextBox>("txtPrefsFontCurrentSize").Visible(false);
        control<tk::Label>("lblCurrentFontsTab").Visible(false);
        // Unloading destroys this window: only the fresh one is touched after.
        unloadPlanetPrefs();
        PlanetPrefs& fresh = planetPrefs();
        fresh.Show();
        readPrefsPosition(fresh);
        fresh.control<tk::CheckBox>("chkEnableResizing").Caption("Enable Corner Resizing");
        fresh.setframeHeights();
    });
}

void PlanetPrefs::SaveSizes() {
    platform::guarded("SaveSizes", kUnit, [this] {
        saved_sizes_.assign(static_cast<size_t>(Controls().Count()), {});
        size_t i = 0;
        for (const auto& control : Controls()) {
            SizeRecord& r = saved_sizes_[i++];
            r = {control->Left(), control->Top(), control->Width(), control->Height(), 0};
            if (hasFont(control->Kind())) r.fontSize = control->FontSize();
        }
        saved_form_width_ = ScaleWidth();
        saved_form_height_ = ScaleHeight();
    });
}

void PlanetPrefs::Form_Resize() {
    platform::Steps step("Form_Resize", kUnit);
    if (WindowState() == 1) return;
    if (corner_resizing_) {
        // A window manager may round the shape it was given by a pixel or two:
        // only a real change of size is the user's first drag.
        bool settled = false;
        step([this, &settled] {
            if (corner_dragged_) return;
            const float slack = 2.0f * static_cast<float>(std::max(1, state().twipsPerPixelX));
            if (std::fabs(Width() - corner_start_width_) <= slack &&
                std::fabs(Height() - corner_start_height_) <= slack) {
                settled = true;
                return;
            }
            corner_dragged_ = true;
            setResizeRule();
        });
        if (settled) return;
        step([this] {
            // Within a pixel the proportion is right: the window manager keeps
            // it by the aspect hint and rounds on its own.
            const float width = prefs::cornerWidthForHeight(Height());
            const float pixel = static_cast<float>(std::max(1, state().twipsPerPixelX));
            if (std::fabs(width - Width()) >= pixel) Width(width);
        });
        step([this] { ResizeControls(); });
        step([this] { loadHigherResImages(); });
        return;
    }
    if (WindowState() != 0) return;
    step([this] {
        if (Width() > prefs::kFixedWidth || Width() < prefs::kWidthTolerance) {
            Width(prefs::kFixedWidth);
        }
    });
    step([this] {
        if (fixed_form_height_ != 0) Height(static_cast<float>(fixed_form_height_));
    });
}

void PlanetPrefs::ResizeControls() {
    platform::guarded("ResizeControls", kUnit, [this] {
        if (!(saved_form_width_ > 0) || !(saved_form_height_ > 0)) return;
        if (saved_sizes_.size() != static_cast<size_t>(Controls().Count())) return;
        const float h = ScaleWidth() / saved_form_width_;
        const float v = ScaleHeight() / saved_form_height_;
        size_t i = 0;
        for (const auto& control : Controls()) {
            const SizeRecord& r = saved_sizes_[i++];
            using prefs::scaled;
            switch (control->Kind()) {
                case tk::ControlKind::PictureBox:
                    break;
                case tk::ControlKind::Image: {
                    auto& image = static_cast<tk::Image&>(*control);
                    image.Stretch(true);
                    const float width = scaled(h, r.width);
                    // Tab icons stay square.
                    image.Move(scaled(h, r.left), scaled(v, r.top), width, width);
                    break;
                }
                default: {
                    const bool combo = control->Kind() == tk::ControlKind::ComboBox;
                    control->Move(scaled(h, r.left), scaled(v, r.top), scaled(h, r.width),
                                  combo ? control->Height() : scaled(v, r.height));
                    if (r.fontSize > 0)
                        control->FontSize(
                            renderedFontSize(prefs::wholePointsScaled(v, r.fontSize)));
                    break;
                }
            }
        }
        auto& current = control<tk::TextBox>("txtPrefsFontCurrentSize");
        current.Text(text::singleTextNoBlank(v * current.FontSize()));
    });
}

void PlanetPrefs::loadHigherResImages() {
    platform::guarded("loadHigherResImages", kUnit, [this] {
        if (WindowState() == 1 || !corner_resizing_) return;
        const int set = prefs::iconSetForWidth(Width());
        // The shade reloads its own pictures; the same set is already shown.
        if (set == icon_set_size_) return;
        icon_set_size_ = set;
        menu_.find("mnuDark")->Checked() ? setIconImagesDark() : setIconImagesLight();
    });
}

}  // namespace kelvara
