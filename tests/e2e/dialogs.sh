#!/bin/bash
# Shell launches and message boxes for real: with no handler for folders on
# this desktop, "Reveal Widget in File Manager" gets the shell's failure
# and says so in a modal message box titled "Kelvara"; the widget lives on.
# With no handler for web pages, "Open Help" (the web help) and a web page
# answered Yes say so too, and the web page's question shows its icon.
E2E_READ_BOXES=1
. "$(dirname "$0")/lib.sh"
# The MIME database without any desktop entries: nothing can open a folder.
mkdir -p "$E2E_DIR/no-apps"
[ -d /usr/share/mime ] && ln -s /usr/share/mime "$E2E_DIR/no-apps/mime"
[ -d /usr/share/icons ] && ln -s /usr/share/icons "$E2E_DIR/no-apps/icons"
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
box_says "Attempt to open folder failed."

# Modal: it has the keyboard once focused; Return answers OK and closes it.
xdotool windowfocus --sync "$box" key Return
wait_until 10 "the message box to close" eval '! message_box' || fail "the message box stayed open"
alive "$PLANET_PID" || fail "planet ended"

# From "Reveal" up: blank, "Online Help and other options"; its submenu holds
# the gallery, latest version, support, Facebook and "Open Help".
online_item() {
    open_menu 450 356
    xdotool key Up Up Up Up Up Up Up Up Up Up Right
    sleep 0.3
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}
box_id() { xdotool search --onlyvisible --name '^Kelvara$' 2>/dev/null | head -1; }
# Saturation of the box's left edge, where the icon sits (text and buttons are grey).
icon_colour() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$1") || return 1
    eval "$geometry"
    screenshot || return 1
    "$CONVERT" "$SHOT" -crop "90x$((HEIGHT - 40))+$X+$Y" -colorspace HSL -channel G -separate \
        -format '%[fx:maxima]' info:
}

online_item 4 # "Open Help"
wait_until 10 "the help failure box" message_box || fail "Open Help failed silently"
box_says "Attempt to open the help file failed: no program on this desktop opens it. The file is " "/help/html-build/index.htm"
xdotool windowfocus --sync "$(box_id)" key Return
wait_until 10 "the help failure box to close" eval '! message_box' || fail "the box stayed open"

online_item 2 # "Contact Support": a question with the exclamation icon
wait_until 10 "the question" message_box || fail "no question for the support page"
question=$(box_id)
box_says "Visiting the support page - this button opens a browser window and connects to our Github issues page where you can send us a support query. Proceed?"
sleep 0.3
saturation=$(icon_colour "$question")
awk -v s="$saturation" 'BEGIN { exit !(s > 0.5) }' ||
    fail "the question shows no icon (saturation $saturation at its left edge)"
xdotool windowfocus --sync "$question" key alt+y
failure_box() { [ -n "$(box_id)" ] && [ "$(box_id)" != "$question" ]; }
wait_until 10 "the web page failure box" failure_box || fail "the web page failed silently"
box_says "Attempt to open the web page failed: no web browser is set up on this desktop. The address is https://"
xdotool windowfocus --sync "$(box_id)" key Return
wait_until 10 "the failure box to close" eval '! message_box' || fail "the box stayed open"
alive "$PLANET_PID" || fail "planet ended"
one_planet_window || fail "the planet window is gone"
echo "PASS"
