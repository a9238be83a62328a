#include "toolkit/gtk/layer_geometry.h"

#include <algorithm>

namespace tk::gtk {

ShellLayer layerFor(Stacking level) {
    return level == Stacking::TopMost ? ShellLayer::Top : ShellLayer::Bottom;
}

const char* namespaceFor(ShellLayer layer) {
    return layer == ShellLayer::Top ? "dock" : "desktop";
}

namespace {
bool holds(const Rect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}
}  // namespace

Margins marginsWithin(const Rect& output, int x, int y, int width, int height) {
    Margins m = marginsOn(output, x, y);
    if (holds(output, x, y)) return m;
    m.left = std::clamp(m.left, 0, std::max(0, output.width - width));
    m.top = std::clamp(m.top, 0, std::max(0, output.height - height));
    return m;
}

std::size_t outputHolding(const std::vector<Rect>& outputs, int saved_x, int saved_y, int window_x,
                          int window_y) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (holds(outputs[i], saved_x, saved_y)) return i;
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (holds(outputs[i], window_x, window_y)) return i;
    }
    return 0;
}

}  // namespace tk::gtk
