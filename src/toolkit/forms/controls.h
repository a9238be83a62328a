#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/forms/control.h"

namespace tk {

// The control kinds of the forms runtime. Setting a value from code raises the
// same event as a user edit (Click for check boxes and lists, Change for text
// boxes and sliders); setting the value a control already has raises nothing;
// an invalid value throws run-time error 380 and changes nothing.

class Label : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::Label;
    Label(Window& window, std::string name, int index, Control* container);
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return alignment_; }
    void Alignment(int alignment);

  private:
    int alignment_ = 0;
};

// A group box (captioned, or borderless with BorderStyle 0) holding controls.
class Frame : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::Frame;
    Frame(Window& window, std::string name, int index, Control* container);
};

// A push button. "&" in the caption marks the access key, "&&" shows one "&".
class CommandButton : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::CommandButton;
    CommandButton(Window& window, std::string name, int index, Control* container);
};

class CheckBox : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::CheckBox;
    CheckBox(Window& window, std::string name, int index, Control* container);
    // 0 unchecked, 1 checked, 2 grayed. Raises Click when it changes.
    int Value() const { return value_; }
    void Value(int value);
    // The user toggled the box: the model follows and raises Click.
    void userValue(int value);

  private:
    int value_ = 0;
};

// A drop-down list (no free text).
class ComboBox : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::ComboBox;
    ComboBox(Window& window, std::string name, int index, Control* container);
    // Inserts at position (or appends for -1); a position past the end is
    // error 5. The selection stays on its item.
    void AddItem(const std::string& item, int position = -1);
    void RemoveItem(int position);
    // Empties the list; ListIndex becomes -1 without an event.
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    // -1 for no selection. Raises Click when it changes.
    int ListIndex() const { return list_index_; }
    void ListIndex(int index);
    // "" outside the list.
    std::string List(int index) const;
    void List(int index, const std::string& item);
    const std::vector<std::string>& items() const { return items_; }
    // The selected item's text ("" when none).
    std::string Text() const { return List(list_index_); }
    // Selects the item with this text; text not in the list is error 383.
    void Text(const std::string& item);
    // The user picked an entry: the model follows and raises Click.
    void userListIndex(int index);

  private:
    std::vector<std::string> items_;
    int list_index_ = -1;
};

// The text with every CR and LF removed: what a one-line box keeps.
std::string withoutLineBreaks(std::string_view text);

class TextBox : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::TextBox;
    TextBox(Window& window, std::string name, int index, Control* container);
    // Raises Change when it changes.
    const std::string& Text() const { return Caption(); }
    void Text(const std::string& text);
    bool MultiLine() const { return multi_line_; }
    void MultiLine(bool on);
    // 0 none, 1 horizontal, 2 vertical, 3 both (multi-line boxes only).
    int ScrollBars() const { return scroll_bars_; }
    void ScrollBars(int bars);
    // A locked box takes no user edits (code still sets Text).
    bool Locked() const { return locked_; }
    void Locked(bool on);
    int Alignment() const { return alignment_; }
    void Alignment(int alignment);
    // False: a right-click raises MouseDown only; the handler pops the
    // window's own menu instead of the box's edit menu.
    bool NativeEditMenu() const { return native_edit_menu_; }
    void NativeEditMenu(bool on);
    // A control of the same container laid over the box's right side (a
    // frame hiding its scroll bar): the text wraps before its left edge.
    const Control* TextClearOf() const { return text_clear_of_; }
    void TextClearOf(const Control* cover);
    // The user edited the text: the model follows and raises Change. A
    // one-line box drops line breaks (typed or pasted).
    void userText(const std::string& text);

  private:
    bool multi_line_ = false;
    int scroll_bars_ = 0;
    bool locked_ = false;
    int alignment_ = 0;
    bool native_edit_menu_ = true;
    const Control* text_clear_of_ = nullptr;
};

// A horizontal track bar.
class Slider : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::Slider;
    Slider(Window& window, std::string name, int index, Control* container);
    // Raises Change when it changes; outside Min..Max is error 380.
    int Value() const { return value_; }
    void Value(int value);
    // A new range pulls the value inside it (raising Change when it moves);
    // Min above Max is error 380.
    int Min() const { return min_; }
    void Min(int value);
    int Max() const { return max_; }
    void Max(int value);
    int TickFrequency() const { return tick_frequency_; }
    void TickFrequency(int every);
    // The user dragged the thumb: the model follows and raises Change.
    void userValue(int value);

  private:
    void setRange(int min, int max);

    int min_ = 0;
    int max_ = 10;
    int value_ = 0;
    int tick_frequency_ = 1;
};

// Image and PictureBox show a PNG or JPEG file. An empty path clears the
// picture; a missing file is error 53, another format error 481.
class PictureControl : public Control {
  public:
    const std::string& Picture() const { return picture_; }
    void Picture(const std::string& path);
    // Scale the picture to the control instead of showing it at its size.
    bool Stretch() const { return stretch_; }
    void Stretch(bool on);
    // Takes the keyboard focus and acts as a push button (KeyDown).
    bool TabStop() const { return tab_stop_; }
    void TabStop(bool on);

  protected:
    using Control::Control;

  private:
    std::string picture_;
    bool stretch_ = false;
    bool tab_stop_ = false;
};

class Image : public PictureControl {
  public:
    static constexpr ControlKind kKind = ControlKind::Image;
    Image(Window& window, std::string name, int index, Control* container);
};

// A picture box is also a container and has a border by default.
class PictureBox : public PictureControl {
  public:
    static constexpr ControlKind kKind = ControlKind::PictureBox;
    PictureBox(Window& window, std::string name, int index, Control* container);
};

// Checks a picture path as loading it would: "" stays "", a missing file throws
// error 53, a file that is neither PNG nor JPEG error 481.
std::string checkedPicturePath(const std::string& path);

}  // namespace tk
