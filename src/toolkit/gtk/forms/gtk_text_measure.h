#pragma once
#include "toolkit/forms/text_measure.h"

namespace tk::gtk {

// Twips per pixel as the program measures them: 1440 / the screen's dpi.
int screenTwipsPerPixel();

// Text measured with pango as the forms binder shows it: the control's face
// (else the desktop's font), size, style and weight, at the screen's
// resolution, wrapped at words and, within a word, between characters, as
// the binder's labels wrap. Without a display it measures as the headless
// driver does.
class GtkTextMeasure final : public TextMeasure {
  public:
    TextExtent measure(const Control& control, std::string_view text,
                       float wrapWidth) const override;
};

}  // namespace tk::gtk
