#include "toolkit/forms/text_fit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/forms/controls.h"
#include "toolkit/forms/text_measure.h"
#include "toolkit/window.h"

namespace tk {

namespace {

// Room around the text that each kind's binders draw (twips at 15 per pixel,
// the larger of the two desktops').
constexpr float kCheckIndicator = 300;  // the box and its gap
constexpr float kCheckPadY = 60;
constexpr float kButtonPadX = 180;
constexpr float kButtonPadY = 90;
constexpr float kFieldPadY = 90;
constexpr float kListArrow = 450;  // the arrow button and the text's padding
// One pixel for rounding between twips and pixels.
constexpr float kSlack = 15;
// Layout rows that meet within this count as one above the other.
constexpr float kTouch = 1;

const char* const kLineSample = "Ag";

const LayoutRow* rowOf(std::span<const LayoutRow> rows, const Control& c) {
    for (const LayoutRow& row : rows) {
        if (row.name == c.Name() && row.index == c.Index()) return &row;
    }
    return nullptr;
}

// The widest word, measured among the few longest: a note has dozens of
// words, and measuring each at every load would cost the start its time.
float widestWord(const Control& c, std::string_view text, const TextMeasure& measure) {
    constexpr size_t kCandidates = 3;
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of(" \r\n", at);
        if (end == std::string_view::npos) end = text.size();
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    std::stable_sort(words.begin(), words.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    if (words.size() > kCandidates) words.resize(kCandidates);
    float widest = 0;
    for (std::string_view word : words)
        widest = std::max(widest, measure.measure(c, word, 0).width);
    return widest;
}

float widestItem(const ComboBox& list, const TextMeasure& measure) {
    float widest = 0;
    for (const std::string& item : list.items()) {
        widest = std::max(widest, measure.measure(list, item, 0).width);
    }
    return widest;
}

// The width a control's text needs on one line (a label: its widest word).
float widthNeeded(const Control& c, const TextMeasure& measure) {
    switch (c.Kind()) {
        case ControlKind::Label: {
            if (c.Caption().empty()) return 0;
            // A caption that fits on one line has no word too wide.
            const float line = measure.measure(c, c.Caption(), 0).width;
            return line <= c.Width() ? line : widestWord(c, c.Caption(), measure);
        }
        case ControlKind::CommandButton:
            return measure.measure(c, shownCaption(c.Caption()), 0).width + kButtonPadX;
        case ControlKind::ComboBox:
            return widestItem(static_cast<const ComboBox&>(c), measure) + kListArrow;
        default:
            return 0;
    }
}

struct Placed {
    Control* control;
    const LayoutRow* row;
    float left, top, width, height;
    float bottom() const { return top + height; }
    float layoutBottom() const { return row->top + row->height; }
    float layoutRight() const { return row->left + row->width; }
};

bool sameRow(const LayoutRow& a, const LayoutRow& b) {
    return a.top < b.top + b.height - kTouch && b.top < a.top + a.height - kTouch;
}

}  // namespace

std::string shownCaption(std::string_view caption) {
    std::string shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

float textHeightNeeded(const Control& c, const TextMeasure& measure) {
    switch (c.Kind()) {
        case ControlKind::Label:
            return c.Caption().empty() ? 0 : measure.measure(c, c.Caption(), c.Width()).height;
        case ControlKind::CheckBox:
            return measure.measure(c, c.Caption(), std::max(c.Width() - kCheckIndicator, kSlack))
                       .height +
                   kCheckPadY;
        case ControlKind::CommandButton:
            return measure.measure(c, shownCaption(c.Caption()), 0).height + kButtonPadY;
        case ControlKind::ComboBox:
            return measure.measure(c, kLineSample, 0).height + kFieldPadY;
        case ControlKind::TextBox:
            if (static_cast<const TextBox&>(c).MultiLine()) return 0;
            return measure.measure(c, kLineSample, 0).height + kFieldPadY;
        default:
            return 0;
    }
}

float fitToText(Window& window, const Control& container, std::span<const LayoutRow> rows,
                const TextMeasure& measure) {
    std::vector<Placed> kids;
    for (const auto& owned : window.Controls()) {
        Control* c = owned.get();
        if (c->Container() != &container) continue;
        if (const LayoutRow* row = rowOf(rows, *c)) {
            kids.push_back({c, row, row->left, row->top, row->width, row->height});
        }
    }
    if (kids.empty()) return 0;

    // Across: a control wider than its text allows grows the way its text is
    // aligned; growing right pushes its row's later controls along, growing
    // left or both ways uses only the free room beside it.
    std::vector<Placed*> byLeft;
    for (Placed& k : kids) byLeft.push_back(&k);
    std::stable_sort(byLeft.begin(), byLeft.end(),
                     [](const Placed* a, const Placed* b) { return a->row->left < b->row->left; });
    for (Placed* k : byLeft) {
        float pushed = 0;
        float roomLeft = k->row->left;
        float roomRight = container.Width() - k->layoutRight();
        for (const Placed& j : kids) {
            if (&j == k || !sameRow(*j.row, *k->row)) continue;
            if (j.layoutRight() <= k->row->left + kTouch) {
                pushed = std::max(pushed, (j.left + j.width) - j.layoutRight());
                roomLeft = std::min(roomLeft, k->row->left - j.layoutRight());
            } else if (j.row->left >= k->layoutRight() - kTouch) {
                roomRight = std::min(roomRight, j.row->left - k->layoutRight());
            }
        }
        k->left += pushed;
        const float grow = widthNeeded(*k->control, measure) - k->row->width;
        if (grow <= 0) continue;
        const int alignment = k->control->Kind() == ControlKind::Label
                                  ? static_cast<Label*>(k->control)->Alignment()
                                  : 0;
        if (alignment == 1) {
            const float by = std::min(grow, std::max(roomLeft, 0.0f));
            k->left -= by;
            k->width += by;
        } else if (alignment == 2) {
            const float side =
                std::min({grow / 2, std::max(roomLeft, 0.0f), std::max(roomRight, 0.0f)});
            k->left -= side;
            k->width += 2 * side;
        } else {
            k->width += grow;
        }
    }

    // Down: each control as tall as its text, and below whatever grew above it.
    for (Placed& k : kids) {
        k.control->Move(k.left, k.row->top, k.width, k.row->height);
        float need = 0;
        if (k.control->Kind() == ControlKind::Frame ||
            k.control->Kind() == ControlKind::PictureBox) {
            need = k.row->height + fitToText(window, *k.control, rows, measure);
        } else {
            need = textHeightNeeded(*k.control, measure);
        }
        k.height = std::max(k.row->height, need);
    }
    // A frame's caption stands above what it holds.
    float under_caption = 0;
    if (container.Kind() == ControlKind::Frame && !container.Caption().empty()) {
        float first = kids.front().row->top;
        for (const Placed& k : kids) first = std::min(first, k.row->top);
        under_caption = std::max(
            0.0f, measure.measure(container, shownCaption(container.Caption()), 0).height - first);
    }
    std::vector<Placed*> byTop;
    for (Placed& k : kids) byTop.push_back(&k);
    std::stable_sort(byTop.begin(), byTop.end(),
                     [](const Placed* a, const Placed* b) { return a->row->top < b->row->top; });
    for (size_t i = 0; i < byTop.size(); ++i) {
        Placed& k = *byTop[i];
        float down = under_caption;
        for (size_t j = 0; j < i; ++j) {
            const Placed& above = *byTop[j];
            if (above.layoutBottom() <= k.row->top + kTouch) {
                down = std::max(down, above.bottom() - above.layoutBottom());
            }
        }
        k.top = k.row->top + down;
        k.control->Move(k.left, k.top, k.width, k.height);
    }
    float layoutBottom = 0, bottom = 0;
    for (const Placed& k : kids) {
        layoutBottom = std::max(layoutBottom, k.layoutBottom());
        bottom = std::max(bottom, k.bottom());
    }
    return std::max(0.0f, bottom - layoutBottom);
}

}  // namespace tk
