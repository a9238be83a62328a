#include "toolkit/forms/text_measure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "toolkit/forms/control.h"

namespace tk {

namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count. Stops and
// thin letters count half, as in a proportional font.
float characters(std::string_view text) {
    float count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
        count += std::string_view(".,:;'!|il").find(c) == std::string_view::npos ? 1.0f : 0.5f;
    }
    return count;
}

}  // namespace

TextExtent HeadlessTextMeasure::measure(const Control& control, std::string_view text,
                                        float wrapWidth) const {
    const float em = control.FontSize() * 20;
    const float advance = em / 2;
    const float line = em * 1.2f;
    // Lines as the text holds them, each wrapped at spaces.
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        float width = 0;
        ++lines;
        size_t at = 0;
        while (at < paragraph.size()) {
            size_t space = paragraph.find(' ', at);
            if (space == std::string_view::npos) space = paragraph.size();
            float word = characters(paragraph.substr(at, space - at)) * advance;
            const float gap = width > 0 ? advance : 0;
            if (wrapWidth > 0 && width > 0 && width + gap + word > wrapWidth) {
                widest = std::max(widest, width);
                ++lines;
                width = 0;
            } else {
                width += gap;
            }
            // A word wider than the line is broken between its characters.
            if (wrapWidth > 0) {
                while (width + word > wrapWidth && wrapWidth >= advance) {
                    const float fits = std::floor((wrapWidth - width) / advance) * advance;
                    word -= fits;
                    widest = std::max(widest, width + fits);
                    ++lines;
                    width = 0;
                }
            }
            width += word;
            at = space + 1;
        }
        widest = std::max(widest, width);
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * line};
}

const TextMeasure& headlessTextMeasure() {
    static const HeadlessTextMeasure measure;
    return measure;
}

}  // namespace tk
