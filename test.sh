#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test.
# CHITBOARD_WERROR=ON makes every compiler warning an error, as CI does.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh --tests
tools/build.sh -DBUILD_TESTING=ON -DCHITBOARD_BENCHMARK=ON -DCHITBOARD_WERROR="${CHITBOARD_WERROR:-OFF}"
cd build
ctest --output-on-failure --timeout 600 -j "$(nproc)"
