#pragma once
#include <functional>
#include <string_view>

namespace tk::gtk {

// How the program reaches the screen: GDK's X11 backend (X11, or XWayland on
// Wayland desktops without a layer shell), or GDK's Wayland backend with the
// widget forms as wlr-layer-shell surfaces.
enum class DisplayPath { X11, LayerShell };

// The environment variable that forces a path: "x11" or "wayland".
inline constexpr const char* kDisplayPathVariable = "KELVARA_BACKEND";

// The path for a forced value (empty when not forced), whether a Wayland
// session is running and whether its compositor offers the layer shell (asked
// only when it matters: the probe connects to the compositor).
DisplayPath chooseDisplayPath(std::string_view forced, bool wayland_session,
                              const std::function<bool()>& offers_layer_shell);

// True when the compositor named by WAYLAND_DISPLAY announces zwlr_layer_shell_v1.
bool compositorOffersLayerShell();

// The path for this process's environment.
DisplayPath displayPathFromEnvironment();

// The GDK backend name for a path (gdk_set_allowed_backends).
const char* gdkBackendFor(DisplayPath path);

// True when GDK runs on Wayland and its compositor gives layer surfaces.
bool layerShellInUse();

}  // namespace tk::gtk
