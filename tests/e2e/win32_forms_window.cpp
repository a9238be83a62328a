// The preferences window's layout shown by the Win32 forms binder with native
// controls, switching panels as the tab row is clicked: the end-to-end proof
// of the binder under Wine.
//   win32_forms_window IMAGES_FOLDER [SCALE [NAME...]]
// SCALE (a percentage) sizes the window from code once it is shown. Prints one
// line per event ("chk NAME VALUE", "cmb NAME INDEX", "sli NAME VALUE",
// "txt NAME TEXT", "click NAME", "tab NAME", "key CODE SHIFT", "resize W H"),
// "shown" once the window is up, "rect NAME X Y W H" (screen pixels) per NAME
// ("window": the client area), "save ..." with every check box and slider
// value, and "done" after the window unloaded itself from its "&Close"
// handler. FORMS_BACK_COLOR (a hex COLORREF) gives the window its own colour.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "prefs/prefs_layout.h"
#include "toolkit/backend.h"
#include "toolkit/forms/forms.h"
#include "toolkit/single_window.h"
#include "toolkit/timer.h"
#include "toolkit/tooltip.h"
#include "toolkit/win32/forms/balloon_tip.h"
#include "toolkit/win32/forms/forms_window.h"
#include "toolkit/win32/windows_api.h"

