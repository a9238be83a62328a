#!/bin/bash
# The forms runtime on the GTK binder: a window built from a layout table is
# realised at its first Show with every control at its twips geometry, values
# set from code raise one event and never echo, user input reaches the model,
# right-clicks go to the right targets, and "&Close" (Alt+C) unloads the window
# from its own handler without a crash (under a window manager: its close box).
#   forms_window.sh [wm [composited]]   under openbox (and xcompmgr)
E2E_READ_BOXES=1
. "$(dirname "$0")/lib.sh"
: "${FORMS_WINDOW:?FORMS_WINDOW must name the forms_window helper}"
start_xvfb
[ "${1:-}" = wm ] && start_openbox "${2:-}"

OUT=$E2E_DIR/forms.out
$CONVERT -size 40x40 xc:'#ff0000' "$E2E_DIR/red.png"
"$FORMS_WINDOW" "$E2E_DIR/red.png" >"$OUT" 2>"$E2E_DIR/forms.log" &
FORMS_PID=$!
E2E_PIDS+=("$FORMS_PID")
wait_until 20 "the forms window" grep -qs '^shown' "$OUT" || fail "the window was not shown"
grep -q FAIL "$OUT" && fail "$(grep FAIL "$OUT")"

# Values set from code: one event each, nothing echoed back by the widgets.
[ "$(grep -c '^txt ' "$OUT")" -eq 1 ] && grep -qx 'txt from code' "$OUT" ||
    fail "text set from code: $(grep '^txt' "$OUT" | tr '\n' '|')"
[ "$(grep -c '^chk ' "$OUT")" -eq 1 ] && grep -qx 'chk 1' "$OUT" || fail "check box set from code"

rect() { sed -n "s/^rect $1 //p" "$OUT"; }
read -r wx wy ww wh <<<"$(rect window)"
[ "$ww $wh" = "400 280" ] || fail "window client is ${ww}x$wh, not 400x280"
# expect NAME DX DY W H: twips / 15 from the client's top left.
expect() {
    local got want
    got=$(rect "$1")
    want="$((wx + $2)) $((wy + $3)) $4 $5"
    [ "$got" = "$want" ] || fail "$1 at '$got', expected '$want'"
}
expect btnSave 196 228 88 24
expect btnClose 296 228 88 24
expect fraPanel 16 16 368 200
expect txtName 124 32 160 20
expect cmbLevel 124 84 160 21
expect sliSize 124 112 200 21
expect imgIcon 304 142 40 40
# The contents of panels shown before and after the first paint.
expect lblEarly 20 230 67 16
expect lblLate 108 230 67 16
import -window root "$E2E_DIR/forms.png"
# The stretched picture fills its 40 x 40 control.
for probe in "$((wx + 306))+$((wy + 144))" "$((wx + 341))+$((wy + 179))"; do
    $CONVERT "$E2E_DIR/forms.png" -crop "1x1+$probe" -depth 8 txt:- | grep -qi '#FF0000' ||
        fail "no picture at $probe"
done

# The label coloured from code after the first paint shows blue text.
sleep 0.5
import -window root "$E2E_DIR/forms2.png"
read -r lx ly lw lh <<<"$(rect 'lblName(1)')"
$CONVERT "$E2E_DIR/forms2.png" -crop "${lw}x$lh+$lx+$ly" -depth 8 txt:- |
    grep -qE '#[0-3][0-9A-F][0-3][0-9A-F][C-F][0-9A-F]' || fail "the label's new colour is not shown"

# The frame coloured from code shows its colour where no control covers it.
read -r px py pw ph <<<"$(rect fraPanel)"
$CONVERT "$E2E_DIR/forms2.png" -crop "1x1+$((px + 4))+$((py + ph - 5))" -depth 8 txt:- |
    grep -qi '#FFFF00' || fail "the frame's back colour is not shown"

# So do a label and a check box (at their right ends: the label's text is
# right-aligned, the check box's ends short of it).
for name in 'lblName(0)' chkOn; do
    read -r cx cy cw ch <<<"$(rect "$name")"
    $CONVERT "$E2E_DIR/forms2.png" -crop "1x1+$((cx + cw - 2))+$((cy + 1))" -depth 8 txt:- |
        grep -qi '#00FF00' || fail "the back colour of $name is not shown"
done

