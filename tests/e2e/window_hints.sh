#!/bin/bash
# The planet window asks the window manager for what a desktop widget needs:
# on all workspaces, not in the pager, a utility window (out of alt-tab), and
# the saved window level as keep-below / keep-above. Without a window manager
# the hints given before the first map stay readable on the window.
. "$(dirname "$0")/lib.sh"
start_xvfb

# windowLevel, states that must be present, states that must be absent.
cases=(
    "0|_NET_WM_STATE_BELOW|_NET_WM_STATE_ABOVE"
    "1||_NET_WM_STATE_BELOW _NET_WM_STATE_ABOVE"
    "2|_NET_WM_STATE_ABOVE|_NET_WM_STATE_BELOW"
)
for case in "${cases[@]}"; do
    IFS='|' read -r level present absent <<<"$case"
    write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 windowLevel="$level"
    start_planet
    wait_until 20 "the planet window" one_planet_window || fail "no planet window (level $level)"
    window=$(planet_windows)
    states=$(xprop -id "$window" _NET_WM_STATE)
    type=$(xprop -id "$window" _NET_WM_WINDOW_TYPE)
    for state in _NET_WM_STATE_STICKY _NET_WM_STATE_SKIP_PAGER $present; do
        grep -q "$state" <<<"$states" || fail "level $level: $state missing from '$states'"
    done
    for state in $absent; do
        ! grep -q "$state" <<<"$states" || fail "level $level: $state set in '$states'"
    done
    grep -q _NET_WM_WINDOW_TYPE_UTILITY <<<"$type" || fail "window type is '$type'"
    kill -TERM "$PLANET_PID"
    wait_until 10 "planet to end" gone "$PLANET_PID" || fail "planet ignored SIGTERM"
done
echo "PASS"
