#pragma once
#include <cairomm/context.h>
#include <gdk/gdk.h>
#include <gdkmm/pixbuf.h>
#include <gtkmm/cssprovider.h>
#include <sigc++/connection.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/forms/window_peer.h"
#include "toolkit/gtk/forms/scaled_picture.h"

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkGesture GtkGesture;

namespace Gtk {
class EventBox;
class Widget;
class Window;
}  // namespace Gtk

namespace tk {

class Window;
namespace gtk {
class ControlWidget;
class TwipsFixed;
}  // namespace gtk

// A decorated Gtk::Window for a forms window, with every control as a real GTK
// widget at its twips geometry. Made at the window's first Show; built once,
// then updated control by control.
class GtkWindowPeer : public WindowPeer {
  public:
    GtkWindowPeer(Window& window, int twips_per_pixel);
    ~GtkWindowPeer() override;
    GtkWindowPeer(const GtkWindowPeer&) = delete;
    GtkWindowPeer& operator=(const GtkWindowPeer&) = delete;

    void moved() override;
    void visibilityChanged() override;
    void captionChanged() override;
    void windowStateChanged() override;
    void backgroundChanged() override;
    void resizeRuleChanged() override;
    void controlAdded(Control& control) override;
    void controlChanged(Control& control, Aspect aspect) override;
    void focus(Control* control) override;
    std::intptr_t handle() const override;
    std::intptr_t controlHandle(const Control& control) const override;
    Rect screenRect(const Control* control) const override;

    // For the control widgets.
    int px(float twips) const;
    float twips(double pixels) const { return static_cast<float>(pixels * tpp_); }
    // Expires when this peer goes: checked after every dispatch into the model.
    std::weak_ptr<bool> token() const { return alive_; }
    // Fonts or colours changed: the window's CSS is rebuilt once, when idle.
    void styleChanged();
    // For the window's screen scale; empty when the file cannot be decoded.
    gtk::ScaledPicture picture(const std::string& path);
    // Top-left of a widget on the screen, in pixels.
    void rootOrigin(const Gtk::Widget& widget, int& x, int& y) const;

    // The shown forms window that had the focus last: the parent for dialogs.
    static GtkWindow* dialogParent();

  private:
    void configureWindow();
    void present();
    void connectWindowSignals();
    void create(Control& control);
    // Some container around it is hidden.
    static bool insideHidden(const Control& control);
    // Builds the controls still waiting inside within (all for null), in
    // creation order.
    void buildPending(const Control* within = nullptr);
    gtk::TwipsFixed& containerOf(const Control& control);
    void rebuildCss();
    void paintBackground(const Cairo::RefPtr<Cairo::Context>& cr);
    bool onConfigure(GdkEventConfigure* event);
    // A size the user made reaches the model once per frame, before layout.
    void queueUserSize(int width, int height);
    void dispatchUserSize();
    bool onWindowState(GdkEventWindowState* event);
    bool onDelete(GdkEventAny* event);
    // Pointer position in twips in the client area.
    void clientTwips(double x_root, double y_root, float& x, float& y) const;
    bool onPress(GdkEventButton* event);
    bool onRelease(GdkEventButton* event);
    bool onMotion(GdkEventMotion* event);

    Window& window_;
    int tpp_;
    std::string name_;
    std::unique_ptr<Gtk::Window> gtk_window_;
    Gtk::EventBox* background_ = nullptr;
    gtk::TwipsFixed* root_ = nullptr;
    std::unordered_map<const Control*, std::unique_ptr<gtk::ControlWidget>> widgets_;
    std::map<std::pair<std::string, int>, gtk::ScaledPicture> pictures_;  // by path and scale
    gtk::ScaledPicture background_picture_;
    gint64 pending_since_ = 0;
    // The size last asked of the window manager and the one it has; a size it
    // refused is not asked for again while it keeps its answer.
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    Size asked_;
    Size actual_;
    std::optional<std::pair<Size, Size>> refused_;  // asked, answered
    std::optional<Size> user_size_;
    guint tick_id_ = 0;
    GtkGesture* raise_on_press_ = nullptr;
    Glib::RefPtr<Gtk::CssProvider> css_;
    std::string css_text_;  // as last loaded into css_
    sigc::connection pending_css_;
    std::vector<Control*> pending_;
    sigc::connection pending_build_;
    std::vector<sigc::connection> connections_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int serial_;
};

}  // namespace tk
