#!/usr/bin/env bash
# The built program in a real X display (Xvfb, no window manager), used as a
# person would use it, with xdotool: the start screen, Enter, clicks on the
# chits and the buttons, Escape; then the window's close request; then a game
# folder with a picture missing, whose message box is dismissed with Enter.
# The last two runs use copies of the program in folders whose names have a
# space and letters outside ASCII (and outside the Western code pages).
# Screenshots are compared, where the input alone decides them, with what the
# headless backend draws for the same input (render_headless).
#
#   window_test.sh CHITBOARD RENDER_HEADLESS COMPARE_SHOTS SEND_WM_DELETE OUT-FOLDER
#
# XVFB, XDOTOOL, IMPORT and XWININFO name the X tools (default: from PATH).
# LAUNCHER, when set, is the command that runs the program (wine, for a
# Windows build); the helpers run directly.
# OUT-FOLDER is emptied first; it keeps the screenshots, the headless
# references (reference/) and, for a comparison that failed, a picture of
# the differing pixels (NAME-diff.png).
#
# Every wait is bounded, and on any failure the program and Xvfb are ended.
# Exit code 0 passed, 1 failed, 77 skipped (no game folder next to the program).
set -u -o pipefail

if [ $# -ne 5 ]; then
  echo "usage: $0 CHITBOARD RENDER_HEADLESS COMPARE_SHOTS SEND_WM_DELETE OUT-FOLDER" >&2
  exit 1
fi
CHITBOARD=$1
RENDER=$2
COMPARE=$3
SEND_WM_DELETE=$4
OUT=$5
XVFB=${XVFB:-Xvfb}
XDOTOOL=${XDOTOOL:-xdotool}
IMPORT=${IMPORT:-import}
XWININFO=${XWININFO:-xwininfo}
PROGRAM_DIR=$(dirname "$CHITBOARD")
launch=()
[ -n "${LAUNCHER:-}" ] && launch=("$LAUNCHER")
REF=$OUT/reference

# The program's longest life; every single run ends well before.
PROGRAM_LIFE=90
# How long a single X tool call may take.
TOOL_TIME=10

now_ms() { echo $(($(date +%s%N) / 1000000)); }
T0=$(now_ms)
say() {
  local t=$(($(now_ms) - T0))
  printf '[%3d.%03ds] %s\n' $((t / 1000)) $((t % 1000)) "$*"
}

program_pid=""
program_err=""
xvfb_pid=""

end_process() {  # pid: TERM, then KILL if it lingers
  local pid=$1 tries=20
  kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
  kill "$pid" 2>/dev/null
  while [ "$tries" -gt 0 ] && kill -0 "$pid" 2>/dev/null; do
    tries=$((tries - 1))
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}
cleanup() {
  [ -n "$program_pid" ] && end_process "$program_pid"
  [ -n "$xvfb_pid" ] && end_process "$xvfb_pid"
  program_pid=""
  xvfb_pid=""
}
fail() {
  say "FAILED: $*"
  if [ -n "$program_err" ] && [ -s "$program_err" ]; then
    echo "--- the program's standard error:"
    cat "$program_err"
  fi
  echo "Screenshots and references are kept in $OUT"
  cleanup
  exit 1
}
trap cleanup EXIT
trap 'fail "interrupted"' INT TERM

tool() { timeout -k 2 "$TOOL_TIME" "$@"; }

sleep_ms() { [ "$1" -gt 0 ] && sleep "$(($1 / 1000)).$(printf '%03d' $(($1 % 1000)))"; return 0; }

# --- the program ----------------------------------------------------------

start_program() {  # folder to start in, executable, name for its stderr
  program_err=$OUT/$3.stderr
  (cd "$1" && exec timeout -k 5 "$PROGRAM_LIFE" "${launch[@]}" "$2") >"$OUT/$3.stdout" \
    2>"$program_err" &
  program_pid=$!
  say "$3: started"
}

# The program, its game folder and help sheet, copied into a new folder.
copy_program() {  # folder
  mkdir -p "$1" || fail "cannot make $1"
  cp "$CHITBOARD" "$1/" || fail "cannot copy the program"
  cp -r "$PROGRAM_DIR/game" "$1/" || fail "cannot copy the game folder"
  [ -f "$PROGRAM_DIR/sheet.png" ] && cp "$PROGRAM_DIR/sheet.png" "$1/"
  return 0
}

program_running() { [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; }

# Waits for the program to end by itself; sets exit_status.
await_exit() {  # seconds
  local deadline=$(($(now_ms) + $1 * 1000))
  while program_running; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
  wait "$program_pid"
  exit_status=$?
  program_pid=""
  return 0
}

expect_exit() {  # seconds, expected status, what ended it
  local started
  started=$(now_ms)
  await_exit "$1" || fail "the program is still running $1 s after $3"
  [ "$exit_status" -eq "$2" ] || fail "$3: exit status $exit_status, expected $2"
  say "$3: the program ended with status $exit_status after $(($(now_ms) - started)) ms"
}

# --- the window -----------------------------------------------------------

await_window() {  # seconds; sets W
  local deadline=$(($(now_ms) + $1 * 1000))
  W=""
  while [ -z "$W" ]; do
    program_running || fail "the program ended before its window appeared"
    [ "$(now_ms)" -lt "$deadline" ] || fail "no window named \"Chit Board\" after $1 s"
    W=$(tool "$XDOTOOL" search --name '^Chit Board$' 2>/dev/null | head -n 1)
    [ -n "$W" ] || sleep 0.1
  done
  say "window $(printf '0x%x' "$W") is up"
}

shoot() {  # file
  tool "$IMPORT" -window "$W" "$1" 2>>"$OUT/import.log"
}

# Keys go to the focused window: without a window manager nothing else
# gives it the focus. SDL takes a focus change some 200 ms late and drops
# the keys counted until then, so no key is pressed before that.
focus_window() {
  tool "$XDOTOOL" windowfocus --sync "$W" || fail "cannot focus the window"
  sleep 0.4
}

press_key() { tool "$XDOTOOL" key "$1" || fail "xdotool cannot press $1"; }

# A click held long enough to be seen: a press released before the program
# next reads the mouse would be taken in one batch with its release, unseen.
click() {  # x y xdotool-button (1 left, 3 right)
  tool "$XDOTOOL" mousemove --window "$W" "$1" "$2" || fail "xdotool cannot move the mouse"
  tool "$XDOTOOL" mousedown "$3" || fail "xdotool cannot press button $3"
  sleep 0.15
  tool "$XDOTOOL" mouseup "$3" || fail "xdotool cannot release button $3"
}

# Takes screenshots until one agrees with the headless moment where the
# moment's regions say it is decided, or the time is up.
await_match() {  # shot name, moment, seconds
  local shot=$OUT/$1.png deadline=$(($(now_ms) + $3 * 1000)) started shots=0 report
  started=$(now_ms)
  while :; do
    program_running || fail "$1: the program ended"
    shots=$((shots + 1))
    if shoot "$shot"; then
      if report=$("$COMPARE" "$shot" "$REF/$2.png" "$REF/$2.regions" 2>&1); then
        say "$1: agrees with the headless '$2' (shot $shots, $(($(now_ms) - started)) ms)"
        return 0
      fi
    else
      report="  import could not take the shot"
    fi
    if [ "$(now_ms)" -ge "$deadline" ]; then
      "$COMPARE" "$shot" "$REF/$2.png" "$REF/$2.regions" "$OUT/$1-diff.png" >/dev/null 2>&1
      echo "$report"
      fail "$1: after $3 s ($shots shots) the window still differs from the headless '$2'"
    fi
    sleep 0.2
  done
}

# Waits until the whole window stays the same over three shots in a row:
# no chit turning or flipping, no animation, no flash.
await_still() {  # what for, seconds
  local deadline=$(($(now_ms) + $2 * 1000)) started same=0 previous="" current
  started=$(now_ms)
  local a=$OUT/still-a.png b=$OUT/still-b.png
  while [ "$same" -lt 2 ]; do
    program_running || fail "$1: the program ended"
    [ "$(now_ms)" -lt "$deadline" ] || fail "$1: the window did not come to rest within $2 s"
    if [ "$previous" = "$a" ]; then current=$b; else current=$a; fi
    if shoot "$current"; then
      if [ -n "$previous" ] && "$COMPARE" "$previous" "$current" >/dev/null 2>&1; then
        same=$((same + 1))
      else
        same=0
      fi
      previous=$current
    fi
    sleep 0.2
  done
  rm -f "$a" "$b"
  say "$1: the window is at rest ($(($(now_ms) - started)) ms)"
}

# --- setting up -----------------------------------------------------------

if [ -z "$OUT" ] || [ "$OUT" = "/" ]; then
  echo "bad OUT-FOLDER: '$OUT'" >&2
  exit 1
fi
rm -rf "$OUT"
mkdir -p "$REF" || exit 1

if [ -z "$(ls -A "$PROGRAM_DIR/game" 2>/dev/null)" ]; then
  echo "SKIPPED: no game folder next to the program ($PROGRAM_DIR/game is empty or missing)"
  exit 77
fi

"$RENDER" "$PROGRAM_DIR" "$REF" || fail "the headless run of the same input failed"
say "headless references drawn"

unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# --- run 0: no display ----------------------------------------------------

# Not through a launcher: a Windows desktop always has a display, and under
# wine the display-less desktop that such a run starts outlives the program
# by seconds, so that the next run would inherit it and open no window.
if [ ${#launch[@]} -eq 0 ]; then
  program_err=$OUT/no-display.stderr
  env -u DISPLAY timeout -k 2 20 "$CHITBOARD" >/dev/null 2>"$program_err"
  status=$?
  [ "$status" -eq 1 ] || fail "without a display: exit status $status, expected 1"
  grep -q "Chit Board cannot start" "$program_err" || fail "without a display: nothing said on standard error"
  say "without a display: status 1, and says: $(tail -n 1 "$program_err" | sed 's/^ *//')"
fi

# --- the X display --------------------------------------------------------

: >"$OUT/display"
timeout -k 5 170 "$XVFB" -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp \
  3>"$OUT/display" >"$OUT/xvfb.log" 2>&1 &
xvfb_pid=$!
deadline=$(($(now_ms) + 15000))
until grep -q '^[0-9]' "$OUT/display" 2>/dev/null; do
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$OUT/xvfb.log"; fail "Xvfb did not start"; }
  [ "$(now_ms)" -lt "$deadline" ] || fail "Xvfb gave no display number within 15 s"
  sleep 0.05
done
DISPLAY=":$(head -n 1 "$OUT/display")"
export DISPLAY
say "Xvfb on display $DISPLAY"

# --- run 1: start screen, clicks, roll, help, Escape ----------------------

# Started elsewhere: it has to find its game folder next to itself.
start_program "$OUT" "$CHITBOARD" run1
await_window 20
geometry=$(tool "$XWININFO" -id "$W" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')
[ "${geometry%%+*}" = "900x600" ] || fail "the window's drawing area is $geometry, not 900x600"
say "window at $geometry of the 1024x768 screen"

await_match 01-start start 15
focus_window
press_key Return
await_match 02-board board 10

click 100 100 1   # left: a quarter turn of chit 1
sleep 0.2
click 300 100 3   # right: chit 2 flips
await_still "after the chit clicks" 20
await_match 03-rest rest 10

click 640 40 1    # roll the dice
clicked=$(now_ms)
sleep_ms $((clicked + 200 - $(now_ms)))
await_match 04-rolling rolling 5
sleep_ms $((clicked + 600 - $(now_ms)))
await_match 05-flash flash 5
await_still "after the roll" 25
await_match 06-rolled rolled 10

click 640 100 1   # show the help text
await_match 07-help help 10
click 640 100 1   # and hide it again
await_match 08-closed closed 10

# Hidden and shown again (an X server keeps nothing of a covered window): the
# board at rest draws no new frame, so only showing the last one again on
# the expose brings it back. Not under wine: there a window that another X
# client unmapped gets no more mouse input and loses keys, and wine repaints
# an uncovered window from its own copy without telling the program, so the
# step would test wine, not the program.
if [ -z "${LAUNCHER:-}" ]; then
  tool "$XDOTOOL" windowunmap --sync "$W" || fail "cannot unmap the window"
  tool "$XDOTOOL" windowmap --sync "$W" || fail "cannot map the window"
  await_match 08b-shown-again closed 5
  focus_window
fi

press_key Escape
expect_exit 10 0 "Escape"

# --- run 2: the window manager's close request ----------------------------

# A player's folder is named as the player likes: "Zoë Łódź", in UTF-8
# bytes whatever the locale (Ł and ź are in no Western code page).
odd_name="Zo"$'\xc3\xab'" "$'\xc5\x81\xc3\xb3d\xc5\xba'
played="$OUT/Chit Board $odd_name"
copy_program "$played"
start_program "$OUT" "$played/$(basename "$CHITBOARD")" run2
await_window 20
await_match 09-close-start start 15
focus_window
press_key Return
await_match 10-close-board board 10
tool "$SEND_WM_DELETE" "$(printf '0x%x' "$W")" || fail "send_wm_delete failed"
expect_exit 10 0 "the close request"

# --- run 3: a picture missing ---------------------------------------------

broken="$OUT/broken $odd_name"
copy_program "$broken"
rm -f "$broken/game/chit3.PNG"
start_program "$OUT" "$broken/$(basename "$CHITBOARD")" run3

# SDL's message box has no class hints, so xdotool does not find it; it is
# the "Chit Board" window that is not the 900x600 one.
deadline=$(($(now_ms) + 20000))
box=""
while [ -z "$box" ]; do
  if ! program_running; then
    await_exit 1
    # SDL gives up on the box quietly where the X server has no core fonts
    # (package xfonts-base).
    fail "the program ended (status $exit_status) without showing its message box"
  fi
  [ "$(now_ms)" -lt "$deadline" ] || fail "no message box within 20 s"
  box=$(tool "$XWININFO" -root -tree 2>/dev/null |
    awk '/"Chit Board"/ && !/ 900x600\+/ {print $1; exit}')
  [ -n "$box" ] || sleep 0.1
done
say "message box $box is up"
sleep 0.3  # drawn a moment after it is mapped
tool "$IMPORT" -window "$box" "$OUT/11-problem-box.png" 2>>"$OUT/import.log"
# Without a window manager the box takes keys only while focused.
for attempt in 1 2 3 4 5; do
  tool "$XDOTOOL" windowfocus "$box" 2>/dev/null
  sleep 0.2
  tool "$XDOTOOL" key Return 2>/dev/null
  await_exit 2 && break
done
program_running && fail "the message box did not close on Enter"
[ "$exit_status" -eq 1 ] || fail "a picture missing: exit status $exit_status, expected 1"
grep -qF "game/chit3.PNG" "$program_err" || fail "a picture missing: standard error does not name game/chit3.PNG"
grep -qF "broken $odd_name" "$program_err" ||
  fail "a picture missing: standard error does not name the folder as it is: $(cat "$program_err")"
say "a picture missing: status 1 after $attempt Enter(s) on the box, and says: $(grep -F chit3 "$program_err" | sed 's/^ *//')"

cleanup
say "PASSED"
