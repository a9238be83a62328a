#pragma once
#include "toolkit/forms/text_measure.h"

namespace tk::win32 {

// Text measured with GDI as the forms binder's native controls draw it
// (DrawText with word breaks), in the control's font at the screen's dots per
// inch; the face the desktop's message font when the control names none.
class GdiTextMeasure final : public TextMeasure {
  public:
    TextExtent measure(const Control& control, std::string_view text,
                       float wrapWidth) const override;
};

}  // namespace tk::win32
