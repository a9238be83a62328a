#include "toolkit/gtk/forms/control_widget.h"

#include <gdkmm/general.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/entry.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>
#include <gtkmm/scale.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/stylecontext.h>
#include <gtkmm/textview.h>
#include <gtkmm/tooltip.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "toolkit/forms/access_keys.h"
#include "toolkit/forms/caption_label.h"
#include "toolkit/forms/controls.h"
#include "toolkit/gtk/forms/gtk_window_peer.h"
#include "toolkit/gtk/forms/shown_text.h"
#include "toolkit/gtk/forms/twips_fixed.h"
#include "toolkit/gtk/input_codes.h"
#include "toolkit/tooltip.h"

namespace tk::gtk {

namespace {

// Runs f with the widget's own signals treated as ours (echo suppression).
class Applying {
  public:
    explicit Applying(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Applying() { flag_ = old_; }

  private:
    bool& flag_;
    bool old_;
};

// Space between wrapped text and a control covering the box's right side.
constexpr int kTextGapPx = 4;
// A caption as a reader speaks it: "&Save" -> "Save", "&&" -> "&".
std::string spokenCaption(const std::string& caption) {
    std::string out;
    const std::string marked = mnemonicOf(caption);
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] == '_' && i + 1 < marked.size() && marked[i + 1] == '_') {
            out += '_';
            ++i;
        } else if (marked[i] != '_') {
            out += marked[i];
        }
    }
    return out;
}

bool isPicture(ControlKind kind) {
    return kind == ControlKind::Image || kind == ControlKind::PictureBox;
}

float xalignOf(int alignment) {
    return alignment == 1 ? 1.0f : alignment == 2 ? 0.5f : 0.0f;
}

Gtk::Justification justifyOf(int alignment) {
    return alignment == 1   ? Gtk::JUSTIFY_RIGHT
           : alignment == 2 ? Gtk::JUSTIFY_CENTER
                            : Gtk::JUSTIFY_LEFT;
}

}  // namespace

ControlWidget::ControlWidget(GtkWindowPeer& peer, Control& control, const std::string& css_name,
                             TwipsFixed& parent)
    : peer_(peer), control_(control), parent_(parent) {
    build();
    outer_->set_name(css_name);
    connectInput();
    applyAll();
    nameForReaders();
}

// Buttons, check boxes and labels are named by their own text; the others,
// and buttons whose caption is only a sign ("..."), by the caption beside
// them, else by their group's caption, so a reader says what each is for.
void ControlWidget::nameForReaders() {
    const std::string& own = control_.Caption();
    switch (control_.Kind()) {
        case ControlKind::ComboBox:
        case ControlKind::TextBox:
        case ControlKind::Slider:
            break;
        case ControlKind::Image:
        case ControlKind::PictureBox:
            if (!static_cast<PictureControl&>(control_).TabStop()) return;
            break;
        case ControlKind::CommandButton:
            if (std::any_of(own.begin(), own.end(),
                            [](unsigned char c) { return std::isalnum(c); }))
                return;
            break;
        default:
            return;
    }
    std::string name;
    if (const Label* label = captionLabelFor(control_)) {
        name = spokenCaption(label->Caption());
    } else if (const Control* group = control_.Container()) {
        name = spokenCaption(group->Caption());
    }
    if (control_.Kind() == ControlKind::CommandButton) name += " " + own;
    if (name.empty()) return;
    AtkObject* accessible = gtk_widget_get_accessible(main_->gobj());
    atk_object_set_name(accessible, shownText(name).c_str());
    if (isPicture(control_.Kind())) atk_object_set_role(accessible, ATK_ROLE_PUSH_BUTTON);
}

ControlWidget::~ControlWidget() {
    for (sigc::connection& c : connections_) c.disconnect();
    // The widgets outlive this object until the window is destroyed from idle.
    if (inner_) inner_->paint_under = nullptr;
}

