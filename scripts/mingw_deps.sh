#!/usr/bin/env bash
# Static pixman, libpng and cairo for the x86_64-w64-mingw32 build, made from
# Debian's own source packages (apt-get source) and kept in a cache keyed by
# the package versions, the cross compiler and this script, so a second run
# with the same key returns at once. zlib is Debian's libz-mingw-w64-dev.
#
#   scripts/mingw_deps.sh          # builds if needed, prints the prefix
#   KELVARA_MINGW_DEPS_CACHE=dir   # another cache folder
set -euo pipefail

host=x86_64-w64-mingw32
cache=${KELVARA_MINGW_DEPS_CACHE:-$HOME/.cache/kelvara/mingw-deps}
sources=(pixman libpng1.6 cairo)  # cairo last: it needs the other two
mkdir -p "$cache"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt_locked() { flock /tmp/apt.lock $sudo env DEBIAN_FRONTEND=noninteractive "$@"; }

# apt-get source needs deb-src entries; Debian images ship only binary ones.
have_deb_src() { apt-get source --print-uris pixman >/dev/null 2>&1; }
if ! have_deb_src; then
  source "$(dirname "$0")/deps.sh"
  kelvara_add_deb_src
  apt_locked apt-get update -qq
  have_deb_src || { echo "error: apt-get source cannot find pixman" >&2; exit 1; }
fi

source_version() {
  apt-get source --print-uris "$1" 2>/dev/null | sed -n "s/^'[^']*' \([^ ]*\)\.dsc .*/\1/p" | head -n1
}
key_parts=()
for pkg in "${sources[@]}"; do
  v=$(source_version "$pkg")
  [ -n "$v" ] || { echo "error: no source version for $pkg" >&2; exit 1; }
  key_parts+=("$v")
done
zlib=$(dpkg-query -W -f='${Version}' libz-mingw-w64-dev 2>/dev/null) || {
  echo "error: libz-mingw-w64-dev is not installed" >&2; exit 1; }
gcc_version=$($host-gcc-posix -dumpfullversion)
crt=$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)
# Bumped whenever the way they are built below changes.
recipe=r1
key="${key_parts[*]} zlib_$zlib gcc_$gcc_version crt_$crt $recipe"
key=$(tr ' :~+' '-___' <<<"$key")
prefix=$cache/$key

# One builder at a time; the others wait and then find the result.
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  ln -sfn "$key" "$cache/current"
  echo "$prefix"
  exit 0
fi

jobs=${KELVARA_JOBS:-$(nproc)}
work=$(mktemp -d "$cache/.work.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$prefix"
log=$cache/build.log
: >"$log"
echo "Building static MinGW dependencies into $prefix (log: $log)" >&2

export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-ar RANLIB=$host-ranlib STRIP=$host-strip
export CFLAGS="-O2" CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib"
# The plain pkg-config: Debian's cross wrapper would look in the system's MinGW
# folder only.
export PKG_CONFIG=pkg-config PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:/usr/$host/lib/pkgconfig PKG_CONFIG_PATH=
# Debian's patches touch configure.ac and Makefile.am (maintainer mode, symbol
# exports, perf tools: nothing a static library uses). The generated files in the
# tarball are kept, so the build does not ask for automake.
configure_static() {
  find . -name aclocal.m4 -exec touch {} +
  find . \( -name configure -o -name Makefile.in -o -name config.h.in \) -exec touch {} +
  ./configure --host=$host --prefix="$prefix" --enable-static --disable-shared "$@" >>"$log" 2>&1
}
# Only the libraries: no tools, tests or examples. A failing step fails the package
# (set -e does not reach into a function called before ||).
make_install() { make -j"$jobs" "$@" bin_PROGRAMS= noinst_PROGRAMS= check_PROGRAMS= >>"$log" 2>&1; }

# apt checks each file against the Sources index. A mirror that lacks the
# Debian diff of a package still has its upstream tarball: unpack that then
# (the build uses no Debian-only change).
fetch_source() {
  local pkg=$1 dir=$2
  mkdir -p "$dir" && cd "$dir"
  if apt-get source -qq "$pkg" >>"$log" 2>&1; then
    return 0
  fi
  local orig
  orig=$(ls ./*.orig.tar.* 2>/dev/null | head -n1)
  [ -n "$orig" ] || { echo "error: could not fetch the source of $pkg (see $log)" >&2; return 1; }
  echo "  $pkg: Debian diff not reachable, building the upstream tarball" >&2
  tar xf "$orig"
}

build_pixman() {
  configure_static --disable-gtk --disable-libpng --disable-openmp &&
    make_install -C pixman install && make install-pkgconfigDATA >>"$log" 2>&1
}
build_libpng1.6() {
  configure_static && make_install install
}
build_cairo() {
  configure_static --enable-win32 --enable-win32-font --enable-png \
    --disable-xlib --disable-xlib-xrender --disable-xcb --disable-ft --disable-fc --disable-gobject \
    --disable-ps --disable-pdf --disable-svg --disable-script --disable-interpreter --disable-trace \
    --disable-gtk-doc --disable-valgrind --disable-full-testing &&
    make_install -C src install
}

# Each package once: an interrupted run goes on where it stopped. pixman and
# libpng need nothing of each other and are made side by side; cairo needs both.
build_package() {
  local pkg=$1
  [ -f "$prefix/.built-$pkg" ] && return 0
  echo "  $pkg" >&2
  (fetch_source "$pkg" "$work/$pkg") &&
    (cd "$work/$pkg"/*/ && "build_$pkg") || { echo "error: building $pkg failed (see $log)" >&2; return 1; }
  touch "$prefix/.built-$pkg"
}
build_package pixman &
pixman=$!
build_package libpng1.6 || { wait "$pixman"; exit 1; }
wait "$pixman" || exit 1
build_package cairo || exit 1

touch "$prefix/.complete"
ln -sfn "$key" "$cache/current"
echo "$prefix"
