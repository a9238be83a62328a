#!/usr/bin/env bash
# Takes the README's pictures from the real program and writes them, cropped
# and with fewer colours, to docs/pictures/:
#   planet-x11.png    the planet on an X11 desktop (openbox, xcompmgr)
#   menu.png          its right-click menu
#   preferences.png   the preferences window on its General tab
#   planet-sway.png   the planet on sway (Wayland layer shell) beside a window
#   planet-wine.png   planet.exe under Wine with its Windows menu
# Usage: scripts/screenshots.sh [x11] [sway] [wine]
# Needs build/app/planet (built here when missing) and, for wine,
# build-win/app/planet.exe (scripts/build_windows.sh); without scenes named it
# takes all three, wine only where that build exists. Run it again whenever
# the look changes, then look at the pictures before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
kelvara_install_missing "${kelvara_packages_build[@]}" "${kelvara_packages_run[@]}" \
  "${kelvara_packages_screenshots[@]}"

scenes=("$@")
if [ ${#scenes[@]} -eq 0 ]; then
  scenes=(x11 sway)
  if [ -f build-win/app/planet.exe ]; then scenes+=(wine); else
    echo "No build-win/app/planet.exe: planet-wine.png is left as it is."
  fi
fi
out=$PWD/docs/pictures
mkdir -p "$out"
CONVERT=convert
[ -x /usr/bin/convert ] && CONVERT=/usr/bin/convert
W=1280 H=720

if [ ! -x build/app/planet ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$(nproc)" --target planet app_assets >/dev/null
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvara-shots.XXXXXX")
chmod 755 "$work"
pids=()
xvfb=""
wine_prefix=""
cleanup() {
  local pid
  [ -n "$wine_prefix" ] && WINEPREFIX=$wine_prefix wineserver -k 2>/dev/null
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "error: $*" >&2; exit 1; }
# wait_for SECONDS WHAT COMMAND...: polls every 0.2 s.
wait_for() {
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@" >/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what"
    sleep 0.2
  done
}

# The desktop: a dusk gradient, the same on every scene.
wallpaper=$work/wallpaper.png
"$CONVERT" -size ${W}x$H xc: -sparse-color Shepards \
  "0,0 #1b2a49 $W,0 #263a66 0,$H #9a6a7e $W,$H #3e3a6a" -depth 8 "$wallpaper"

# settings FILE KEY=VALUE...: a settings file with just these keys.
settings() {
  local file=$1
  shift
  mkdir -p "$(dirname "$file")"
  { printf '[Software\\Kelvara]\n'; printf '%s\n' "$@"; } >"$file"
}
# The planet at 50 %: 285 pixels wide, from (668, 164) to (953, 449).
common_keys=(firstTimeRun=false gaugeSize=50 maximiseFormX=660 maximiseFormY=150 lastSelectedTab=general)
PX=810 PY=306

# shrink IN OUT [COLOURS]: fewer colours, best compression.
shrink() {
  "$CONVERT" "$1" -dither FloydSteinberg -colors "${3:-192}" -define png:compression-level=9 \
    -define png:exclude-chunks=date,time "$2"
  echo "$(basename "$2"): $(identify -format '%wx%h' "$2"), $(($(stat -c %s "$2") / 1024)) KB"
}

# ---------- X11 ----------
start_x() {
  local n
  for n in $(seq 20); do
    n=$((300 + RANDOM % 30000))
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 ${W}x${H}x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    kill "$xvfb" 2>/dev/null
    xvfb=""
  done
  fail "no X server could be started"
}
stop_x() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  pids=()
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  xvfb=""
}
# The wallpaper as wallpaper setters publish it (_XROOTPMAP_ID): xcompmgr paints
# it, and so does the planet's own blending where no compositor runs.
set_wallpaper() {
  hsetroot -cover "$wallpaper" >/dev/null
  import -window root "$work/root.png"
  [ "$("$CONVERT" "$work/root.png" -format '%[hex:p{5,5}]' info:)" = \
    "$("$CONVERT" "$wallpaper" -format '%[hex:p{5,5}]' info:)" ] || fail "the wallpaper was not set"
}
# visible TITLE: the id of a mapped window of that title; fails while none.
visible() {
  local w
  w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
  [ -n "$w" ] && echo "$w"
}
# bounds WINDOW: "X Y WIDTH HEIGHT" on the screen.
bounds() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
menu_window() {
  local w
  for w in $(xdotool search --onlyvisible --maxdepth 1 '' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_\(POPUP\|DROPDOWN\)_MENU' &&
      { echo "$w"; return 0; }
  done
  return 1
}
# drawn X Y: the screen there is no longer the wallpaper.
drawn() {
  import -window root "$work/probe.png" 2>/dev/null || return 1
  [ "$("$CONVERT" "$work/probe.png" -format "%[hex:p{$1,$2}]" info:)" != \
    "$("$CONVERT" "$wallpaper" -format "%[hex:p{$1,$2}]" info:)" ]
}

scene_x11() {
  echo "== X11 (openbox, xcompmgr)"
  export HOME=$work/x11 XDG_CONFIG_HOME=$work/x11/config NO_AT_BRIDGE=1
  mkdir -p "$HOME"
  local ini=$XDG_CONFIG_HOME/Kelvara/settings.ini
  settings "$ini" "${common_keys[@]}"
  start_x
  set_wallpaper
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for 10 openbox sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
  xcompmgr >"$work/xcompmgr.log" 2>&1 &
  pids+=($!)
  sleep 1
  xdotool mousemove $((W - 5)) $((H - 5))
  build/app/planet >"$work/planet.log" 2>&1 &
  local planet=$!
  pids+=("$planet")
  wait_for 30 "the planet" drawn $PX $PY
  sleep 2
  import -window root "$work/x11.png"
  "$CONVERT" "$work/x11.png" -crop 800x450+410+81 +repage -resize 80% "$work/x11-crop.png"
  shrink "$work/x11-crop.png" "$out/planet-x11.png"

  # The menu, opened on the planet: the planet and the menu together.
  xdotool mousemove $PX $PY click 3
  wait_for 10 "the menu" menu_window
  sleep 1
  local x y w h
  read -r x y w h <<<"$(bounds "$(menu_window)")"
  import -window root "$work/menu-full.png"
  local left=648 top=144
  local right=$((x + w + 20 > W ? W : x + w + 20)) bottom=$((y + h + 20 > 469 ? y + h + 20 : 469))
  [ "$bottom" -le "$H" ] || bottom=$H
  "$CONVERT" "$work/menu-full.png" -crop $((right - left))x$((bottom - top))+$left+$top +repage "$work/menu.png"
  shrink "$work/menu.png" "$out/menu.png"
  xdotool key Escape
  kill "$planet"
  wait "$planet" 2>/dev/null || true

  # The preferences window opens by itself on a first run.
  settings "$ini" "${common_keys[@]/firstTimeRun=false/firstTimeRun=true}"
  build/app/planet >"$work/planet-prefs.log" 2>&1 &
  pids+=($!)
  wait_for 30 "the preferences window" visible '^Kelvara Preferences$'
  sleep 2
  local prefs
  prefs=$(visible '^Kelvara Preferences$')
  xdotool mousemove $((W - 5)) $((H - 5))
  sleep 1
  read -r x y w h <<<"$(bounds "$prefs")"
  # With openbox's frame: its extents are left, right, top, bottom.
  local l r t b
  read -r l r t b < <(xprop -id "$prefs" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  import -window root "$work/prefs-full.png"
  "$CONVERT" "$work/prefs-full.png" -crop $((w + l + r))x$((h + t + b))+$((x - l))+$((y - t)) +repage \
    "$work/prefs.png"
  shrink "$work/prefs.png" "$out/preferences.png"
  stop_x
}

# ---------- sway ----------
scene_sway() {
  echo "== sway (headless, as an unprivileged user)"
  local run=$work/sway/run home=$work/sway/home
  mkdir -p "$run" "$home" "$work/sway/app"
  chmod 700 "$run"
  cp -r build/app/. "$work/sway/app/"
  cp "$wallpaper" "$work/sway/wallpaper.png"
  settings "$home/.config/Kelvara/settings.ini" "${common_keys[@]}"
  cat >"$work/sway/sway.conf" <<CONF
output HEADLESS-1 resolution ${W}x$H position 0 0 bg $work/sway/wallpaper.png fill
default_border pixel 2
xwayland disable
for_window [app_id="foot"] floating enable, resize set 600 250, move position 300 400
CONF
  local as=()
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$work/sway"
    as=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
  fi
  local env=(PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$run" NO_AT_BRIDGE=1
    LANG=C.UTF-8 WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman)
  "${as[@]}" env -i "${env[@]}" sway -c "$work/sway/sway.conf" >"$work/sway.log" 2>&1 &
  pids+=($!)
  wait_for 20 sway sh -c "ls '$run'/wayland-? '$run'/sway-ipc.*.sock >/dev/null 2>&1"
  env+=(WAYLAND_DISPLAY="$(basename "$(ls "$run"/wayland-? | head -1)")")
  "${as[@]}" env -i "${env[@]}" "$work/sway/app/planet" >"$work/planet-sway.log" 2>&1 &
  pids+=($!)
  sway_drawn() {
    "${as[@]}" env -i "${env[@]}" grim "$work/sway/shot.png" 2>/dev/null || return 1
    [ "$("$CONVERT" "$work/sway/shot.png" -format "%[hex:p{$PX,$PY}]" info:)" != \
      "$("$CONVERT" "$wallpaper" -format "%[hex:p{$PX,$PY}]" info:)" ]
  }
  wait_for 30 "the planet on sway" sway_drawn
  # A window over the planet's lower edge: the planet stays below it. It shows
  # the settings file as the running planet left it.
  "${as[@]}" env -i "${env[@]}" foot sh -c \
    'cd; echo "$ cat .config/Kelvara/settings.ini"; cat .config/Kelvara/settings.ini; sleep 600' \
    >"$work/foot.log" 2>&1 &
  pids+=($!)
  sleep 3
  "${as[@]}" env -i "${env[@]}" grim "$work/sway/shot.png"
  "$CONVERT" "$work/sway/shot.png" -crop 900x506+200+40 +repage -resize 660x "$work/sway-crop.png"
  shrink "$work/sway-crop.png" "$out/planet-sway.png"
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  pids=()
  wait 2>/dev/null || true
}

# ---------- Wine ----------
scene_wine() {
  echo "== planet.exe under Wine"
  [ -f build-win/app/planet.exe ] || fail "build-win/app/planet.exe is missing: run scripts/build_windows.sh"
  command -v wine >/dev/null || fail "wine is missing (scripts/deps.sh's Windows packages)"
  # A prefix of its own, made once beside the Windows build.
  wine_prefix=$PWD/build-win/wine-screenshots
  export WINEPREFIX=$wine_prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  [ -f "$WINEPREFIX/system.reg" ] || env -u DISPLAY wineboot --init >/dev/null 2>&1
  wineserver -w
  local user
  user=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
  settings "$user/AppData/Roaming/Kelvara/settings.ini" "${common_keys[@]}"
  start_x
  set_wallpaper
  xcompmgr >"$work/xcompmgr-wine.log" 2>&1 &
  pids+=($!)
  sleep 1
  xdotool mousemove $((W - 5)) $((H - 5))
  wine build-win/app/planet.exe >"$work/wine.log" 2>&1 &
  pids+=($!)
  wait_for 90 "planet.exe" drawn $PX $PY
  sleep 2
  xdotool mousemove $PX $PY click 3
  sleep 2
  import -window root "$work/wine.png"
  "$CONVERT" "$work/wine.png" -crop 600x480+560+150 +repage "$work/wine-crop.png"
  shrink "$work/wine-crop.png" "$out/planet-wine.png"
  xdotool key Escape
  wineserver -k 2>/dev/null || true
  unset WINEPREFIX
  wine_prefix=""
  stop_x
}

for scene in "${scenes[@]}"; do
  case $scene in
    x11 | sway | wine) "scene_$scene" ;;
    *) fail "unknown scene $scene (x11, sway or wine)" ;;
  esac
done
echo "Pictures in $out: look at each one before committing them."
