#!/usr/bin/env bash
# Cross-builds the Windows program with MinGW-w64: planet.exe in build-win/app
# beside the same resources as on Linux (made by the Linux build's asset tools
# in build/), then the portable zip and the installer in build-win/package.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
kelvara_install_missing "${kelvara_packages_build[@]}" "${kelvara_packages_windows[@]}" "${kelvara_packages_windows_package[@]}"
jobs=$(nproc)

echo "== resources (Linux build of the asset tools)"
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_TESTS=OFF -DKELVARA_BENCH=OFF >/dev/null
fi

echo "== static cairo, pixman, libpng for MinGW (cached)"
scripts/mingw_deps.sh

echo "== planet.exe"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DKELVARA_TESTS=OFF -DKELVARA_HOST_BUILD="$PWD/build" "${launcher[@]}" >/dev/null
cmake --build build-win -j"$jobs" --target planet app_assets

echo "== zip and installer"
cmake --build build-win --target package_windows
echo "Built build-win/app/planet.exe and, in build-win/package, the zip and the installer"
