// A forms window built from a small layout table, shown by the GTK binder:
// the end-to-end proof of the forms runtime.
//   forms_window PICTURE.png [EXTRA]
// EXTRA adds that many labels, check boxes and lists in a second panel, for
// timing the first showing of a big window.
// Prints one line per event the window raises, "shown" once it is mapped and
// painted, "rect NAME X Y W H" (screen pixels) per control, and "done" after
// the window unloaded itself from its "&Close" handler.
#include <gtk/gtk.h>
#include <gtkmm/button.h>
#include <gtkmm/main.h>
#include <gtkmm/window.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/linux/linux_dialogs.h"
#include "toolkit/forms/forms.h"
#include "toolkit/gtk/gtk_backend.h"
#include "toolkit/menu.h"
#include "toolkit/single_window.h"
#include "toolkit/toolkit.h"

namespace {

using K = tk::ControlKind;
std::string g_picture;
int g_extra = 0;
tk::Backend* g_backend = nullptr;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

const tk::LayoutRow kRows[] = {
    {K::Frame, "fraPanel", -1, "", 240, 240, 5520, 3000, "Panel"},
    {K::Frame, "fraInner", -1, "fraPanel", 120, 240, 5280, 2640, "", {.border_style = 0}},
    {K::Label, "lblName", 0, "fraInner", 0, 60, 1400, 255, "Name :", {.alignment = 1}},
    {K::TextBox, "txtName", -1, "fraInner", 1500, 0, 2400, 300, "abc"},
    {K::CheckBox, "chkOn", -1, "fraInner", 1500, 420, 3000, 255, "Switch &on *"},
    {K::ComboBox,
     "cmbLevel",
     -1,
     "fraInner",
     1500,
     780,
     2400,
     315,
     "",
     {.items = {"Low", "Normal", "High", "Caf\xE9 (not UTF-8)"}}},
    {K::Slider,
     "sliSize",
     -1,
     "fraInner",
     1500,
     1200,
     3000,
     315,
     "",
     {.value = 5, .min = 0, .max = 10, .tick_frequency = 1}},
    {K::Label, "lblName", 1, "fraInner", 0, 1200, 1400, 255, "Big text", {.font_size = 12}},
    {K::TextBox,
     "txtAbout",
     -1,
     "fraInner",
     0,
     1650,
     3900,
     900,
     "Line 1\nLine 2\nLine 3",
     {.multi_line = true, .scroll_bars = 2}},
    {K::Image, "imgIcon", -1, "fraInner", 4200, 1650, 600, 600, "", {.stretch = true}},
    // Hidden panels: their contents are built after the first paint, or at
    // once when one is shown before it (fraEarly).
    {K::Frame, "fraEarly", -1, "", 240, 3420, 1200, 300, "", {.visible = false}},
    {K::Label, "lblEarly", -1, "fraEarly", 60, 30, 1000, 240, "early"},
    {K::Frame, "fraLate", -1, "", 1560, 3420, 1200, 300, "", {.visible = false}},
    {K::Label, "lblLate", -1, "fraLate", 60, 30, 1000, 240, "late"},
    {K::CommandButton, "btnSave", -1, "", 2940, 3420, 1320, 360, "&Save"},
    {K::CommandButton, "btnClose", -1, "", 4440, 3420, 1320, 360, "&Close"},
};

class FrmFormsTest : public tk::Window {
  public:
    FrmFormsTest() : tk::Window("frmFormsTest", g_backend) {}

    void Form_Load() {
        Caption("Forms Test");
        Move(1500, 1500, 6000, 4200);
        tk::buildControls(*this, kRows, {.font_name = "DejaVu Sans", .font_size = 8});
        control<tk::Image>("imgIcon").Picture(g_picture);
        control<tk::TextBox>("txtAbout").NativeEditMenu(false);
        addExtra();
        menu_.add("mnuClose", "Close Window").on_click = [] { say("menu mnuClose"); };
        wire();
    }
    void Form_Unload() { say("unloaded"); }

  private:
    void addExtra() {
        if (g_extra <= 0) return;
        auto& panel = add<tk::Frame>("fraExtra");
        panel.Move(0, 0, 6000, 4200);
        panel.Visible(false);
        for (int i = 0; i < g_extra; ++i) {
            const float top = float(i % 12) * 330, left = float(i / 36) * 1900;
            switch (i % 3) {
                case 0:
                    add<tk::Label>("lblExtra", i, &panel).Move(left, top, 1800, 255);
                    break;
                case 1:
                    add<tk::CheckBox>("chkExtra", i, &panel).Move(left, top, 1800, 255);
                    break;
                default:
                    add<tk::ComboBox>("cmbExtra", i, &panel).Move(left, top, 1800, 315);
                    break;
            }
        }
    }

