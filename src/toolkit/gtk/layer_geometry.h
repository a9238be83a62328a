#pragma once
#include <cstddef>
#include <vector>

#include "toolkit/form_peer.h"
#include "toolkit/geometry.h"

namespace tk::gtk {

// The wlr-layer-shell layers the planet uses.
enum class ShellLayer { Bottom, Top };

// A layer surface has no stacking among windows: "keep below" and the normal
// level both live on the bottom layer (under every window, above the
// wallpaper), "keep on top" on the top layer.
ShellLayer layerFor(Stacking level);

// The surface's namespace. KWin gives a layer surface named "desktop" the
// desktop window type, which "Show Desktop" leaves in place; a "dock" survives
// it too and stays above windows on KWin versions that stack by window type.
const char* namespaceFor(ShellLayer layer);

// The output a window placed with its form corner at `saved` and its own
// corner at `window` belongs to: the one holding the saved point, else the
// one holding the window's corner, else the first (the primary).
std::size_t outputHolding(const std::vector<Rect>& outputs, int saved_x, int saved_y, int window_x,
                          int window_y);

// Margins from the output's top left corner that put the window at (x, y) of
// the desktop.
struct Margins {
    int left = 0;
    int top = 0;
    bool operator==(const Margins&) const = default;
};
inline Margins marginsOn(const Rect& output, int x, int y) {
    return {x - output.x, y - output.y};
}
// The same, for a window of this size whose place lies on no present output:
// moved inside the output (as much of it as fits), so it can be reached.
// A place on the output is kept as it is.
Margins marginsWithin(const Rect& output, int x, int y, int width, int height);

}  // namespace tk::gtk
