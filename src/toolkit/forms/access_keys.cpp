#include "toolkit/forms/access_keys.h"

namespace tk {

std::string mnemonicOf(const std::string& caption) {
    std::string out;
    out.reserve(caption.size() + 2);
    for (size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c == '_') {
            out += "__";
        } else if (c != '&') {
            out += c;
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            out += '&';
            ++i;
        } else if (i + 1 < caption.size()) {
            out += '_';
        }
    }
    return out;
}

}  // namespace tk
