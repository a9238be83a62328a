#pragma once

namespace tk::gtk {

// Hands the heap pages freed by a window or picture that went back to the
// system once the loop is idle (the C library keeps them otherwise). Calls
// before that idle moment share one trim.
void returnFreedMemorySoon();

}  // namespace tk::gtk
