#pragma once
#include <span>

#include "toolkit/forms/layout.h"

// The preferences window as the form designer left it: every control, its
// container, caption and twips geometry, in creation order.
namespace kelvara::prefs {

// The window's own layout size in twips.
inline constexpr float kLayoutWidth = 9090;
inline constexpr float kLayoutHeight = 10580;

std::span<const tk::LayoutRow> prefsLayout();

}  // namespace kelvara::prefs
