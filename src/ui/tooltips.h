#pragma once

namespace kelvara {

// The planet's own tooltip texts (not built yet: does nothing).
void setMainTooltips();

}  // namespace kelvara
