# shellcheck shell=bash
# Shared helpers of the Windows end-to-end tests: planet.exe under Wine on a
# private Xvfb, in a Wine prefix of its own (a copy of a template prefix made
# once per build folder). Sourced by each test script after lib.sh's helpers.
#   PLANET_EXE      the built planet.exe, its application folder around it
#   WINTREE         wintree.exe (lists windows and controls as Windows sees them)
#   WINE_TEMPLATE   the template prefix (made on first use)

: "${PLANET_EXE:?PLANET_EXE must name planet.exe}"
: "${WINTREE:?WINTREE must name wintree.exe}"
: "${WINE_TEMPLATE:?WINE_TEMPLATE must name the template Wine prefix}"
# lib.sh's X server, waits, screenshots and settings helpers; its Linux
# programs are not used here.
PLANET=$PLANET_EXE
CLICK_TARGET=${CLICK_TARGET:-/bin/false}
. "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
require_tools wine wineserver wineboot xsetroot flock

# No Mono or Gecko install prompts; Wine's own messages stay out of the logs.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX=$E2E_DIR/prefix
# A first start in a fresh prefix also starts Wine's own services.
E2E_START_SECONDS=60
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

wine_cleanup() {
    # Every Windows process of this private prefix, before the X server goes.
    wineserver -k 2>/dev/null
    cleanup
}
trap wine_cleanup EXIT

# On failure: is the planet still running, and which of its windows exist,
# mapped or not (Wine's own log is off).
fail_details() {
    echo "--- planet process ${PLANET_PID:-none}: $(alive "${PLANET_PID:-0}" && echo running || echo ended)"
    local w
    for w in $(xdotool search --name '^planet Widget$' 2>/dev/null); do
        echo "window $w: $(xwininfo -id "$w" 2>/dev/null | awk '/Map State/ {m=$3} /-geometry/ {g=$2} END {print m, g}')"
    done
}

# The template is made once (wineboot takes a minute) under a lock, so tests
# run in parallel wait for one another.
ensure_template() {
    (
        flock 9
        [ -f "$WINE_TEMPLATE/.ready" ] && exit 0
        rm -rf "$WINE_TEMPLATE"
        env -u DISPLAY WINEPREFIX="$WINE_TEMPLATE" wineboot -i >"$E2E_DIR/wineboot.log" 2>&1 &&
            WINEPREFIX="$WINE_TEMPLATE" wineserver -w && touch "$WINE_TEMPLATE/.ready"
    ) 9>"$WINE_TEMPLATE.lock"
}

# new_prefix: this test's prefix. Program files are hard links into the
# template; everything Wine may rewrite in place (registry, ini files) is a copy.
new_prefix() {
    ensure_template || fail "wineboot could not make the Wine prefix $WINE_TEMPLATE"
    cp -al "$WINE_TEMPLATE" "$WINEPREFIX" || fail "could not copy the Wine prefix"
    rm -f "$WINEPREFIX/.ready"
    find "$WINEPREFIX" -type f -links +1 ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.sys' \
        -o -iname '*.drv' -o -iname '*.ocx' -o -iname '*.cpl' -o -iname '*.acm' -o -iname '*.tlb' \
        -o -iname '*.ax' -o -iname '*.ds' -o -iname '*.mui' \) \
        -exec sh -c 'for f; do cp -p "$f" "$f.copy" && mv -f "$f.copy" "$f"; done' sh {} + ||
        fail "could not copy the Wine prefix"
    local user
    user=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
    [ -n "$user" ] || fail "the Wine prefix has no user folder"
    WIN_USER_DIR=$user
    SETTINGS=$WIN_USER_DIR/AppData/Roaming/Kelvara/settings.ini
}

# start_wine [openbox]: X server, the magenta backdrop as the root window's
# colour, the prefix; a window manager when asked.
start_wine() {
    start_xvfb
    xsetroot -solid "#$BACKDROP"
    [ "${1:-}" = openbox ] && start_openbox
    new_prefix
}

# start_exe EXE [ARGS...]: a Windows program of the prefix; sets EXE_PID.
start_exe() {
    local n=${#E2E_PIDS[@]}
    wine "$@" >"$E2E_DIR/wine.$n.log" 2>&1 &
    EXE_PID=$!
    E2E_PIDS+=("$EXE_PID")
}
start_planet() { start_exe "$PLANET_EXE" "$@"; PLANET_PID=$EXE_PID; }

# stop_planet: asks the program to end as Windows would at log-off, then waits.
stop_planet() {
    kill "$PLANET_PID" 2>/dev/null
    wait "$PLANET_PID" 2>/dev/null
}

# wintree [TITLE]: windows or controls as Windows sees them (see wintree.cpp).
wintree() { wine "$WINTREE" "$@" 2>/dev/null | tr -d '\r'; }

# control_centre TITLE CLASS TEXT: "X Y" of the middle of the first visible
# control of that class and text in window TITLE (screen pixels).
control_centre() {
    wintree "$1" | awk -F'\t' -v cls="$2" -v text="$3" '
        tolower($1) == tolower(cls) && $2 == text && $4 ~ /v/ {
            split($3, r, " "); print int(r[1] + r[3] / 2), int(r[2] + r[4] / 2); exit }'
}
# control_flags TITLE CLASS TEXT: the flags of that control (v, e, c).
control_flags() {
    wintree "$1" | awk -F'\t' -v cls="$2" -v text="$3" '
        tolower($1) == tolower(cls) && $2 == text { print $4; exit }'
}
# click_control TITLE CLASS TEXT: a left click in the middle of that control.
click_control() {
    local x y
    read -r x y <<<"$(control_centre "$@")"
    [ -n "$x" ] || fail "no visible $2 \"$3\" in \"$1\""
    xdotool mousemove "$x" "$y" click 1
}

# run_value: the data of the program's start-at-login value; "absent" when
# there is none.
run_value() {
    local out
    out=$(wine reg query "$RUN_KEY" /v planetWidget 2>/dev/null) || { echo absent; return; }
    printf '%s\n' "${out//$'\r'/}" | sed -n 's/^ *planetWidget *REG_SZ *//p'
}
