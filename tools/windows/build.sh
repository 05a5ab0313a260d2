#!/usr/bin/env bash
# Makes the Windows program on Debian 12: chitboard.exe cross-built with
# mingw-w64, a GUI program with SDL2, libpng, zlib and the C and C++
# runtimes linked in, laid out with its game folder, help sheet and
# README.txt in build-windows/chitboard-windows/ and packed as
# build-windows/chitboard-windows.zip.
#
#   tools/windows/build.sh [--tests] [CMAKE-OPTION...]
#
# --tests also builds the unit and scenario tests for Windows (run them with
# tools/windows/test.sh); further arguments go to CMake's configure step.
# The static SDL2 and libpng stay in build-windows/deps: only the first run
# builds them.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=$root/build-windows
testing=OFF
if [ "${1:-}" = "--tests" ]; then
  testing=ON
  shift
fi

tools/install-packages.sh --windows
tools/windows/dependencies.sh "$out/deps" "$out/deps/prefix"

jobs=$(($(nproc) < 4 ? $(nproc) : 4))
cmake -S . -B "$out/app" -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64.cmake" \
  -DCMAKE_PREFIX_PATH="$out/deps/prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING="$testing" \
  -DCHITBOARD_BENCHMARK=OFF -DCHITBOARD_WERROR="${CHITBOARD_WERROR:-OFF}" "$@" >/dev/null
nice cmake --build "$out/app" -j "$jobs"

rm -rf "$out/chitboard-windows" "$out/chitboard-windows.zip"
cmake --install "$out/app" --prefix "$out/chitboard-windows" --strip >/dev/null
(cd "$out" && cmake -E tar cf chitboard-windows.zip --format=zip chitboard-windows)
echo "Made $out/chitboard-windows.zip ($(du -k "$out/chitboard-windows.zip" | cut -f1) KiB):"
(cd "$out" && find chitboard-windows -maxdepth 1 | sort | sed 's/^/  /')
