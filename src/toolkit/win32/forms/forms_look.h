#pragma once
#include "platform/windows/wide.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "toolkit/forms/palette.h"

namespace tk {
class Control;
class Window;
}  // namespace tk

namespace tk::win32 {

// The brushes and fonts of one forms window. A window keeping the system face
// takes the desktop's own colours; a window with a colour of its own derives
// every colour from it (the palette), so its text stays readable.
class FormsLook {
  public:
    explicit FormsLook(const Window& window);
    ~FormsLook();
    FormsLook(const FormsLook&) = delete;
    FormsLook& operator=(const FormsLook&) = delete;

    // The window's back colour changed.
    void refresh();
    // True while the window keeps a system colour (native theme drawing).
    bool systemFace() const { return system_; }
    // A model colour (COLORREF or classic system colour) as drawn here.
    COLORREF resolve(std::int32_t colour) const;
    COLORREF face() const;
    HBRUSH brush(COLORREF colour);
    // The control's font at the monitor's dots per inch.
    HFONT font(const Control& control, int dpi);

  private:
    const Window& window_;
    Palette palette_{};
    bool system_ = true;
    std::unordered_map<COLORREF, HBRUSH> brushes_;
    std::map<std::tuple<std::wstring, int, bool, bool>, HFONT> fonts_;
    std::wstring default_face_;
};

}  // namespace tk::win32
