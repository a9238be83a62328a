#pragma once

namespace kelvara {

// Opens the About overlay (not built yet: does nothing).
void aboutClickEvent();

}  // namespace kelvara
