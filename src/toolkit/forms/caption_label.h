#pragma once

namespace tk {

class Control;
class Label;

// The label that names a control without a caption of its own (a list, a
// text box, a slider, a picture button), as a reader of the window sees it:
// the caption on its row at the left, else the nearest caption of the left
// column above it, else the nearest label right below it. Only
// labels with text in the same container count; null when there is none.
const Label* captionLabelFor(const Control& control);

}  // namespace tk
