#include "toolkit/gtk/display_path.h"

#include <gtk-layer-shell/gtk-layer-shell.h>
#include <gtk/gtk.h>
#include <wayland-client.h>

#include <cstdlib>
#include <cstring>

namespace tk::gtk {

DisplayPath chooseDisplayPath(std::string_view forced, bool wayland_session,
                              const std::function<bool()>& offers_layer_shell) {
    if (forced == "x11") return DisplayPath::X11;
    if (forced == "wayland") return DisplayPath::LayerShell;
    if (wayland_session && offers_layer_shell()) return DisplayPath::LayerShell;
    return DisplayPath::X11;
}

namespace {

void onGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0) *static_cast<bool*>(data) = true;
}
void onGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{onGlobal, onGlobalRemove};

}  // namespace

bool compositorOffersLayerShell() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return false;
    bool found = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &found);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return found;
}

DisplayPath displayPathFromEnvironment() {
    const char* forced = std::getenv(kDisplayPathVariable);
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return chooseDisplayPath(forced ? forced : "", wayland && *wayland, compositorOffersLayerShell);
}

const char* gdkBackendFor(DisplayPath path) {
    return path == DisplayPath::LayerShell ? "wayland" : "x11";
}

bool layerShellInUse() {
    return gtk_layer_is_supported();
}

}  // namespace tk::gtk