    void wire() {
        auto& chk = control<tk::CheckBox>("chkOn");
        chk.on_click = [&chk] { say("chk " + std::to_string(chk.Value())); };
        auto& cmb = control<tk::ComboBox>("cmbLevel");
        cmb.on_click = [&cmb] { say("cmb " + std::to_string(cmb.ListIndex())); };
        auto& txt = control<tk::TextBox>("txtName");
        txt.on_change = [&txt] { say("txt " + txt.Text()); };
        auto& sli = control<tk::Slider>("sliSize");
        sli.on_change = [&sli] { say("sli " + std::to_string(sli.Value())); };
        sli.on_click = [] { say("sli click"); };
        control<tk::CommandButton>("btnSave").on_click = [] {
            say("click btnSave");
            platform::LinuxDialogs().msgBox("Saved.", 0, "");
            say("msgbox closed");
        };
        control<tk::CommandButton>("btnClose").on_click = [this] {
            say("click btnClose");
            Unload();  // destroys this window from inside its own handler
        };
        control<tk::TextBox>("txtAbout").on_mouse_down = [this](int button, int, float, float) {
            say("mousedown txtAbout " + std::to_string(button));
            if (button == tk::mouse::kRight) PopupMenu(menu_);
        };
        control<tk::Frame>("fraInner").on_mouse_down = [](int button, int, float, float) {
            say("mousedown fraInner " + std::to_string(button));
        };
        control<tk::Label>("lblName", 0).on_click = [] { say("click lblName(0)"); };
        on_mouse_down = [this](int button, int, float x, float y) {
            say("mousedown window " + std::to_string(button) + " " + std::to_string(int(x)) + " " +
                std::to_string(int(y)));
            if (button == tk::mouse::kRight) PopupMenu(menu_);
        };
        on_move = [this] {
            say("move " + std::to_string(int(Left())) + " " + std::to_string(int(Top())));
        };
        on_resize = [this] {
            say("resize " + std::to_string(int(Width())) + " " + std::to_string(int(Height())));
        };
    }

    tk::MenuItem menu_{"mnuPopup", ""};
};

tk::SingleWindow<FrmFormsTest> g_window;
std::chrono::steady_clock::time_point g_shown_at;

void reportRects() {
    FrmFormsTest& w = g_window.get();
    for (const auto& c : w.Controls()) {
        tk::Rect r = w.peer()->screenRect(c.get());
        say("rect " + c->key() + " " + std::to_string(r.x) + " " + std::to_string(r.y) + " " +
            std::to_string(r.width) + " " + std::to_string(r.height));
    }
    tk::Rect r = w.peer()->screenRect(nullptr);
    say("rect window " + std::to_string(r.x) + " " + std::to_string(r.y) + " " +
        std::to_string(r.width) + " " + std::to_string(r.height));
}

gboolean afterFirstDraw(GtkWidget* widget, cairo_t*, gpointer) {
    g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(afterFirstDraw),
                                         nullptr);
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_shown_at)
            .count();
    std::printf("first-paint-ms %.1f\n", ms);
    g_timeout_add(
        300,
        [](gpointer) -> gboolean {
            // A panel shown after the first paint: its contents were built meanwhile.
            g_window.get().control<tk::Frame>("fraLate").Visible(true);
            // A value set from code raises its event once and never echoes back.
            g_window.get().control<tk::TextBox>("txtName").Text("from code");
            g_window.get().control<tk::CheckBox>("chkOn").Value(1);
            // Colour and font from code after the first paint: the style is regenerated.
            auto& big = g_window.get().control<tk::Label>("lblName", 1);
            big.ForeColor(0xFF0000);  // COLORREF blue
            big.FontBold(true);
            g_window.get().control<tk::Frame>("fraPanel").BackColor(0x00FFFF);    // yellow
            g_window.get().control<tk::Label>("lblName", 0).BackColor(0x00FF00);  // green
            g_window.get().control<tk::CheckBox>("chkOn").BackColor(0x00FF00);
            // A system colour means the theme's: a text box on the button face.
            g_window.get().control<tk::TextBox>("txtAbout").BackColor(tk::syscolor::kButtonFace);
            g_timeout_add(
                300,
                [](gpointer) -> gboolean {
                    reportRects();
                    say("shown");
                    return G_SOURCE_REMOVE;
                },
                nullptr);
            return G_SOURCE_REMOVE;
        },
        nullptr);
    return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
    if (!gtk_init_check(&argc, &argv) || argc < 2) {
        std::fprintf(stderr, "usage: forms_window PICTURE (needs a display)\n");
        return 2;
    }
    Gtk::Main::init_gtkmm_internals();
    g_picture = argv[1];
    if (argc > 2) g_extra = std::atoi(argv[2]);
    tk::GtkBackend backend;
    g_backend = &backend;
    g_window.get();  // loaded hidden: no GTK widgets yet
    if (g_window.get().realised()) say("FAIL realised before Show");
    {
        // The program shows its forms windows with GTK long warmed up (the planet
        // window came first): time the showing with the theme already loaded.
        Gtk::Window warm;
        Gtk::Button button("warm");
        warm.add(button);
        warm.show_all();
        while (gtk_events_pending()) gtk_main_iteration();
        warm.hide();
    }
    g_shown_at = std::chrono::steady_clock::now();
    g_window.get().Show();
    g_window.get().control<tk::Frame>("fraEarly").Visible(true);
    std::printf("show-call-ms %.1f\n", std::chrono::duration<double, std::milli>(
                                           std::chrono::steady_clock::now() - g_shown_at)
                                           .count());
    auto* gtk_window = reinterpret_cast<GtkWidget*>(g_window.get().hWnd());
    g_signal_connect_after(gtk_window, "draw", G_CALLBACK(afterFirstDraw), nullptr);
    // Once the window has unloaded itself, let the idle teardown run, then end.
    g_timeout_add(
        100,
        [](gpointer) -> gboolean {
            if (g_window.loaded()) return G_SOURCE_CONTINUE;
            g_timeout_add(
                500,
                [](gpointer) -> gboolean {
                    say("done");
                    gtk_main_quit();
                    return G_SOURCE_REMOVE;
                },
                nullptr);
            return G_SOURCE_REMOVE;
        },
        nullptr);
    gtk_main();
    return 0;
}
