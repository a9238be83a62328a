#pragma once
#include "toolkit/forms/text_measure.h"

typedef struct _PangoContext PangoContext;
typedef struct _GdkScreen GdkScreen;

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
    GtkTextMeasure() = default;
    ~GtkTextMeasure() override;
    GtkTextMeasure(const GtkTextMeasure&) = delete;
    GtkTextMeasure& operator=(const GtkTextMeasure&) = delete;
    TextExtent measure(const Control& control, std::string_view text,
                       float wrapWidth) const override;

  private:
    // The screen's pango context, made at the first measure.
    mutable PangoContext* context_ = nullptr;
    mutable GdkScreen* screen_ = nullptr;
};

}  // namespace tk::gtk
