#include "ui/prefs_tooltips.h"

#include "platform/desktop_words.h"
#include "platform/error_box.h"
#include "text/vb_error.h"
#include "toolkit/forms/forms.h"
#include "toolkit/tooltip.h"
#include "ui/tooltips.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};

constexpr const char* kFontNote =
    "We suggest Centurion Light SF at 8pt - it does not come with the widget: "
    "install it in your Windows Fonts folder first.";
constexpr const char* kTabTip = "Choose a font size that fits the text boxes";
constexpr const char* kCurrentSize =
    "Disabled for manual input. Shows the current font size when form resizing is enabled.";
constexpr const char* kPositionHelp =
    "This tab allows you to determine the X and Y positioning of your widget in landscape and "
    "portrait screen modes. Best left well alone unless you use Windows on a tablet.";

struct PlainTip {
    const char* control;
    int index;
    const char* text;
};

const PlainTip kPlainTips[] = {
    {"imgGeneral", -1, "Opens the general tab"},
    {"imgGeneralClicked", -1, "Opens the general tab"},
    {"imgConfig", -1, "Opens the configuration tab"},
    {"imgConfigClicked", -1, "Opens the configuration tab"},
    {"imgPosition", -1, "Opens the Position tab"},
    {"imgPositionClicked", -1, "Opens the Position tab"},
    {"imgDevelopment", -1, "Opens the Development tab"},
    {"imgDevelopmentClicked", -1, "Opens the Development tab"},
    {"imgFonts", -1, "Opens the Fonts tab"},
    {"imgFontsClicked", -1, "Opens the Fonts tab"},
    {"imgSounds", -1, "Opens the Sounds tab"},
    {"imgSoundsClicked", -1, "Opens the Sounds tab"},
    {"imgWindow", -1, "Opens the Window tab"},
    {"imgWindowClicked", -1, "Opens the Window tab"},
    {"lblWindow", -1, "Opens the Window tab"},
    {"imgAbout", -1, "Opens the About tab"},
    {"btnSave", -1, "Save the changes you have made to the preferences"},
    {"btnHelp", -1, "Open the help utility"},
    {"btnCancel", -1, "Close the utility"},
    {"chkGenStartup", -1,
     "Check this box to enable the automatic start of the program when Windows is started."},
    {"chkGaugeFunctions", -1,
     "When checked this box enables any functionality. Any adjustment takes place instantly. "},
    {"sliGaugeSize", -1,
     "Adjust to a percentage of the original size. Any adjustment in size takes place instantly "
     "(you can also use Ctrl+Mousewheel hovering over the planet itself)."},
    {"cmbScrollWheelDirection", -1,
     "To change the direction of the mouse scroll wheel when resiziing the planet gauge."},
    {"chkEnableTooltips", -1,
     "Check the box to enable tooltips for all controls on the main program"},
    {"chkEnableBalloonTooltips", -1,
     "Check the box to enable larger balloon tooltips for all controls on the main program"},
    {"chkShowTaskbar", -1, "Check the box to show the widget in the taskbar"},
    {"txtPortraitYoffset", -1,
     "Field to hold the vertical offset for the widget position in portrait mode."},
    {"txtPortraitHoffset", -1,
     "Field to hold the horizontal offset for the widget position in portrait mode."},
    {"txtLandscapeVoffset", -1,
     "Field to hold the vertical offset for the widget position in landscape mode."},
    {"txtLandscapeHoffset", -1,
     "Field to hold the horizontal offset for the widget position in landscape mode."},
    {"cmbWidgetLandscape", -1,
     "The widget can be locked into landscape mode, it ensures that the widget always appears "
     "where you want it to. Using the fields below, you can assign a default x/y position for "
     "Landscape mode. "},
    {"cmbWidgetPortrait", -1,
     "The widget can be locked into portrait mode, it ensures that the widget always appears "
     "where you want it to. Using the fields below, you can assign a default x/y position for "
     "portrait mode. "},
    {"cmbWidgetPosition", -1,
     "Tablets only. The widget can be positioned proportionally when switching between "
     "portrait/landscape. If you want to enable this, disable the options below."},
    {"cmbAspectHidden", -1,
     " Here you can choose whether the widget is hidden by default in either landscape or "
     "portrait mode or not at all. This allows you to have certain widgets that do not obscure "
     "the screen in one mode or another. If you accidentally set it so you can't find it on "
     "screen then change the setting here to none."},
    {"lblPosition", 6,
     "Tablets only. Don't fiddle with this unless you really know what you are doing. Here you "
     "can choose whether this planet widget is hidden by default in either landscape or portrait "
     "mode or not at all. This option allows you to have certain widgets that do not obscure the "
     "screen in either landscape or portrait. If you accidentally set it so you can't find your "
     "widget on screen then change the setting here to NONE."},
    {"chkPreventDragging", -1,
     "Checking this box turns off the ability to drag the program with the mouse. The locking in "
     "position effect takes place instantly."},
    {"chkIgnoreMouse", -1, "Checking this box causes the program to ignore all mouse events."},
    {"chkEnableSounds", -1,
     "Check this box to enable or disable all of the sounds used during any animation on the "
     "main screen."},
    {"cmbWindowLevel", -1,
     "You can determine the window position here. Set to bottom to keep the widget below other "
     "windows."},
    {"cmbHidingTime", -1, "."},
    {"sliOpacity", -1,
     "Set the transparency of the program. Any change in opacity takes place instantly."},
    {"btnDefaultEditor", -1,
     "Click to select the project file of this widget's source code in order to edit the "
     "program. You need access to the source for this to work."},
    {"txtDblClickCommand", -1,
     "Enter a Windows command for the gauge to operate when double-clicked."},
    {"btnOpenFile", -1,
     "Click to select a particular file for the gauge to run or open when double-clicked."},
    {"txtOpenFile", -1,
     "Enter a particular file for the gauge to run or open when double-clicked."},
    {"cmbDebug", -1, "Choose to set debug mode."},
    {"btnPrefsFont", -1, "The Font Selector."},
    {"txtPrefsFont", -1,
     "Disabled for manual input. Choose a font via the font selector to be used only for this "
     "preferences window"},
    {"txtPrefsFontSize", -1, kTabTip},
    {"lblFontsTab", 7, kTabTip},
    {"lblFontsTab", 0, kFontNote},
    {"lblFontsTab", 1, kFontNote},
    {"lblFontsTab", 2, kFontNote},
    {"lblFontsTab", 6, kFontNote},
    {"txtPrefsFontCurrentSize", -1, kCurrentSize},
    {"lblCurrentFontsTab", -1, kCurrentSize},
    {"chkEnableResizing", -1, "Provides an alternative method of supporting high DPI screens."},
    {"btnFacebook", -1, "This will link you to the our desktop widget program users Group."},
    {"btnAboutDebugInfo", -1, "This gives access to the debugging tool"},
    {"btnDonate", -1,
     "Buy me a Kofi! This button opens a browser window and connects to Kofi donation page"},
    {"btnUpdate", -1,
     "Here you can visit the update location where you can download new versions of the "
     "programs."},
};

