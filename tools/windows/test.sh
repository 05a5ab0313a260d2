#!/usr/bin/env bash
# Builds the Windows program with its tests and runs them under wine: the
# unit and scenario tests, the sample folder's check, and the real window in
# a virtual X display, driven as on Linux. The window test's helpers work on
# the X display, so they come from the native build in build/ (made here if
# ./test.sh has not made it).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
tools/install-packages.sh --tests --windows
tools/build.sh -DBUILD_TESTING=ON
tools/windows/build.sh --tests -DCHITBOARD_HOST_TOOLS="$root/build/tools"

wine=$root/tools/windows/wine-run.sh
trap '"$wine" wineserver -k 2>/dev/null || true' EXIT
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
cd build-windows/app

# Tests start hundreds of short wine processes. A wine server left alone
# ends a few seconds after its last client, and a program that starts just
# then loses its connection ("recvmsg: Connection reset by peer"): one
# server stays up for the whole run instead. The first program of a server
# also starts wine's own services, and one of several programs started in
# that moment could hang at its exit: a trivial program starts them alone.
# The slowest single test takes seconds under wine; a hung one should not
# eat minutes of CI.
"$wine" wineserver -w
"$wine" wineserver -p60
timeout 120 "$wine" cmd /c exit 0
ctest --output-on-failure --timeout 120 -j "$jobs" -E '^window_e2e$'

# Wine's desktop process takes the X display of the program that starts it
# and serves the programs that follow for seconds after the last one ends:
# the window test's program must not meet one started above, without a
# display. Ending the server ends it.
"$wine" wineserver -k || true
"$wine" wineserver -w
ctest --output-on-failure -R '^window_e2e$'
