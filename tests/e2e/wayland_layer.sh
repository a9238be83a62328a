#!/bin/bash
# On a wlroots compositor (headless sway) the planet is a layer surface: it
# shows at the same desktop coordinates as on X11, follows a drag by its
# margins and keeps the new place across a restart, lets clicks on its
# transparent pixels through, pops up its menu, hides and unhides, and sits
# under windows below "Keep on top" and over them at it. Forced to X11 it
# takes the X11 path even inside a Wayland session.
. "$(dirname "$0")/lib.sh"
: "${VIRTUAL_POINTER:?VIRTUAL_POINTER must name the virtual pointer helper}"
for tool in sway swaymsg swaybg grim foot wtype setpriv; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# sway refuses to run as root: the compositor and its clients run as an
# unprivileged user, from a copy of the application folder it can read.
WL_RUN=$E2E_DIR/run
mkdir -p "$WL_RUN" "$E2E_DIR/app"
chmod 700 "$WL_RUN"
cp -r "$(dirname "$PLANET")"/. "$E2E_DIR/app/"
cp "$VIRTUAL_POINTER" "$E2E_DIR/app/virtual_pointer"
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
# as_user [VAR=VALUE...] COMMAND...: a client of the compositor.
as_user() { "${WL_USER[@]}" env -i "${WL_ENV[@]}" "$@"; }
# spawn LOG [VAR=VALUE...] COMMAND...: in the background; sets SPAWNED.
spawn() {
    local log=$1
    shift
    as_user "$@" >"$E2E_DIR/$log" 2>&1 &
    SPAWNED=$!
    E2E_PIDS+=("$SPAWNED")
}
stop() {
    kill "$1" 2>/dev/null
    wait_until 10 "process $1 to end" gone "$1" || fail "process $1 ignores TERM"
}

hand_over
cat >"$E2E_DIR/sway.conf" <<CONF
output HEADLESS-1 resolution 1920x1080 position 0 0 bg #$BACKDROP solid_color
focus_follows_mouse no
default_border none
xwayland disable
CONF
spawn sway.log sway -c "$E2E_DIR/sway.conf"
sway_ready() { ls "$WL_RUN"/sway-ipc.*.sock >/dev/null 2>&1 && ls "$WL_RUN"/wayland-? >/dev/null 2>&1; }
wait_until 20 "sway" sway_ready || fail "sway did not start"
WL_ENV+=(WAYLAND_DISPLAY="$(basename "$(ls "$WL_RUN"/wayland-? | head -1)")"
    SWAYSOCK="$(ls "$WL_RUN"/sway-ipc.*.sock | head -1)")
# The headless seat has no pointer until a device is added.
spawn pointer.out "$E2E_DIR/app/virtual_pointer"
wait_until 10 "the virtual pointer" grep -qs '^ready' "$E2E_DIR/pointer.out" ||
    fail "no virtual pointer"
cursor() { as_user swaymsg seat seat0 cursor "$@" >/dev/null || fail "swaymsg cursor $*"; }
click() {
    cursor set "$1" "$2"
    cursor press "${3:-button1}"
    cursor release "${3:-button1}"
}

WL_SHOT=$E2E_DIR/wl.png
wl_shot() { as_user grim "$WL_SHOT" && cp "$WL_SHOT" "${1:-$WL_SHOT}" 2>/dev/null; }
keep_shot() { [ -n "${WL_SHOTS:-}" ] && mkdir -p "$WL_SHOTS" && cp "$WL_SHOT" "$WL_SHOTS/$1.png"; return 0; }
wl_colour_at() { wl_shot && pixel "$WL_SHOT" "$1" "$2"; }
# wl_planet_at X Y: the compositor shows neither the backdrop nor black there.
wl_planet_at() {
    local c
    c=$(wl_colour_at "$1" "$2") && [ "$c" != "$BACKDROP" ] && [ "$c" != 000000 ] && [ "$c" != "$TERM_BG" ]
}
wl_colour_is() { [ "$(wl_colour_at "$1" "$2")" = "$3" ]; }

# planet_on_wayland [VAR=VALUE...] [ARGS...]: sets PLANET_PID.
planet_on_wayland() {
    spawn "planet.${#E2E_PIDS[@]}.log" "$@"
    PLANET_PID=$SPAWNED
}
settings() {
    write_settings firstTimeRun=false gaugeSize=50 "$@"
    hand_over
}
TERM_BG=00FF00

# 1. Forced to X11 inside the Wayland session: the planet is an X11 window
#    (here on Xvfb) and nothing shows on the compositor. Its picture's place
#    is the reference for the layer surface.
start_xvfb
start_backdrop
WAYLAND_ONLY=("${WL_ENV[@]}")
WL_ENV+=(DISPLAY="$DISPLAY")
settings maximiseFormX=300 maximiseFormY=200 windowLevel=2
planet_on_wayland KELVARA_BACKEND=x11 "$APP"
wait_for_planet 450 356
x11_extent=$(extent "$SHOT")
wl_colour_is 450 356 "$BACKDROP" || fail "the forced X11 planet also shows on the compositor"
stop "$PLANET_PID"
WL_ENV=("${WAYLAND_ONLY[@]}")

