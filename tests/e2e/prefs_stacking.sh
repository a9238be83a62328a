#!/bin/bash
# The planet's window level is the planet's alone: at "Normal" and at "Keep
# below" the preferences window comes above a planet lying over it once the
# user clicks the window, under openbox (or xfwm4: argument "xfwm4"). "Widget
# Preferences" brings the open window from another workspace or minimised.
if [ "${1:-}" = xfwm4 ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    # xfwm4 reads its settings over a session bus.
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
    exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
start_xvfb
if [ "${1:-}" = xfwm4 ]; then
    command -v xfwm4 >/dev/null || { echo "FAIL: xfwm4 is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
    xfwm4 --compositor=off >"$E2E_DIR/xfwm4.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 30 "xfwm4" wm_running || fail "xfwm4 did not start"
else
    start_openbox
fi
start_backdrop

# The planet's picture is a disc of radius 140 px around (650, 356) here; the
# window opens with its left margin (16 px beside the tab row) on it, a window
# manager's frame moving it by a few pixels: 15 twips a pixel.
CX=650 CY=356
for level in 1 0; do
    write_settings maximiseFormX=500 maximiseFormY=200 gaugeSize=50 windowLevel=$level \
        formXPos=$(((CX - 5) * 15)) formYPos=$(((CY - 60) * 15)) skinTheme=dark \
        enableBalloonTooltips=0 enableTooltips=0
    start_planet
    wait_until 20 "the preferences window" prefs_shown || fail "no preferences window (level $level)"
    w=$(prefs_window)
    read -r x y width height <<<"$(geometry "$w")"
    PX=$((x + 5)) PY=$((y + 40))
    [ $(((PX - CX) * (PX - CX) + (PY - CY) * (PY - CY))) -lt 10000 ] ||
        fail "window at $x,$y: its margin is not over the planet (level $level)"
    # Bring the planet over the window: a click on it, away from the window.
    # Keep below keeps it under any normal window; Normal lets it come up.
    xdotool mousemove $((CX - 60)) "$CY" click 1
    sleep 1
    screenshot
    if [ "$level" -eq 0 ]; then
        [ "$(pixel "$SHOT" "$PX" "$PY")" = D4D0C7 ] || fail "a planet kept below came over the window"
    else
        [ "$(pixel "$SHOT" "$PX" "$PY")" != D4D0C7 ] || fail "a click on the planet did not raise it"
    fi
    # A click on the window's caption row (beside the tab icons, clear of the
    # planet) brings the window over it again.
    xdotool mousemove $((x + width - 8)) $((y + 8)) click 1
    on_top() {
        screenshot || return 1
        [ "$(pixel "$SHOT" "$PX" "$PY")" = D4D0C7 ]
    }
    wait_until 10 "the window over the planet" on_top ||
        fail "at level $level the planet ($(pixel "$SHOT" "$PX" "$PY")) covers the preferences window after a click on it"
    [ "$level" -eq 1 ] || { kill "$PLANET_PID"; wait "$PLANET_PID" 2>/dev/null; continue; }
    # "Widget Preferences" (the menu's second entry) brings the open window
    # back: from another workspace, and minimised.
    widget_preferences() {
        open_menu $((CX - 60)) "$CY"
        xdotool key Down Down Return
    }
    shown_here() {
        # The user stays on the first workspace; the window comes to it.
        [ "$(xdotool get_desktop)" = 0 ] && [ "$(xdotool get_desktop_for_window "$w" 2>/dev/null)" = 0 ] &&
            xwininfo -id "$w" | grep -q 'IsViewable' && [ "$(xdotool getwindowfocus)" = "$w" ]
    }
    xdotool set_num_desktops 2
    xdotool set_desktop_for_window "$w" 1
    wait_until 10 "the window on the other workspace" sh -c "! xwininfo -id $w | grep -q IsViewable" ||
        fail "the window did not leave the workspace"
    widget_preferences
    wait_until 10 "the window on this workspace, focused" shown_here ||
        fail "Widget Preferences did not bring the window from another workspace"
    xdotool windowminimize "$w"
    wait_until 10 "the window minimised" sh -c "! xwininfo -id $w | grep -q IsViewable" ||
        fail "the window was not minimised"
    widget_preferences
    wait_until 10 "the window restored, focused" shown_here ||
        fail "Widget Preferences did not restore the minimised window"
    kill "$PLANET_PID"
    wait "$PLANET_PID" 2>/dev/null
done
echo PASS
