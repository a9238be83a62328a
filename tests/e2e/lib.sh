# Shared helpers of the end-to-end tests: a private Xvfb, a fresh home, the
# real planet binary, polling waits, screenshots and pixel probes.
# Sourced by each test script; every wait has a timeout.

set -u

# A script that reads what a message box says sets E2E_READ_BOXES=1 before
# sourcing this file: it then runs again in a session bus of its own with the
# accessibility bridge on, and box_says reads the box's text over AT-SPI.
E2E_PYTHON=python3
[ -x /usr/bin/python3 ] && E2E_PYTHON=/usr/bin/python3
if [ -n "${E2E_READ_BOXES:-}" ] && [ -z "${E2E_IN_SESSION:-}" ]; then
    command -v dbus-run-session >/dev/null ||
        { echo "FAIL: dbus-run-session is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
    "$E2E_PYTHON" -c 'import pyatspi' 2>/dev/null ||
        { echo "FAIL: pyatspi is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
    # The accessibility bus's socket goes under XDG_RUNTIME_DIR (else the
    # home folder): one of its own, so tests run side by side keep theirs.
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/kelvara-a11y.XXXXXX) || exit 1
    export XDG_RUNTIME_DIR
    E2E_IN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

: "${PLANET:?PLANET must name the planet executable}"
: "${CLICK_TARGET:?CLICK_TARGET must name the click_target helper}"
CONVERT=convert
[ -x /usr/bin/convert ] && CONVERT=/usr/bin/convert
# The backdrop colour: anything else on screen is the widget or its menus.
BACKDROP=FF00FF

E2E_PIDS=()
E2E_XVFB_PID=""

# require_tools TOOL...: a missing tool fails the test by its name; scripts/deps.sh
# installs every one of them.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            { echo "FAIL: $tool is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
    done
}
require_tools Xvfb xdotool import xwininfo xprop

E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kelvara-e2e.XXXXXX")
export HOME=$E2E_DIR/home XDG_CONFIG_HOME=$E2E_DIR/config
# No accessibility bus: nothing may start a session bus on the test display
# (unless the script reads its message boxes, in a session bus of its own).
if [ -n "${E2E_IN_SESSION:-}" ]; then
    unset NO_AT_BRIDGE
    export GTK_MODULES=
else
    export NO_AT_BRIDGE=1
fi
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
SETTINGS=$XDG_CONFIG_HOME/Kelvara/settings.ini

cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    # A child stuck on the X server may not answer TERM; never hang the test on it.
    local killer
    for pid in "${E2E_PIDS[@]}"; do
        (sleep 5 && kill -KILL "$pid" 2>/dev/null) &
        killer=$!
        wait "$pid" 2>/dev/null
        kill "$killer" 2>/dev/null
        wait "$killer" 2>/dev/null
    done
    if [ -n "$E2E_XVFB_PID" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
    fi
    if [ -n "${E2E_KEEP:-}" ]; then echo "kept $E2E_DIR"; else rm -rf "$E2E_DIR"; fi
    case "${XDG_RUNTIME_DIR:-}" in /tmp/kelvara-a11y.*) rm -rf "$XDG_RUNTIME_DIR" ;; esac
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$E2E_XVFB_PID" ]; then
        alive "$E2E_XVFB_PID" && echo "X server $DISPLAY is running" >&2 ||
            echo "X server $DISPLAY has ended" >&2
    fi
    local log
    for log in "$E2E_DIR"/*.log "$E2E_DIR"/*.out; do
        [ -s "$log" ] && { echo "--- $log" >&2; tail -20 "$log" >&2; }
    done
    [ -f "$SETTINGS" ] && { echo "--- settings.ini" >&2; cat "$SETTINGS" >&2; }
    # More of the state, from a test library that knows where to look.
    declare -F fail_details >/dev/null && fail_details >&2
    exit 1
}

# wait_until SECONDS DESCRIPTION COMMAND...: polls COMMAND every 0.1 s. A busy
# machine gets E2E_WAIT_SCALE (3) times SECONDS before the wait gives up: a
# green run never waits longer for it, a slow one passes instead of failing.
wait_until() {
    local seconds=$(($1 * ${E2E_WAIT_SCALE:-3})) what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && { echo "timed out after ${seconds}s: $what" >&2; return 1; }
        sleep 0.1
    done
}

# free_display N: no X server of this machine holds display N. Abstract
# sockets are checked too: they are shared beyond this /tmp.
free_display() {
    [ ! -e "/tmp/.X11-unix/X$1" ] && [ ! -e "/tmp/.X$1-lock" ] &&
        ! grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}

# A private X server on a random free display; -noreset, since a server that
# resets when its last client leaves refuses connections meanwhile.
start_xvfb() {
    local attempt n
    for attempt in $(seq 20); do
        n=$((200 + RANDOM % 30000))
        free_display "$n" || continue
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$E2E_DIR/xvfb.log" 2>&1 &
        E2E_XVFB_PID=$!
        export DISPLAY=:$n
        if wait_until 10 "Xvfb on :$n" xdotool getdisplaygeometry >/dev/null 2>&1 &&
            alive "$E2E_XVFB_PID" && ! grep -q "already running" "$E2E_DIR/xvfb.log"; then
            return 0
        fi
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
        E2E_XVFB_PID=""
    done
    fail "no X server could be started"
}

# start_openbox [composited]: a real window manager, and xcompmgr as the
# compositor when asked.
start_openbox() {
    require_tools openbox ${1:+xcompmgr}
    openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10 "openbox" wm_running || fail "openbox did not start"
    [ -n "${1:-}" ] && start_compositor
    return 0
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_xfwm4: xfwm4 without its compositor; it needs a session bus (the script
# runs itself again under dbus-run-session).
start_xfwm4() {
    require_tools xfwm4
    xfwm4 --compositor=off >"$E2E_DIR/xfwm4.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 30 "xfwm4" wm_running || fail "xfwm4 did not start"
}

# start_compositor: xcompmgr, once it owns the compositing manager selection.
start_compositor() {
    xcompmgr >"$E2E_DIR/xcompmgr.log" 2>&1 &
    E2E_XCOMPMGR_PID=$!
    E2E_PIDS+=("$E2E_XCOMPMGR_PID")
    # Its window is made as it claims the compositing manager selection; a
    # program started after that finds a compositor.
    wait_until 10 "xcompmgr" compositor_running || fail "xcompmgr did not start"
}
compositor_running() { alive "$E2E_XCOMPMGR_PID" && xdotool search --name '^xcompmgr$' >/dev/null 2>&1; }

# A full-screen window of the backdrop colour below everything; it logs clicks.
# start_backdrop compositor: it also poses as a compositing manager.
start_backdrop() {
    "$CLICK_TARGET" 1920x1080+0+0 "$BACKDROP" lower "$@" >"$E2E_DIR/backdrop.out" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10 "the backdrop window" grep -qs '^ready' "$E2E_DIR/backdrop.out" ||
        fail "backdrop did not start on $DISPLAY"
}

# write_settings KEY=VALUE...: a settings file with just these keys.
write_settings() {
    mkdir -p "$(dirname "$SETTINGS")"
    { printf '[Software\\Kelvara]\n'; printf '%s\n' "$@"; } >"$SETTINGS"
}

# setting KEY: the value of KEY in the settings file (empty when absent).
setting() {
    [ -f "$SETTINGS" ] || return 0
    sed -n "s/^$1=//p" "$SETTINGS" | tail -1 | tr -d '\r'
}

has_setting_line() { [ -f "$SETTINGS" ] && grep -qx -- "$1" "$SETTINGS"; }
lacks_key() { ! { [ -f "$SETTINGS" ] && grep -q "^$1=" "$SETTINGS"; }; }

# start_planet [ARGS...]: sets PLANET_PID.
start_planet() {
    local n=${#E2E_PIDS[@]}
    "$PLANET" "$@" >"$E2E_DIR/planet.$n.log" 2>&1 &
    PLANET_PID=$!
    E2E_PIDS+=("$PLANET_PID")
}

# The visible "planet Widget" windows, one id a line.
planet_windows() { xdotool search --onlyvisible --name '^planet Widget$' 2>/dev/null; }
planet_window_count() { planet_windows | grep -c .; }
one_planet_window() { [ "$(planet_window_count)" -eq 1 ]; }

# E2E_START_SECONDS: how long a start may take (longer under Wine).
wait_for_planet() {
    wait_until "${E2E_START_SECONDS:-20}" "the planet window" one_planet_window || fail "no planet window"
    wait_until 10 "the planet to be drawn" planet_drawn_at "$@" || fail "planet not drawn"
}

# The native window covers only the drawn picture: at gaugeSize 50 it starts
# (15, 27) x 0.5 px into the form, rounded.
PICTURE_OFFSET_X=8 PICTURE_OFFSET_Y=14
# form_position [OFFSET_X OFFSET_Y]: "LEFT,TOP" of the planet form, read from
# its native window.
form_position() {
    local x y
    read -r x y < <(xdotool getwindowgeometry "$(planet_windows)" |
        sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p')
    [ -n "$x" ] || return 1
    echo "$((x - ${1:-$PICTURE_OFFSET_X})),$((y - ${2:-$PICTURE_OFFSET_Y}))"
}

# drag_from X Y STEPS: a left-button drag from X,Y in STEPS small steps of
# (+5, +3), as a hand would move it.
drag_from() {
    local steps=() i
    for i in $(seq 1 "$3"); do steps+=(mousemove $(($1 + i * 5)) $(($2 + i * 3)) sleep 0.02); done
    xdotool mousemove "$1" "$2" mousedown 1 "${steps[@]}" mouseup 1
}

# windows_of_type TYPE...: the mapped top-level windows whose _NET_WM_WINDOW_TYPE
# is one of these (TOOLTIP, POPUP_MENU, DROPDOWN_MENU, ...).
windows_of_type() {
    local w types
    types=$(IFS='|'; echo "$*")
    for w in $(xdotool search --onlyvisible --maxdepth 1 '' 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null |
            grep -qE "= _NET_WM_WINDOW_TYPE_($types)\$" && echo "$w"
    done
}
# The planet's tooltip and the balloons.
tooltip_shown() { [ -n "$(windows_of_type TOOLTIP)" ]; }
no_tooltip() { [ -z "$(windows_of_type TOOLTIP)" ]; }
# Pop-up menus (the context menu and the preferences window's menu).
menu_count() { windows_of_type POPUP_MENU DROPDOWN_MENU | grep -c .; }
# open_menu X Y: right-clicks there and waits for a pop-up menu.
menu_shown() { [ "$(menu_count)" -gt 0 ]; }
no_menu() { [ "$(menu_count)" -eq 0 ]; }
open_menu() {
    no_menu || fail "a menu was open before the right-click"
    xdotool mousemove "$1" "$2" click 3
    wait_until 10 "the context menu" menu_shown || fail "no menu popped up"
}

# The preferences window, once shown; geometry WINDOW: "X Y WIDTH HEIGHT" of
# its client area.
prefs_window() { xdotool search --onlyvisible --name '^Kelvara Preferences$' 2>/dev/null | head -1; }
prefs_shown() { [ -n "$(prefs_window)" ]; }
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {wd=$NF} /Height:/ {h=$NF} END {print x, y, wd, h}'
}

# window_shot DIR NAME: a screenshot of the client area of window $w as
# DIR/NAME.png; nothing when DIR is empty.
window_shot() {
    [ -n "$1" ] || return 0
    mkdir -p "$1"
    read -r x y width height <<<"$(geometry "$w")"
    import -window root -crop "${width}x${height}+$x+$y" "$1/$2.png"
}

alive() { kill -0 "$1" 2>/dev/null; }
gone() { ! alive "$1"; }

# Screenshots and pixels.
SHOT=$E2E_DIR/shot.png
screenshot() { import -window root "${1:-$SHOT}"; }
pixel() { "$CONVERT" "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
is_backdrop() { [ "$(pixel "$1" "$2" "$3")" = "$BACKDROP" ]; }
# planet_drawn_at X Y: a fresh screenshot shows a colour there that is neither
# the backdrop nor the black of an unpainted window.
planet_drawn_at() {
    screenshot || return 1
    local colour
    colour=$(pixel "$SHOT" "$1" "$2")
    [ "$colour" != "$BACKDROP" ] && [ "$colour" != 000000 ]
}
backdrop_at() {
    screenshot || return 1
    is_backdrop "$SHOT" "$1" "$2"
}
# extent FILE: WIDTHxHEIGHT+X+Y of everything that is not the backdrop.
extent() { "$CONVERT" "$1" -format '%@' info:; }
# width_changed_by FROM MIN MAX: the drawn picture is now FROM+MIN..FROM+MAX px wide
# (negative: it shrank).
width_changed_by() {
    screenshot "$E2E_DIR/now.png" || return 1
    local w
    read -r w _ < <(extent "$E2E_DIR/now.png" | tr 'x+' '  ')
    [ "$((w - $1))" -ge "$2" ] && [ "$((w - $1))" -le "$3" ]
}

# box_text: the texts of the message box titled "Kelvara", one a line.
box_text() {
    timeout 20 "$E2E_PYTHON" "$(dirname "${BASH_SOURCE[0]}")/atspi_text.py" Kelvara 2>>"$E2E_DIR/atspi.log"
}
# box_says TEXT...: waits until the box titled "Kelvara" shows each TEXT within
# its lines (scripts that call it set E2E_READ_BOXES=1).
box_says() {
    [ -n "${E2E_IN_SESSION:-}" ] || fail "box_says needs E2E_READ_BOXES=1 before lib.sh"
    box_has() {
        local text part
        text=$(box_text) || return 1
        for part in "$@"; do
            grep -qF -- "$part" <<<"$text" || return 1
        done
    }
    # AT-SPI answers slowly on a loaded machine: a generous wait.
    wait_until 60 "the box to say: $*" box_has "$@" || {
        timeout 20 "$E2E_PYTHON" "$(dirname "${BASH_SOURCE[0]}")/atspi_text.py" Kelvara --tree \
            >"$E2E_DIR/atspi-tree.log" 2>&1
        fail "the box says '$(box_text | tr '\n' '|')', not '$*'"
    }
}
