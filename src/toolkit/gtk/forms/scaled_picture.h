#pragma once
#include <cairomm/context.h>
#include <gdkmm/pixbuf.h>

#include <string>

namespace tk::gtk {

// A forms picture loaded for the screen's scale: on a HiDPI screen the file's
// "@2x" sibling (name@2x.ext, twice the pixels) when there is one, drawn at
// the picture's own logical size.
struct ScaledPicture {
    Glib::RefPtr<Gdk::Pixbuf> pixels;
    int scale = 1;  // device pixels per logical pixel

    explicit operator bool() const { return bool(pixels); }
    int width() const { return pixels->get_width() / scale; }
    int height() const { return pixels->get_height() / scale; }
    // At the origin, in logical units.
    void paint(const Cairo::RefPtr<Cairo::Context>& cr) const;

    // Throws Glib::Error when the file cannot be decoded.
    static ScaledPicture load(const std::string& path, int screen_scale);
};

}  // namespace tk::gtk
