#pragma once
#include <string_view>

namespace tk {

class Control;

// The room a text takes, in twips.
struct TextExtent {
    float width = 0;
    float height = 0;
};

// Measures text in a control's font (face, size, italic, bold) as the binder
// shows it. wrapWidth 0 measures one line; otherwise the text is broken at
// spaces, and a word wider than wrapWidth between its characters.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual TextExtent measure(const Control& control, std::string_view text,
                               float wrapWidth) const = 0;
};

// A measure without fonts, for the headless driver: a character is half an
// em wide (a stop or a thin letter, one of ".,:;'!|il", a quarter) and a line
// is 1.2 em high (an em being the point size × 20 twips).
class HeadlessTextMeasure final : public TextMeasure {
  public:
    TextExtent measure(const Control& control, std::string_view text,
                       float wrapWidth) const override;
};

// The one headless measure.
const TextMeasure& headlessTextMeasure();

}  // namespace tk
