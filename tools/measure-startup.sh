#!/usr/bin/env bash
# Start-up's time and peak memory on the sample game folder and on hostile
# copies of it, each in a process of its own, with what start-up said.
#   tools/measure-startup.sh [BUILD-FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

measure() {
  echo "== $1"
  "$build/tools/startup_cost" "$2" | sed 's/^/   /'
}

measure sample "$build"
for kind in text-chunk-2gib 16384x4096 just-over at-limit-alone all-at-limit trailing-data fifo; do
  "$build/tools/make_hostile_folder" "$kind" "$build/game" "$work/$kind"
  measure "$kind" "$work/$kind"
done
