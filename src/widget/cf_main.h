#pragma once
#include <memory>
#include <string>

#include "toolkit/widget_form.h"

namespace kelvara {

// Owner of the two toolkit windows: the planet window and the About window.
// Handles the input that reaches the planet window itself.
class cfMain {
  public:
    cfMain() = default;
    cfMain(const cfMain&) = delete;
    cfMain& operator=(const cfMain&) = delete;

    tk::WidgetForm* aboutForm() const { return aboutForm_.get(); }
    void aboutForm(std::unique_ptr<tk::WidgetForm> form) { aboutForm_ = std::move(form); }
    tk::WidgetForm* planetForm() const { return planetForm_.get(); }
    void planetForm(std::unique_ptr<tk::WidgetForm> form) { planetForm_ = std::move(form); }

    void InitAndShowAsFreeForm(int x, int y, int dx, int dy, const std::string& Caption);

  private:
    void planetForm_DblClick(int Shift);
    void planetForm_MouseMove(int Button, int Shift, double X, double Y);
    void planetForm_KeyDown(int KeyCode, int Shift);
    void planetForm_MouseUp(int Button, int Shift, double X, double Y);

    std::unique_ptr<tk::WidgetForm> aboutForm_;
    std::unique_ptr<tk::WidgetForm> planetForm_;
    float mGrabX = 0;
    float mGrabY = 0;
};

// The one cfMain, created on first use and kept for the life of the process.
cfMain& formHost();
// planetForm of formHost; throws error 91 while there is none.
tk::WidgetForm& planetForm();

// The double-click command with its placeholders expanded (case-sensitive).
std::string expandCommandPlaceholders(const std::string& command);

}  // namespace kelvara
