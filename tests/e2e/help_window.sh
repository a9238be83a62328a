#!/bin/bash
# "Kelvara One-Page Help" from the planet menu shows a 681 x 520 window with the
# help picture, centred; a click on the picture closes it.
# The window manager is asked for exactly that size (minimum = maximum) with no
# proportion, which openbox would apply to the size less the base size.
# With "wm" (and "composited") it runs under openbox (with xcompmgr), with
# "xfwm4" under xfwm4.
if [ "${1:-}" = xfwm4 ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    # xfwm4 reads its settings over a session bus.
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
    exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
start_xvfb
case "${1:-}" in
    wm) start_openbox "${2:-}" ;;
    xfwm4) start_xfwm4 ;;
esac
start_backdrop

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356

help_windows() { xdotool search --onlyvisible --name '^Kelvara One-Page Help$' 2>/dev/null; }
help_shown() { [ -n "$(help_windows)" ]; }
help_gone() { [ -z "$(help_windows)" ]; }

open_menu 450 356
# About, Widget Preferences, Donate, the blank entry, then the help item.
xdotool key Down Down Down Down Down Return
wait_until 10 "the help window" help_shown || fail "no help window"
# The window may be mapped again as it takes its size: ask for its hints until
# one answers.
help_hints() { id=$(help_windows | head -1) && [ -n "$id" ] && hints=$(xprop -id "$id" WM_NORMAL_HINTS 2>/dev/null); }
id="" hints="" tries=0
until help_hints; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "the help window did not stay"
    sleep 0.1
done
grep -q 'minimum size: 681 by 520$' <<<"$hints" && grep -q 'maximum size: 681 by 520$' <<<"$hints" ||
    fail "the help window's size hints are not 681 x 520 at least and at most: $hints"
! grep -qi aspect <<<"$hints" || fail "the help window asks for a proportion: $hints"
! grep -q 'base size' <<<"$hints" || grep -q 'base size: 0 by 0$' <<<"$hints" ||
    fail "the help window's base size is not 0 x 0: $hints"
wait_until 5 "the help window's size" \
    sh -c "xwininfo -id $id | grep -q 'Width: 681' && xwininfo -id $id | grep -q 'Height: 520'" ||
    fail "the help window is not 681 x 520: $(xwininfo -id "$id" | grep -E 'Width|Height' | tr -s ' ')"
x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
# Centred on the 1920 x 1080 screen (a window manager may add its frame).
[ $((x + 340)) -ge 940 ] && [ $((x + 340)) -le 980 ] && [ $((y + 260)) -ge 500 ] &&
    [ $((y + 260)) -le 590 ] || fail "the help window is not centred: $x,$y"
sleep 0.5
screenshot "$E2E_DIR/help.png"
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_DIR/help.png" "$E2E_SHOTS/help-window${1:+-$1}.png"
# The picture is painted: its middle is neither the backdrop nor black.
colour=$(pixel "$E2E_DIR/help.png" $((x + 340)) $((y + 260)))
[ "$colour" != "$BACKDROP" ] && [ "$colour" != 000000 ] || fail "the help picture is not drawn"

xdotool mousemove $((x + 340)) $((y + 260)) click 1
wait_until 5 "the help window to close" help_gone || fail "the help window stayed after a click"
alive "$PLANET_PID" || fail "the planet ended"
echo "PASS"
