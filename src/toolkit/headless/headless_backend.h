#pragma once
#include <cairo.h>

#include <cstdint>
#include <map>
#include <vector>

#include "toolkit/backend.h"

namespace tk {

class HeadlessFormPeer;
class HeadlessWindowPeer;

// The driver for tests: no windows; timers run on a manual clock; forms paint
// onto image surfaces; popups are recorded.
class HeadlessBackend : public Backend {
  public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    std::unique_ptr<FormPeer> createFormPeer(WidgetForm& form) override;
    std::unique_ptr<WindowPeer> createWindowPeer(Window& window) override;
    void popupMenu(MenuItem& root) override { popups.push_back(&root); }
    bool loopRunning() const override { return running_; }
    void runLoop() override;
    void quitLoop() override { running_ = false; }
    std::vector<Rect> displays() const override { return display_list; }

    std::unique_ptr<TooltipPeer> createTooltipPeer(TooltipWindow& tip) override;
    void timerChanged(Timer& timer) override;
    void timerDestroyed(Timer& timer) override;

    // Moves the clock on, firing due timers in time order.
    void advance(int ms);
    std::int64_t now() const { return now_ms_; }

    // Paints the form onto a new ARGB surface of its size (caller destroys it).
    static cairo_surface_t* render(WidgetForm& form);
    static HeadlessFormPeer* peerOf(const WidgetForm& form);
    // nullptr while the window has never been shown.
    static HeadlessWindowPeer* peerOf(const Window& window);

    std::vector<MenuItem*> popups;
    int tooltip_windows_created = 0;
    std::vector<Rect> display_list{{0, 0, 1920, 1080}};
    // How often any form was made visible: a native window would have mapped.
    int forms_shown = 0;
    int loop_entries = 0;
    // Native windows of widget forms in existence, and repaints asked of any
    // window a form had (a form may release and remake its window).
    int form_peers_alive = 0;
    std::map<const WidgetForm*, int> form_invalidations;

  private:
    struct Due {
        std::int64_t at;
        std::uint64_t order;
    };
    std::map<Timer*, Due> armed_;
    std::int64_t now_ms_ = 0;
    std::uint64_t sequence_ = 0;
    bool running_ = false;
};

// Records what a tooltip asked of its popup.
class HeadlessTooltipPeer : public TooltipPeer {
  public:
    void show() override {
        ++shows;
        visible = true;
    }
    void hide() override { visible = false; }
    int shows = 0;
    bool visible = false;
};

// Records what the form asked of its native window.
class HeadlessFormPeer : public FormPeer {
  public:
    HeadlessFormPeer(WidgetForm& form, HeadlessBackend& backend);
    ~HeadlessFormPeer() override;
    void moved() override { ++moves; }
    void visibilityChanged() override;
    void invalidate() override;
    void stackingRequested(Stacking level) override { stacking.push_back(level); }
    void stackedOverChanged() override {}
    void taskbarChanged() override {}
    void captionChanged() override {}
    void windowStateChanged() override {}
    void prepare() override { ++prepared; }
    std::intptr_t handle() const override { return handle_; }

    int moves = 0;
    int invalidations = 0;
    int prepared = 0;
    std::vector<Stacking> stacking;

  private:
    WidgetForm& form_;
    HeadlessBackend& backend_;
    std::intptr_t handle_;
};

}  // namespace tk
