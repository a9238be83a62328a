#pragma once

#include <cairo.h>

#include <string_view>

#include "colour.h"

namespace kelvara_assets {

// Two inks per symbol: the main shape and one accent part.
struct SymbolInks {
    Rgb ink;
    Rgb accent;
};

// The tab names that have a symbol, in tab-bar order.
inline constexpr std::string_view kTabStems[] = {"general",     "config", "position", "font",
                                                 "development", "sounds", "windows",  "about"};

// Draws the symbol of one preferences tab into the square (0,0)-(size,size) of
// cr, as vectors at that size so every icon set is sharp. Throws on an unknown stem.
void draw_tab_symbol(cairo_t* cr, std::string_view stem, double size, const SymbolInks& inks);

}  // namespace kelvara_assets