void ControlWidget::build() {
    switch (control_.Kind()) {
        case ControlKind::Label: {
            auto* box = Gtk::manage(new Gtk::EventBox);
            box->set_visible_window(false);
            label_ = Gtk::manage(new Gtk::Label);
            label_->set_line_wrap(true);
            label_->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
            label_->set_yalign(0);
            box->add(*label_);
            outer_ = main_ = box;
            break;
        }
        case ControlKind::Frame: {
            auto* box = Gtk::manage(new Gtk::EventBox);
            box->set_visible_window(false);
            inner_ = Gtk::manage(new TwipsFixed);
            frame_ = Gtk::manage(new Gtk::Frame);
            label_ = Gtk::manage(new Gtk::Label);
            frame_->set_label_widget(*label_);
            inner_->place(*frame_, {0, 0, 1, 1});
            box->add(*inner_);
            outer_ = main_ = box;
            break;
        }
        case ControlKind::CommandButton: {
            auto* button = Gtk::manage(new Gtk::Button);
            button->set_use_underline(true);
            outer_ = main_ = button;
            break;
        }
        case ControlKind::CheckBox: {
            auto* check = Gtk::manage(new Gtk::CheckButton);
            label_ = Gtk::manage(new Gtk::Label);
            label_->set_line_wrap(true);
            label_->set_xalign(0);
            check->add(*label_);
            outer_ = main_ = check;
            break;
        }
        case ControlKind::ComboBox:
            outer_ = main_ = Gtk::manage(new Gtk::ComboBoxText(false));
            break;
        case ControlKind::TextBox:
            buildTextBox();
            break;
        case ControlKind::Slider: {
            adjustment_ = Gtk::Adjustment::create(0, 0, 10, 1, 1, 0);
            auto* scale = Gtk::manage(new Gtk::Scale(adjustment_, Gtk::ORIENTATION_HORIZONTAL));
            scale->set_digits(0);
            scale->set_round_digits(0);
            scale->set_draw_value(false);
            outer_ = main_ = scale;
            break;
        }
        case ControlKind::Image: {
            auto* box = Gtk::manage(new Gtk::EventBox);
            box->set_visible_window(false);
            // The drawing area has a window of its own that would swallow the presses.
            box->set_above_child(true);
            auto* area = Gtk::manage(new Gtk::DrawingArea);
            connections_.push_back(
                area->signal_draw().connect([this, area](const Cairo::RefPtr<Cairo::Context>& cr) {
                    paintPicture(cr, area->get_allocated_width(), area->get_allocated_height());
                    return true;
                }));
            box->add(*area);
            picture_area_ = area;
            outer_ = main_ = box;
            break;
        }
        case ControlKind::PictureBox: {
            auto* box = Gtk::manage(new Gtk::EventBox);
            box->set_visible_window(false);
            inner_ = Gtk::manage(new TwipsFixed);
            inner_->paint_under = [this](const Cairo::RefPtr<Cairo::Context>& cr) {
                paintPicture(cr, inner_->get_allocated_width(), inner_->get_allocated_height());
            };
            box->add(*inner_);
            picture_area_ = inner_;
            outer_ = main_ = box;
            break;
        }
    }
    outer_->show_all();
}

void ControlWidget::buildTextBox() {
    auto& box = static_cast<TextBox&>(control_);
    if (!box.MultiLine()) {
        auto* entry = Gtk::manage(new Gtk::Entry);
        entry->set_width_chars(1);
        outer_ = main_ = entry;
        return;
    }
    auto* scrolled = Gtk::manage(new Gtk::ScrolledWindow);
    // Classic scroll bars stay drawn; overlay ones appear only on hover.
    scrolled->set_overlay_scrolling(false);
    auto* view = Gtk::manage(new Gtk::TextView);
    view->set_wrap_mode(Gtk::WRAP_WORD_CHAR);
    buffer_ = view->get_buffer();
    scrolled->add(*view);
    outer_ = scrolled;
    main_ = view;
    connections_.push_back(
        view->signal_size_allocate().connect([this](Gtk::Allocation&) { keepTextClear(); }, true));
}

