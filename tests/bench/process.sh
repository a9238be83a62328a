#!/bin/bash
# Whole-process figures of the planet against the floor (one GTK window that
# paints one picture): start-up to the first painted frame, resident memory,
# and CPU use while idle. Each program runs alone on its own Xvfb.
#
#   tests/bench/process.sh [BUILD_DIR]      (default: build)
#   STARTS=5 IDLE_SECONDS=60 tests/bench/process.sh build
#
# Start-up is measured from outside, the same way for both programs: a probe
# watches one screen pixel at the middle of the picture and reports when it
# first shows something painted (see floor/frame_probe.cpp); the median of
# STARTS fresh starts is printed. Memory is VmRSS 5 s after the last start;
# CPU is utime + stime over IDLE_SECONDS with nobody touching the program.
# It reports; it never fails on the figures.
set -eu

build=$(cd "${1:-build}" && pwd)
planet=$build/app/planet
floor=$build/tests/bench/floor/floor_window
probe=$build/tests/bench/floor/frame_probe
picture=$build/app/Resources/images/kelvara.png
starts=${STARTS:-5}
idle=${IDLE_SECONDS:-60}
for f in "$planet" "$floor" "$probe"; do
    [ -x "$f" ] || { echo "missing $f (build the planet, floor_window and frame_probe targets)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvara-process.XXXXXX")
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A private X server on a random display that no server of this machine holds
# (abstract sockets are shared beyond this /tmp).
start_xvfb() {
    local n
    for _ in $(seq 20); do
        n=$((200 + RANDOM % 30000))
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        export DISPLAY=:$n
        for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
        sleep 0.2
        if kill -0 "$xvfb_pid" 2>/dev/null && ! grep -q "already running" "$work/xvfb.log"; then
            return 0
        fi
        stop "$xvfb_pid"
    done
    echo "no X server could be started" >&2
    exit 1
}
stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The planet at 300,200 with gaugeSize 25 draws its 142 px picture centred at
# (300 + (15 + 285) / 4, 200 + (27 + 285) / 4) = (375, 278); the floor window
# at 300,200 draws the same picture at the same place.
probe_x=375 probe_y=278
export HOME=$work/home XDG_CONFIG_HOME=$work/config
reset_settings() {
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME/Kelvara" "$HOME"
    printf '[Software\\Kelvara]\nfirstTimeRun=false\nmaximiseFormX=300\nmaximiseFormY=200\ngaugeSize=25\n' \
        >"$XDG_CONFIG_HOME/Kelvara/settings.ini"
}

# start_once COMMAND...: starts it, leaving it running as app_pid, and appends
# the milliseconds to its first painted frame to $work/times.
start_once() {
    "$probe" "$probe_x" "$probe_y" 20000 >"$work/probe" &
    local probe_pid=$!
    until grep -q ready "$work/probe" 2>/dev/null; do sleep 0.01; done
    local t0
    t0=$(date +%s%N)
    "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    if wait "$probe_pid"; then
        echo $((($(tail -1 "$work/probe") - t0) / 1000000)) >>"$work/times"
    else
        echo "no first frame from $1" >&2
    fi
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR ? v[int((NR + 1) / 2)] : "n/a")}'; }

# measure NAME COMMAND...: one table row.
measure() {
    local name=$1
    shift
    start_xvfb
    rm -f "$work/times"
    for i in $(seq "$starts"); do
        reset_settings
        start_once "$@"
        if [ "$i" -lt "$starts" ]; then stop "$app_pid"; fi
    done
    local startup
    startup=$(median <"$work/times")
    sleep 5
    local rss ticks0 ticks1 hz
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$app_pid/status")
    hz=$(getconf CLK_TCK)
    ticks0=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
    sleep "$idle"
    ticks1=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
    local cpu_ms=$(((ticks1 - ticks0) * 1000 / hz))
    printf '%-8s %14s %10s %14s %12s\n' "$name" "$startup" "$((rss / 1024))" "$cpu_ms" \
        "$(awk -v ms="$cpu_ms" -v s="$idle" 'BEGIN {printf "%.3f", ms / (s * 10)}')"
    stop "$app_pid"
    app_pid=""
    stop "$xvfb_pid"
    xvfb_pid=""
}

printf '%-8s %14s %10s %14s %12s\n' program "first frame ms" "RSS MiB" "CPU ms/${idle}s" "CPU %"
measure planet "$planet"
measure floor "$floor" "$picture" 300 200
echo "(first frame: median of $starts starts; RSS 5 s after start; CPU while idle for ${idle} s)"
