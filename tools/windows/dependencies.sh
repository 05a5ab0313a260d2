#!/usr/bin/env bash
# Builds SDL2 and libpng for Windows as static libraries, from Debian's own
# source packages (the versions the Linux build links, Debian's patches
# applied), into PREFIX:
#
#   dependencies.sh WORK-FOLDER PREFIX
#
# The sources are unpacked under WORK-FOLDER/src and built under
# WORK-FOLDER/build. A stamp in PREFIX records what was built, with which
# toolchain file and options: while it matches, nothing is fetched or built
# again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$1
prefix=$2
toolchain=$here/mingw-w64.cmake

# Only what the program uses: video, events, timers and threads. The
# subsystems left out (sound, game controllers, haptics, sensors, battery)
# would only lengthen the build and the program.
sdl_options=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
             -DSDL2_DISABLE_UNINSTALL=ON -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF
             -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF)
png_options=(-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
             -DSKIP_INSTALL_FILES=ON)

stamp=$prefix/built-from
wanted=$({ cat "$toolchain"; echo "${sdl_options[*]}" "${png_options[*]}"; } | sha256sum | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(head -n 1 "$stamp")" = "$wanted" ]; then
  echo "SDL2 and libpng for Windows: already built ($(tail -n +2 "$stamp" | paste -sd,))"
  exit 0
fi

"$here/source-entries.sh"

# The newest version apt knows comes first; when its files cannot be had
# (a mirror may lag behind the security archive's lists), the next one.
fetch_source() {  # package; prints the unpacked folder
  local package=$1 version
  for version in $(apt-cache showsrc "$package" | awk '/^Version:/ {print $2}' |
                   sort -u | sort -r -V); do
    if (cd "$work/src" && apt-get source -q "$package=$version" >"$work/src/$package.log" 2>&1); then
      echo "$package $version" >>"$work/sources"
      find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1
      return 0
    fi
    echo "apt-get source $package=$version failed; trying an older version" >&2
  done
  echo "cannot fetch the sources of $package (see $work/src/$package.log)" >&2
  return 1
}

rm -rf "$work/src" "$work/build" "$prefix" "$work/sources"
mkdir -p "$work/src" "$work/build"
sdl_source=$(fetch_source libsdl2)
png_source=$(fetch_source libpng1.6)

jobs=$(($(nproc) < 4 ? $(nproc) : 4))
configure() {  # source build [options]
  local source=$1 build=$2
  shift 2
  cmake -S "$source" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$build.configure.log" 2>&1 ||
    { cat "$build.configure.log"; return 1; }
}
build_and_install() {  # build
  nice cmake --build "$1" -j "$jobs" >"$1.build.log" 2>&1 || { tail -n 40 "$1.build.log"; return 1; }
  cmake --install "$1" >"$1.install.log" 2>&1 || { cat "$1.install.log"; return 1; }
}

echo "Building SDL2 for Windows from $(basename "$sdl_source") (a few minutes)"
configure "$sdl_source" "$work/build/sdl2" "${sdl_options[@]}"
build_and_install "$work/build/sdl2"

echo "Building libpng for Windows from $(basename "$png_source")"
configure "$png_source" "$work/build/libpng" "${png_options[@]}"
build_and_install "$work/build/libpng"

{ echo "$wanted"; cat "$work/sources"; } >"$stamp"
echo "SDL2 and libpng for Windows: built ($(paste -sd, "$work/sources"))"
