# Helpers for the Wayland path, sourced after lib.sh: a headless sway with a
# pointer device, clients run as its user, its cursor, screenshots with grim.
: "${VIRTUAL_POINTER:?VIRTUAL_POINTER must name the virtual pointer helper}"
for tool in sway swaymsg swaybg grim foot setpriv; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
done

# sway refuses to run as root: the compositor and its clients then run as
# nobody, from a copy of the application folder it can read.
WL_RUN=$E2E_DIR/run
mkdir -p "$WL_RUN" "$E2E_DIR/app"
chmod 700 "$WL_RUN"
cp -r "$(dirname "$PLANET")"/. "$E2E_DIR/app/"
cp "$VIRTUAL_POINTER" "$E2E_DIR/app/virtual_pointer"
cp "$(dirname "${BASH_SOURCE[0]}")/menu_item.py" "$E2E_DIR/app/"
APP=$E2E_DIR/app/planet
WL_ENV=(PATH="$PATH" HOME="$HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" XDG_RUNTIME_DIR="$WL_RUN"
    NO_AT_BRIDGE=1 LANG=C.UTF-8 WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1
    WLR_RENDERER=pixman)
if [ "$(id -u)" -eq 0 ]; then
    WL_USER=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
    hand_over() { chown -R "$(id -u nobody):$(id -g nobody)" "$E2E_DIR"; }
else
    WL_USER=()
    hand_over() { :; }
fi
# The test's own folder is the user's (hand_over): clients start in it, since
# the folder the test was started from (the build folder of a checkout in
# /root, say) may be closed to that user.
if [ "$(id -u)" -eq 0 ] &&
    ! "${WL_USER[@]}" test -x "$(dirname "$E2E_DIR")"; then
    fail "$(dirname "$E2E_DIR") is closed to nobody: set TMPDIR to a folder every user can enter"
fi
# as_user [VAR=VALUE...] COMMAND...: a client of the compositor.
as_user() { "${WL_USER[@]}" env -i -C "$E2E_DIR" "${WL_ENV[@]}" "$@"; }
# spawn LOG [VAR=VALUE...] COMMAND...: in the background; sets SPAWNED to the
# client's own pid (setpriv and env exec it). A backgrounded function would be
# a subshell: stopping it would leave the client running, still on screen.
spawn() {
    local log=$1
    shift
    "${WL_USER[@]}" env -i -C "$E2E_DIR" "${WL_ENV[@]}" "$@" >"$E2E_DIR/$log" 2>&1 &
    SPAWNED=$!
    E2E_PIDS+=("$SPAWNED")
}
stop() {
    kill "$1" 2>/dev/null
    wait_until 10 "process $1 to end" gone "$1" || fail "process $1 ignores TERM"
}

# start_sway: a 1920 x 1080 output of the backdrop colour, no borders, focus
# by click only; WAYLAND_DISPLAY and SWAYSOCK join the clients' environment.
start_sway() {
    hand_over
    cat >"$E2E_DIR/sway.conf" <<CONF
output HEADLESS-1 resolution 1920x1080 position 0 0 bg #$BACKDROP solid_color
focus_follows_mouse no
default_border none
xwayland disable
CONF
    spawn sway.log sway -c "$E2E_DIR/sway.conf"
    wait_until 20 "sway" sway_ready || fail "sway did not start"
    WL_ENV+=(WAYLAND_DISPLAY="$(basename "$(ls "$WL_RUN"/wayland-? | head -1)")"
        SWAYSOCK="$(ls "$WL_RUN"/sway-ipc.*.sock | head -1)")
    # The headless seat has no pointer until a device is added; it also makes
    # the motions of a drag (device_move).
    mkfifo "$E2E_DIR/pointer.in"
    hand_over
    "${WL_USER[@]}" env -i -C "$E2E_DIR" "${WL_ENV[@]}" "$E2E_DIR/app/virtual_pointer" \
        <"$E2E_DIR/pointer.in" \
        >"$E2E_DIR/pointer.out" 2>&1 &
    E2E_PIDS+=($!)
    exec 7>"$E2E_DIR/pointer.in"
    wait_until 10 "the virtual pointer" grep -qs '^ready' "$E2E_DIR/pointer.out" ||
        fail "no virtual pointer"
}
# device_move DX DY: a motion of the pointer device (reaches a held surface).
device_move() { echo "move $1 $2" >&7; }
# device_wheel N: N notches of the device's wheel (positive: towards the user).
device_wheel() { echo "wheel $1" >&7; }
# device_ctrl 1|0: Ctrl held or released, passed on before the device's next events.
device_ctrl() { echo "ctrl $1" >&7; }
sway_ready() { ls "$WL_RUN"/sway-ipc.*.sock >/dev/null 2>&1 && ls "$WL_RUN"/wayland-? >/dev/null 2>&1; }

# start_session_bus: a session bus of the compositor's user for its clients,
# so a client started with NO_AT_BRIDGE=0 is seen over AT-SPI.
start_session_bus() {
    spawn bus.log dbus-daemon --session --nofork --address="unix:path=$WL_RUN/bus"
    wait_until 10 "the session bus" test -S "$WL_RUN/bus" || fail "no session bus"
    WL_ENV+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$WL_RUN/bus")
}
# choose_item TEXT: the open menu's item whose label starts with TEXT is chosen.
choose_item() {
    local python=python3
    [ -x /usr/bin/python3 ] && python=/usr/bin/python3
    as_user "$python" "$E2E_DIR/app/menu_item.py" "$1" >>"$E2E_DIR/menu_item.log" 2>&1
}

cursor() { as_user swaymsg seat seat0 cursor "$@" >/dev/null || fail "swaymsg cursor $*"; }
click() {
    cursor set "$1" "$2"
    cursor press "${3:-button1}"
    cursor release "${3:-button1}"
}

# Screenshots: wl_shot [COPY]; WL_SHOTS=DIR keeps the named ones (keep_shot NAME).
WL_SHOT=$E2E_DIR/wl.png
wl_shot() { as_user grim "$WL_SHOT" && { [ -z "${1:-}" ] || cp "$WL_SHOT" "$1"; }; }
keep_shot() {
    [ -n "${WL_SHOTS:-}" ] || return 0
    mkdir -p "$WL_SHOTS" && cp "$WL_SHOT" "$WL_SHOTS/$1.png"
}
# wl_extent: the extent of what is not the backdrop, the cursor parked and left out.
wl_extent() {
    cursor set 1910 1070
    wl_shot && "$CONVERT" "$WL_SHOT" -crop 1900x1060+0+0 -format '%@' info:
}
wl_colour_at() { wl_shot && pixel "$WL_SHOT" "$1" "$2"; }
wl_colour_is() { [ "$(wl_colour_at "$1" "$2")" = "$3" ]; }

# planet_on_wayland [VAR=VALUE...] PROGRAM [ARGS...]: sets PLANET_PID and
# PLANET_LOG (its output).
planet_on_wayland() {
    PLANET_LOG=$E2E_DIR/planet.${#E2E_PIDS[@]}.log
    spawn "$(basename "$PLANET_LOG")" "$@"
    PLANET_PID=$SPAWNED
}
