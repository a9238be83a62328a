#!/usr/bin/env bash
# Builds the widget and starts it on the current display. Without a display it
# starts a virtual one, runs the widget there and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
kelvara_install_missing "${kelvara_packages_build[@]}" "${kelvara_packages_run[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target planet app_assets >/dev/null
app=build/app/planet

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Starting the widget on display $DISPLAY (right-click the planet for its menu)."
  exec "$app" "$@"
fi

display=:$((90 + RANDOM % 100))
echo "No display found: starting a virtual one ($display)."
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $widget $xvfb 2>/dev/null || true' EXIT
trap 'echo; echo "Stopping."; exit 0' INT TERM
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display "$app" "$@" &
widget=$!
# The first paint can take a while on a busy machine: wait until the screen
# shows something other than the black root window (at most 30 s).
for _ in $(seq 30); do
  sleep 1
  if ! kill -0 $widget 2>/dev/null; then echo "The widget ended early." >&2; exit 1; fi
  DISPLAY=$display import -window root build/screenshot.png
  [ "$(convert build/screenshot.png -format '%[fx:maxima>0]' info: 2>/dev/null)" = 1 ] && break
done
echo "The widget is running on the virtual display $display."
echo "Screenshot saved to build/screenshot.png. Press Ctrl+C to stop."
wait $widget
