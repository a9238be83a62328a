#!/usr/bin/env bash
# notices.sh APP_DIR DEPS_PREFIX: beside planet.exe, Kelvara's licence
# (LICENSE.txt) and in licenses/ the notices of the libraries linked into it
# statically: the copyright files of the Debian packages they are built from
# (scripts/mingw_deps.sh), the LGPL-2.1 that cairo's names, and a list with the
# versions. Windows line ends, so every editor shows them.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 APP_DIR DEPS_PREFIX" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
app=$1
deps=$2
out=$app/licenses
mkdir -p "$out"

crlf() { sed 's/\r$//; s/$/\r/' "$1" >"$2.tmp" && mv "$2.tmp" "$2"; }
need() { [ -f "$1" ] || { echo "error: $1 is missing (${2})" >&2; exit 1; }; }
version() {
    need "$1" "build the MinGW dependencies first: scripts/mingw_deps.sh"
    sed -n 's/^Version: *//p' "$1"
}

cairo=$(version "$deps/lib/pkgconfig/cairo.pc")
pixman=$(version "$deps/lib/pkgconfig/pixman-1.pc")
libpng=$(version "$deps/lib/pkgconfig/libpng16.pc")
zlib=$(version /usr/x86_64-w64-mingw32/lib/pkgconfig/zlib.pc)

# library file  Debian binary package whose copyright file describes it
for entry in cairo:libcairo2 pixman:libpixman-1-0 libpng:libpng16-16 zlib:libz-mingw-w64-dev; do
    copyright=/usr/share/doc/${entry#*:}/copyright
    need "$copyright" "install the Debian package ${entry#*:}"
    crlf "$copyright" "$out/${entry%%:*}.txt"
done
need /usr/share/common-licenses/LGPL-2.1 "Debian's base-files"
crlf /usr/share/common-licenses/LGPL-2.1 "$out/LGPL-2.1.txt"
crlf "$here/../../LICENSE" "$app/LICENSE.txt"

row() { printf '  %-16s %-34s %s\n' "$@"; }
{
    echo "Kelvara is free software under the MIT licence (LICENSE.txt beside planet.exe)."
    echo
    echo "planet.exe contains these libraries, linked into it:"
    echo
    row "cairo $cairo" "under the LGPL 2.1 or the MPL 1.1" "cairo.txt (with the MPL 1.1), LGPL-2.1.txt"
    row "pixman $pixman" "under the MIT licence" pixman.txt
    row "libpng $libpng" "under the libpng licence" libpng.txt
    row "zlib $zlib" "under the zlib licence" zlib.txt
    echo
    echo "Each text is the copyright file of the Debian package the library was built"
    echo "from. Their source code is that of Debian's source packages cairo, pixman,"
    echo "libpng1.6 and libz-mingw-w64."
} >"$out/.list"
crlf "$out/.list" "$out/README.txt"
rm -f "$out/.list"
