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
menu_shown 45 || fail "the splash sequence does not reach the main menu"
step "the splash sequence reached the main menu"
xdotool mousemove --window "$window" 400 224
changes_from 400 215 "$MENU_BUTTON" || fail "the Play button does not light up under the pointer"

# ---- A new player from the main menu ----
click 120 354
wait_for_colour 612 300 "$DIALOG_FILL" 5 || fail "the new-player dialog does not open"
xdotool type --window "$window" --delay 80 "Ada"
click 350 335
click 290 420
menu_shown || fail "the new-player dialog does not close"
grep -q 'name="Ada"' "$user_dir/players.qde" 2>/dev/null || fail "the player list does not hold the new player"
ls "$user_dir"/save*.qde >/dev/null 2>&1 || fail "no save file for the new player"
step "a new player, Ada, was created and saved"

# ---- The options: the music slider moves, confirmed, kept ----
click 400 390
wait_for_colour 612 300 "$DIALOG_FILL" 5 || fail "the options dialog does not open"
xdotool mousemove --window "$window" 435 208 sleep 0.2 mousedown 1 sleep 0.1 \
        mousemove --window "$window" 350 208 sleep 0.1 mousemove --window "$window" 262 208 sleep 0.2 mouseup 1
sleep 0.4
click 294 468
menu_shown || fail "the options dialog does not close"
music=$(sed -n 's/.*id="soundmusic" caption="\([0-9]*\)".*/\1/p' "$user_dir/options.qdo" 2>/dev/null)
[ -n "$music" ] && [ "$music" -lt 40 ] || fail "the music volume was not kept (options: $(cat "$user_dir/options.qdo" 2>/dev/null))"
step "the music slider moved to $music and the options were kept"

# ---- Quit asks first: No keeps the game, Yes ends it ----
click 400 560
wait_for_colour 400 300 "$DIALOG_FILL" 5 || fail "the quit question does not show"
click 510 354
menu_shown || fail "No does not bring the menu back"
click 400 560
wait_for_colour 400 300 "$DIALOG_FILL" 5 || fail "the quit question does not show again"
[ -z "$screenshot" ] || import -window "$window" "$screenshot" 2>/dev/null || true
click 290 354
wait_for_exit 10 || fail "Yes does not end the program"
step "the quit question's Yes ended the program with status 0"

# ---- After a restart the player and the options are still there ----
start_game "$game_dir"
menu_shown 45 || fail "the second start does not reach the main menu"
click 400 390
wait_for_colour 612 300 "$DIALOG_FILL" 5 || fail "the options dialog does not open for the remembered player"
knob=$((220 + (music * 212 + 50) / 100 + 14))
[ "$(pixel "$knob" 208)" = "$SLIDER_KNOB" ] || fail "the music slider is not where it was left ($(pixel "$knob" 208) at $knob)"
click 506 468
step "after a restart the player and the music volume ($music) are still set"
end_game

echo "PASS: the splash sequence, the main menu, a new player, the options kept over a restart, the quit question; clean exits"
