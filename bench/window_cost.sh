#!/usr/bin/env bash
# What the real program costs while it sits open: CPU of the program and of
# the X server in each state a player leaves it in, its resident memory on
# the idle board, and the time from exec to the first drawn frame on the
# window. Each build runs in a fresh Xvfb of its own, driven with xdotool;
# the builds take turns, run by run, so that both see the same machine.
#
#   bench/window_cost.sh [CHITBOARD...]
#
# With no argument it measures build/chitboard. RUNS (default 3) runs per
# build, STATE_SECONDS (default 10) of measuring per state. Prints min / median /
# max over the runs. Needs Xvfb, xdotool and a C compiler (for the shim that
# timestamps the first frame, bench/present_shim.c).
#
# The game folder is the program's own with every chit value 0, so that no
# roll turns a chit and the roll button can be clicked again and again.
# Not a test: the figures depend on the machine and on its other load.
set -u -o pipefail

here=$(cd "$(dirname "$0")" && pwd)
RUNS=${RUNS:-3}
SECONDS_PER_STATE=${STATE_SECONDS:-10}
[ $# -gt 0 ] || set -- "$here/../build/chitboard"

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -shared -fPIC -o "$work/present_shim.so" "$here/present_shim.c" -ldl || exit 1

# Each build gets a folder of its own: the program and the bench game folder.
builds=()
for program in "$@"; do
  dir=$work/build${#builds[@]}
  mkdir -p "$dir"
  cp "$program" "$dir/chitboard" || exit 1
  cp -r "$(dirname "$program")/game" "$dir/game" || exit 1
  for f in values.txt flippedvalues.txt; do printf '0\n0\n0\n0\n' >"$dir/game/$f"; done
  builds+=("$dir")
done

# CPU time of a process and its threads so far, in nanoseconds.
cpu_ns() {
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    read -r run _ <"$t" 2>/dev/null && total=$((total + run))
  done
  echo "$total"
}

# Percent of a core that the program and the X server take over SECONDS.
STATE_NAMES=("start screen" "board, idle" "help text shown" "button held on a chit" "roll animation")
measure() {  # state index; a background driver may run meanwhile
  local p0 x0 t0 p1 x1 t1
  p0=$(cpu_ns "$program_pid"); x0=$(cpu_ns "$xvfb_pid"); t0=$(date +%s%N)
  sleep "$SECONDS_PER_STATE"
  p1=$(cpu_ns "$program_pid"); x1=$(cpu_ns "$xvfb_pid"); t1=$(date +%s%N)
  echo "$1 program $(((p1 - p0) * 100000 / (t1 - t0)))" >>"$results"
  echo "$1 xserver $(((x1 - x0) * 100000 / (t1 - t0)))" >>"$results"
}

xdo() { DISPLAY=$display xdotool "$@"; }
click() {  # x y: held long enough to be seen by a frame
  xdo mousemove --window "$window" "$1" "$2" mousedown 1
  sleep 0.05
  xdo mouseup 1
}

run_once() {  # build folder, results file
  local dir=$1 exec_us first_us deadline
  results=$2
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  until grep -q '^[0-9]' "$work/display" 2>/dev/null; do sleep 0.05; done
  display=":$(head -n 1 "$work/display")"
  sleep 0.5

  rm -f "$work/first"
  exec_us=${EPOCHREALTIME/./}
  (cd "$dir" && DISPLAY=$display LD_PRELOAD="$work/present_shim.so" WINDOW_COST_FIRST_FRAME="$work/first" \
    exec ./chitboard) >/dev/null 2>&1 &
  program_pid=$!
  deadline=$((SECONDS + 20))
  until [ -s "$work/first" ]; do
    [ $SECONDS -lt $deadline ] || { echo "no first frame from $dir" >&2; return 1; }
    sleep 0.02
  done
  read -r first_us first_cpu_us <"$work/first"
  echo "first_frame_us $((first_us - exec_us))" >>"$results"
  echo "first_frame_cpu_us $first_cpu_us" >>"$results"
  window=$(xdo search --name '^Chit Board$' | head -n 1)

  sleep 1
  measure 0
  xdo windowfocus --sync "$window"
  sleep 0.4
  xdo key Return
  sleep 1
  measure 1
  echo "rss_kb $(awk '/VmRSS/ {print $2}' /proc/"$program_pid"/status)" >>"$results"
  click 640 100
  sleep 1
  measure 2
  click 640 100
  sleep 1
  xdo mousemove --window "$window" 100 100 mousedown 1
  sleep 0.5
  measure 3
  xdo mouseup 1
  sleep 2.5  # the hand turn that the release gives
  # One roll after another: the next click comes as the last animation ends.
  (while :; do click 640 40; sleep 0.55; done) &
  local roller=$!
  measure 4
  kill "$roller"; wait "$roller" 2>/dev/null
  # The roller may have been stopped between a press and its release: a
  # button left down would hold the program in its wait for the release.
  xdo mouseup 1
  sleep 0.3
  xdo key Escape
  wait "$program_pid"
  program_pid=""
  kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}

for run in $(seq "$RUNS"); do
  for i in "${!builds[@]}"; do
    echo "run $run of $RUNS: ${@:i+1:1}" >&2
    run_once "${builds[$i]}" "$work/results$i" || exit 1
  done
done

# min / median / max of the values of one key, scaled by a divisor.
stats() {  # file key divisor decimals
  grep "^$2 " "$1" | awk '{print $NF}' | sort -n | awk -v d="$3" -v p="$4" '
    {v[NR] = $1 / d} END {printf "%.*f / %.*f / %.*f", p, v[1], p, v[int((NR + 1) / 2)], p, v[NR]}'
}
together() {  # file state: program + X server, run by run
  paste -d' ' <(grep "^$2 program" "$1" | awk '{print $3}') <(grep "^$2 xserver" "$1" | awk '{print $3}') |
    awk '{print "t", $1 + $2}' >"$1.t$2"
  stats "$1.t$2" t 1000 2
}

printf '%s runs of %s s per state; min / median / max; CPU in %% of one core\n\n' "$RUNS" "$SECONDS_PER_STATE"
for i in "${!builds[@]}"; do
  f=$work/results$i
  echo "${@:i+1:1}"
  for s in "${!STATE_NAMES[@]}"; do
    printf '  %-24s program %-22s X server %-22s together %s\n' "${STATE_NAMES[$s]}" \
      "$(stats "$f" "$s program" 1000 2)" "$(stats "$f" "$s xserver" 1000 2)" "$(together "$f" "$s")"
  done
  printf '  %-24s %s MB\n' "resident, idle board" "$(stats "$f" rss_kb 1024 1)"
  printf '  %-24s %s ms\n' "exec to first frame" "$(stats "$f" first_frame_us 1000 1)"
  printf '  %-24s %s ms\n\n' "  CPU time until then" "$(stats "$f" first_frame_cpu_us 1000 1)"
done