void ControlWidget::keepTextClear() {
    auto& box = static_cast<TextBox&>(control_);
    auto* view = static_cast<Gtk::TextView*>(main_);
    const Control* cover = box.TextClearOf();
    int margin = 0;
    if (cover) {
        // Both lie in one container: the cover's left edge inside the box.
        // Allocations count from the nearest widget with a window of its own
        // (known before either is realised).
        const Gtk::Allocation view_area = view->get_allocation();
        const int origin = outer_->get_has_window() ? 0 : outer_->get_allocation().get_x();
        const int view_right = view_area.get_x() - origin + view_area.get_width();
        const int cover_left = peer_.px(cover->Left()) - peer_.px(box.Left());
        margin = std::clamp(view_right - cover_left + kTextGapPx, 0,
                            std::max(0, view_area.get_width() - 1));
    }
    if (view->get_right_margin() != margin) view->set_right_margin(margin);
}

void ControlWidget::applyAll() {
    for (Aspect a :
         {Aspect::Geometry, Aspect::Text, Aspect::Enabled, Aspect::ToolTip, Aspect::Border,
          Aspect::List, Aspect::Value, Aspect::Picture, Aspect::Behaviour, Aspect::Visible}) {
        apply(a);
    }
}

void ControlWidget::apply(Aspect aspect) {
    Applying guard(applying_);
    switch (aspect) {
        case Aspect::Geometry: {
            Gdk::Rectangle rect(peer_.px(control_.Left()), peer_.px(control_.Top()),
                                std::max(1, peer_.px(control_.Width())),
                                std::max(1, peer_.px(control_.Height())));
            parent_.place(*outer_, rect);
            if (frame_) inner_->place(*frame_, {0, 0, rect.get_width(), rect.get_height()});
            break;
        }
        case Aspect::Visible:
            outer_->set_visible(control_.Visible());
            break;
        case Aspect::Enabled:
            outer_->set_sensitive(control_.Enabled());
            break;
        case Aspect::Text:
            applyCaption();
            break;
        case Aspect::Style:
            peer_.styleChanged();
            break;
        case Aspect::ToolTip:
            // The text is given when GTK asks (onQueryTooltip).
            outer_->set_has_tooltip(!control_.ToolTipText().empty());
            break;
        case Aspect::Border:
            applyBorder();
            break;
        case Aspect::Value:
            applyValue();
            break;
        case Aspect::List:
            applyList();
            break;
        case Aspect::Picture:
            if (control_.Kind() == ControlKind::Image ||
                control_.Kind() == ControlKind::PictureBox) {
                picture_ = peer_.picture(static_cast<PictureControl&>(control_).Picture());
                resampled_.clear();
                picture_area_->queue_draw();
            }
            break;
        case Aspect::Behaviour:
            applyBehaviour();
            break;
    }
}

void ControlWidget::applyCaption() {
    const std::string& caption = control_.Caption();
    switch (control_.Kind()) {
        case ControlKind::Label:
        case ControlKind::CheckBox:
            label_->set_text_with_mnemonic(shownText(mnemonicOf(caption)));
            if (control_.Kind() == ControlKind::CheckBox) {
                label_->set_mnemonic_widget(*main_);
            }
            break;
        case ControlKind::Frame:
            label_->set_text_with_mnemonic(shownText(mnemonicOf(caption)));
            label_->set_visible(!caption.empty());
            break;
        case ControlKind::CommandButton:
            static_cast<Gtk::Button*>(main_)->set_label(shownText(mnemonicOf(caption)));
            break;
        case ControlKind::TextBox: {
            const Glib::ustring text = shownText(caption);
            if (buffer_) {
                if (buffer_->get_text() != text) buffer_->set_text(text);
            } else {
                auto* entry = static_cast<Gtk::Entry*>(main_);
                if (entry->get_text() != text) entry->set_text(text);
            }
            break;
        }
        default:
            break;
    }
}

void ControlWidget::applyValue() {
    switch (control_.Kind()) {
        case ControlKind::CheckBox: {
            auto& box = static_cast<CheckBox&>(control_);
            auto* check = static_cast<Gtk::CheckButton*>(main_);
            check->set_inconsistent(box.Value() == 2);
            check->set_active(box.Value() == 1);
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = static_cast<Gtk::ComboBoxText*>(main_);
            const int index = static_cast<ComboBox&>(control_).ListIndex();
            if (index < 0) {
                combo->unset_active();
            } else {
                combo->set_active(index);
            }
            break;
        }
        case ControlKind::Slider: {
            auto& slider = static_cast<Slider&>(control_);
            auto* scale = static_cast<Gtk::Scale*>(main_);
            adjustment_->configure(slider.Value(), slider.Min(), slider.Max(), 1,
                                   std::max(1, (slider.Max() - slider.Min()) / 5), 0);
            scale->clear_marks();
            if (slider.TickFrequency() > 0) {
                for (int v = slider.Min(); v <= slider.Max(); v += slider.TickFrequency()) {
                    scale->add_mark(v, Gtk::POS_BOTTOM, "");
                }
            }
            break;
        }
        default:
            break;
    }
}