namespace {

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

class DriverBackend : public tk::Backend {
  public:
    std::unique_ptr<tk::FormPeer> createFormPeer(tk::WidgetForm&) override { return nullptr; }
    std::unique_ptr<tk::WindowPeer> createWindowPeer(tk::Window& window) override {
        return tk::win32::createFormsWindowPeer(window);
    }
    std::unique_ptr<tk::TooltipPeer> createTooltipPeer(tk::TooltipWindow& tip) override {
        return tk::win32::createBalloonPeer(tip);
    }
    void popupMenu(tk::MenuItem&) override {}
    bool loopRunning() const override { return running_; }
    void runLoop() override {
        if (running_) return;
        running_ = true;
        MSG msg;
        while (running_ && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (tk::win32::formsPreTranslate(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        running_ = false;
    }
    void quitLoop() override { running_ = false; }
    std::vector<tk::Rect> displays() const override {
        return {{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}};
    }
    void timerChanged(tk::Timer& timer) override {
        timerDestroyed(timer);
        if (!timer.Enabled()) return;
        const UINT_PTR id = SetTimer(nullptr, 0, static_cast<UINT>(timer.Interval()), onTimer);
        timers()[id] = &timer;
    }
    void timerDestroyed(tk::Timer& timer) override {
        for (auto it = timers().begin(); it != timers().end(); ++it) {
            if (it->second == &timer) {
                KillTimer(nullptr, it->first);
                timers().erase(it);
                return;
            }
        }
    }

  private:
    static std::map<UINT_PTR, tk::Timer*>& timers() {
        static std::map<UINT_PTR, tk::Timer*> all;
        return all;
    }
    static void CALLBACK onTimer(HWND, UINT, UINT_PTR id, DWORD) {
        auto it = timers().find(id);
        if (it != timers().end()) it->second->tick();
    }
    bool running_ = false;
};

DriverBackend* g_backend = nullptr;
std::string g_images;
int g_scale = 100;
std::vector<std::string> g_rects;

const char* const kTabs[] = {"General",  "Config",      "Fonts",  "Sounds",
                             "Position", "Development", "Window", "About"};
const char* const kPanels[] = {"fraGeneral",  "fraConfig",      "fraFonts",  "fraSounds",
                               "fraPosition", "fraDevelopment", "fraWindow", "fraAbout"};
const char* const kStems[] = {"general",  "config",      "font",    "sounds",
                              "position", "development", "windows", "about"};

class FrmPrefs : public tk::Window {
  public:
    FrmPrefs() : tk::Window("planetPrefs", g_backend) {}

    void Form_Load() {
        Caption("Planet Widget Preferences");
        Move(1500, 900, kelvara::prefs::kLayoutWidth, kelvara::prefs::kLayoutHeight);
        // A window colour of its own: every control takes its colours from it.
        if (const char* shade = std::getenv("FORMS_BACK_COLOR")) {
            BackColor(static_cast<std::int32_t>(std::strtol(shade, nullptr, 16)));
        }
        tk::buildControls(*this, kelvara::prefs::prefsLayout(), {.font_size = 8});
        fill();
        wire();
        showTab(0);
    }
    void Form_Unload() { say("unloaded"); }

    void afterShow() {
        say("shown");
        if (g_scale != 100) {
            Move(Left(), Top(), Width() * g_scale / 100, Height() * g_scale / 100);
        }
        for (const std::string& name : g_rects) {
            tk::Control* c = Controls().find(name);
            if ((!c && name != "window") || !peer()) continue;
            const tk::Rect r = peer()->screenRect(c);
            say("rect " + name + " " + std::to_string(r.x) + " " + std::to_string(r.y) + " " +
                std::to_string(r.width) + " " + std::to_string(r.height));
        }
    }

  private:
    void fill() {
        for (const char* name : {"cmbScrollWheelDirection"})
            control<tk::ComboBox>(name).AddItem("up");
        control<tk::ComboBox>("cmbScrollWheelDirection").AddItem("down");
        for (const char* name :
             {"cmbAspectHidden", "cmbWidgetPosition", "cmbWidgetLandscape", "cmbWidgetPortrait",
              "cmbDebug", "cmbWindowLevel", "cmbHidingTime"}) {
            auto& list = control<tk::ComboBox>(name);
            list.AddItem("first choice");
            list.AddItem("second choice");
            list.ListIndex(0);
        }
        control<tk::TextBox>("txtPrefsFont").Text("Tahoma");
        control<tk::TextBox>("txtPrefsFontSize").Text("8");
        control<tk::TextBox>("txtAboutText")
            .Text("A planet for the desktop.\nLine two of the about text.\r\nLine three.");
        control<tk::Label>("lblMajorVersion").Caption("1");
        control<tk::Label>("lblMinorVersion").Caption("0");
        control<tk::Label>("lblRevisionNum").Caption("1");
        for (int i = 0; i < 8; ++i) {
            const std::string base = g_images + "\\" + kStems[i] + "-icon-light-";
            control<tk::Image>(std::string("img") + kTabs[i]).Picture(base + "600.jpg");
            control<tk::Image>(std::string("img") + kTabs[i] + "Clicked")
                .Picture(base + "600-clicked.jpg");
        }
        control<tk::CheckBox>("chkGenStartup").ToolTipText("Starts the widget with Windows");
    }

    void showTab(int shown) {
        for (int i = 0; i < 8; ++i) {
            control<tk::Frame>(kPanels[i]).Visible(i == shown);
            control<tk::Image>(std::string("img") + kTabs[i]).Visible(i != shown);
            control<tk::Image>(std::string("img") + kTabs[i] + "Clicked").Visible(i == shown);
        }
    }

    void wire() {
        for (int i = 0; i < 8; ++i) {
            auto open = [this, i] {
                say(std::string("tab ") + kTabs[i]);
                showTab(i);
            };
            control<tk::Image>(std::string("img") + kTabs[i]).on_click = open;
            control<tk::Image>(std::string("img") + kTabs[i] + "Clicked").on_click = open;
        }
        for (const auto& c : Controls()) {
            tk::Control* control = c.get();
            switch (control->Kind()) {
                case tk::ControlKind::CheckBox:
                    control->on_click = [control] {
                        say("chk " + control->key() + " " +
                            std::to_string(static_cast<tk::CheckBox*>(control)->Value()));
                    };
                    break;
                case tk::ControlKind::ComboBox:
                    control->on_click = [control] {
                        say("cmb " + control->key() + " " +
                            std::to_string(static_cast<tk::ComboBox*>(control)->ListIndex()));
                    };
                    break;
                case tk::ControlKind::Slider:
                    control->on_change = [control] {
                        say("sli " + control->key() + " " +
                            std::to_string(static_cast<tk::Slider*>(control)->Value()));
                    };
                    break;
                case tk::ControlKind::TextBox:
                    control->on_change = [control] {
                        say("txt " + control->key() + " " +
                            static_cast<tk::TextBox*>(control)->Text());
                    };
                    break;
                case tk::ControlKind::CommandButton:
                    control->on_click = [control] { say("click " + control->key()); };
                    break;
                default:
                    break;
            }
        }
        auto& startup = control<tk::CheckBox>("chkGenStartup");
        startup.on_mouse_move = [this, &startup](int, int, float, float) {
            if (balloon_ && balloon_->tool() == startup.hWnd()) return;
            tk::TooltipLook look;
            look.title = "Help on Auto Start";
            look.text = "Ticking this box starts the widget when you log in.";
            look.icon = 1;
            look.balloon = true;
            look.fontName = "Tahoma";
            balloon_ =
                std::make_unique<tk::TooltipWindow>(*g_backend, startup.hWnd(), look, 600, 7500);
            balloon_->pointerEntered();
        };
        control<tk::CommandButton>("btnSave").on_click = [this] {
            std::string line = "save";
            Controls().forEach<tk::CheckBox>([&line](tk::CheckBox& box) {
                line += " " + box.Name() + "=" + std::to_string(box.Value());
            });
            Controls().forEach<tk::Slider>([&line](tk::Slider& s) {
                line += " " + s.Name() + "=" + std::to_string(s.Value());
            });
            say(line);
        };
        control<tk::CommandButton>("btnCancel").on_click = [this] {
            say("click btnCancel");
            balloon_.reset();
            Unload();  // destroys this window from inside its own handler
        };
        on_resize = [this] {
            say("resize " + std::to_string(static_cast<int>(Width())) + " " +
                std::to_string(static_cast<int>(Height())));
        };
        on_key_down = [](int& code, int shift) {
            say("key " + std::to_string(code) + " " + std::to_string(shift));
        };
    }

    std::unique_ptr<tk::TooltipWindow> balloon_;
};

tk::SingleWindow<FrmPrefs> g_prefs;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: win32_forms_window IMAGES_FOLDER [SCALE [NAME...]]\n");
        return 2;
    }
    // Lines end in LF, as the scripts reading them expect.
    _setmode(_fileno(stdout), _O_BINARY);
    g_images = argv[1];
    if (argc > 2) g_scale = std::atoi(argv[2]);
    for (int i = 3; i < argc; ++i) g_rects.emplace_back(argv[i]);
    DriverBackend backend;
    g_backend = &backend;
    FrmPrefs& prefs = g_prefs.get();
    prefs.Show();
    prefs.afterShow();
    // The loop ends once the window is gone.
    SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR, DWORD) {
        if (!g_prefs.loaded()) g_backend->quitLoop();
    });
    backend.runLoop();
    say("done");
    return 0;
}
