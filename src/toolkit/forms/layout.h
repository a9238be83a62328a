#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/forms/control.h"

namespace tk {

class Window;

// Initial properties of one control; every field has the kind's default.
struct LayoutProps {
    bool visible = true;
    bool enabled = true;
    std::optional<int> border_style{};  // kind default when unset
    std::string_view font_name{};       // "" = the table's default face
    float font_size = 0;                // 0 = the table's default size
    bool font_bold = false;
    bool font_italic = false;
    std::optional<std::int32_t> fore_color{};  // COLORREF
    std::optional<std::int32_t> back_color{};
    std::string_view tooltip{};
    int alignment = 0;                          // labels and text boxes: 0 left, 1 right, 2 centre
    std::vector<std::string> items{};           // combo box entries
    int value = 0;                              // check box value or slider value
    int min = 0, max = 10, tick_frequency = 1;  // slider
    bool multi_line = false;                    // text box
    int scroll_bars = 0;                        // 2 = vertical
    bool locked = false;
    // Text box: a later control of the same container laid over the box's
    // right side (a frame hiding its scroll bar); the text wraps before it.
    std::string_view text_clear_of{};
    std::string_view picture{};  // PNG or JPEG, relative to LayoutDefaults::folder
    bool stretch = false;
};

// One row of a window's layout: what the form designer would have stored.
struct LayoutRow {
    ControlKind kind;
    std::string_view name;
    int index;                       // -1 outside control arrays
    std::string_view container;      // "" = the window; "fraX" or "fraX(2)"
    float left, top, width, height;  // twips inside the container
    std::string_view caption;        // caption, or text for a text box
    LayoutProps props = {};
};

struct LayoutDefaults {
    std::string font_name{};  // "" = the desktop's font
    float font_size = 8;
    std::string folder{};  // base of relative picture paths
    // Captions and tooltips as the desktop words them; nullptr = as written.
    std::string (*text)(std::string_view) = nullptr;
};

// Creates the rows' controls on the window in table order. A container must
// come before the controls it holds. Throws std::logic_error for a table fault
// (unknown container, duplicate name) and the picture errors for a bad picture.
void buildControls(Window& window, std::span<const LayoutRow> rows,
                   const LayoutDefaults& defaults = {});

}  // namespace tk
