#include "toolkit/gtk/alpha_region.h"

#include <algorithm>

namespace tk::gtk {

Cairo::RefPtr<Cairo::Region> regionFromRuns(const std::vector<AlphaRun>& runs) {
    std::vector<Cairo::RectangleInt> rects;
    rects.reserve(runs.size());
    for (const AlphaRun& r : runs) {
        if (r.x1 > r.x0) rects.push_back({r.x0, r.y, r.x1 - r.x0, 1});
    }
    if (rects.empty()) return Cairo::Region::create();
    return Cairo::Region::create(rects.data(), int(rects.size()));
}

bool sameRuns(const std::vector<AlphaRun>& a, const std::vector<AlphaRun>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const AlphaRun& l, const AlphaRun& r) {
                          return l.y == r.y && l.x0 == r.x0 && l.x1 == r.x1;
                      });
}

}  // namespace tk::gtk
