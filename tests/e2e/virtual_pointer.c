// A pointer device for a headless wlroots compositor: without one the seat
// offers no pointer and clients get no pointer events, whatever
// `swaymsg seat seat0 cursor ...` does. The device lives as long as this
// process; the compositor's own cursor commands then drive it. Lines
// "move DX DY" on stdin are relative motions of the device itself: sway's
// `cursor move` sends no motion to a surface while a button is held on it.
// Lines "wheel N" turn its wheel N notches (positive: towards the user).
// "ctrl 1" / "ctrl 0" hold and release Ctrl on a virtual keyboard of the same
// connection, so the compositor passes Ctrl on before the wheel's events.
// "key CODE" presses and releases the key of that evdev code on it.
#define _GNU_SOURCE
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

// The two interfaces of wlr-virtual-pointer-unstable-v1 this helper needs,
// written out (no protocol file is packaged here).
static const struct wl_interface zwlr_virtual_pointer_v1_interface;
static const struct wl_interface* create_types[] = {&wl_seat_interface,
                                                    &zwlr_virtual_pointer_v1_interface};
static const struct wl_message manager_requests[] = {
    {"create_virtual_pointer", "?on", create_types},
    {"destroy", "", NULL},
};
static const struct wl_interface zwlr_virtual_pointer_manager_v1_interface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, manager_requests, 0, NULL};
static const struct wl_interface* no_types[] = {NULL, NULL, NULL, NULL, NULL};
static const struct wl_message pointer_requests[] = {
    {"motion", "uff", no_types},         {"motion_absolute", "uuuuu", no_types},
    {"button", "uuu", no_types},         {"axis", "uuf", no_types},
    {"frame", "", NULL},                 {"axis_source", "u", no_types},
    {"axis_stop", "uu", no_types},       {"axis_discrete", "uufi", no_types},
    {"destroy", "", NULL},
};
static const struct wl_interface zwlr_virtual_pointer_v1_interface = {
    "zwlr_virtual_pointer_v1", 1, 9, pointer_requests, 0, NULL};

// And of virtual-keyboard-unstable-v1.
static const struct wl_interface zwp_virtual_keyboard_v1_interface;
static const struct wl_interface* keyboard_types[] = {&wl_seat_interface,
                                                     &zwp_virtual_keyboard_v1_interface};
static const struct wl_message keyboard_manager_requests[] = {
    {"create_virtual_keyboard", "on", keyboard_types},
};
static const struct wl_interface zwp_virtual_keyboard_manager_v1_interface = {
    "zwp_virtual_keyboard_manager_v1", 1, 1, keyboard_manager_requests, 0, NULL};
static const struct wl_message keyboard_requests[] = {
    {"keymap", "uhu", no_types},
    {"key", "uuu", no_types},
    {"modifiers", "uuuu", no_types},
    {"destroy", "", NULL},
};
static const struct wl_interface zwp_virtual_keyboard_v1_interface = {
    "zwp_virtual_keyboard_v1", 1, 4, keyboard_requests, 0, NULL};

static struct wl_seat* seat;
static struct wl_proxy* manager;
static struct wl_proxy* keyboard_manager;

// A keyboard with the default keymap; returns the Ctrl modifier's mask, 0 on failure.
static uint32_t make_keyboard(struct wl_proxy** keyboard) {
    struct xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_keymap* keymap =
        context ? xkb_keymap_new_from_names(context, NULL, XKB_KEYMAP_COMPILE_NO_FLAGS) : NULL;
    char* text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : NULL;
    if (!text) return 0;
    const size_t size = strlen(text) + 1;
    const int fd = memfd_create("keymap", 0);
    if (fd < 0 || write(fd, text, size) != (ssize_t)size) return 0;
    *keyboard = wl_proxy_marshal_constructor(keyboard_manager, 0,
                                             &zwp_virtual_keyboard_v1_interface, seat, NULL);
    wl_proxy_marshal(*keyboard, 0, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, (uint32_t)size);
    close(fd);
    const uint32_t mask = 1u << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CTRL);
    free(text);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return mask;
}

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, "wl_seat") == 0 && !seat) {
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    } else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        keyboard_manager =
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    }
}
static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}
static const struct wl_registry_listener registry_listener = {global, global_remove};

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual_pointer: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!manager || !seat) {
        fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointers\n");
        return 1;
    }
    struct wl_proxy* pointer = wl_proxy_marshal_constructor(
        manager, 0, &zwlr_virtual_pointer_v1_interface, seat, NULL);
    // The keyboard is made now: the compositor sets a new one up later than
    // the events that follow it.
    struct wl_proxy* keyboard = NULL;
    uint32_t ctrl_mask = 0;
    if (keyboard_manager && !(ctrl_mask = make_keyboard(&keyboard))) return 1;
    if (!pointer || wl_display_roundtrip(display) < 0) return 1;
    printf("ready\n");
    fflush(stdout);
    // Unbuffered: lines that arrive together must not wait in stdio's
    // buffer while poll sees nothing more on the descriptor.
    setvbuf(stdin, NULL, _IONBF, 0);
    char line[128];
    uint32_t time = 0;
    struct pollfd fds[2] = {{wl_display_get_fd(display), POLLIN, 0}, {0, POLLIN, 0}};
    for (;;) {
        wl_display_flush(display);
        if (poll(fds, 2, -1) < 0) return 1;
        if ((fds[0].revents & POLLIN) && wl_display_dispatch(display) == -1) return 0;
        if (fds[0].revents & (POLLERR | POLLHUP)) return 0;
        if (!(fds[1].revents & (POLLIN | POLLHUP))) continue;
        if (!fgets(line, sizeof line, stdin)) {
            // The script closed its end: keep the device until we are ended.
            fds[1].fd = -1;
            continue;
        }
        double dx = 0, dy = 0;
        if (sscanf(line, "move %lf %lf", &dx, &dy) == 2) {
            time += 10;
            wl_proxy_marshal(pointer, 0, time, wl_fixed_from_double(dx), wl_fixed_from_double(dy));
            wl_proxy_marshal(pointer, 4);
        } else if (sscanf(line, "wheel %lf", &dx) == 1) {
            // A wheel notch as libinput reports one: 15 units, one discrete step.
            time += 10;
            wl_proxy_marshal(pointer, 5, WL_POINTER_AXIS_SOURCE_WHEEL);
            wl_proxy_marshal(pointer, 7, time, WL_POINTER_AXIS_VERTICAL_SCROLL,
                             wl_fixed_from_double(15 * dx), (int32_t)dx);
            wl_proxy_marshal(pointer, 4);
        } else if (sscanf(line, "key %lf", &dx) == 1) {
            if (!keyboard) {
                fprintf(stderr, "virtual_pointer: the compositor offers no virtual keyboards\n");
                return 1;
            }
            time += 10;
            wl_proxy_marshal(keyboard, 1, time, (uint32_t)dx, 1u);
            time += 10;
            wl_proxy_marshal(keyboard, 1, time, (uint32_t)dx, 0u);
        } else if (sscanf(line, "ctrl %lf", &dx) == 1) {
            if (!keyboard) {
                fprintf(stderr, "virtual_pointer: the compositor offers no virtual keyboards\n");
                return 1;
            }
            // Left Ctrl's key (evdev code 29) and the modifier state it makes.
            time += 10;
            wl_proxy_marshal(keyboard, 1, time, 29u, dx != 0 ? 1u : 0u);
            wl_proxy_marshal(keyboard, 2, dx != 0 ? ctrl_mask : 0u, 0u, 0u, 0u);
        }
    }
}