void ControlWidget::applyList() {
    if (control_.Kind() != ControlKind::ComboBox) return;
    auto* combo = static_cast<Gtk::ComboBoxText*>(main_);
    combo->remove_all();
    for (const std::string& item : static_cast<ComboBox&>(control_).items())
        combo->append(shownText(item));
    applyValue();
}

void ControlWidget::applyBehaviour() {
    switch (control_.Kind()) {
        case ControlKind::Image:
        case ControlKind::PictureBox:
            main_->set_can_focus(static_cast<PictureControl&>(control_).TabStop());
            break;
        case ControlKind::Label: {
            const int alignment = static_cast<Label&>(control_).Alignment();
            label_->set_xalign(xalignOf(alignment));
            label_->set_justify(justifyOf(alignment));
            break;
        }
        case ControlKind::TextBox: {
            auto& box = static_cast<TextBox&>(control_);
            if (buffer_) {
                auto* view = static_cast<Gtk::TextView*>(main_);
                view->set_editable(!box.Locked());
                view->set_justification(justifyOf(box.Alignment()));
                const int bars = box.ScrollBars();
                view->set_wrap_mode(bars & 1 ? Gtk::WRAP_NONE : Gtk::WRAP_WORD_CHAR);
                static_cast<Gtk::ScrolledWindow*>(outer_)->set_policy(
                    bars & 1 ? Gtk::POLICY_ALWAYS : Gtk::POLICY_NEVER,
                    bars & 2 ? Gtk::POLICY_ALWAYS : Gtk::POLICY_AUTOMATIC);
                keepTextClear();
            } else {
                auto* entry = static_cast<Gtk::Entry*>(main_);
                entry->set_editable(!box.Locked());
                entry->set_alignment(xalignOf(box.Alignment()));
            }
            break;
        }
        default:
            break;
    }
}

void ControlWidget::applyBorder() {
    const bool border = control_.BorderStyle() != 0;
    switch (control_.Kind()) {
        case ControlKind::Frame:
            frame_->set_visible(border);
            break;
        case ControlKind::TextBox:
            if (buffer_) {
                static_cast<Gtk::ScrolledWindow*>(outer_)->set_shadow_type(
                    border ? Gtk::SHADOW_IN : Gtk::SHADOW_NONE);
            } else {
                static_cast<Gtk::Entry*>(main_)->set_has_frame(border);
            }
            break;
        case ControlKind::Image:
        case ControlKind::PictureBox:
            picture_area_->queue_draw();
            break;
        default:
            break;
    }
}

void ControlWidget::paintPicture(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
    const bool stretch = static_cast<PictureControl&>(control_).Stretch();
    if (picture_ && picture_.width() > 0 && picture_.height() > 0) {
        const int w = stretch ? width : picture_.width();
        const int h = stretch ? height : picture_.height();
        double sx = 1, sy = 1;
        cairo_surface_get_device_scale(cairo_get_target(cr->cobj()), &sx, &sy);
        const int pw = std::max(1, int(std::lround(w * sx))),
                  ph = std::max(1, int(std::lround(h * sy)));
        if (!resampled_ || resampled_->get_width() != pw || resampled_->get_height() != ph) {
            // Converted and resampled once per size: a repaint is one blend.
            resampled_ = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, pw, ph);
            auto resample = Cairo::Context::create(resampled_);
            resample->scale(double(pw) / picture_.pixels->get_width(),
                            double(ph) / picture_.pixels->get_height());
            Gdk::Cairo::set_source_pixbuf(resample, picture_.pixels, 0, 0);
            resample->paint();
        }
        cr->save();
        cr->scale(1 / sx, 1 / sy);
        cr->set_source(resampled_, 0, 0);
        cr->paint();
        cr->restore();
    }
    if (main_->has_visible_focus()) {
        // A picture acting as a button shows the window's focus ring, once
        // the keyboard is in use, as GTK's own buttons do.
        main_->get_style_context()->render_focus(cr, 0, 0, width, height);
    }
    if (control_.BorderStyle() != 0) {
        // The classic sunken edge.
        cr->set_line_width(1);
        cr->set_source_rgb(0.5, 0.5, 0.5);
        cr->move_to(0.5, height - 0.5);
        cr->line_to(0.5, 0.5);
        cr->line_to(width - 0.5, 0.5);
        cr->stroke();
        cr->set_source_rgb(1, 1, 1);
        cr->move_to(width - 0.5, 0.5);
        cr->line_to(width - 0.5, height - 0.5);
        cr->line_to(0.5, height - 0.5);
        cr->stroke();
    }
}

