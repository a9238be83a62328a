#!/usr/bin/env bash
# Builds everything and runs every test through ctest (the end-to-end tests on
# a virtual X server), the unit tests again under ASan + UBSan, then the
# Windows build's tests under Wine. Each stage ends with "== stage (N s)".
#
# The builds that no test waits for run beside the Linux tests at the lowest
# CPU priority (the tests in front keep their pace): the MinGW dependencies
# from the start, the ASan build and the Windows build once the Linux build is
# done. One compiler cache serves every build, of this run and the next.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
jobs=$(nproc)

stage_name="" stage_start=$SECONDS
# stage NAME: ends the running stage with its time and starts the next.
stage() {
  [ -z "$stage_name" ] || echo "== $stage_name ($((SECONDS - stage_start)) s)"
  stage_name=$1 stage_start=$SECONDS
  [ -z "$1" ] || echo "== $1"
}

# background NAME LOG COMMAND...: COMMAND at nice 19, its output in LOG, which
# ends with the job's own "== NAME (N s)"; background_wait NAME fails the run
# with the log's end when the job failed.
declare -A background_pid background_log
background() {
  local name=$1 log=$2
  shift 2
  # A process group of its own (set -m), so it can be stopped with its children.
  set -m
  (
    renice -n 19 -p "$BASHPID" >/dev/null
    start=$SECONDS rc=0
    "$@" >"$log" 2>&1 || rc=$?
    echo "== $name ($((SECONDS - start)) s, beside the stages above)" >>"$log"
    exit "$rc"
  ) </dev/null &
  background_pid[$name]=$! background_log[$name]=$log
  set +m
}
background_wait() {
  local rc=0
  wait "${background_pid[$1]}" || rc=$?
  if [ "$rc" != 0 ]; then
    tail -n 60 "${background_log[$1]}"
    echo "error: $1 failed (whole log: ${background_log[$1]})" >&2
    exit 1
  fi
  tail -n 1 "${background_log[$1]}"
}
# A background job still running when the run stops is stopped with it.
trap 'for p in "${background_pid[@]}"; do kill -- "-$p" 2>/dev/null || true; done' EXIT

stage "packages"
# Every stage's packages in one apt round, Debian's source entries (for the
# MinGW dependencies) included.
kelvara_add_deb_src
kelvara_install_missing "${kelvara_packages_build[@]}" "${kelvara_packages_run[@]}" \
  "${kelvara_packages_test[@]}" "${kelvara_packages_windows[@]}" "${kelvara_packages_windows_package[@]}"
kelvara_ensure_comma_locale
mkdir -p build
background "MinGW dependencies" build/mingw-deps.log scripts/mingw_deps.sh

# Paths inside the checkout are hashed relative to it, so a clone in another
# folder finds the objects of this one.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

stage "layout (clang-format)"
# A tarball or a copy without git is checked as well: the sources are listed
# from their folders then.
kelvara_sources() {
  if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files '*.cpp' '*.h'
  else
    find src tests assets \( -name '*.cpp' -o -name '*.h' \) -type f | sort
  fi
}
kelvara_sources | xargs clang-format --dry-run --Werror

stage "build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_TESTS=ON -DKELVARA_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build build -j"$jobs"

# The ASan build, then the Windows build (its resources come from build/) and
# its Wine prefix, while the Linux tests run.
build_asan() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKELVARA_SANITIZE=ON -DKELVARA_BENCH=OFF "${launcher[@]}" >/dev/null
  cmake --build build-asan -j"$jobs" --target unit_tests
}
# Wine: a prefix of our own beside the build, no Mono or Gecko installers. Of
# Wine's own messages only its errors are kept: ctest shows them for a test
# that failed.
wine_env=(WINEPREFIX="$PWD/build-win/wine" WINEDEBUG=-all,err+all WINEDLLOVERRIDES="mscoree,mshtml=")
build_windows() {
  export "${wine_env[@]}"

  # Waits for the background job above, or builds what it could not.
  scripts/mingw_deps.sh
  cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DKELVARA_TESTS=ON -DKELVARA_HOST_BUILD="$PWD/build" "${launcher[@]}" >/dev/null
  cmake --build build-win -j"$jobs"
  # Made once; its server ends here, so the tests' first process starts it on
  # their virtual screen.
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    env -u DISPLAY wineboot --init >/dev/null 2>&1
    wineserver -w
  fi
}
background "ASan build" build/asan-build.log build_asan
background "Windows build" build/windows-build.log build_windows

stage "tests"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 300) | tee build/ctest.log
# A test skips only for what no user's machine may have (root for the ownership
# tests); every skip is named here so a green run with skips is visible.
kelvara_skipped() {
  local skipped
  skipped=$(grep -E '^[[:space:]]*[0-9]+ - .* \((Skipped|Not Run)\)' "$2" || true)
  echo "$1: $(grep -c . <<<"$skipped" || true)"
  [ -z "$skipped" ] || echo "$skipped"
}
kelvara_skipped "Skipped tests" build/ctest.log

stage "unit tests under ASan + UBSan"
background_wait "ASan build"
ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build-asan/tests/unit_tests --gtest_brief=1

stage "Windows build (MinGW-w64), its tests under Wine"
background_wait "MinGW dependencies"
background_wait "Windows build"
export "${wine_env[@]}"
# The binder tests make real windows: Wine's first process of a session must
# see the X display, so the prefix's server starts inside the virtual screen.
# Under a full load Wine now and then loses a process start (a test program
# that ended in 30 ms having printed nothing) or a synthetic key press: a
# failed Windows test runs once more on its own, both runs are in the log,
# and the tests that needed it are named below. Failing twice fails the stage.
wineserver -k 2>/dev/null || true
rm -f build-win/ctest-rerun.log
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
  cd build-win
  ctest --output-on-failure -j"$1" --timeout 300 | tee ctest.log
  [ "${PIPESTATUS[0]}" = 0 ] && exit 0
  echo "== Windows tests that failed, run once more one at a time"
  ctest --rerun-failed --output-on-failure --timeout 300 | tee ctest-rerun.log
  exit "${PIPESTATUS[0]}"' _ "$jobs"
wineserver -k 2>/dev/null || true
if [ -f build-win/ctest-rerun.log ]; then
  echo "Windows tests that passed only when run again:"
  sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) \.+ *Passed.*/  \1/p' build-win/ctest-rerun.log
fi
kelvara_skipped "Skipped Windows tests" build-win/ctest.log

stage "test counts per suite"
kelvara_suite_counts() {
  # "Suite.Name" counts under Suite, a plain ctest name under its first word.
  sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) \.+ *(\*\*\*)?([A-Za-z]+).*/\1 \3/p' "$1" |
    awk '{s = $1; if (index(s, ".")) sub(/[.].*/, "", s); else sub(/_.*/, "", s); n[s]++; r[s " " $2]++}
      END {for (s in n) printf "  %-34s %4d run, %4d passed, %d skipped\n", s, n[s], r[s " Passed"], r[s " Skipped"]}' | sort
}
echo "Linux (build/):"; kelvara_suite_counts build/ctest.log
echo "Windows under Wine (build-win/):"; kelvara_suite_counts build-win/ctest.log
stage ""
echo "All tests passed in $((SECONDS / 60)) min $((SECONDS % 60)) s."
