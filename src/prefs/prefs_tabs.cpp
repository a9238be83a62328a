#include "prefs/prefs_tabs.h"

#include <cmath>

#include "platform/error_box.h"
#include "prefs/planet_prefs.h"
#include "settings/module_state.h"
#include "settings/profile.h"
#include "text/numbers.h"

namespace kelvara {

namespace prefs {

namespace {

constexpr PrefsTab kTabs[] = {
    {"general", "fraGeneralButton", "imgGeneral", "imgGeneralClicked", "fraGeneral", 3422,
     "general"},
    {"config", "fraConfigButton", "imgConfig", "imgConfigClicked", "fraConfig", 4852, "config"},
    {"fonts", "fraFontsButton", "imgFonts", "imgFontsClicked", "fraFonts", 3615, "font"},
    {"sounds", "fraSoundsButton", "imgSounds", "imgSoundsClicked", "fraSounds", 1965, "sounds"},
    {"position", "fraPositionButton", "imgPosition", "imgPositionClicked", "fraPosition", 7440,
     "position"},
    {"development", "fraDevelopmentButton", "imgDevelopment", "imgDevelopmentClicked",
     "fraDevelopment", 6663, "development"},
    {"window", "fraWindowButton", "imgWindow", "imgWindowClicked", "fraWindow", 6300, "windows"},
    {"about", "fraAboutButton", "imgAbout", "imgAboutClicked", "fraAbout", 8580, "about"},
};

}  // namespace

std::span<const PrefsTab> prefsTabs() {
    return kTabs;
}

const PrefsTab* findTab(std::string_view name) {
    for (const PrefsTab& tab : kTabs) {
        if (name == tab.name) return &tab;
    }
    return nullptr;
}

}  // namespace prefs

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};
// The left margin of the panels and the buttons.
constexpr int kMargin = 240;
constexpr float kPanelTop = 1150;
constexpr float kTabRowTop = -15;
constexpr float kButtonGap = 150;
constexpr float kBottomMargin = 200;

}  // namespace

void PlanetPrefs::setframeHeights() {
    platform::guarded("setframeHeights", kUnit, [this] {
        if (corner_resizing_) {
            // Every panel takes the About panel's size, so any tab scales
            // from one record of the layout.
            const tk::Frame& about = control<tk::Frame>("fraAbout");
            for (const prefs::PrefsTab& tab : prefs::prefsTabs()) {
                tk::Frame& panel = control<tk::Frame>(tab.panel);
                panel.Move(panel.Left(), panel.Top(), about.Width(), about.Height());
            }
            SaveSizes();
            return;
        }
        for (const prefs::PrefsTab& tab : prefs::prefsTabs()) {
            control<tk::Frame>(tab.panel).Height(static_cast<float>(tab.panelHeight) +
                                                 panelGrowth(tab.panel));
        }
    });
}

void PlanetPrefs::positionPrefsFramesButtons() {
    platform::guarded("positionPrefsFramesButtons", kUnit, [this] {
        const tk::Frame& aboutButton = control<tk::Frame>("fraAboutButton");
        // The classic layout arithmetic is 16-bit: a right edge past 32767 overflows.
        const int16_t right = text::roundToInt16(aboutButton.Left() + aboutButton.Width());
        const int16_t panelWidth = text::roundToInt16(right - kMargin);
        control<tk::Frame>("fraScrollbarCover").Left(right - 690.0f);
        Width(right + 315.0f);
        for (const prefs::PrefsTab& tab : prefs::prefsTabs()) {
            control<tk::Frame>(tab.buttonFrame).Top(kTabRowTop);
            tk::Frame& panel = control<tk::Frame>(tab.panel);
            panel.Move(kMargin, kPanelTop, panelWidth, panel.Height());
            panel.Visible(std::string_view(tab.name) == "general");
        }
        control<tk::Frame>("fraGeneralButton").BorderStyle(1);
        auto& cancel = control<tk::CommandButton>("btnCancel");
        const tk::Frame& window = control<tk::Frame>("fraWindow");
        cancel.Left(window.Left() + window.Width() - cancel.Width());
        auto& save = control<tk::CommandButton>("btnSave");
        save.Left(cancel.Left() - save.Width() - 50);
        control<tk::CommandButton>("btnHelp").Left(kMargin);
    });
}

