#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/forms/events.h"
#include "toolkit/forms/twips_geometry.h"
#include "toolkit/forms/window_peer.h"

namespace tk {

class Window;

enum class ControlKind {
    Label,
    Frame,
    CommandButton,
    CheckBox,
    ComboBox,
    TextBox,
    Slider,
    Image,
    PictureBox,
};

// Classic system colours: a COLORREF with the high bit set names a colour of
// the desktop theme, which the binder leaves to the theme.
namespace syscolor {
inline constexpr std::int32_t kWindowBackground = static_cast<std::int32_t>(0x80000005u);
inline constexpr std::int32_t kWindowText = static_cast<std::int32_t>(0x80000008u);
inline constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);
inline constexpr std::int32_t kButtonText = static_cast<std::int32_t>(0x80000012u);
inline constexpr std::int32_t kHighlight = static_cast<std::int32_t>(0x8000000Du);
inline bool isSystem(std::int32_t colour) {
    return (static_cast<std::uint32_t>(colour) & 0x80000000u) != 0;
}
}  // namespace syscolor

// One control of a forms window: the properties every kind shares and its
// events. Geometry is in twips relative to the container. Setting a property
// to the value it has changes nothing and tells the driver nothing.
class Control : public MouseEvents, public TwipsGeometry<Control> {
  public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    // -1 unless the control is an element of a control array.
    int Index() const { return index_; }
    // "name" or "name(index)".
    std::string key() const;
    Window& Parent() const { return window_; }
    // The frame or picture box holding the control; null for the window itself.
    Control* Container() const { return container_; }

    // Left, Top, Width, Height: TwipsGeometry.
    void Move(float left, float top, float width, float height);

    bool Visible() const { return visible_; }
    void Visible(bool on);
    bool Enabled() const { return enabled_; }
    void Enabled(bool on);

    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& text);

    const std::string& FontName() const { return font_name_; }
    void FontName(const std::string& face);
    float FontSize() const { return font_size_; }
    void FontSize(float points);
    bool FontItalic() const { return font_italic_; }
    void FontItalic(bool on);
    bool FontBold() const { return font_bold_; }
    void FontBold(bool on);
    std::int32_t ForeColor() const { return fore_color_; }
    void ForeColor(std::int32_t colour);
    std::int32_t BackColor() const { return back_color_; }
    void BackColor(std::int32_t colour);
    // Whether the colours differ from the kind's own (drivers style only those).
    bool customForeColor() const { return fore_color_ != default_fore_; }
    bool customBackColor() const { return back_color_ != default_back_; }

    const std::string& ToolTipText() const { return tooltip_; }
    void ToolTipText(const std::string& text);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return border_style_; }
    void BorderStyle(int style);

    // The native widget's handle (0 while the window is not realised).
    std::intptr_t hWnd() const;
    void SetFocus();

    // Events (mouse events: MouseEvents, twips inside the control).
    std::function<void()> on_click;
    std::function<void()> on_dbl_click;
    std::function<void()> on_change;

    // Driver entry points. Each runs a copy of the handler and touches nothing
    // afterwards: the handler may unload the window.
    void dispatchClick() { raise(on_click); }
    void dispatchDblClick() { raise(on_dbl_click); }

  protected:
    Control(Window& window, ControlKind kind, std::string name, int index, Control* container);
    // Tells the driver, if the window is realised.
    void changed(Aspect aspect);
    // A user edit the widget already shows: no driver update, no event.
    void storeUserText(const std::string& text) { caption_ = text; }
    // Kind defaults, set before the driver knows the control.
    void initDefaults(std::int32_t fore, std::int32_t back, int border_style) {
        fore_color_ = default_fore_ = fore;
        back_color_ = default_back_ = back;
        border_style_ = border_style;
    }

  private:
    void pointerOver() override;

    Window& window_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    std::string font_name_;
    float font_size_ = 8;
    bool font_italic_ = false;
    bool font_bold_ = false;
    std::int32_t fore_color_ = syscolor::kButtonText;
    std::int32_t back_color_ = syscolor::kButtonFace;
    std::int32_t default_fore_ = syscolor::kButtonText;
    std::int32_t default_back_ = syscolor::kButtonFace;
    std::string tooltip_;
    int border_style_ = 0;
};

}  // namespace tk
