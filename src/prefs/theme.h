#pragma once

namespace kelvara {

// Whether the system can show the classic theme (not built yet: false).
bool fTestClassicThemeCapable();

}  // namespace kelvara
