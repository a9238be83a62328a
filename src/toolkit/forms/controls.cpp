#include "toolkit/forms/controls.h"

#include <cstring>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "text/vb_error.h"

namespace tk {

Label::Label(Window& window, std::string name, int index, Control* container)
    : Control(window, kKind, std::move(name), index, container) {}

void Label::Alignment(int alignment) {
    if (assign(alignment_, alignment)) changed(Aspect::Behaviour);
}

Frame::Frame(Window& window, std::string name, int index, Control* container)
    : Control(window, kKind, std::move(name), index, container) {
    initDefaults(syscolor::kButtonText, syscolor::kButtonFace, 1);
}

CommandButton::CommandButton(Window& window, std::string name, int index, Control* container)
    : Control(window, kKind, std::move(name), index, container) {}

CheckBox::CheckBox(Window& window, std::string name, int index, Control* container)
    : Control(window, kKind, std::move(name), index, container) {}

void CheckBox::Value(int value) {
    if (value < 0 || value > 2) throw text::invalidPropertyValue();
    if (!assign(value_, value)) return;
    changed(Aspect::Value);
    raise(on_click);
}

void CheckBox::userValue(int value) {
    if (value < 0 || value > 2 || !assign(value_, value)) return;
    raise(on_click);
}

ComboBox::ComboBox(Window& window, std::string name, int index, Control* container)
    : Control(window, kKind, std::move(name), index, container) {
    initDefaults(syscolor::kWindowText, syscolor::kWindowBackground, 0);
}

void ComboBox::AddItem(const std::string& item, int position) {
    if (position < -1 || position > ListCount()) throw text::invalidProcedureCall();
    if (position == -1) position = ListCount();
    items_.insert(items_.begin() + position, item);
    if (list_index_ >= position) ++list_index_;
    changed(Aspect::List);
}

void ComboBox::RemoveItem(int position) {
    if (position < 0 || position >= ListCount()) throw text::invalidProcedureCall();
    items_.erase(items_.begin() + position);
    if (list_index_ == position) {
        list_index_ = -1;
    } else if (list_index_ > position) {
        --list_index_;
    }
    changed(Aspect::List);
}

void ComboBox::Clear() {
    if (items_.empty() && list_index_ == -1) return;
    items_.clear();
    list_index_ = -1;
    changed(Aspect::List);
}

void ComboBox::ListIndex(int index) {
    if (index < -1 || index >= ListCount()) throw text::invalidPropertyValue();
    if (!assign(list_index_, index)) return;
    changed(Aspect::Value);
    raise(on_click);
}

std::string ComboBox::List(int index) const {
    if (index < 0 || index >= ListCount()) return "";
    return items_[static_cast<size_t>(index)];
}

void ComboBox::List(int index, const std::string& item) {
    if (index < 0 || index >= ListCount()) throw text::invalidPropertyValue();
    if (assign(items_[static_cast<size_t>(index)], item)) changed(Aspect::List);
}

void ComboBox::Text(const std::string& item) {
    for (int i = 0; i < ListCount(); ++i) {
        if (items_[static_cast<size_t>(i)] == item) return ListIndex(i);
    }
    throw text::textReadOnly();
}

void ComboBox::userListIndex(int index) {
    if (index < -1 || index >= ListCount() || !assign(list_index_, index)) return;
    raise(on_click);
}

TextBox::TextBox(Window& window, std::string name, int index, Control* container)
    : Control(window, kKind, std::move(name), index, container) {
    initDefaults(syscolor::kWindowText, syscolor::kWindowBackground, 1);
}

void TextBox::Text(const std::string& text) {
    Caption(text);
}

void TextBox::MultiLine(bool on) {
    if (assign(multi_line_, on)) changed(Aspect::Behaviour);
}

void TextBox::ScrollBars(int bars) {
    if (bars < 0 || bars > 3) throw text::invalidPropertyValue();
    if (assign(scroll_bars_, bars)) changed(Aspect::Behaviour);
}

void TextBox::Locked(bool on) {
    if (assign(locked_, on)) changed(Aspect::Behaviour);
}

void TextBox::Alignment(int alignment) {
    if (assign(alignment_, alignment)) changed(Aspect::Behaviour);
}

void TextBox::NativeEditMenu(bool on) {
    if (assign(native_edit_menu_, on)) changed(Aspect::Behaviour);
}

void TextBox::TextClearOf(const Control* cover) {
    if (assign(text_clear_of_, cover)) changed(Aspect::Behaviour);
}

std::string withoutLineBreaks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n') kept += c;
    }
    return kept;
}

void TextBox::userText(const std::string& text) {
    if (!multi_line_ && text.find_first_of("\r\n") != std::string::npos) {
        // A one-line box holds one line: a pasted break would reach the
        // settings file, which cannot store it. The widget shows it without.
        Text(withoutLineBreaks(text));
        return;
    }
    // The widget already shows it: store without telling the driver.
    if (text == Text()) return;
    storeUserText(text);
    raise(on_change);
}

Slider::Slider(Window& window, std::string name, int index, Control* container)
    : Control(window, kKind, std::move(name), index, container) {}

void Slider::Value(int value) {
    if (value < min_ || value > max_) throw text::invalidPropertyValue();
    if (!assign(value_, value)) return;
    changed(Aspect::Value);
    raise(on_change);
}

void Slider::Min(int value) {
    setRange(value, max_);
}

void Slider::Max(int value) {
    setRange(min_, value);
}

void Slider::setRange(int min, int max) {
    if (min > max) throw text::invalidPropertyValue();
    if (min == min_ && max == max_) return;
    min_ = min;
    max_ = max;
    const bool moved = assign(value_, value_ < min ? min : value_ > max ? max : value_);
    changed(Aspect::Value);
    if (moved) raise(on_change);
}

void Slider::TickFrequency(int every) {
    if (every < 0) throw text::invalidPropertyValue();
    if (assign(tick_frequency_, every)) changed(Aspect::Value);
}

void Slider::userValue(int value) {
    if (value < min_ || value > max_ || !assign(value_, value)) return;
    raise(on_change);
}

void PictureControl::Picture(const std::string& path) {
    std::string checked = checkedPicturePath(path);
    if (assign(picture_, checked)) changed(Aspect::Picture);
}

void PictureControl::Stretch(bool on) {
    if (assign(stretch_, on)) changed(Aspect::Picture);
}

void PictureControl::TabStop(bool on) {
    if (assign(tab_stop_, on)) changed(Aspect::Behaviour);
}

Image::Image(Window& window, std::string name, int index, Control* container)
    : PictureControl(window, kKind, std::move(name), index, container) {}

PictureBox::PictureBox(Window& window, std::string name, int index, Control* container)
    : PictureControl(window, kKind, std::move(name), index, container) {
    initDefaults(syscolor::kButtonText, syscolor::kButtonFace, 1);
}

std::string checkedPicturePath(const std::string& path) {
    if (path.empty()) return path;
    // Through the file layer: on Windows the path is UTF-8, not the ANSI code page.
    const std::optional<std::string> read = platform::readFileHead(path, 8);
    if (!read) throw text::fileNotFound();
    unsigned char head[8] = {};
    const size_t got = read->size();
    std::memcpy(head, read->data(), got);
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const bool png = got == 8 && std::memcmp(head, kPng, 8) == 0;
    const bool jpeg = got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
    if (!png && !jpeg) throw text::invalidPicture();
    return path;
}

}  // namespace tk
