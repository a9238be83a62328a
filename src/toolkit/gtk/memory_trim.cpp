#include "toolkit/gtk/memory_trim.h"

#include <glibmm/main.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tk::gtk {

void returnFreedMemorySoon() {
#if defined(__GLIBC__)
    static bool pending = false;
    if (pending) return;
    pending = true;
    Glib::signal_idle().connect(
        [] {
            pending = false;
            malloc_trim(0);
            return false;
        },
        Glib::PRIORITY_LOW);
#endif
}

}  // namespace tk::gtk
