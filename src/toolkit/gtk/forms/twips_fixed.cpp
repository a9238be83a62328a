#include "toolkit/gtk/forms/twips_fixed.h"

namespace tk::gtk {

TwipsFixed::TwipsFixed() {
    set_has_window(false);
    // A derived type's CSS node is a plain "widget": the class names it.
    get_style_context()->add_class(kClass);
}

void TwipsFixed::place(Gtk::Widget& child, const Gdk::Rectangle& rect) {
    auto it = rects_.find(&child);
    if (it == rects_.end()) {
        rects_.emplace(&child, rect);
        put(child, rect.get_x(), rect.get_y());
        return;
    }
    if (it->second == rect) return;
    it->second = rect;
    queue_resize();
}

void TwipsFixed::get_preferred_width_vfunc(int& minimum, int& natural) const {
    minimum = natural = 0;
}

void TwipsFixed::get_preferred_height_vfunc(int& minimum, int& natural) const {
    minimum = natural = 0;
}

void TwipsFixed::get_preferred_height_for_width_vfunc(int, int& minimum, int& natural) const {
    minimum = natural = 0;
}

void TwipsFixed::get_preferred_width_for_height_vfunc(int, int& minimum, int& natural) const {
    minimum = natural = 0;
}

void TwipsFixed::on_size_allocate(Gtk::Allocation& allocation) {
    set_allocation(allocation);
    for (Gtk::Widget* child : get_children()) {
        if (!child->get_visible()) continue;
        auto it = rects_.find(child);
        if (it == rects_.end()) continue;
        // GTK wants a measure before an allocation; the result is overruled.
        int min = 0, nat = 0;
        child->get_preferred_width(min, nat);
        child->get_preferred_height_for_width(it->second.get_width(), min, nat);
        Gtk::Allocation a(allocation.get_x() + it->second.get_x(),
                          allocation.get_y() + it->second.get_y(), it->second.get_width(),
                          it->second.get_height());
        child->size_allocate(a);
    }
}

bool TwipsFixed::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
    get_style_context()->render_background(cr, 0, 0, get_allocated_width(), get_allocated_height());
    if (paint_under) {
        cr->save();
        paint_under(cr);
        cr->restore();
    }
    return Gtk::Fixed::on_draw(cr);
}

void TwipsFixed::on_remove(Gtk::Widget* child) {
    rects_.erase(child);
    Gtk::Fixed::on_remove(child);
}

}  // namespace tk::gtk
