#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it on the sample game folder.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh
tools/build.sh -DBUILD_TESTING=OFF -DCHITBOARD_BENCHMARK=OFF
exec build/chitboard
