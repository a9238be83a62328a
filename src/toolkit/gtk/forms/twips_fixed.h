#pragma once
#include <gtkmm/fixed.h>

#include <functional>
#include <unordered_map>

namespace tk::gtk {

// A Gtk::Fixed that gives every child exactly the rectangle the model says,
// even below the child's own minimum size (the classic control sizes are
// smaller than GTK's), and asks nothing of its parent: its own size is the
// one its parent gives it, so hidden or overlapping content never stretches
// the window or a frame.
class TwipsFixed : public Gtk::Fixed {
  public:
    // Its style class, for CSS selectors.
    static constexpr const char* kClass = "kelvara-fixed";
    TwipsFixed();
    // Adds the child (if new) or moves it; pixels relative to this container.
    void place(Gtk::Widget& child, const Gdk::Rectangle& rect);
    // Painted over the background and under the children (pictures, borders).
    std::function<void(const Cairo::RefPtr<Cairo::Context>&)> paint_under;

  protected:
    void get_preferred_width_vfunc(int& minimum, int& natural) const override;
    void get_preferred_height_vfunc(int& minimum, int& natural) const override;
    void get_preferred_height_for_width_vfunc(int, int& minimum, int& natural) const override;
    void get_preferred_width_for_height_vfunc(int, int& minimum, int& natural) const override;
    void on_size_allocate(Gtk::Allocation& allocation) override;
    void on_remove(Gtk::Widget* child) override;
    // Paints the CSS background (frame and picture box colours) under the children.
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

  private:
    std::unordered_map<Gtk::Widget*, Gdk::Rectangle> rects_;
};

}  // namespace tk::gtk
