#!/bin/bash
# On sway, the planet at "Keep on top" (a top-layer surface) leaves the
# keyboard with the window the user types into: keys typed while it shows,
# and while the pointer rests on it, reach a terminal. Once clicked it takes
# the keys (F5 reloads it); when the pointer leaves, the terminal has them
# again.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/lib_wayland.sh"
start_sway

TERM_BG=00FF00
# A terminal that writes the keys it gets to keys.log.
spawn foot.log foot -o "colors.background=$TERM_BG" -T typing sh -c \
    'stty raw -echo; exec cat > "$1"' sh "$E2E_DIR/keys.log"
wait_until 10 "the terminal" wl_colour_is 10 10 "$TERM_BG" || fail "no terminal window"
click 100 900

# key CODE: a press and release on the virtual keyboard (evdev codes).
key() { echo "key $1" >&7; }
KEY_A=30 KEY_B=48 KEY_C=46 KEY_X=45 KEY_F5=63
typed() { [ "$(cat "$E2E_DIR/keys.log" 2>/dev/null)" = "$1" ]; }
# The shell in the terminal reads keys once its stty has run.
reaches_terminal() {
    key "$KEY_A"
    sleep 0.3
    grep -q a "$E2E_DIR/keys.log" 2>/dev/null
}
wait_until 10 "the terminal to get a key" reaches_terminal || fail "the terminal gets no keys"
: >"$E2E_DIR/keys.log"

write_settings firstTimeRun=false gaugeSize=50 enableTooltips=0 maximiseFormX=300 \
    maximiseFormY=200 windowLevel=2
hand_over
planet_on_wayland WAYLAND_DEBUG=1 "$APP"
planet_log=$PLANET_LOG
planet_at() {
    local c
    c=$(wl_colour_at 450 356) && [ "$c" != "$BACKDROP" ] && [ "$c" != 000000 ] &&
        [ "$c" != "$TERM_BG" ]
}
cursor set 1900 1060
wait_until 20 "the planet over the terminal" planet_at || fail "no planet over the terminal"
keep_shot keyboard_on_top

# Shown, and with the pointer resting on it: the terminal keeps the keys.
key "$KEY_A"
wait_until 5 "the key typed with the planet shown" typed a ||
    fail "a key typed with the planet on top did not reach the terminal ('$(cat "$E2E_DIR/keys.log")')"
cursor set 450 356
key "$KEY_C"
wait_until 5 "the key typed with the pointer on the planet" typed ac ||
    fail "a key typed with the pointer on the planet did not reach the terminal"

# keys_given_back N: the planet has asked for no keyboard N times (once at
# its start, once each time the pointer left it after a click).
keys_given_back() {
    [ "$(grep -c 'set_keyboard_interactivity(0)' "$planet_log")" -ge "$1" ] && sleep 0.3
}

# Clicked, the planet takes the keys: F5 reloads it (a new layer surface),
# nothing reaches the terminal.
surfaces() { grep -c 'get_layer_surface(' "$planet_log"; }
before=$(surfaces)
click 450 356
sleep 0.5
key "$KEY_X"
key "$KEY_F5"
reloaded() { [ "$(surfaces)" -gt "$before" ]; }
wait_until 10 "F5 to reload the clicked planet" reloaded || fail "F5 on the clicked planet did not reload it"
cursor set 1900 1060
wait_until 20 "the reloaded planet" planet_at || fail "the reloaded planet is not shown"
typed ac || fail "keys typed on the clicked planet reached the terminal ('$(cat "$E2E_DIR/keys.log")')"

# The pointer away: the terminal has the keyboard again.
wait_until 5 "the reloaded planet to leave the keyboard" keys_given_back 2 ||
    fail "the reloaded planet did not give the keyboard back"
key "$KEY_B"
wait_until 5 "the key typed after the planet" typed acb ||
    fail "after the planet was clicked and left, a key did not reach the terminal ('$(cat "$E2E_DIR/keys.log")')"
# And once more after a click and leave without a reload.
click 450 356
cursor set 1900 1060
wait_until 5 "the planet to give the keyboard back" keys_given_back 3 ||
    fail "the planet did not give the keyboard back when the pointer left"
key "$KEY_A"
wait_until 5 "the key typed after a click on the planet" typed acba ||
    fail "after a click on the planet and leaving it, a key did not reach the terminal"
stop "$PLANET_PID"
echo "PASS"
