#include "toolkit/forms/layout.h"

#include <stdexcept>

#include "toolkit/forms/controls.h"
#include "toolkit/window.h"

namespace tk {

namespace {

// "fraX" or "fraX(2)".
Control* containerOf(Window& window, std::string_view reference) {
    if (reference.empty()) return nullptr;
    std::string_view name = reference;
    int index = -1;
    if (size_t open = reference.find('(');
        open != std::string_view::npos && reference.back() == ')') {
        name = reference.substr(0, open);
        index = std::stoi(std::string(reference.substr(open + 1, reference.size() - open - 2)));
    }
    Control* found = window.Controls().find(name, index);
    if (!found ||
        (found->Kind() != ControlKind::Frame && found->Kind() != ControlKind::PictureBox)) {
        throw std::logic_error("layout: no container " + std::string(reference));
    }
    return found;
}

std::string pathIn(const std::string& folder, std::string_view picture) {
    if (picture.empty() || picture.front() == '/' || folder.empty()) return std::string(picture);
    return folder + "/" + std::string(picture);
}

Control& create(Window& window, const LayoutRow& row, Control* container,
                const LayoutDefaults& defaults) {
    std::string name(row.name);
    const LayoutProps& p = row.props;
    switch (row.kind) {
        case ControlKind::Label: {
            auto& c = window.add<Label>(name, row.index, container);
            c.Alignment(p.alignment);
            return c;
        }
        case ControlKind::Frame:
            return window.add<Frame>(name, row.index, container);
        case ControlKind::CommandButton:
            return window.add<CommandButton>(name, row.index, container);
        case ControlKind::CheckBox: {
            auto& c = window.add<CheckBox>(name, row.index, container);
            c.Value(p.value);
            return c;
        }
        case ControlKind::ComboBox: {
            auto& c = window.add<ComboBox>(name, row.index, container);
            for (const std::string& item : p.items) c.AddItem(item);
            return c;
        }
        case ControlKind::TextBox: {
            auto& c = window.add<TextBox>(name, row.index, container);
            c.MultiLine(p.multi_line);
            c.ScrollBars(p.scroll_bars);
            c.Locked(p.locked);
            c.Alignment(p.alignment);
            return c;
        }
        case ControlKind::Slider: {
            auto& c = window.add<Slider>(name, row.index, container);
            c.Max(p.max);
            c.Min(p.min);
            c.Value(p.value < p.min ? p.min : p.value);
            c.TickFrequency(p.tick_frequency);
            return c;
        }
        case ControlKind::Image: {
            auto& c = window.add<Image>(name, row.index, container);
            c.Stretch(p.stretch);
            c.Picture(pathIn(defaults.folder, p.picture));
            return c;
        }
        case ControlKind::PictureBox: {
            auto& c = window.add<PictureBox>(name, row.index, container);
            c.Stretch(p.stretch);
            c.Picture(pathIn(defaults.folder, p.picture));
            return c;
        }
    }
    throw std::logic_error("layout: unknown kind for " + name);
}

}  // namespace

void buildControls(Window& window, std::span<const LayoutRow> rows,
                   const LayoutDefaults& defaults) {
    auto text = [&defaults](std::string_view written) {
        return defaults.text ? defaults.text(written) : std::string(written);
    };
    std::vector<std::pair<TextBox*, std::string_view>> covered;
    for (const LayoutRow& row : rows) {
        Control& c = create(window, row, containerOf(window, row.container), defaults);
        const LayoutProps& p = row.props;
        c.Move(row.left, row.top, row.width, row.height);
        c.Caption(text(row.caption));
        c.Visible(p.visible);
        c.Enabled(p.enabled);
        if (p.border_style) c.BorderStyle(*p.border_style);
        c.FontName(p.font_name.empty() ? defaults.font_name : std::string(p.font_name));
        c.FontSize(p.font_size > 0 ? p.font_size : defaults.font_size);
        c.FontBold(p.font_bold);
        c.FontItalic(p.font_italic);
        if (p.fore_color) c.ForeColor(*p.fore_color);
        if (p.back_color) c.BackColor(*p.back_color);
        c.ToolTipText(text(p.tooltip));
        if (!p.text_clear_of.empty() && c.Kind() == ControlKind::TextBox) {
            covered.emplace_back(static_cast<TextBox*>(&c), p.text_clear_of);
        }
    }
    // The covering control comes later in the table (it stacks above the box).
    for (const auto& [box, cover] : covered) {
        Control* found = window.Controls().find(cover, -1);
        if (!found || found->Container() != box->Container()) {
            throw std::logic_error("layout: no control " + std::string(cover) + " beside " +
                                   box->Name());
        }
        box->TextClearOf(found);
    }
}

}  // namespace tk
