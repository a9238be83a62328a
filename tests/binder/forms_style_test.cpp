// The forms binder's generated CSS and shown text: no display needed.
#include "toolkit/gtk/forms/forms_style.h"

#include <gtest/gtest.h>

#include <cmath>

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

// WCAG contrast ratio of two 0xRRGGBB colours.
double contrast(std::uint32_t a, std::uint32_t b) {
    auto lum = [](std::uint32_t rgb) {
        auto ch = [](std::uint32_t v) {
            const double c = v / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * ch(rgb >> 16 & 0xFF) + 0.7152 * ch(rgb >> 8 & 0xFF) +
               0.0722 * ch(rgb & 0xFF);
    };
    const double x = lum(a) + 0.05, y = lum(b) + 0.05;
    return x > y ? x / y : y / x;
}

TEST_F(FormsStyle, AFaceNameFromTheSettingsStaysOneCssString) {
    label.FontName("Evil\"; } * { color: red; } #x { font-family: \"x\\\nz");
    const std::string css = controlCss(label, "n", "w", paletteFor(syscolor::kButtonFace));
    // One rule for the text nodes, nothing closed early, no new rule.
    EXPECT_EQ(css.find('\n'), css.size() - 1) << css;
    EXPECT_NE(
        css.find("font-family: \"Evil\\\"; } * { color: red; } #x { font-family: \\\"x\\\\z\""),
        std::string::npos)
        << css;
}

TEST(FormsPalette, EveryPairReadableOnBothShadesAndADarkFace) {
    // The two shades of the preferences window, the system face (light
    // classic) and a dark face a window could be given.
    for (std::int32_t colour :
         {0xC7D0D4, 0xF0F0F0, static_cast<int>(syscolor::kButtonFace), 0x202020}) {
        const Palette p = paletteFor(colour);
        EXPECT_GE(contrast(p.text, p.face), 4.5) << std::hex << colour;
        EXPECT_GE(contrast(p.field_text, p.field), 4.5) << std::hex << colour;
        EXPECT_GE(contrast(p.highlight_text, p.highlight), 4.5) << std::hex << colour;
        // Links and the focus ring are drawn in the highlight on the face.
        EXPECT_GE(contrast(p.highlight, p.face), 4.5) << std::hex << colour;
        // Disabled text must not read like enabled text.
        EXPECT_LT(contrast(p.disabled_text, p.face), contrast(p.text, p.face) / 2)
            << std::hex << colour;
    }
    // COLORREF is red in the low byte: the dark shade 212, 208, 199.
    EXPECT_EQ(paletteFor(0xC7D0D4).face, 0xD4D0C7u);
}

TEST_F(FormsStyle, ColoursComeFromTheWindowsSchemeNeverTheThemes) {
    window.BackColor(0xC7D0D4);  // the dark shade
    const std::string wcss = windowCss(window, "w");
    EXPECT_EQ(wcss.find("@theme"), std::string::npos) << wcss;
    EXPECT_NE(wcss.find("#w { background-color: rgb(212,208,199);"), std::string::npos) << wcss;
    // Every kind that shows text gets fore and back together.
    for (const char* node : {"#w label", "#w button {", "#w entry", "#w combobox button",
                             "#w textview text", "#w checkbutton check"}) {
        const auto at = wcss.find(node);
        ASSERT_NE(at, std::string::npos) << node;
        const std::string rule = wcss.substr(at, wcss.find('}', at) - at);
        EXPECT_NE(rule.find("color:"), std::string::npos) << rule;
    }
    EXPECT_NE(wcss.find(":disabled"), std::string::npos);
    EXPECT_NE(wcss.find("*:focus { outline-color:"), std::string::npos);

    const Palette p = paletteFor(window.BackColor());
    // Defaults: no colour rules of the control's own.
    EXPECT_EQ(controlCss(text, "t", "w", p).find("color"), std::string::npos);
    EXPECT_EQ(controlCss(label, "l", "w", p).find("color"), std::string::npos);

    label.ForeColor(0x0000FF);
    label.BackColor(0x00FF00);
    const std::string css = controlCss(label, "l", "w", p);
    // A colour of the control's own, but never over the disabled look.
    EXPECT_NE(css.find("#w #l label:not(:disabled) { color: rgb(255,0,0);"), std::string::npos)
        << css;
    EXPECT_NE(css.find("#w #l label { background-color: rgb(0,255,0);"), std::string::npos) << css;

    // System colours are the window's: a text box on the button face.
    text.BackColor(syscolor::kButtonFace);
    text.ForeColor(syscolor::kHighlight);
    const std::string tcss = controlCss(text, "t", "w", p);
    EXPECT_NE(tcss.find("background-color: rgb(212,208,199);"), std::string::npos) << tcss;
    EXPECT_NE(tcss.find("color: " + cssColour(p.highlight) + ";"), std::string::npos) << tcss;
    EXPECT_EQ(tcss.find("@theme"), std::string::npos) << tcss;

    // A system colour the scheme has no part for is left alone.
    frame.BackColor(static_cast<std::int32_t>(0x80000018u));
    EXPECT_EQ(controlCss(frame, "f", "w", p).find("background"), std::string::npos);
}

TEST_F(FormsStyle, AFrameStylesItsCaptionNotTheControlsItHolds) {
    frame.FontName("Serif");
    const std::string css = controlCss(frame, "f", "w", paletteFor(syscolor::kButtonFace));
    EXPECT_EQ(css.rfind("#w #f > .kelvara-fixed > frame > label {", 0), 0u) << css;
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
