#pragma once
#include <cairomm/region.h>

#include <vector>

#include "toolkit/image_list.h"

namespace tk::gtk {

// The region covered by the painted pixel runs (empty for no runs).
Cairo::RefPtr<Cairo::Region> regionFromRuns(const std::vector<AlphaRun>& runs);
bool sameRuns(const std::vector<AlphaRun>& a, const std::vector<AlphaRun>& b);

}  // namespace tk::gtk
