#!/usr/bin/env bash
# Installs, with apt-get, whatever is missing of the packages that building
# the program needs; with --tests, also of those the tests and the benchmark
# need; with --windows, of those the Windows build needs: the mingw-w64
# cross compilers (posix threads, for GoogleTest's std::thread), zlib for
# them, wine to run what they make, dpkg-dev to unpack source packages and
# GoogleTest's sources; with --hardening, of those the tests need and the
# compiler of the fuzz targets with its libFuzzer and sanitizer runtimes.
set -euo pipefail

program=(g++ cmake make pkg-config libsdl2-dev libpng-dev zlib1g-dev)
tests=(libgtest-dev libbenchmark-dev libx11-dev xvfb xfonts-base xdotool imagemagick x11-utils)
windows=(cmake make dpkg-dev gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix
         libz-mingw-w64-dev wine wine64 libgtest-dev)
hardening=(clang libclang-rt-14-dev)

[ $# -eq 0 ] && packages=("${program[@]}") || packages=()
for option in "$@"; do
  case $option in
    --tests) packages+=("${program[@]}" "${tests[@]}") ;;
    --windows) packages+=("${windows[@]}") ;;
    --hardening) packages+=("${program[@]}" "${tests[@]}" "${hardening[@]}") ;;
    *) echo "usage: $0 [--tests] [--windows] [--hardening]" >&2; exit 2 ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
