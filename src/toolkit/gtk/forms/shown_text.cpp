#include "toolkit/gtk/forms/shown_text.h"

#include <glib.h>

namespace tk::gtk {

Glib::ustring shownText(const std::string& text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    Glib::ustring out(valid);
    g_free(valid);
    return out;
}

}  // namespace tk::gtk
