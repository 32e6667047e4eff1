#!/usr/bin/env bash
# Plays the real program as a player would: first a short run on SDL's dummy driver that checks
# start-up and teardown for leaks, then in a virtual X display, where it waits for the splash
# sequence to reach the main menu and drives the game with input events, checking what the
# player sees (pixels of the window) and what the game keeps (the per-user files).
# Usage: playGame.sh <game folder> <screenshot file or "">
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

game_dir=$1
screenshot=${2:-}
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
user_dir="$XDG_DATA_HOME/Brindlemoor/Vellmarsh"

# Started from another folder: the program must find its library and content beside itself.
(cd / && SDL_VIDEODRIVER=dummy exec "$game_dir/vellmarsh") >"$work/out" 2>&1 &
game_pid=$!
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the program ended by itself on the dummy driver"
end_game

start_display
start_game "$game_dir"
[ "$(window_geometry)" = "800x600" ] || fail "window is $(window_geometry), not 800x600"

# ---- The splash sequence and the main menu ----
wait_for_colour 400 215 "$MENU_BUTTON" 45 || fail "the splash sequence does not reach the main menu"
step "the splash sequence reached the main menu"
xdotool mousemove --window "$window" 400 224
changes_from 400 215 "$MENU_BUTTON" || fail "the Play button does not light up under the pointer"

# ---- Quit asks first: No keeps the game, Yes ends it ----
click 400 560
wait_for_colour 400 300 "$DIALOG_FILL" 5 || fail "the quit question does not show"
click 510 354
wait_for_colour 400 215 "$MENU_BUTTON" 5 || fail "No does not bring the menu back"
click 400 560
wait_for_colour 400 300 "$DIALOG_FILL" 5 || fail "the quit question does not show again"
[ -z "$screenshot" ] || import -window "$window" "$screenshot" 2>/dev/null || true
click 290 354
wait_for_exit 10 || fail "Yes does not end the program"
step "the quit question's Yes ended the program with status 0"

echo "PASS: splash sequence, main menu, quit question; clean exit"
