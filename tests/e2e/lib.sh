# What the end-to-end runs share: the virtual display, the program's start and end, clicks and
# pixel checks. Sourced by playGame.sh.

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
window=""

# Colours of the sample content as they reach the window.
MENU_BUTTON="srgb(87,126,101)"
DIALOG_FILL="srgb(36,63,74)"
SLIDER_KNOB="srgb(216,198,144)"

cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -n "$window" ] && import -window "$window" "$work/failure.png" 2>/dev/null &&
    cp "$work/failure.png" "${TMPDIR:-/tmp}/vellmarsh-e2e-failure.png" 2>/dev/null &&
    echo "(screenshot: ${TMPDIR:-/tmp}/vellmarsh-e2e-failure.png)"
  echo "--- program output:"
  cat "$work/out" 2>/dev/null || true
  exit 1
}

step() { echo "ok: $*"; }

# Ends the program with SIGTERM (the quit event) and expects exit status 0 and nothing printed.
end_game() {
  kill -TERM "$game_pid"
  wait_for_exit 10 || fail "the program did not end after the quit event"
}

# Waits for the program to end by itself; status 0 and nothing printed.
wait_for_exit() {
  local status=0
  for _ in $(seq $(($1 * 10))); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && return 1
  wait "$game_pid" || status=$?
  game_pid=""
  window=""
  [ "$status" -eq 0 ] || fail "exit status $status"
  [ ! -s "$work/out" ] || fail "the program printed errors"
  return 0
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "no virtual display"
  export DISPLAY=":$(cat "$work/display")"
  unset SDL_VIDEODRIVER
}

# Under X11 the system's own libraries leak at exit from modules already unloaded, so these runs
# leave leak checking to the dummy run.
start_game() {
  (cd / && ASAN_OPTIONS=detect_leaks=0 exec "$1/vellmarsh") >"$work/out" 2>&1 &
  game_pid=$!
  window=$(timeout 30 xdotool search --sync --name '^Vellmarsh$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] || fail "no window titled Vellmarsh"
}

window_geometry() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }

# The colour of one pixel of the window as the player sees it now.
pixel() {
  import -window "$window" "$work/shot.png" 2>/dev/null || fail "no screenshot"
  convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info:
}

# Waits up to 10 s for the pixel at x, y to differ from the colour given.
changes_from() {
  for _ in $(seq 50); do
    [ "$(pixel "$1" "$2")" != "$3" ] && return 0
    sleep 0.2
  done
  return 1
}

# Waits up to the given seconds for the pixel at x, y to show the colour.
wait_for_colour() {
  local tries=$(($4 * 4))
  for _ in $(seq "$tries"); do
    [ "$(pixel "$1" "$2")" = "$3" ] && return 0
    sleep 0.25
  done
  echo "pixel $1,$2 is $(pixel "$1" "$2"), not $3"
  return 1
}

click() {
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 click 1
  sleep 0.4
}

# The main menu is up: the pointer rests on an empty spot (so that no button shows its hover)
# and the Play button shows its normal look.
menu_shown() {
  xdotool mousemove --window "$window" 750 450
  wait_for_colour 400 215 "$MENU_BUTTON" "${1:-5}"
}
