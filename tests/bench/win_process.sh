#!/bin/bash
# planet.exe under Wine against the floor (layered_floor.exe: one layered
# window painting the same picture with UpdateLayeredWindow): start-up to the
# first painted frame and memory, the programs taking turns, RUNS rounds,
# medians; then one repaint of the planet through UpdateLayeredWindow beside
# a plain one of the same pixels for zoom 0.1, 0.5 and 1.2 (planet_repaint.exe).
#
#   tests/bench/win_process.sh [WINDOWS_BUILD_DIR]     (default: build-win)
#   RUNS=5 tests/bench/win_process.sh build-win
#
# Start-up is timed from outside, the same way for both: frame_probe (built
# here from floor/frame_probe.cpp) watches the pixel in the middle of the
# picture. One Xvfb and one Wine prefix serve every round, with the Wine
# server kept running and warmed up by a first, uncounted start, so both
# programs pay the same. Memory 5 s after the start: VmRSS and RssAnon (the
# private part; the rest is Wine's shared libraries) of the Windows process,
# which under Wine is the Linux process itself. It reports; it never fails on
# the figures.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-win}" && pwd)
runs=${RUNS:-3}
export PLANET_EXE=$build/app/planet.exe
floor=$build/tests/bench/win/layered_floor.exe
picture=$build/app/Resources/images/kelvara.png
for f in "$PLANET_EXE" "$floor" "$picture"; do
    [ -f "$f" ] || { echo "missing $f (build planet and layered_floor in the Windows build)" >&2; exit 1; }
done
export WINTREE=$floor WINE_TEMPLATE=$build/wine-template
set +eu
. "$here/../e2e/win/lib_wine.sh"
set -e
require_tools g++
g++ -O2 -o "$E2E_DIR/frame_probe" "$here/floor/frame_probe.cpp" -lX11 || fail "cannot build frame_probe"

start_wine
wineserver -p
wine_picture=$(winepath -w "$picture" 2>/dev/null | tr -d '\r')
# The planet at 300,200 with gaugeSize 25 draws its 142 px picture centred at
# (375, 278); the floor draws the same picture at the same place.
probe_x=375 probe_y=278
planet_settings() {
    write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=25 \
        enableTooltips=0 enableBalloonTooltips=0
}

# once NAME EXE [ARGS...]: one start; appends "frame-ms rss-MiB private-MiB" to $E2E_DIR/NAME.
once() {
    local name=$1
    shift
    "$E2E_DIR/frame_probe" "$probe_x" "$probe_y" 60000 >"$E2E_DIR/probe" &
    local probe_pid=$!
    until grep -q ready "$E2E_DIR/probe" 2>/dev/null; do sleep 0.01; done
    local t0 frame
    t0=$(date +%s%N)
    start_exe "$@"
    if wait "$probe_pid"; then
        frame=$((($(tail -1 "$E2E_DIR/probe") - t0) / 1000000))
    else
        frame=n/a
    fi
    sleep 5
    local rss private
    rss=$(awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$EXE_PID/status")
    private=$(awk '/^RssAnon/ {printf "%.1f", $2 / 1024}' "/proc/$EXE_PID/status")
    cp "/proc/$EXE_PID/smaps" "$E2E_DIR/$name.smaps" 2>/dev/null || true
    [ "$name" = warm-up ] || echo "$frame $rss $private" >>"$E2E_DIR/$name"
    kill "$EXE_PID" 2>/dev/null
    wait "$EXE_PID" 2>/dev/null || true
    sleep 1
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
planet_settings
once warm-up "$PLANET_EXE"
for _ in $(seq "$runs"); do
    planet_settings
    once planet "$PLANET_EXE"
    once floor "$floor" "$wine_picture" 300 200 142
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

median() { sort -n | awk '{v[NR] = $1} END {print (NR ? v[int((NR + 1) / 2)] : "n/a")}'; }
column() { awk -v c="$2" '{print $c}' "$E2E_DIR/$1" | median; }
printf '%-7s %10s %9s %13s\n' program "frame ms" "RSS MiB" "private MiB"
for name in planet floor; do
    printf '%-7s %10s %9s %13s\n' "$name" "$(column "$name" 1)" "$(column "$name" 2)" "$(column "$name" 3)"
done
echo "(medians of $runs alternating rounds under Wine; memory 5 s after the start)"

# Where the difference lies: resident KiB by mapping in the last round, the
# Windows DLLs by name, anonymous memory (Wine's heaps, VirtualAlloc) as one.
by_mapping() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / {n = split($0, f, " "); key = (n >= 6 ? f[6] : "[anonymous]");
            sub(/.*\//, "", key); next}
         /^Rss:/ {rss[key] += $2}
         END {for (k in rss) print k, rss[k]}' "$1"
}
if [ -f "$E2E_DIR/planet.smaps" ] && [ -f "$E2E_DIR/floor.smaps" ]; then
    echo "resident by mapping, last round (KiB; rows differing by 100 KiB or more):"
    printf '  %-28s %8s %8s %8s\n' mapping planet floor extra
    LC_ALL=C join -a1 -a2 -e0 -o 0,1.2,2.2 <(by_mapping "$E2E_DIR/planet.smaps" | LC_ALL=C sort) \
        <(by_mapping "$E2E_DIR/floor.smaps" | LC_ALL=C sort) |
        awk '{d = $2 - $3; if (d >= 100 || d <= -100) printf "  %-28s %8d %8d %8d\n", $1, $2, $3, d}' |
        sort -k4,4nr
fi

# One repaint through UpdateLayeredWindow beside a plain one of the same pixels.
repaint=$build/tests/bench/win/planet_repaint.exe
if [ -f "$repaint" ]; then
    echo "one repaint (median of 100), microseconds:"
    printf '  %-5s %-9s %10s %10s %6s\n' zoom pixels planet plain ratio
    wine "$repaint" "$(winepath -w "$build/app" 2>/dev/null | tr -d '\r')" 100 2>/dev/null | tr -d '\r' |
        awk '{printf "  %-5s %-9s %10s %10s %6.2f\n", $1, $2, $3, $4, ($4 > 0 ? $3 / $4 : 0)}'
else
    echo "no $repaint: the repaint figures need the Win32 binder"
fi
