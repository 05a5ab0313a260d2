#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine, in the build
# folder's own wine prefix rather than the user's ~/.wine: CTest, GoogleTest's
# test discovery and the window test all start .exe files through this.
#
#   wine-run.sh PROGRAM.exe [ARGUMENT...]
#   wine-run.sh wineserver [OPTION...]    the prefix's wine server
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=${WINEPREFIX:-$(cd "$here/../.." && pwd)/build-windows/wine}
# Wine's own chatter (and Debian's note that 32-bit wine is missing) would
# mix with the program's standard error, which tests read.
export WINEDEBUG=${WINEDEBUG:--all}
# A new prefix would offer to install Mono and Gecko, in a dialog that
# waits for a click; the program needs neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# The first run makes the prefix (some seconds). Tests start many programs
# at once, and a prefix made by two of them together can come out
# half-made: one makes it, under a lock, and the others wait for it.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    env -u DISPLAY wine wineboot --init >/dev/null 2>&1 || true
    wineserver -w
  fi
  exec 9>&-
fi
[ "${1:-}" = wineserver ] && exec "$@"
exec wine "$@"