void ControlWidget::focus() {
    main_->grab_focus();
}

// ---- input ----

bool ControlWidget::onQueryTooltip(const Glib::RefPtr<Gtk::Tooltip>& tooltip) {
    // One tip at a time: a balloon of the control's own wins.
    if (!plainTipShows(control_)) return false;
    tooltip->set_text(shownText(control_.ToolTipText()));
    return true;
}

void ControlWidget::connectInput() {
    connections_.push_back(outer_->signal_query_tooltip().connect(
        [this](int, int, bool, const Glib::RefPtr<Gtk::Tooltip>& tooltip) {
            return onQueryTooltip(tooltip);
        }));
    auto token = peer_.token();
    main_->add_events(Gdk::KEY_PRESS_MASK | Gdk::FOCUS_CHANGE_MASK);
    // Before the widget's own key handling: a key the model uses goes no further.
    connections_.push_back(main_->signal_key_press_event().connect(
        [this](GdkEventKey* event) {
            const int code = virtualKeyCode(event->keyval);
            return code != 0 && control_.dispatchKeyDown(code, shiftMask(event->state));
        },
        false));
    if (picture_area_) {
        auto redraw = [this](GdkEventFocus*) {
            picture_area_->queue_draw();
            return false;
        };
        connections_.push_back(main_->signal_focus_in_event().connect(redraw));
        connections_.push_back(main_->signal_focus_out_event().connect(redraw));
    }
    switch (control_.Kind()) {
        case ControlKind::Label:
        case ControlKind::Frame:
        case ControlKind::Image:
        case ControlKind::PictureBox:
            // Windowless controls take their own presses: nothing reaches the
            // container behind them, as on the classic runtime.
            connectMouse(*main_, true);
            break;
        case ControlKind::CommandButton:
            connections_.push_back(static_cast<Gtk::Button*>(main_)->signal_clicked().connect(
                [this] { control_.dispatchClick(); }));
            connectMouse(*main_, false);
            break;
        case ControlKind::CheckBox: {
            auto* check = static_cast<Gtk::CheckButton*>(main_);
            connections_.push_back(check->signal_toggled().connect(fromUser([this, check] {
                check->set_inconsistent(false);
                static_cast<CheckBox&>(control_).userValue(check->get_active() ? 1 : 0);
            })));
            connectMouse(*main_, false);
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = static_cast<Gtk::ComboBoxText*>(main_);
            connections_.push_back(combo->signal_changed().connect(fromUser([this, combo] {
                static_cast<ComboBox&>(control_).userListIndex(combo->get_active_row_number());
            })));
            connectMouse(*main_, false);
            break;
        }
        case ControlKind::TextBox:
            if (buffer_) {
                connections_.push_back(buffer_->signal_changed().connect(fromUser(
                    [this] { static_cast<TextBox&>(control_).userText(buffer_->get_text()); })));
            } else {
                auto* entry = static_cast<Gtk::Entry*>(main_);
                keepOneLine(*entry);
                connections_.push_back(entry->signal_changed().connect(fromUser([this, entry] {
                    static_cast<TextBox&>(control_).userText(entry->get_text());
                })));
            }
            connectMouse(*main_, false);
            break;
        case ControlKind::Slider:
            connections_.push_back(adjustment_->signal_value_changed().connect(fromUser([this] {
                static_cast<Slider&>(control_).userValue(
                    static_cast<int>(std::lround(adjustment_->get_value())));
            })));
            connectMouse(*main_, false);
            break;
    }
}

