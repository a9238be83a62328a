#!/bin/bash
# Shell launches and message boxes for real: with no handler for folders on
# this desktop, "Reveal Widget in Windows Explorer" gets the shell's failure
# and says so in a modal message box titled "Kelvara"; the widget lives on.
. "$(dirname "$0")/lib.sh"
# The MIME database without any desktop entries: nothing can open a folder.
mkdir -p "$E2E_DIR/no-apps"
[ -d /usr/share/mime ] && ln -s /usr/share/mime "$E2E_DIR/no-apps/mime"
export XDG_DATA_DIRS=$E2E_DIR/no-apps XDG_DATA_HOME=$E2E_DIR/no-apps
start_xvfb
start_backdrop

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356

open_menu 450 356
# From the bottom: Close, Hide, Lock, (separator), functions on, functions off,
# Reload, blank, Reveal.
xdotool key Up Up Up Up Up Up Up Up Return
message_box() { xdotool search --onlyvisible --name '^Kelvara$' >/dev/null 2>&1; }
wait_until 10 "the message box" message_box || fail "no message box titled Kelvara"
box=$(xdotool search --onlyvisible --name '^Kelvara$' | head -1)

# Modal: it has the keyboard once focused; Return answers OK and closes it.
xdotool windowfocus --sync "$box" key Return
wait_until 10 "the message box to close" eval '! message_box' || fail "the message box stayed open"
alive "$PLANET_PID" || fail "planet ended"
one_planet_window || fail "the planet window is gone"
echo "PASS"
