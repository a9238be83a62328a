#pragma once
#include <cairomm/surface.h>
#include <gdkmm/pixbuf.h>
#include <gtkmm/widget.h>
#include <sigc++/connection.h>

#include <string>
#include <vector>

#include "toolkit/forms/window_peer.h"
#include "toolkit/gtk/forms/scaled_picture.h"

namespace Gtk {
class Adjustment;
class Entry;
class Frame;
class Label;
class TextBuffer;
class Tooltip;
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
    // A multi-line box's text wraps before the control said to cover its
    // right side.
    void keepTextClear();
    void connectInput();
    void keepOneLine(Gtk::Entry& entry);
    // A widget signal handler for a user edit: skipped while a model value is
    // applied, when the widget's signals are ours (echo suppression).
    template <class Edit>
    auto fromUser(Edit edit) {
        return [this, edit] {
            if (!applying_) edit();
        };
    }
    void nameForReaders();
    void connectMouse(Gtk::Widget& source, bool swallow_presses);
    bool onPress(GdkEventButton* event, bool swallow);
    bool onRelease(GdkEventButton* event, bool swallow);
    bool onMotion(GdkEventMotion* event, bool swallow);
    bool onQueryTooltip(const Glib::RefPtr<Gtk::Tooltip>& tooltip);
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
    ScaledPicture picture_;
    Cairo::RefPtr<Cairo::ImageSurface> resampled_;  // picture_ at the size last painted
    Glib::RefPtr<Gtk::TextBuffer> buffer_;
    Glib::RefPtr<Gtk::Adjustment> adjustment_;
    std::vector<sigc::connection> connections_;
    // True while a model value is being applied: the widget's signals are ours.
    bool applying_ = false;
};

}  // namespace tk::gtk
