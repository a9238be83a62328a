#!/bin/bash
# The Win32 forms binder under Wine: the preferences layout shows with native
# controls at their twips geometry (15 twips per pixel at 96 dpi), a click on
# a check box, a tab picture, a slider key, typing and the access keys reach
# the models, a size the window manager gives becomes Resize, "&Close"
# (Alt+C) unloads the window from its own handler, and a click on the help
# window's picture box hides it.
#   forms_window.sh EXE IMAGES_FOLDER
# Needs wine, Xvfb, openbox and xdotool; WINEPREFIX may name a prefix to reuse.
set -u
EXE=${1:?the win32_forms_window.exe}
IMAGES=${2:?the Resources/images folder}
for tool in wine winepath Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
DIR=$(mktemp -d "${TMPDIR:-/tmp}/kelvara-wine-forms.XXXXXX")
export WINEPREFIX=${WINEPREFIX:-$DIR/prefix} WINEDEBUG=-all
PIDS=()
cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$DIR"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- driver output:" >&2
    cat "$OUT" >&2
    exit 1
}
# wait_for SECONDS LINE: a line of the driver's output, exactly. A busy machine
# gets E2E_WAIT_SCALE (3) times SECONDS, as in lib.sh.
wait_for() {
    local end=$((SECONDS + $1 * ${E2E_WAIT_SCALE:-3}))
    until grep -qx -- "$2" "$OUT" 2>/dev/null; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.2
    done
}

for n in $(seq 60 99); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break
done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
# polled SECONDS COMMAND...: COMMAND succeeds within SECONDS.
polled() {
    local end=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.1
    done
}
polled 30 xdotool getdisplaygeometry || { echo "FAIL: no X server on $DISPLAY" >&2; exit 1; }
openbox >/dev/null 2>&1 &
PIDS+=($!)
polled 30 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    { echo "FAIL: openbox did not start" >&2; exit 1; }

OUT=$DIR/forms.out
: >"$OUT"
wine "$EXE" "$(winepath -w "$IMAGES")" 100 window btnSave chkGenStartup imgConfig \
    >"$OUT" 2>"$DIR/forms.log" &
PIDS+=($!)
wait_for 120 shown || fail "the window was not shown"
sleep 1

rect() { sed -n "s/^rect $1 //p" "$OUT"; }
read -r wx wy ww wh <<<"$(rect window)"
# The layout is 9090 x 10580 twips.
[ "$ww $wh" = "606 705" ] || fail "client area ${ww}x$wh, expected 606x705"
# btnSave: 5980, 10020, 1320 x 360 twips in the window.
[ "$(rect btnSave)" = "$((wx + 399)) $((wy + 668)) 88 24" ] ||
    fail "btnSave at '$(rect btnSave)'"
# chkGenStartup: in fraGeneralInner (60, 270) in fraGeneral (240, 1150), at 2550, 1200.
read -r cx cy cw ch <<<"$(rect chkGenStartup)"
[ "$cx $cy $cw $ch" = "$((wx + 190)) $((wy + 175)) 367 20" ] ||
    fail "chkGenStartup at '$cx $cy $cw $ch'"

click() { xdotool mousemove "$1" "$2" click 1; }
click $((cx + 6)) $((cy + ch / 2))
wait_for 10 "chk chkGenStartup 1" || fail "a click on the check box did not tick it"
click $((cx + 6)) $((cy + ch / 2))
wait_for 10 "chk chkGenStartup 0" || fail "a second click did not untick it"

read -r ix iy iw ih <<<"$(rect imgConfig)"
click $((ix + iw / 2)) $((iy + ih / 2))
wait_for 10 "tab Config" || fail "the Config picture took no click"
# Tab walks the controls that are shown until Right lands on the slider.
for _ in $(seq 12); do
    xdotool key Tab Right
    sleep 0.3
    grep -q '^sli sliGaugeSize' "$OUT" && break
done
wait_for 10 "sli sliGaugeSize 101" || fail "Right on the slider did not move it to 101"

xdotool key alt+s
wait_for_save() { grep -q '^save ' "$OUT"; }
polled 30 wait_for_save
grep -q '^save .*chkGenStartup=0 .*sliGaugeSize=101 ' "$OUT" || fail "Alt+S: no Save of these values"

xid=$(xdotool search --name "Planet Widget Preferences" | head -1)
[ -n "$xid" ] || fail "no window named Planet Widget Preferences"
xdotool windowsize "$xid" 700 700
wait_for 20 "resize 10500 10500" || fail "a size the window manager gave did not reach Resize"

xdotool key alt+c
wait_for 10 "done" || fail "Alt+C did not close the window"
grep -qx "unloaded" "$OUT" || fail "the window did not unload"

# The one-page help: a picture box over the window's picture; a click on the
# picture box (after its MouseUp) hides the window.
: >"$OUT"
FORMS_HELP=1 wine "$EXE" "$(winepath -w "$IMAGES")" >"$OUT" 2>>"$DIR/forms.log" &
PIDS+=($!)
wait_for 60 shown || fail "the help window was not shown"
sleep 1
xid=$(xdotool search --name "One-Page Help" | head -1)
[ -n "$xid" ] || fail "no window named One-Page Help"
eval "$(xdotool getwindowgeometry --shell "$xid")"
click $((X + 300)) $((Y + 200))
wait_for 10 "click picHelp" || fail "a click on the picture box raised no Click"
wait_for 10 "done" || fail "the help window was not hidden"
echo "PASS: win32 forms window"
