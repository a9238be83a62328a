#!/usr/bin/env bash
# Builds kelvara_<version>_<arch>.deb in build-deb/ (a Release build installed
# under /usr) and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
kelvara_install_missing "${kelvara_packages_build[@]}" "${kelvara_packages_package[@]}"
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DKELVARA_TESTS=OFF -DKELVARA_BENCH=OFF >/dev/null
cmake --build build-deb -j"$(nproc)"
(cd build-deb && cpack -G DEB >/dev/null)
ls "$PWD"/build-deb/kelvara_*.deb
