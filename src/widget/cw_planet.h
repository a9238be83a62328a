#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "toolkit/timer.h"
#include "toolkit/widget_base.h"

namespace tk {
class DrawContext;
}

namespace kelvara {

// The planet: draws the picture "planet" scaled by its zoom and blended with its
// opacity, zooms with Ctrl + wheel and opens the context menu on a right-click.
class cwPlanet : public tk::WidgetClass {
  public:
    cwPlanet();

    tk::WidgetBase& Widget() override { return W; }
    tk::WidgetCollection& Widgets() { return W.Widgets(); }
    double Zoom() const { return mZoom; }
    void Zoom(double value);
    const std::string& ZoomDirection() const { return mZoomDirection; }
    void ZoomDirection(const std::string& word);
    double opacity() const { return mOpacity; }
    void opacity(double value);
    bool Locked() const { return mLocked; }
    void Locked(bool on);
    bool Hidden() const { return mHidden; }
    void Hidden(bool on);

  private:
    void initialiseVars();
    void Draw(tk::DrawContext& cc, double dx, double dy, double alpha);
    void W_Paint(tk::DrawContext& cc, double xAbs, double yAbs, double dx_Aligned,
                 double dy_Aligned);
    void W_MouseDown(int Button, int Shift, double x, double y);
    void W_MouseWheel(int MouseKeys, int Rotation, int LineOffset, double xAbs, double yAbs);

    tk::WidgetBase W;
    int16_t mImageLeft = 0;
    int16_t mImageTop = 0;
    double mZoom = 0;
    std::string mZoomDirection;
    bool mLocked = false;
    bool mHidden = false;
    double mOpacity = 0;
    // Writes the wheel's size a moment after the wheel stops: kept only in memory it
    // would be lost when the display goes first (a logout ends the process).
    std::unique_ptr<tk::Timer> mSizeWriteTimer;
};

// The module's planetWidget; throws error 91 while there is none.
cwPlanet& planetWidget();

// The opacity setting as an alpha, within the preferences slider's 20 to 100 %:
// no stored text ("-1", "abc", "0") can make the planet invisible and
// unreachable. The stored text itself is left as it is.
double configuredOpacity();
// Writes a size the user chose with Ctrl + wheel and has not saved yet, unless
// the file's size was edited since (the edit wins, as at any reload). A write
// that fails (the lock held for the whole lockWait) stays unsaved, to be tried again.
void saveWheelSize(std::chrono::milliseconds lockWait = platform::kLockWait);

}  // namespace kelvara
