#!/usr/bin/env bash
# Installs, with apt-get, whatever is missing of the packages that building
# the program needs; with --tests, also of those the tests and the benchmark need.
set -euo pipefail

packages=(g++ cmake make pkg-config libsdl2-dev libpng-dev zlib1g-dev)
case "${1:-}" in
  --tests | --hardening)
    packages+=(libgtest-dev libbenchmark-dev libx11-dev xvfb xfonts-base xdotool imagemagick x11-utils)
    ;;
esac
if [ "${1:-}" = "--hardening" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
