#pragma once
#include <cstdint>
#include <memory>

#include "toolkit/timer.h"
#include "toolkit/widget_base.h"

namespace tk {
class DrawContext;
}

namespace kelvara {

// The About overlay widget: the picture "about" with the version line, drawn
// with one alpha so it fades as a whole. Showing it fades it in; a mouse-down
// with any button fades it out and hides its form.
class cwAbout : public tk::WidgetClass {
  public:
    cwAbout();
    ~cwAbout() override;

    tk::WidgetBase& Widget() override { return W; }
    tk::WidgetCollection& Widgets() { return W.Widgets(); }
    double opacity() const { return mOpacity; }
    void opacity(double value);
    bool show() const { return mShow; }
    void show(bool on);

    // The version line as drawn: 124 spaces, "version " and major.minor.revision.
    static std::string versionText();

  private:
    void Draw(tk::DrawContext& cc, double dx, double dy, double alpha);
    void W_MouseDown(int Button, int Shift, double x, double y);
    void tmrFadeIn_Timer();
    void tmrFadeOut_Timer();

    tk::WidgetBase W;

  public:
    // 20 ms each, created disabled. Starting one fade stops the other, so the
    // two never undo each other's steps.
    std::unique_ptr<tk::Timer> tmrFadeIn;
    std::unique_ptr<tk::Timer> tmrFadeOut;

  private:
    double mOpacity = 0;
    bool mShow = false;
    int16_t mImageLeft = 0;
    int16_t mImageTop = 0;
};

}  // namespace kelvara
