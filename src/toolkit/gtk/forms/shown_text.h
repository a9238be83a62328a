#pragma once
#include <glibmm/ustring.h>

#include <string>

namespace tk::gtk {

// Text as GTK may show it: valid UTF-8 stays as it is; anything else (a
// setting written by another program) has its bad bytes replaced rather than
// reaching GTK, which would refuse it.
Glib::ustring shownText(const std::string& text);

}  // namespace tk::gtk
