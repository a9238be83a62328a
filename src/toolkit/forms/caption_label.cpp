#include "toolkit/forms/caption_label.h"

#include <limits>

#include "toolkit/forms/controls.h"
#include "toolkit/window.h"

namespace tk {

namespace {

// Half a pixel at 96 dpi and a bit: rows laid out side by side may touch.
constexpr float kSlack = 60;

float bottom(const Control& c) {
    return c.Top() + c.Height();
}
float right(const Control& c) {
    return c.Left() + c.Width();
}

}  // namespace

const Label* captionLabelFor(const Control& control) {
    const Label* same_row = nullptr;
    const Label* column_above = nullptr;
    const Label* next_to = nullptr;
    float row_gap = std::numeric_limits<float>::max();
    float column_gap = row_gap, next_gap = row_gap;
    // A label right below names a control too (a caption under an icon).
    for (const auto& other : control.Parent().Controls()) {
        if (other->Kind() != ControlKind::Label || other.get() == &control) continue;
        if (other->Container() != control.Container() || other->Caption().empty()) continue;
        const auto& label = static_cast<const Label&>(*other);
        const bool left_of = right(label) <= control.Left() + kSlack;
        const bool rows_overlap = label.Top() < bottom(control) && bottom(label) > control.Top();
        const bool columns_overlap = label.Left() < right(control) && right(label) > control.Left();
        if (left_of && rows_overlap && control.Left() - right(label) < row_gap) {
            row_gap = control.Left() - right(label);
            same_row = &label;
        } else if (left_of && label.Top() < control.Top() &&
                   control.Top() - label.Top() < column_gap) {
            column_gap = control.Top() - label.Top();
            column_above = &label;
        } else if (columns_overlap && label.Top() >= bottom(control) - kSlack) {
            const float gap = label.Top() - bottom(control);
            if (gap < next_gap) {
                next_gap = gap;
                next_to = &label;
            }
        }
    }
    return same_row ? same_row : column_above ? column_above : next_to;
}

}  // namespace tk
