#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tk {

class DrawContext;
class WidgetForm;
class WidgetClass;

// The children of a widget base or the root widgets of a form, by key.
class WidgetCollection {
  public:
    explicit WidgetCollection(WidgetForm* form) : form_(form) {}
    ~WidgetCollection();
    WidgetCollection(const WidgetCollection&) = delete;
    WidgetCollection& operator=(const WidgetCollection&) = delete;

    // Takes ownership; places and sizes the widget; returns it for convenience.
    template <class T>
    T* Add(std::unique_ptr<T> widget, const std::string& key, double left, double top, double width,
           double height, bool visible = true) {
        T* raw = widget.get();
        addWidget(std::move(widget), key, left, top, width, height, visible);
        return raw;
    }
    WidgetClass* Item(const std::string& key) const;
    int Count() const { return static_cast<int>(items_.size()); }
    void RemoveAll();
    const std::vector<std::pair<std::string, std::unique_ptr<WidgetClass>>>& items() const {
        return items_;
    }

  private:
    void addWidget(std::unique_ptr<WidgetClass> widget, const std::string& key, double left,
                   double top, double width, double height, bool visible);
    WidgetForm* form_;
    std::vector<std::pair<std::string, std::unique_ptr<WidgetClass>>> items_;
};

// The toolkit side of a widget: geometry, look and events. A widget class
// ("cw..." classes) owns one and handles its events.
class WidgetBase {
  public:
    WidgetBase();
    ~WidgetBase();
    WidgetBase(const WidgetBase&) = delete;
    WidgetBase& operator=(const WidgetBase&) = delete;

    const std::string& Key() const { return key_; }
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    bool Visible() const { return visible_; }
    void Visible(bool on);

    int BackColor() const { return back_colour_; }
    void BackColor(int colour) { back_colour_ = colour; }
    bool ImplementsWheelMessages() const { return wheel_; }
    void ImplementsWheelMessages(bool on) { wheel_ = on; }
    const std::string& ToolTip() const { return tooltip_; }
    void ToolTip(const std::string& text) { tooltip_ = text; }
    const std::string& FontName() const { return font_name_; }
    void FontName(const std::string& face) { font_name_ = face; }
    double FontSize() const { return font_size_; }
    void FontSize(double pt) { font_size_ = pt; }
    bool FontBold() const { return font_bold_; }
    void FontBold(bool on) { font_bold_ = on; }
    unsigned ForeColor() const { return fore_colour_; }
    void ForeColor(unsigned colour) { fore_colour_ = colour; }
    // Loads this widget's font settings into a drawing context.
    void SelectFontSettingsInto(DrawContext& cc) const;

    WidgetCollection& Widgets() { return children_; }
    WidgetForm* Form() const { return form_; }

    // Asks for a repaint through the paint event.
    void Refresh();

    // Paint: context, xAbs, yAbs, aligned width, aligned height.
    std::function<void(DrawContext&, double, double, double, double)> on_paint;
    // Mouse-down: Button, Shift, x, y (widget pixels).
    std::function<void(int, int, double, double)> on_mouse_down;
    // Wheel: MouseKeys, Rotation, LineOffset, xAbs, yAbs; only when wheel messages are on.
    std::function<void(int, int, int, double, double)> on_mouse_wheel;

    // Used by the collection when the widget is added.
    void place(WidgetForm* form, const std::string& key, double left, double top, double width,
               double height, bool visible);

  private:
    WidgetForm* form_ = nullptr;
    std::string key_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    int back_colour_ = -1;
    bool wheel_ = false;
    std::string tooltip_;
    std::string font_name_ = "Sans";
    double font_size_ = 9;
    bool font_bold_ = false;
    unsigned fore_colour_ = 0;
    WidgetCollection children_;
};

// What every widget class offers the toolkit: its base.
class WidgetClass {
  public:
    virtual ~WidgetClass() = default;
    virtual WidgetBase& Widget() = 0;
};

}  // namespace tk