void PlanetPrefs::showLastTab() {
    platform::guarded("showLastTab", kUnit, [this] {
        if (const prefs::PrefsTab* tab = prefs::findTab(state().lastSelectedTab)) {
            picButtonMouseUpEvent(*tab);
        }
    });
}

void PlanetPrefs::clearBorderStyle() {
    platform::guarded("clearBorderStyle", kUnit, [this] {
        for (const prefs::PrefsTab& tab : prefs::prefsTabs()) {
            control<tk::Frame>(tab.panel).Visible(false);
            control<tk::Frame>(tab.buttonFrame).BorderStyle(0);
        }
    });
}

void PlanetPrefs::picButtonMouseUpEvent(const prefs::PrefsTab& tab) {
    platform::guarded("picButtonMouseUpEvent", kUnit, [this, &tab] {
        control<tk::Image>(tab.clickedIcon).Visible(false);
        control<tk::Image>(tab.icon).Visible(true);
        auto& save = control<tk::CommandButton>("btnSave");
        auto& cancel = control<tk::CommandButton>("btnCancel");
        auto& help = control<tk::CommandButton>("btnHelp");
        for (tk::Control* button : {&save, &cancel, &help}) button->Visible(false);
        clearBorderStyle();

        state().lastSelectedTab = tab.name;
        if (loading_) {
            saveSetting("lastSelectedTab", state().lastSelectedTab);
        } else {
            // Written after the frame: the file's syncs stay off the click.
            tab_write_timer_->Enabled(false);
            tab_write_timer_->Enabled(true);
        }

        tk::Frame& panel = control<tk::Frame>(tab.panel);
        panel.Visible(true);
        control<tk::Frame>(tab.buttonFrame).BorderStyle(1);
        save.Top(panel.Top() + panel.Height() + kButtonGap);
        for (tk::Control* button : {&save, &cancel, &help}) button->Visible(true);
        placeUnderPanel(panel);
        const bool about = std::string_view(tab.name) == "about";
        control<tk::Label>("lblAsterix").Visible(!about);
        control<tk::CheckBox>("chkEnableResizing").Visible(about);
    });
}

void PlanetPrefs::placeUnderPanel(const tk::Control& panel) {
    panel_placed_ = true;
    auto& save = control<tk::CommandButton>("btnSave");
    auto& help = control<tk::CommandButton>("btnHelp");
    save.Top(panel.Top() + panel.Height() + kButtonGap);
    control<tk::CommandButton>("btnCancel").Top(save.Top());
    help.Top(save.Top());
    control<tk::Label>("lblAsterix").Top(save.Top());
    control<tk::CheckBox>("chkEnableResizing").Top(save.Top());

    // The window manager draws the frame, so both metrics are 0 here;
    // the arithmetic stays for backends that report a frame.
    const double border = std::round((Width() - ScaleWidth()) / 2);
    const double caption = std::round(Height() - ScaleHeight() - border);
    if (!corner_resizing_) {
        // A note taller than laid out for a larger font takes the window down with it.
        fixed_form_height_ = text::roundToInt32(border + help.Top() + help.Height() + caption +
                                                kBottomMargin + note_growth_);
        Height(static_cast<float>(fixed_form_height_));
    }
}

float PlanetPrefs::panelGrowth(const char* panel) const {
    const auto found = panel_growth_.find(std::string_view(panel));
    return found == panel_growth_.end() ? 0 : found->second;
}

}  // namespace kelvara
