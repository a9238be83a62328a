#!/usr/bin/env bash
# Builds everything and runs every test through ctest (the end-to-end tests on
# a virtual X server), the unit tests again under ASan + UBSan, then the
# Windows build's tests under Wine. Each stage ends with "== stage (N s)".
#
# What no test waits for runs in the background: the tests' packages during
# the Linux build; the ASan build and the MinGW dependencies with the Windows
# build during the Linux tests, at the lowest CPU priority so the tests keep
# their pace. One compiler cache serves every build, of this run and the next.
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

# background NAME LOG NICE COMMAND...: COMMAND at that nice level, its output
# in LOG, which ends with the job's own "== NAME (N s)"; background_wait NAME
# prints the log's "== " lines, or fails the run with the log's end when the
# job failed.
declare -A background_pid background_log
background() {
  local name=$1 log=$2 level=$3
  shift 3
  # A process group of its own (set -m), so it can be stopped with its children.
  set -m
  (
    renice -n "$level" -p "$BASHPID" >/dev/null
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
  grep '^== ' "${background_log[$1]}"
}
# A background job still running when the run stops is stopped with it.
trap 'for p in "${background_pid[@]}"; do kill -- "-$p" 2>/dev/null || true; done' EXIT

stage "packages"
# One apt round: what the build needs, then, while the build runs, what the
# tests and the Windows build need (in front for a user whom sudo asks for a
# password). Debian's source entries (for the MinGW dependencies) included.
kelvara_add_deb_src
kelvara_install_missing "${kelvara_packages_build[@]}" "${kelvara_packages_test_build[@]}"
kelvara_ensure_comma_locale
packages_rest=("${kelvara_packages_run[@]}" "${kelvara_packages_test[@]}" "${kelvara_packages_windows[@]}"
  "${kelvara_packages_windows_package[@]}")
mkdir -p build
if [ "$(id -u)" -eq 0 ]; then
  background "packages for the tests and Windows" build/packages.log 0 kelvara_install_missing "${packages_rest[@]}"
else
  kelvara_install_missing "${packages_rest[@]}"
fi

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
kelvara_sources | xargs -P"$jobs" -n 40 clang-format --dry-run --Werror

stage "build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_TESTS=ON -DKELVARA_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build build -j"$jobs"

# While the Linux tests run: the ASan build; the MinGW dependencies, the
# Windows build (its resources come from build/) and its Wine prefix.
build_asan() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKELVARA_SANITIZE=ON -DKELVARA_BENCH=OFF "${launcher[@]}" >/dev/null &&
    cmake --build build-asan -j"$jobs" --target unit_tests
}
# Wine: a prefix of our own beside the build, no Mono or Gecko installers. Of
# Wine's own messages only its errors are kept: ctest shows them for a test
# that failed.
wine_env=(WINEPREFIX="$PWD/build-win/wine" WINEDEBUG=-all,err+all WINEDLLOVERRIDES="mscoree,mshtml=")
build_windows() {
  # (Called from a || the shell's -e does not reach into: each step is chained.)
  export "${wine_env[@]}"
  local start=$SECONDS
  scripts/mingw_deps.sh && echo "== MinGW dependencies ($((SECONDS - start)) s)" &&
    cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
      -DKELVARA_TESTS=ON -DKELVARA_HOST_BUILD="$PWD/build" "${launcher[@]}" >/dev/null &&
    cmake --build build-win -j"$jobs" && echo "== Windows build ($((SECONDS - start)) s, the dependencies included)" ||
    return 1
  # Made once; its server ends here, so the tests' first process starts it on
  # their virtual screen.
  [ -f "$WINEPREFIX/system.reg" ] || { env -u DISPLAY wineboot --init >/dev/null 2>&1 && wineserver -w; } ||
    return 1
  # The e2e tests' template prefix, made as tests/e2e/win/lib_wine.sh would.
  local template=$PWD/build-win/wine-template
  [ -f "$template/.ready" ] || {
    rm -rf "$template" && env -u DISPLAY WINEPREFIX="$template" wineboot --init >/dev/null 2>&1 &&
      WINEPREFIX="$template" wineserver -w && touch "$template/.ready"
  }
}
[ "$(id -u)" -ne 0 ] || background_wait "packages for the tests and Windows"
background "ASan build" build/asan-build.log 19 build_asan
background "Windows build and Wine prefixes" build/windows-build.log 19 build_windows

stage "tests"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 300) | tee build/ctest.log
# A test skips only for what no user's machine may have (root for the ownership
# tests); every skip is named here so a green run with skips is visible.
# kelvara_skipped LABEL BUILD: the count, each skipped test and the reasons the
# tests gave (GoogleTest's line after "Skipped").
kelvara_skipped() {
  local skipped
  skipped=$(grep -E '^[[:space:]]*[0-9]+ - .* \((Skipped|Not Run)\)' "$2/ctest.log" || true)
  echo "$1: $(grep -c . <<<"$skipped" || true)"
  [ -z "$skipped" ] || {
    echo "$skipped"
    echo "  for these reasons:"
    grep -sh -A1 ': Skipped$' "$2"/Testing/Temporary/LastTest*.log | grep -v -e ': Skipped$' -e '^--$' |
      sort | uniq -c
  }
}
kelvara_skipped "Skipped tests" build
# Nothing in front needs the CPU now: the jobs beside get their normal share
# back (as root; a user cannot lower a nice level).
for p in "${background_pid[@]}"; do renice -n 0 -g "$p" >/dev/null 2>&1 || true; done

stage "unit tests under ASan + UBSan"
background_wait "ASan build"
ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build-asan/tests/unit_tests --gtest_brief=1

stage "Windows build (MinGW-w64), its tests under Wine"
background_wait "Windows build and Wine prefixes"
export "${wine_env[@]}"
# The binder tests make real windows: Wine's first process of a session must
# see the X display, so the prefix's server starts inside the virtual screen.
# Under a full load Wine now and then loses a process start (a test program
# that ended in 30 ms having printed nothing) or a synthetic key press: a
# failed Windows test runs once more on its own, both runs are in the log,
# and the tests that needed it are named below. Failing twice fails the stage.
wineserver -k 2>/dev/null || true
rm -f build-win/ctest-rerun.log build-win/Testing/Temporary/LastTestFirstRun.log
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
  cd build-win
  ctest --output-on-failure -j"$1" --timeout 300 | tee ctest.log
  [ "${PIPESTATUS[0]}" = 0 ] && exit 0
  echo "== Windows tests that failed, run once more one at a time"
  cp Testing/Temporary/LastTest.log Testing/Temporary/LastTestFirstRun.log
  ctest --rerun-failed --output-on-failure --timeout 300 | tee ctest-rerun.log
  exit "${PIPESTATUS[0]}"' _ "$jobs"
wineserver -k 2>/dev/null || true
if [ -f build-win/ctest-rerun.log ]; then
  echo "Windows tests that passed only when run again:"
  sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) \.+ *Passed.*/  \1/p' build-win/ctest-rerun.log
fi
kelvara_skipped "Skipped Windows tests" build-win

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
