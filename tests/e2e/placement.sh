#!/bin/bash
# Saved position and size place the planet: at gaugeSize 50 the picture is
# drawn 570 x 0.5 = 285 px wide, its top-left at (15, 27) x 0.5 inside the
# window at maximiseFormX/Y.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
left=307 top=213 side=285 # 300 + 7.5, 200 + 13.5, rounded down
cx=$((left + side / 2)) cy=$((top + side / 2))
start_planet
wait_for_planet "$cx" "$cy"

screenshot
# Just outside each edge of the picture's square: backdrop.
for probe in "$((left - 2)) $cy" "$((left + side + 2)) $cy" "$cx $((top - 2))" \
    "$cx $((top + side + 2))"; do
    is_backdrop "$SHOT" $probe || fail "pixel at $probe is not the backdrop"
done
# Everything drawn lies within the square and fills most of it.
read -r w h x y < <(extent "$SHOT" | tr 'x+' '  ')
[ "$x" -ge "$((left - 1))" ] && [ "$y" -ge "$((top - 1))" ] &&
    [ "$((x + w))" -le "$((left + side + 2))" ] && [ "$((y + h))" -le "$((top + side + 2))" ] ||
    fail "drawn extent ${w}x${h}+$x+$y leaves the square ${side}x${side}+$left+$top"
[ "$w" -ge $((side * 8 / 10)) ] && [ "$h" -ge $((side * 8 / 10)) ] ||
    fail "drawn extent ${w}x${h} is much smaller than $side"
echo "PASS"