constexpr auto kTips = &ModuleState::enableTooltips;
constexpr auto kBalloons = &ModuleState::enableBalloonTooltips;

constexpr const char* kGeneralText =
    "The General Panel contains the most important user-configurable items required for the "
    "program to operate correctly.";
constexpr const char* kConfigText =
    "The configuration panel is the location for optional configuration items. These items "
    "change how planet operates, configure them to suit your needs and your mode of operation.";
constexpr const char* kDevelopmentText =
    "This tab contains elements that will assist in debugging and developing this program "
    "further. ";
constexpr const char* kFontsText =
    "This tab allows you to set a specific font for the preferences only as there are no "
    "textual elements in the main program. We suggest Centurion Light SF at 8pt - it does not "
    "come with the widget: install it in your Windows Fonts folder first. Choose a small 8pt "
    "font for each.";
constexpr const char* kSoundsText =
    "The sound panel allows you to configure the sounds that occur within the widget. Some of "
    "the animations have associated sounds, you can control these here..";
constexpr const char* kWindowTitle = "Help on the Quirk Mode Options";
constexpr const char* kWindowText =
    "The opacity and window level are unusual settings for a Windows program. They come from an "
    "earlier version of this widget that was written for another desktop widget engine, and are "
    "offered here more as an experiment in how to implement such a feature.";

