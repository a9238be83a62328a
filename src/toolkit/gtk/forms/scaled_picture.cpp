#include "toolkit/gtk/forms/scaled_picture.h"

#include <gdkmm/general.h>
#include <glibmm/fileutils.h>

#include "toolkit/forms/detailed_picture.h"

namespace tk::gtk {

void ScaledPicture::paint(const Cairo::RefPtr<Cairo::Context>& cr) const {
    cr->save();
    cr->scale(1.0 / scale, 1.0 / scale);
    Gdk::Cairo::set_source_pixbuf(cr, pixels, 0, 0);
    cr->paint();
    cr->restore();
}

ScaledPicture ScaledPicture::load(const std::string& path, int screen_scale) {
    if (screen_scale >= 2) {
        const std::string detailed = detailedPicturePath(path);
        if (!detailed.empty() && Glib::file_test(detailed, Glib::FILE_TEST_IS_REGULAR)) {
            try {
                return {Gdk::Pixbuf::create_from_file(detailed), 2};
            } catch (const Glib::Error&) {
                // A bad detailed copy: the plain picture still serves.
            }
        }
    }
    return {Gdk::Pixbuf::create_from_file(path), 1};
}

}  // namespace tk::gtk
