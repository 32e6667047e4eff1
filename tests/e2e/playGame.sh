#!/usr/bin/env bash
# Starts the real program in a virtual X display, checks its window, drives it with input events,
# then ends it the way a desktop logout does (SIGTERM arrives as the quit event) and expects a clean
# exit with nothing on stderr. A first run on SDL's dummy driver checks the whole program's
# start-up and teardown for leaks; under X11 the system's own libraries leak at exit from modules
# already unloaded, so the second run leaves leak checking to the first.
# Usage: playGame.sh <game folder> <screenshot file or "">
set -euo pipefail

game_dir=$1
screenshot=${2:-}
work=$(mktemp -d)
xvfb_pid=""
game_pid=""

cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- program output:"
  cat "$work/out" 2>/dev/null || true
  exit 1
}

# Ends the program with SIGTERM and expects exit status 0 and nothing printed.
end_game() {
  kill -TERM "$game_pid"
  local status=0
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the program did not end after the quit event"
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status"
  [ ! -s "$work/out" ] || fail "the program printed errors"
}

export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy

# Started from another folder: the program must find its library and content beside itself.
(cd / && SDL_VIDEODRIVER=dummy exec "$game_dir/vellmarsh") >"$work/out" 2>&1 &
game_pid=$!
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the program ended by itself on the dummy driver"
end_game

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "no virtual display"
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER

(cd / && ASAN_OPTIONS=detect_leaks=0 exec "$game_dir/vellmarsh") >"$work/out" 2>&1 &
game_pid=$!

window=$(timeout 30 xdotool search --sync --name '^Vellmarsh$' 2>/dev/null | head -n 1) || true
[ -n "$window" ] || fail "no window titled Vellmarsh"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "800x600" ] || fail "window is $geometry, not 800x600"

# The colour of one pixel of the window as the player sees it now.
pixel() {
  import -window "$window" "$work/shot.png" 2>/dev/null || fail "no screenshot"
  convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info:
}

# Waits up to 10 s for the pixel at x, y to differ from the colour given; a loaded machine may
# take a few frames longer.
changes_from() {
  for _ in $(seq 50); do
    [ "$(pixel "$1" "$2")" != "$3" ] && return 0
    sleep 0.2
  done
  return 1
}

# The sample main menu: the Play button lights up under the pointer, the full-screen check box
# shows its tick when clicked, and input of every other kind is taken without harm.
changes_from 310 240 "srgb(0,0,0)" || fail "the menu is not drawn"
sleep 0.5
button_idle=$(pixel 310 240)
xdotool mousemove --window "$window" 400 253
changes_from 310 240 "$button_idle" || fail "the Play button does not react to the pointer ($button_idle)"
tick_before=$(pixel 304 423)
xdotool mousemove --window "$window" 306 416 click 1
changes_from 304 423 "$tick_before" || fail "the check box does not show its tick ($tick_before)"
xdotool mousemove --window "$window" 400 253 click 1 sleep 0.2 \
        mousemove --window "$window" 505 486 mousedown 1 mousemove --window "$window" 400 486 mouseup 1 \
        mousemove --window "$window" 10 10 click 3 click 4 click 5 \
        key --window "$window" a Return BackSpace Left
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the program ended while being played"
[ -z "$screenshot" ] || import -window "$window" "$screenshot" 2>/dev/null || true

end_game
echo "PASS: window 800x600 titled Vellmarsh, the menu reacts to the pointer and clicks, clean exit"