# 2. Not forced: a layer surface, its pixels where X11 puts them.
settings maximiseFormX=300 maximiseFormY=200 windowLevel=2
planet_on_wayland "$APP"
wait_until 20 "the planet on the compositor" wl_planet_at 450 356 ||
    fail "no planet at 450,356 on the compositor"
keep_shot placed
wl_extent=$(extent "$WL_SHOT")
[ "$wl_extent" = "$x11_extent" ] || fail "layer surface drawn at $wl_extent, on X11 at $x11_extent"
read -r w h x y < <(tr 'x+' '  ' <<<"$wl_extent")

# 3. A drag of 200 px to the right in small steps moves it and saves the place.
cursor set 450 356
cursor press button1
for _ in $(seq 20); do
    cursor move 10 0
    sleep 0.02
done
cursor release button1
saved() { has_setting_line 'maximiseFormX= 500' && has_setting_line 'maximiseFormY= 200'; }
wait_until 10 "the position to be saved" saved ||
    fail "position saved as '$(setting maximiseFormX)','$(setting maximiseFormY)', expected ' 500',' 200'"
moved="${w}x${h}+$((x + 200))+$y"
at_moved_place() { wl_shot && [ "$(extent "$WL_SHOT")" = "$moved" ]; }
wait_until 10 "the planet at its new place" at_moved_place ||
    fail "planet drawn at $(extent "$WL_SHOT") after the drag, expected $moved"

# 4. A restart brings it back there.
stop "$PLANET_PID"
planet_on_wayland "$APP"
wait_until 20 "the planet after the restart" at_moved_place ||
    fail "planet drawn at $(extent "$WL_SHOT") after a restart, expected $moved"

# 5. The right-click menu opens at the pointer, as a popup of the surface.
cx=$((x + 200 + w / 2)) cy=$((y + h / 2))
wl_shot "$E2E_DIR/before_menu.png"
click "$cx" "$cy" button3
menu_shown() {
    wl_shot && menu_box=$("$CONVERT" "$E2E_DIR/before_menu.png" "$WL_SHOT" -compose difference \
        -composite -format '%@' info:) && [ "${menu_box%%x*}" -gt 50 ]
}
wait_until 10 "the context menu" menu_shown || fail "no menu popped up"
keep_shot menu
read -r _ _ mx my < <(tr 'x+' '  ' <<<"$menu_box")
[ "$mx" -ge $((cx - 2)) ] && [ "$mx" -le $((cx + 40)) ] && [ "$my" -ge $((cy - 2)) ] &&
    [ "$my" -le $((cy + 40)) ] || fail "menu at $menu_box, pointer at $cx,$cy"

# 6. "Hide Widget" unmaps the surface; "planet unhide" brings it back.
as_user wtype -k Up -k Up -k Return || fail "wtype"
wait_until 10 "widgetHidden=1" has_setting_line 'widgetHidden=1' || fail "Hide Widget did not hide"
wait_until 10 "the planet to disappear" wl_colour_is "$cx" "$cy" "$BACKDROP" ||
    fail "the hidden planet is still shown"
spawn unhide.log "$APP" unhide
unhider=$SPAWNED
wait_until 30 "the unhide copy to end" gone "$unhider" || fail "the unhide copy keeps running"
wait_until 10 "the planet to come back" wl_planet_at "$cx" "$cy" || fail "the planet stayed hidden"

# 7. A normal window: a terminal that logs the mouse clicks it gets.
spawn foot.log foot -o "colors.background=$TERM_BG" -T target sh -c \
    'printf "\033[?1000h"; stty raw -echo; exec cat > "$1"' sh "$E2E_DIR/clicks.log"
wait_until 10 "the terminal" wl_colour_is 10 10 "$TERM_BG" || fail "no terminal window"
# "Keep on top": the planet over the window; its pixels take the click, its
# transparent corner passes the click to the window.
wait_until 10 "the planet over the window" wl_planet_at "$cx" "$cy" ||
    fail "Keep on top: the planet is under the window"
keep_shot on_top
clicks() { wc -c <"$E2E_DIR/clicks.log"; }
click "$cx" "$cy"
sleep 0.5
[ "$(clicks)" -eq 0 ] || fail "a click on the planet reached the window below"
corner_x=$((x + 200 + 3)) corner_y=$((y + 3))
wl_colour_is "$corner_x" "$corner_y" "$TERM_BG" || fail "the planet's corner is not transparent"
click "$corner_x" "$corner_y"
wait_until 10 "the click below the corner" test "$(clicks)" -gt 0 ||
    fail "a click on the transparent corner did not reach the window below"
stop "$PLANET_PID"

# "Keep below all other windows" and "Normal": the bottom layer, under the window.
for level in 0 1; do
    settings maximiseFormX=500 maximiseFormY=200 windowLevel=$level
    planet_on_wayland "$APP"
    sleep 2
    wl_colour_is "$cx" "$cy" "$TERM_BG" || fail "windowLevel=$level: the planet shows over the window"
    keep_shot "below_$level"
    alive "$PLANET_PID" || fail "windowLevel=$level: the planet ended"
    stop "$PLANET_PID"
done
echo "PASS"
