#include "ui/help_form.h"

#include "menu/command_sound.h"
#include "platform/desktop_words.h"
#include "platform/error_box.h"
#include "platform/paths.h"
#include "settings/module_state.h"
#include "toolkit/forms/forms.h"
#include "toolkit/single_window.h"
#include "toolkit/toolkit.h"
#include "ui/help_splash.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "helpForm"};
const platform::Unit kMenu{platform::UnitKind::Form, "menuForm"};
tk::SingleWindow<HelpForm> g_window;

// 681 x 520 pixels, as the form designer stores them (twips at 96 dpi).
constexpr float kWidthTwips = 681 * 15;
constexpr float kHeightTwips = 520 * 15;

const tk::LayoutRow kLayout[] = {
    {tk::ControlKind::PictureBox,
     "picHelp",
     -1,
     "",
     0,
     0,
     kWidthTwips,
     kHeightTwips,
     "",
     {.border_style = 0}},
};

std::string picturePath(const char* relative) {
    return platform::resolveCaseInsensitive(platform::appFolder() + "/" + relative);
}

}  // namespace

HelpForm::HelpForm() : tk::Window("helpForm") {
    Caption("Kelvara One-Page Help");
    Move(0, 0, kWidthTwips, kHeightTwips);
    // The picture's own size: a tiling compositor floats a window of fixed
    // size (and centres it) instead of stretching the splash over the screen.
    resizeRule({.minWidth = kWidthTwips,
                .maxWidth = kWidthTwips,
                .minHeight = kHeightTwips,
                .maxHeight = kHeightTwips});
    Picture(picturePath("Resources/images/help-background.jpg"));
    tk::buildControls(*this, kLayout, {.folder = platform::appFolder()});
    // The guide in this desktop's words (how to run the program differs).
    control<tk::PictureBox>("picHelp").Picture(
        picturePath(std::string(platform::helpPicture()).c_str()));
    control<tk::PictureBox>("picHelp").on_click = [this] { picHelp_Click(); };
    // Escape closes the window as a click on the picture does.
    on_key_down = [this](int& key, int) {
        if (key != tk::keycode::kEscape) return;
        key = 0;
        picHelp_Click();
    };
}

void HelpForm::Form_Load() {}

void HelpForm::picHelp_Click() {
    platform::guarded("picHelp_Click", kUnit, [this] {
        Hide();
        playCommandSound("ting.wav");
    });
}

HelpForm& helpForm() {
    return g_window.get();
}
bool helpFormLoaded() {
    return g_window.loaded();
}
void unloadHelpForm() {
    g_window.unload();
}

void showHelpSplash() {
    platform::guarded("mnuHelpSplash_Click", kMenu, [] {
        ModuleState& s = state();
        HelpForm& form = helpForm();
        // Centred on the planet's monitor, which need not start at (0, 0); its
        // size as measured now (the twips sizes are the start's).
        const float widthTwips = static_cast<float>(s.screenWidthPixels) * s.twipsPerPixelX;
        const float heightTwips = static_cast<float>(s.screenHeightPixels) * s.twipsPerPixelY;
        form.Top(static_cast<float>(s.screenTopPixels) * s.twipsPerPixelY + heightTwips / 2.0f -
                 form.Height() / 2);
        form.Left(static_cast<float>(s.screenLeftPixels) * s.twipsPerPixelX + widthTwips / 2.0f -
                  form.Width() / 2);
        form.Show();
        if (form.WindowState() == 1) form.WindowState(0);
    });
}

}  // namespace kelvara