# The text box set to the system button face takes the window's own colour.
pixel() { $CONVERT "$E2E_DIR/forms2.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
read -r tx ty tw th <<<"$(rect txtAbout)"
face=$(pixel $((wx + 8)) $((wy + wh - 8)))
box=$(pixel $((tx + tw / 2)) $((ty + th - 6)))
[ "$box" = "$face" ] && [ "$box" != "#FFFFFF" ] || fail "text box on the button face is $box, window is $face"

centre() { read -r x y w h <<<"$(rect "$1")"; echo "$((x + w / 2)) $((y + h / 2))"; }
seen() { grep -qx -- "$1" "$OUT"; }

# A user click toggles the box: the model follows and raises Click.
xdotool mousemove $(centre chkOn) click 1
wait_until 5 "user check" seen "chk 0" || fail "a click on the check box raised nothing"

# Typing into the text box raises Change per edit.
xdotool mousemove $(centre txtName) click 1
sleep 0.3
xdotool key End type '!'
wait_until 5 "user text" seen "txt from code!" || fail "typing raised no Change"

# Lines copied from the multi-line box and pasted into the one-line box lose
# their breaks there.
xdotool mousemove $(centre txtAbout) click 1
sleep 0.3
xdotool key ctrl+a ctrl+c
xdotool mousemove $(centre txtName) click 1
sleep 0.3
xdotool key End ctrl+v
wait_until 5 "pasted text" seen "txt from code!Line 1Line 2Line 3" ||
    fail "the pasted lines kept their breaks: $(grep '^txt' "$OUT" | tail -1)"

# A click near the slider's right end moves it and raises Change, then Click.
read -r sx sy sw sh <<<"$(rect sliSize)"
xdotool mousemove $((sx + sw - 8)) $((sy + sh / 2)) click 1
wait_until 5 "slider" seen "sli click" || fail "the slider raised no Click"
grep -q '^sli [0-9]' "$OUT" || fail "the slider raised no Change"

# A right-click on the multi-line box pops the window's menu, not GTK's own.
xdotool mousemove $(centre txtAbout) click 3
wait_until 5 "text box right-click" seen "mousedown txtAbout 2" || fail "no MouseDown on the text box"
wait_until 5 "the window menu" menu_shown || fail "no menu popped up"
xdotool key Escape
wait_until 5 "menu closed" no_menu || fail "the menu stayed"

# A frame takes its own right-click; the window background its own.
read -r fx fy fw fh <<<"$(rect fraInner)"
xdotool mousemove $((fx + 4)) $((fy + fh - 6)) click 3
wait_until 5 "frame right-click" seen "mousedown fraInner 2" || fail "the inner frame got no MouseDown"
grep -q '^mousedown window' "$OUT" && fail "the frame's press reached the window"
xdotool mousemove $((wx + 8)) $((wy + wh - 8)) click 3
wait_until 5 "window right-click" grep -q '^mousedown window 2' "$OUT" ||
    fail "the window background got no MouseDown"
xdotool key Escape
sleep 0.3

# A message box raised from the window belongs to it.
forms_id=$(xdotool search --onlyvisible --name '^Forms Test$' | head -1)
[ -n "$forms_id" ] || fail "no window titled 'Forms Test'"
xdotool mousemove $(centre btnSave) click 1
wait_until 5 "save" seen "click btnSave" || fail "a click on Save raised nothing"
wait_until 10 "the message box" xdotool search --onlyvisible --name '^Kelvara$' >/dev/null ||
    fail "no message box"
box_id=$(xdotool search --onlyvisible --name '^Kelvara$' | head -1)
box_says "Saved."
xprop -id "$box_id" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$forms_id")" ||
    fail "the message box is not transient for the window: $(xprop -id "$box_id" WM_TRANSIENT_FOR)"
xdotool windowactivate --sync "$box_id" 2>/dev/null || xdotool windowfocus "$box_id"
xdotool key Return
wait_until 5 "message box closed" seen "msgbox closed" || fail "the message box stayed"

# Moving the window (through the window manager when there is one) reaches
# the model as a Move in twips of the frame's top left.
xdotool windowmove "$forms_id" 300 200
wait_until 5 "the move" seen "move 4500 3000" ||
    fail "moving the window gave: $(grep '^move' "$OUT" | tr '\n' '|')"
grep -q '^resize' "$OUT" && fail "a move raised Resize"
xdotool windowsize "$forms_id" 450 300
wait_until 5 "the resize" seen "resize 6750 4500" ||
    fail "resizing the window gave: $(grep '^resize' "$OUT" | tr '\n' '|')"

if [ "${1:-}" = wm ]; then
    # The window manager's close (Alt+F4 in openbox) unloads the window.
    xdotool windowactivate --sync "$forms_id" 2>/dev/null
    xdotool key alt+F4
    wait_until 5 "close" seen "unloaded" || fail "the window manager's close did not unload"
    grep -q '^click btnClose' "$OUT" && fail "the close box ran the Close button"
else
    # Alt+C: "&Close" unloads the window from inside its own handler.
    xdotool key alt+c
    wait_until 5 "close" seen "unloaded" || fail "Alt+C did not close the window"
    seen "click btnClose" || fail "Alt+C did not go through the Close button"
fi
wait_until 5 "teardown" seen "done" || fail "the program did not survive its window's unload"
wait_until 5 "exit" gone "$FORMS_PID" || fail "the program did not end"
wait "$FORMS_PID" || fail "the program ended with an error"
grep -qE 'CRITICAL|WARNING' "$E2E_DIR/forms.log" &&
    fail "GTK complained: $(grep -E 'CRITICAL|WARNING' "$E2E_DIR/forms.log" | head -3)"
grep -E '^(show-call|first-paint)-ms' "$OUT"
echo "PASS"
