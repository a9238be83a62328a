#include "toolkit/toolkit.h"

#include "text/vb_error.h"

namespace tk {

namespace {
Toolkit* g_root = nullptr;
}

std::unique_ptr<WidgetForm> Toolkit::createForm(const std::string& caption, int width, int height) {
    return std::make_unique<WidgetForm>(backend_, images_, caption, width, height);
}

std::unique_ptr<Timer> Toolkit::createTimer(int interval_ms) {
    return std::make_unique<Timer>(backend_, interval_ms);
}

Toolkit& Cairo() {
    // Every toolkit call fails the same way when no root could be made.
    if (!g_root) throw text::objectNotSet();
    return *g_root;
}

void installToolkit(Toolkit* root) {
    g_root = root;
}

}  // namespace tk