void ControlWidget::keepOneLine(Gtk::Entry& entry) {
    // GTK keeps pasted line breaks in an entry (and shows them as glyphs); the
    // break-free text is inserted in their place, where the cursor expects it.
    connections_.push_back(entry.signal_insert_text().connect(
        [&entry](const Glib::ustring& text, int* position) {
            if (text.raw().find_first_of("\r\n") == std::string::npos) return;
            const std::string kept = withoutLineBreaks(text.raw());
            entry.insert_text(kept, static_cast<int>(kept.size()), *position);
            g_signal_stop_emission_by_name(entry.gobj(), "insert-text");
        },
        false));
}

void ControlWidget::connectMouse(Gtk::Widget& source, bool swallow) {
    source.add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK);
    // Before the widget's own handlers: MouseDown comes first, and a text box
    // can give its right-click to the window's menu.
    connections_.push_back(source.signal_button_press_event().connect(
        [this, swallow](GdkEventButton* e) { return onPress(e, swallow); }, false));
    connections_.push_back(source.signal_button_release_event().connect(
        [this, swallow](GdkEventButton* e) { return onRelease(e, swallow); }, false));
    connections_.push_back(source.signal_motion_notify_event().connect(
        [this, swallow](GdkEventMotion* e) { return onMotion(e, swallow); }, false));
    // After the widget's own handling: a move over a control is not also a
    // move over the frame or window that holds it, as on the classic runtime.
    // That holds for a text box's scroll bar too (its non-client area there).
    for (Gtk::Widget* stop : {&source, outer_}) {
        connections_.push_back(
            stop->signal_motion_notify_event().connect([](GdkEventMotion*) { return true; }, true));
        if (outer_ == &source) break;
    }
}

void ControlWidget::twipsAt(double x_root, double y_root, float& x, float& y) const {
    int left = 0, top = 0;
    peer_.rootOrigin(*outer_, left, top);
    x = peer_.twips(x_root - left);
    y = peer_.twips(y_root - top);
}

bool ControlWidget::onPress(GdkEventButton* event, bool swallow) {
    const int button = classicButton(event->button);
    if (event->type == GDK_2BUTTON_PRESS) {
        if (button == mouse::kLeft) control_.dispatchDblClick();
        return swallow;
    }
    if (event->type != GDK_BUTTON_PRESS || button == 0) return swallow;
    const bool own_menu =
        control_.Kind() != ControlKind::TextBox || static_cast<TextBox&>(control_).NativeEditMenu();
    float x = 0, y = 0;
    twipsAt(event->x_root, event->y_root, x, y);
    control_.dispatchMouseDown(button, shiftMask(event->state), x, y);
    // The handler may have unloaded the window: touch nothing of it now.
    return swallow || (button == mouse::kRight && !own_menu);
}

bool ControlWidget::onRelease(GdkEventButton* event, bool swallow) {
    const int button = classicButton(event->button);
    if (button == 0) return swallow;
    float x = 0, y = 0;
    twipsAt(event->x_root, event->y_root, x, y);
    const bool inside = x >= 0 && y >= 0 && x < control_.Width() && y < control_.Height();
    // Windowless controls and sliders raise Click after MouseUp; buttons and
    // check boxes have their own click signals.
    const bool clicks = swallow || control_.Kind() == ControlKind::Slider;
    auto token = peer_.token();
    Control& control = control_;
    control.dispatchMouseUp(button, shiftMask(event->state), x, y);
    if (token.expired()) return true;
    if (clicks && inside && button == mouse::kLeft) control.dispatchClick();
    return swallow;
}

bool ControlWidget::onMotion(GdkEventMotion* event, bool swallow) {
    float x = 0, y = 0;
    twipsAt(event->x_root, event->y_root, x, y);
    control_.dispatchMouseMove(heldButtons(event->state), shiftMask(event->state), x, y);
    return swallow;
}

}  // namespace tk::gtk
