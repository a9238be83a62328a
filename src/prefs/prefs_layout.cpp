#include "prefs/prefs_layout.h"

namespace kelvara::prefs {

namespace {

using K = tk::ControlKind;
constexpr K Lbl = K::Label;
constexpr K Fra = K::Frame;
constexpr K Btn = K::CommandButton;
constexpr K Chk = K::CheckBox;
constexpr K Cmb = K::ComboBox;
constexpr K Txt = K::TextBox;
constexpr K Sli = K::Slider;
constexpr K Img = K::Image;

// Columns inside a panel's inner frame: captions right-aligned at the left,
// the controls and their notes to the right of them.
constexpr float kCaptionW = 2445;
constexpr float kCol = 2550;
constexpr float kNoteW = 5500;
// Middle of a slider value's tick: the track keeps 5 px clear at both ends.
constexpr float tick(int value, int min = 5, int max = 220) {
    return kCol + 75 +
           static_cast<float>(value - min) * (kNoteW - 150) / static_cast<float>(max - min);
}
constexpr int kRight = 1;
constexpr int kCentre = 2;
// An inner frame sits below its panel's caption.
constexpr float kInnerLeft = 60;
constexpr float kInnerTop = 270;
constexpr float kInnerW = 8310;
// Panels: all at the same place, the window's left margin; heights per tab.
constexpr float kPanelLeft = 240;
constexpr float kPanelTop = 1150;
constexpr float kPanelW = 8430;

const tk::LayoutProps kBorderless{.border_style = 0};
const tk::LayoutProps kHidden{.visible = false};
const tk::LayoutProps kHiddenBorderless{.visible = false, .border_style = 0};
const tk::LayoutProps kCaption{.alignment = kRight};
const tk::LayoutProps kCentred{.alignment = kCentre};
const tk::LayoutProps kLockedBox{.locked = true};
// "Development" must fit its 1065-twip button at the desktop's font.
const tk::LayoutProps kTabCaption{.font_size = 7, .alignment = kCentre};

// clang-format off
const tk::LayoutRow kRows[] = {
    // The tab row: a borderless button frame per tab with the clicked icon under
    // the plain one and the caption below.
    {Fra, "fraGeneralButton", -1, "", 240, -15, 930, 1140, "", kBorderless},
    {Img, "imgGeneralClicked", -1, "fraGeneralButton", 165, 240, 600, 600, "", kHidden},
    {Img, "imgGeneral", -1, "fraGeneralButton", 165, 225, 600, 600, ""},
    {Lbl, "lblGeneral", -1, "fraGeneralButton", 0, 855, 930, 225, "General", kTabCaption},
    {Fra, "fraConfigButton", -1, "", 1215, -15, 930, 1140, "", kBorderless},
    {Img, "imgConfigClicked", -1, "fraConfigButton", 165, 240, 600, 600, "", kHidden},
    {Img, "imgConfig", -1, "fraConfigButton", 165, 225, 600, 600, ""},
    {Lbl, "lblConfig", -1, "fraConfigButton", 0, 855, 930, 225, "Config.", kTabCaption},
    {Fra, "fraFontsButton", -1, "", 2280, -15, 930, 1140, "", kBorderless},
    {Img, "imgFontsClicked", -1, "fraFontsButton", 180, 210, 600, 600, "", kHidden},
    {Img, "imgFonts", -1, "fraFontsButton", 180, 195, 600, 600, ""},
    {Lbl, "lblFonts", -1, "fraFontsButton", 0, 855, 930, 225, "Fonts", kTabCaption},
    {Fra, "fraSoundsButton", -1, "", 3315, -15, 930, 1140, "", kBorderless},
    {Img, "imgSoundsClicked", -1, "fraSoundsButton", 165, 240, 600, 600, "", kHidden},
    {Img, "imgSounds", -1, "fraSoundsButton", 165, 225, 600, 600, ""},
    {Lbl, "lblSounds", -1, "fraSoundsButton", 0, 855, 930, 225, "Sounds", kTabCaption},
    {Fra, "fraPositionButton", -1, "", 4410, -15, 930, 1140, "", kBorderless},
    {Img, "imgPositionClicked", -1, "fraPositionButton", 165, 240, 600, 600, "", kHidden},
    {Img, "imgPosition", -1, "fraPositionButton", 165, 225, 600, 600, ""},
    {Lbl, "lblPos", -1, "fraPositionButton", 0, 855, 930, 225, "Position", kTabCaption},
    {Fra, "fraDevelopmentButton", -1, "", 5490, -15, 1065, 1140, "", kBorderless},
    {Img, "imgDevelopmentClicked", -1, "fraDevelopmentButton", 232, 240, 600, 600, "", kHidden},
    {Img, "imgDevelopment", -1, "fraDevelopmentButton", 232, 225, 600, 600, ""},
    {Lbl, "lblDevelopment", -1, "fraDevelopmentButton", 0, 855, 1065, 225, "Development", kTabCaption},
    {Fra, "fraWindowButton", -1, "", 6615, -15, 975, 1140, "", kBorderless},
    {Img, "imgWindowClicked", -1, "fraWindowButton", 187, 240, 600, 600, "", kHidden},
    {Img, "imgWindow", -1, "fraWindowButton", 187, 225, 600, 600, ""},
    {Lbl, "lblWindow", -1, "fraWindowButton", 0, 855, 975, 225, "Window", kTabCaption},
    {Fra, "fraAboutButton", -1, "", 7695, -15, 975, 1140, "", kBorderless},
    {Img, "imgAboutClicked", -1, "fraAboutButton", 187, 240, 600, 600, "", kHidden},
    {Img, "imgAbout", -1, "fraAboutButton", 187, 225, 600, 600, ""},
    {Lbl, "lblAbout", -1, "fraAboutButton", 0, 855, 975, 225, "About", kTabCaption},

    // General
    {Fra, "fraGeneral", -1, "", kPanelLeft, kPanelTop, kPanelW, 3422, "General"},
    {Fra, "fraGeneralInner", -1, "fraGeneral", kInnerLeft, kInnerTop, kInnerW, 3032, "", kBorderless},
    {Lbl, "lblGeneralTab", 0, "fraGeneralInner", 0, 45, kCaptionW, 225, "Stamp Functions :", kCaption},
    {Chk, "chkGaugeFunctions", -1, "fraGeneralInner", kCol, 0, kNoteW, 300, "Double Click Enabled *"},
    {Lbl, "lblGeneralTab", 1, "fraGeneralInner", kCol, 375, kNoteW, 450,
     "When checked this box enables the double click functionality. That's it! *"},
    {Lbl, "lblGeneralTab", 2, "fraGeneralInner", 0, 1245, kCaptionW, 225, "Auto Start :", kCaption},
    {Chk, "chkGenStartup", -1, "fraGeneralInner", kCol, 1200, kNoteW, 300, "Run this widget at Windows Startup *"},

    // Configuration
    {Fra, "fraConfig", -1, "", kPanelLeft, kPanelTop, kPanelW, 4852, "Configuration", kHidden},
    {Fra, "fraConfigInner", -1, "fraConfig", kInnerLeft, kInnerTop, kInnerW, 4462, "", kBorderless},
    {Lbl, "lblConfiguration", 0, "fraConfigInner", 0, 90, kCaptionW, 225, "Gauge Size :", kCaption},
    {Sli, "sliGaugeSize", -1, "fraConfigInner", kCol, 0, kNoteW, 450, "",
     {.value = 100, .min = 5, .max = 220, .tick_frequency = 6}},
    {Lbl, "lblConfiguration", 4, "fraConfigInner", kCol, 480, 600, 210, "5"},
    {Lbl, "lblConfiguration", 5, "fraConfigInner", tick(50) - 300, 480, 600, 210, "50", kCentred},
    {Lbl, "lblConfiguration", 6, "fraConfigInner", tick(90) - 300, 480, 600, 210, "90", kCentred},
    {Lbl, "lblConfiguration", 7, "fraConfigInner", tick(130) - 300, 480, 600, 210, "130", kCentred},
    {Lbl, "lblConfiguration", 8, "fraConfigInner", tick(180) - 300, 480, 600, 210, "180", kCentred},
    {Lbl, "lblConfiguration", 9, "fraConfigInner", kCol + kNoteW - 750, 480, 750, 210, "220 (%)", kCaption},
    {Lbl, "lblConfiguration", 2, "fraConfigInner", kCol, 780, kNoteW, 450,
     "Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel. Immediate. *",
     {.tooltip = "Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel."}},
    {Lbl, "lblConfiguration", 3, "fraConfigInner", 0, 1425, kCaptionW, 225, "Mouse Wheel Resize :",
     {.tooltip = "To change the direction of the mouse scroll wheel when resiziing the globe gauge.",
      .alignment = kRight}},
    {Cmb, "cmbScrollWheelDirection", -1, "fraConfigInner", kCol, 1380, 2500, 315, ""},
    {Lbl, "lblConfiguration", 1, "fraConfigInner", kCol, 1800, kNoteW, 660,
     "The scroll-wheel resizing direction can be determined here. The direction chosen causes the "
     "image to grow. *"},
    {Chk, "chkEnableTooltips", -1, "fraConfigInner", kCol, 2600, kNoteW, 300, "Enable Tooltips on all Controls"},
    {Chk, "chkEnableBalloonTooltips", -1, "fraConfigInner", kCol, 3000, kNoteW, 300,
     "Enable Balloon Tooltips on all Controls *"},
    {Chk, "chkShowTaskbar", -1, "fraConfigInner", kCol, 3400, kNoteW, 300, "Show Widget in Taskbar"},

    // Fonts
    {Fra, "fraFonts", -1, "", kPanelLeft, kPanelTop, kPanelW, 3615, "Fonts", kHidden},
    {Fra, "fraFontsInner", -1, "fraFonts", kInnerLeft, kInnerTop, kInnerW, 3225, "", kBorderless},
    {Lbl, "lblFontsTab", 0, "fraFontsInner", 0, 45, kCaptionW, 225, "Config Window Font:", kCaption},
    {Txt, "txtPrefsFont", -1, "fraFontsInner", kCol, 0, 3750, 300, "", kLockedBox},
    {Btn, "btnPrefsFont", -1, "fraFontsInner", 6450, 0, 1200, 330, "Font"},
    {Lbl, "lblFontsTab", 1, "fraFontsInner", kCol, 420, kNoteW, 450,
     "Choose a font to be used for the text in this preferences window alone. *"},
    {Lbl, "lblFontsTab", 7, "fraFontsInner", 0, 1005, kCaptionW, 225, "Font Size :", kCaption},
    {Txt, "txtPrefsFontSize", -1, "fraFontsInner", kCol, 960, 900, 300, "", kLockedBox},
    {Lbl, "lblFontsTab", 3, "fraFontsInner", kCol + 1020, 1005, 3000, 225, "The chosen font size *"},
    {Txt, "txtPrefsFontCurrentSize", -1, "fraFontsInner", kCol, 1380, 900, 300, "",
     {.visible = false, .locked = true}},
    {Lbl, "lblCurrentFontsTab", -1, "fraFontsInner", kCol + 1020, 1425, 3000, 225, "Current font", kHidden},
    {Lbl, "lblFontsTab", 2, "fraFontsInner", kCol, 1800, kNoteW, 870,
     "At the moment the font changes will only affect the preferences screen (that you are now "
     "using) as the main program has no visual text elements that can be adapted to a specific "
     "font."},
    {Lbl, "lblFontsTab", 6, "fraFontsInner", kCol, 2730, kNoteW, 450,
     "My preferred font for this utility is Centurion Light SF at 8pt size."},

    // Sounds
    {Fra, "fraSounds", -1, "", kPanelLeft, kPanelTop, kPanelW, 1965, "Sounds", kHidden},
    {Fra, "fraSoundsInner", -1, "fraSounds", kInnerLeft, kInnerTop, kInnerW, 1575, "", kBorderless},
    {Lbl, "lblSoundsTab", 0, "fraSoundsInner", 0, 45, kCaptionW, 225, "Audio :", kCaption},
    {Chk, "chkEnableSounds", -1, "fraSoundsInner", kCol, 0, kNoteW, 300, "Enable Sounds for the Animations "},
    {Lbl, "lblSoundsTab", 1, "fraSoundsInner", kCol, 390, kNoteW, 660,
     "When checked, this box enables all the sounds used during any animation/interaction with the "
     "main program."},

    // Position: right-clicks open the menu on the inner frame only.
    {Fra, "fraPosition", -1, "", kPanelLeft, kPanelTop, kPanelW, 7440, "Position", kHidden},
    {Fra, "fraPositionInner", -1, "fraPosition", kInnerLeft, kInnerTop, kInnerW, 7050, "", kBorderless},
    {Lbl, "lblPosition", 0, "fraPositionInner", 0, 45, kCaptionW, 225, "Aspect Ratio Hidden Mode :", kCaption},
    {Cmb, "cmbAspectHidden", -1, "fraPositionInner", kCol, 0, 2500, 315, ""},
    {Lbl, "lblPosition", 1, "fraPositionInner", kCol + 2600, 45, 300, 225, "*"},
    {Lbl, "lblPosition", 6, "fraPositionInner", kCol, 420, kNoteW, 1290,
     "Tablets only. Don't fiddle with this unless you really know what you are doing. Here you can "
     "choose whether this widget is hidden by default in either landscape or portrait mode or not "
     "at all, so that it does not obscure the screen in one of them. If you accidentally set it so "
     "you can't find the widget on screen then set this to \"none\"."},
    {Lbl, "lblPosition", 2, "fraPositionInner", 0, 1845, kCaptionW, 225, "Widget Position by Percent:", kCaption},
    {Cmb, "cmbWidgetPosition", -1, "fraPositionInner", kCol, 1800, 2500, 315, ""},
    {Lbl, "lblPosition", 3, "fraPositionInner", kCol, 2220, kNoteW, 660,
     "Tablets only. The widget can be positioned proportionally when switching between "
     "portrait/landscape. If you want to enable this, disable the options below."},
    {Chk, "chkPreventDragging", -1, "fraPositionInner", kCol, 2970, kNoteW, 300, "Widget Position Locked. *"},
    {Lbl, "lblPosition", 4, "fraPositionInner", kCol, 3360, kNoteW, 1080,
     "Checking this box locks the widget where it is: it can no longer be dragged with the mouse "
     "and its current position is shown in the boxes below. In landscape or portrait mode the "
     "widget can also be locked to a default position of its own, set in the fields below."},
    {Lbl, "lblPosition", 5, "fraPositionInner", 0, 4575, kCaptionW, 225, "Widget Locked in Landscape:", kCaption},
    {Cmb, "cmbWidgetLandscape", -1, "fraPositionInner", kCol, 4530, 2500, 315, ""},
    {Lbl, "lblPosition", 7, "fraPositionInner", 0, 4980, kCaptionW, 225, "Landscape Left X pos :", kCaption},
    {Txt, "txtLandscapeHoffset", -1, "fraPositionInner", kCol, 4935, 1500, 300, ""},
    {Lbl, "lblPosition", 8, "fraPositionInner", kCol + 1600, 4980, 600, 225, "(px)"},
    {Lbl, "lblPosition", 9, "fraPositionInner", 0, 5370, kCaptionW, 225, "Landscape Top Y pos :", kCaption},
    {Txt, "txtLandscapeVoffset", -1, "fraPositionInner", kCol, 5325, 1500, 300, ""},
    {Lbl, "lblPosition", 10, "fraPositionInner", kCol + 1600, 5370, 600, 225, "(px)"},
    {Lbl, "lblPosition", 11, "fraPositionInner", 0, 5865, kCaptionW, 225, "Widget Locked in Portrait:", kCaption},
    {Cmb, "cmbWidgetPortrait", -1, "fraPositionInner", kCol, 5820, 2500, 315, ""},
    {Lbl, "lblPosition", 12, "fraPositionInner", 0, 6270, kCaptionW, 225, "Portrait Left X pos :", kCaption},
    {Txt, "txtPortraitHoffset", -1, "fraPositionInner", kCol, 6225, 1500, 300, ""},
    {Lbl, "lblPosition", 13, "fraPositionInner", 0, 6660, kCaptionW, 225, "Portrait Top Y pos :", kCaption},
    {Txt, "txtPortraitYoffset", -1, "fraPositionInner", kCol, 6615, 1500, 300, ""},

    // Development
    {Fra, "fraDevelopment", -1, "", kPanelLeft, kPanelTop, kPanelW, 6663, "Development", kHidden},
    {Fra, "fraDevelopmentInner", -1, "fraDevelopment", kInnerLeft, kInnerTop, kInnerW, 6273, "", kBorderless},
    {Lbl, "lblDebug", 0, "fraDevelopmentInner", 0, 45, kCaptionW, 225, "Debug :", kCaption},
    {Cmb, "cmbDebug", -1, "fraDevelopmentInner", kCol, 0, 2500, 315, ""},
    {Lbl, "lblDebug", 1, "fraDevelopmentInner", kCol, 420, kNoteW, 450,
     "Turning on the debugging will provide extra information in the debug window.  *"},
    {Lbl, "lblDebug", 2, "fraDevelopmentInner", 0, 1020, kCaptionW, 225, "DblClick Command :", kCaption},
    {Txt, "txtDblClickCommand", -1, "fraDevelopmentInner", kCol, 975, kNoteW, 300, ""},
    {Lbl, "lblDebug", 3, "fraDevelopmentInner", kCol, 1365, kNoteW, 450,
     "Default command to run when the stamp receives a double-click eg "
     "%SystemRoot%/system32/ncpa.cpl"},
    {Lbl, "lblDebug", 4, "fraDevelopmentInner", 0, 1965, kCaptionW, 225, "Open File :", kCaption},
    {Txt, "txtOpenFile", -1, "fraDevelopmentInner", kCol, 1920, kNoteW - 620, 300, ""},
    {Btn, "btnOpenFile", -1, "fraDevelopmentInner", kCol + kNoteW - 560, 1920, 560, 300, "..."},
    {Lbl, "lblDebug", 5, "fraDevelopmentInner", kCol, 2310, kNoteW, 450,
     "Shift+double-clicking on the widget image will open this file. "},
    {Fra, "fraDefaultEditor", -1, "fraDevelopmentInner", 0, 2880, kInnerW, 2100, "", kBorderless},
    {Lbl, "lblDebug", 6, "fraDefaultEditor", 0, 45, kCaptionW, 225, "Default Editor :", kCaption},
    {Txt, "txtDefaultEditor", -1, "fraDefaultEditor", kCol, 0, kNoteW - 620, 300, "",
     {.tooltip = "Field to hold the path to the project file of this widget, for editing its "
                 "source. You need access to the source code for this."}},
    {Btn, "btnDefaultEditor", -1, "fraDefaultEditor", kCol + kNoteW - 560, 0, 560, 300, "..."},
    {Lbl, "lblDebug", 7, "fraDefaultEditor", kCol, 390, kNoteW, 870,
     "The path of the editor or project file used to work on this widget's own code, opened by "
     "\"Edit Widget using...\" in the menu while debugging is on. For development only."},
    {Lbl, "lblGitHub", -1, "fraDefaultEditor", kCol, 1350, kNoteW, 450,
     "The source code of this widget is published on GitHub. Double-click this text to visit its "
     "page there.",
     {.tooltip = "Double Click to visit github"}},

    // Window
    {Fra, "fraWindow", -1, "", kPanelLeft, kPanelTop, kPanelW, 6300, "Window", kHidden},
    {Fra, "fraWindowInner", -1, "fraWindow", kInnerLeft, kInnerTop, kInnerW, 5910, "", kBorderless},
    {Lbl, "lblWindowTab", 0, "fraWindowInner", 0, 45, kCaptionW, 225, "Window Level :", kCaption},
    {Cmb, "cmbWindowLevel", -1, "fraWindowInner", kCol, 0, 3600, 315, ""},
    {Lbl, "lblWindowTab", 1, "fraWindowInner", kCol, 420, kNoteW, 660,
     "This setting controls the relative layering of this widget. You may use it to place it on "
     "top of other windows or underneath. "},
    {Chk, "chkIgnoreMouse", -1, "fraWindowInner", kCol, 1170, kNoteW, 300, "Ignore Mouse *"},
    {Lbl, "lblWindowTab", 2, "fraWindowInner", kCol, 1560, kNoteW, 660,
     "Checking this box causes the program to ignore all mouse events except right click menu "
     "interactions."},
    {Fra, "fraHiding", -1, "fraWindowInner", 0, 2310, kInnerW, 1560, "", kBorderless},
    {Lbl, "lblWindowTab", 3, "fraHiding", 0, 45, kCaptionW, 225, "Hiding :", kCaption},
    {Chk, "chkWidgetHidden", -1, "fraHiding", kCol, 0, kNoteW, 300, "Hiding Widget *"},
    {Lbl, "lblWindowTab", 4, "fraHiding", kCol, 390, kNoteW, 660,
     "Can also be hidden using the widget's right click menu. Note: if set from the menu it will "
     "re-appear automatically within the number of minutes selected below."},
    {Cmb, "cmbHidingTime", -1, "fraHiding", kCol, 1140, 2500, 315, ""},
    {Lbl, "lblWindowTab", 5, "fraWindowInner", 0, 4020, kCaptionW, 225, "Opacity:", kCaption},
    {Sli, "sliOpacity", -1, "fraWindowInner", kCol, 3930, kNoteW, 450, "",
     {.value = 100, .min = 20, .max = 100, .tick_frequency = 6}},
    {Lbl, "lblWindowTab", 6, "fraWindowInner", kCol, 4410, 900, 210, "20%"},
    {Lbl, "lblWindowTab", 7, "fraWindowInner", kCol + kNoteW / 2 - 550, 4410, 1100, 210, "Opacity", kCentred},
    {Lbl, "lblWindowTab", 8, "fraWindowInner", kCol + kNoteW - 900, 4410, 900, 210, "100%", kCaption},
    {Lbl, "lblWindowTab", 9, "fraWindowInner", kCol, 4770, kNoteW, 225, "Set the program transparency level. *"},

    // About: no inner frame; the cover hides the text box's scroll bar.
    {Fra, "fraAbout", -1, "", kPanelLeft, kPanelTop, kPanelW, 8580, "About", kHidden},
    {Lbl, "lblAboutTab", 0, "fraAbout", 240, 345, 1400, 225, "Version"},
    {Lbl, "lblMajorVersion", -1, "fraAbout", 1700, 345, 300, 225, "", kCaption},
    {Lbl, "lblAboutTab", 1, "fraAbout", 2000, 345, 60, 225, "."},
    {Lbl, "lblMinorVersion", -1, "fraAbout", 2060, 345, 120, 225, ""},
    {Lbl, "lblAboutTab", 2, "fraAbout", 2180, 345, 60, 225, "."},
    {Lbl, "lblRevisionNum", -1, "fraAbout", 2240, 345, 300, 225, ""},
    {Lbl, "lblAboutTab", 3, "fraAbout", 2700, 345, 2000, 225, "(32bit WoW64)"},
    {Lbl, "lblAboutTab", 4, "fraAbout", 240, 765, 1650, 225, "Originator"},
    {Lbl, "lblAboutTab", 5, "fraAbout", 2000, 765, 4200, 225, "The Kelvara team"},
    {Lbl, "lblAboutTab", 6, "fraAbout", 240, 1185, 1650, 225, "Current Developer"},
    {Lbl, "lblAboutTab", 7, "fraAbout", 2000, 1185, 4200, 225, "The Kelvara team"},
    {Lbl, "lblAboutTab", 8, "fraAbout", 240, 1605, 1650, 225, "Target"},
    {Lbl, "lblAboutTab", 9, "fraAbout", 2000, 1605, 4200, 225, "Windows XP, Vista, 7, 8, 10  && 11 + ReactOS"},
    {Btn, "btnUpdate", -1, "fraAbout", 6720, 300, 1440, 360, "&Update"},
    {Btn, "btnFacebook", -1, "fraAbout", 6720, 720, 1440, 360, "&Facebook"},
    {Btn, "btnAboutDebugInfo", -1, "fraAbout", 6720, 1140, 1440, 360, "Debug &Info."},
    {Btn, "btnDonate", -1, "fraAbout", 6720, 1560, 1440, 360, "&Donate"},
    {Txt, "txtAboutText", -1, "fraAbout", 240, 2100, 8160, 6300, "",
     {.back_color = tk::syscolor::kButtonFace,
      .multi_line = true,
      .scroll_bars = 2,
      .text_clear_of = "fraScrollbarCover"}},
    {Fra, "fraScrollbarCover", -1, "fraAbout", 7980, 2115, 420, 6270, "", kBorderless},

    // Under the panels.
    {Btn, "btnHelp", -1, "", 240, 10035, 1320, 360, "Help"},
    {Lbl, "lblAsterix", -1, "", 1680, 10020, 4200, 450,
     "All controls marked with a * take effect immediately."},
    {Chk, "chkEnableResizing", -1, "", 1680, 10020, 3000, 360, "Enable Corner Resize", kHidden},
    {Btn, "btnSave", -1, "", 5980, 10020, 1320, 360, "&Save"},
    {Btn, "btnCancel", -1, "", 7350, 10020, 1320, 360, "&Close"},
};
// clang-format on

}  // namespace

std::span<const tk::LayoutRow> prefsLayout() {
    return kRows;
}

}  // namespace kelvara::prefs
