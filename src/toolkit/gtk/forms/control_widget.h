#pragma once
#include <cairomm/surface.h>
#include <gdkmm/pixbuf.h>
#include <gtkmm/widget.h>
#include <sigc++/connection.h>

#include <string>
#include <vector>

#include "toolkit/forms/window_peer.h"

namespace Gtk {
class Adjustment;
class Frame;
class Label;
class TextBuffer;
}  // namespace Gtk

namespace tk {
class Control;
class GtkWindowPeer;
}  // namespace tk

namespace tk::gtk {

class TwipsFixed;

// The GTK widgets of one control. Values from the model are applied with the
// control's own signals muted, so they never come back as user edits; user
// edits go to the model's user* entry points, which raise the events.
class ControlWidget {
  public:
    ControlWidget(GtkWindowPeer& peer, Control& control, const std::string& css_name,
                  TwipsFixed& parent);
    ~ControlWidget();
    ControlWidget(const ControlWidget&) = delete;
    ControlWidget& operator=(const ControlWidget&) = delete;

    // The widget placed in the container (owned by it).
    Gtk::Widget& outer() const { return *outer_; }
    // Where contained controls go (frames and picture boxes), else null.
    TwipsFixed* inner() const { return inner_; }
    void apply(Aspect aspect);
    void applyAll();
    void focus();

  private:
    void build();
    void buildTextBox();
    void connectInput();
    void connectMouse(Gtk::Widget& source, bool swallow_presses);
    bool onPress(GdkEventButton* event, bool swallow);
    bool onRelease(GdkEventButton* event, bool swallow);
    bool onMotion(GdkEventMotion* event, bool swallow);
    // Pointer position in twips inside the control.
    void twipsAt(double x_root, double y_root, float& x, float& y) const;
    void applyCaption();
    void applyValue();
    void applyList();
    void applyBehaviour();
    void applyBorder();
    void paintPicture(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height);

    GtkWindowPeer& peer_;
    Control& control_;
    TwipsFixed& parent_;
    Gtk::Widget* outer_ = nullptr;
    Gtk::Widget* main_ = nullptr;  // the widget holding the value and taking input
    Gtk::Label* label_ = nullptr;
    Gtk::Frame* frame_ = nullptr;
    TwipsFixed* inner_ = nullptr;
    Gtk::Widget* picture_area_ = nullptr;
    Glib::RefPtr<Gdk::Pixbuf> pixbuf_;
    Cairo::RefPtr<Cairo::ImageSurface> picture_;  // pixbuf_ at the size last painted
    Glib::RefPtr<Gtk::TextBuffer> buffer_;
    Glib::RefPtr<Gtk::Adjustment> adjustment_;
    std::vector<sigc::connection> connections_;
    // True while a model value is being applied: the widget's signals are ours.
    bool applying_ = false;
};

}  // namespace tk::gtk
