#pragma once
#include <cstdint>

#include "toolkit/widget_base.h"

namespace tk {
class DrawContext;
}

namespace kelvara {

// The About overlay widget: the picture "about" with the version line, drawn
// with one alpha so it fades as a whole.
class cwAbout : public tk::WidgetClass {
  public:
    cwAbout();

    tk::WidgetBase& Widget() override { return W; }
    tk::WidgetCollection& Widgets() { return W.Widgets(); }
    double opacity() const { return mOpacity; }
    void opacity(double value);
    bool show() const { return mShow; }
    void show(bool on) { mShow = on; }

  private:
    void Draw(tk::DrawContext& cc, double dx, double dy, double alpha);

    tk::WidgetBase W;
    double mOpacity = 0;
    bool mShow = false;
    int16_t mImageLeft = 0;
    int16_t mImageTop = 0;
};

}  // namespace kelvara
