#!/bin/bash
# Without a compositor the planet's soft rim is painted over the desktop's
# background, as a compositor would blend it: over a white desktop the edge
# pixels match the composited ones within a few levels, both for a plain root
# colour (xsetroot) and for a published wallpaper pixmap.
. "$(dirname "$0")/lib.sh"
: "${ROOT_PICTURE:?ROOT_PICTURE must name the root_picture helper}"
require_tools xsetroot
start_xvfb
start_openbox
xsetroot -solid white

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356
# The picture's square with a margin: the rim and the desktop around it.
crop() { "$CONVERT" "$SHOT" -crop 301x301+300+206 +repage "$E2E_DIR/$1.png"; }
screenshot
crop plain
# shaped: without a compositor the window is cut to its pixels.
shaped() { xwininfo -shape -id "$(planet_windows)" | grep -q 'Window shape extents'; }
shaped || fail "the planet is not shaped without a compositor"

# A wallpaper setter publishes its pixmap: the planet repaints over it.
"$ROOT_PICTURE" FFFFFF || fail "could not set the wallpaper"
sleep 1
screenshot
crop wallpaper

start_compositor
# The planet has left the uncomposited path: its pixels are blended for real.
wait_until 10 "the planet to see the compositor" eval '! shaped' ||
    fail "the planet still paints for an uncomposited screen"
sleep 0.5
screenshot
crop composited

# differing A B: pixels of A and B more than 2% (5 levels) apart.
differing() {
    compare -metric AE -fuzz 2% "$E2E_DIR/$1.png" "$E2E_DIR/$2.png" null: 2>&1 | cut -d' ' -f1
}
n=$(differing plain composited)
[ "$n" -eq 0 ] || fail "$n rim pixels over the plain root colour differ from the composited ones"
n=$(differing wallpaper composited)
[ "$n" -eq 0 ] || fail "$n rim pixels over the wallpaper differ from the composited ones"
echo "PASS"
