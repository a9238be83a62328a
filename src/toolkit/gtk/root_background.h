#pragma once
#include <cairo.h>
#include <gdk/gdk.h>

#include <functional>
#include <optional>

namespace tk::gtk {

// The desktop's background for painting under a window when no compositor
// blends it in (pseudo-transparency). The picture is the root pixmap that
// wallpaper setters publish in _XROOTPMAP_ID / ESETROOT_PMAP_ID; without one,
// the colour the root showed under the window before it was mapped there.
class RootBackground {
  public:
    // changed runs when a new wallpaper is published.
    explicit RootBackground(GdkScreen* screen, std::function<void()> changed);
    ~RootBackground();
    RootBackground(const RootBackground&) = delete;
    RootBackground& operator=(const RootBackground&) = delete;

    // Remembers the average colour under a rectangle of the root; call it while
    // the window is not mapped there.
    void sampleUnder(int x, int y, int width, int height);
    // Paints the background of the screen rectangle at (root_x, root_y) onto
    // cr's (0, 0) (operator SOURCE); false when nothing is known.
    bool paint(cairo_t* cr, int root_x, int root_y, int width, int height);

  private:
    static GdkFilterReturn filter(GdkXEvent* xevent, GdkEvent* event, gpointer self);
    void readPixmap();
    void dropPixmap();

    GdkScreen* screen_;
    GdkWindow* root_;
    std::function<void()> changed_;
    cairo_surface_t* pixmap_ = nullptr;
    bool pixmap_read_ = false;
    std::optional<unsigned> sampled_rgb_;
};

}  // namespace tk::gtk
