#pragma once

namespace kelvara {

// Opens the About overlay: centred on the primary display, shown, faded in.
void aboutClickEvent();

}  // namespace kelvara
