// The forms binder's generated CSS and shown text: no display needed.
#include "toolkit/gtk/forms/forms_style.h"

#include <gtest/gtest.h>

#include "toolkit/forms/controls.h"
#include "toolkit/gtk/forms/shown_text.h"
#include "toolkit/window.h"

namespace tk::gtk {
namespace {

class FormsStyle : public ::testing::Test {
  protected:
    Window window{"frmStyle"};
    Label& label = window.add<Label>("lblX");
    TextBox& text = window.add<TextBox>("txtX");
    Frame& frame = window.add<Frame>("fraX");
};

TEST_F(FormsStyle, AFaceNameFromTheSettingsStaysOneCssString) {
    label.FontName("Evil\"; } * { color: red; } #x { font-family: \"x\\\nz");
    const std::string css = controlCss(label, "n");
    // One rule for the text nodes, nothing closed early, no new rule.
    EXPECT_EQ(css.find('\n'), css.size() - 1) << css;
    EXPECT_NE(
        css.find("font-family: \"Evil\\\"; } * { color: red; } #x { font-family: \\\"x\\\\z\""),
        std::string::npos)
        << css;
}

TEST_F(FormsStyle, ColoursOnlyWhereTheyDifferFromTheKindsOwn) {
    // Defaults: no colour rules at all, fonts only.
    EXPECT_EQ(controlCss(text, "t").find("color"), std::string::npos);
    EXPECT_EQ(controlCss(label, "l").find("color"), std::string::npos);

    // COLORREF is red in the low byte.
    label.ForeColor(0x0000FF);
    label.BackColor(0x00FF00);
    const std::string css = controlCss(label, "l");
    EXPECT_NE(css.find("color: rgb(255,0,0);"), std::string::npos) << css;
    EXPECT_NE(css.find("#l label { background-color: rgb(0,255,0);"), std::string::npos) << css;

    // System colours become the theme's: a text box on the button face.
    text.BackColor(syscolor::kButtonFace);
    text.ForeColor(syscolor::kHighlight);
    const std::string tcss = controlCss(text, "t");
    EXPECT_NE(tcss.find("background-color: @theme_bg_color;"), std::string::npos) << tcss;
    EXPECT_NE(tcss.find("color: @theme_selected_bg_color;"), std::string::npos) << tcss;

    // A system colour without a theme name is left alone.
    frame.BackColor(static_cast<std::int32_t>(0x80000018u));
    EXPECT_EQ(controlCss(frame, "f").find("background"), std::string::npos);
}

TEST_F(FormsStyle, AFrameStylesItsCaptionNotTheControlsItHolds) {
    frame.FontName("Serif");
    const std::string css = controlCss(frame, "f");
    EXPECT_EQ(css.rfind("#f > .kelvara-fixed > frame > label {", 0), 0u) << css;
}

TEST(ShownText, InvalidUtf8IsReplacedValidKept) {
    EXPECT_EQ(shownText("Caf\xC3\xA9"), "Caf\xC3\xA9");
    const Glib::ustring fixed = shownText("Caf\xE9!");
    EXPECT_TRUE(fixed.validate());
    EXPECT_EQ(fixed.raw().substr(0, 3), "Caf");
    EXPECT_EQ(fixed.raw().back(), '!');
}

}  // namespace
}  // namespace tk::gtk
