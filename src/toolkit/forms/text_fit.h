#pragma once
#include <span>

#include "toolkit/forms/layout.h"

namespace tk {

class Control;
class TextMeasure;
class Window;

// Lays the controls a container holds (and those of the frames among them)
// out again from their layout rows, each text-bearing control as large as its
// text needs in its present font: a label grows to its wrapped text (and
// wider where one word is wider than the label), a check box to its wrapped
// caption, a button, list or one-line text box to one line of its text.
// Whatever lay below a grown control in its container moves down by as much,
// whatever lay to the right of a widened one on its row moves right, and each
// frame grows by what its contents grew. Every call starts from the rows, so
// a smaller font gives the layout back, and a control whose text fits keeps
// its layout rectangle. Returns how much taller the container must be (0 when
// its contents fit); the container itself is not resized.
float fitToText(Window& window, const Control& container, std::span<const LayoutRow> rows,
                const TextMeasure& measure);

// The height a control's text needs at the control's present width, its own
// border and padding included (0 for a control without text).
float textHeightNeeded(const Control& control, const TextMeasure& measure);

// Access keys as shown: "&Save" -> "Save", "&&" -> "&".
std::string shownCaption(std::string_view caption);

}  // namespace tk