const BalloonHelp kBalloonHelp[] = {
    {"fraGeneral", kBalloons, "Help on Essential Configuration", kGeneralText},
    {"fraGeneralInner", kBalloons, "Help on Essential Configuration", kGeneralText},
    {"fraConfig", kTips, "Help on Configuration", kConfigText},
    {"fraConfigInner", kTips, "Help on Configuration", kConfigText},
    {"fraPosition", kTips, "Help on Tablet Positioning", kPositionHelp},
    {"fraPositionInner", kBalloons, "Help on Tablet Positioning", kPositionHelp},
    {"fraDevelopment", kBalloons, "Help on the Development Tab", kDevelopmentText},
    {"fraDevelopmentInner", kBalloons, "Help on the Development Tab", kDevelopmentText},
    {"fraFonts", kBalloons, "Help on Setting the Fonts", kFontsText},
    {"fraFontsInner", kBalloons, "Help on Setting the Fonts", kFontsText},
    {"fraSounds", kTips, "Help on Configuring Sounds", kSoundsText},
    {"fraSoundsInner", kTips, "Help on Configuring Sounds", kSoundsText},
    {"fraWindow", kTips, kWindowTitle, kWindowText},
    {"fraWindowInner", kTips, kWindowTitle, kWindowText},
    {"fraAbout", kTips, "Help on the About Tab",
     "The About tab tells you all about this program and how it was created."},
    {"chkEnableResizing", kTips, "Help on Resizing",
     "This allows you to resize the whole prefs window by dragging the bottom right corner of "
     "the window. It provides an alternative method of supporting high DPI screens."},
    {"txtPrefsFontCurrentSize", kBalloons, "Help on Setting the Font size Dynamically",
     "This is a read-only text box. It displays the current font as set when dynamic form "
     "resizing is enabled. Drag the right hand corner of the window downward and the form will "
     "auto-resize. This text box will display the resized font currently in operation for "
     "informational purposes only."},
};

// The fixed values every balloon of this window is built with.
constexpr int kInformationIcon = 1;
constexpr int kWrapLength = 50;
constexpr int kInitialDelayMs = 600;
constexpr int kVisibleTimeMs = 7500;

}  // namespace

const BalloonHelp* balloonHelpFor(std::string_view control) {
    for (const BalloonHelp& row : kBalloonHelp) {
        if (control == row.control) return &row;
    }
    return nullptr;
}

void setPrefsTooltips(tk::Window& prefs) {
    platform::guarded("setPrefsTooltips", kUnit, [&] {
        const bool on = state().enableTooltips == "1";
        for (const PlainTip& row : kPlainTips) {
            tk::Control* control = prefs.Controls().find(row.control, row.index);
            if (!control) throw text::objectNotSet();
            control->ToolTipText(on ? platform::desktopText(row.text) : "");
        }
    });
}

void prefsPointerOver(const tk::Control* control) {
    tk::TooltipWindow* tip = currentToolTip();
    if (!tip || !tip->PointerInside()) return;
    const std::intptr_t tool = tip->tool();
    if (control && control->hWnd() == tool) return;
    bool in_panel = false;
    for (const tk::Control* c = control ? control->Container() : nullptr; c && !in_panel;
         c = c->Container()) {
        in_panel = c->hWnd() == tool;
    }
    if (in_panel && control->ToolTipText().empty()) return;
    tip->pointerLeft();
}

void showPrefsBalloon(const tk::Control& control) {
    const BalloonHelp* help = balloonHelpFor(control.Name());
    // "Enable Balloon Tooltips on all Controls" switches every balloon off,
    // also those that enableTooltips governs.
    if (!help || state().*help->setting != "1" || state().enableBalloonTooltips != "1") return;
    CreateToolTip(control.hWnd(), platform::desktopText(help->text), kInformationIcon,
                  platform::desktopText(help->title), -1, -1, false, true, kWrapLength,
                  kInitialDelayMs, kVisibleTimeMs);
    // The move is over the control: a balloon sent away by the pointer
    // going elsewhere comes back now.
    tk::TooltipWindow* tip = currentToolTip();
    if (tip && tip->tool() == control.hWnd() && !tip->PointerInside()) tip->pointerEntered();
}

}  // namespace kelvara
