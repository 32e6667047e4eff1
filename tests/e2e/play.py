"""Plays the real program as a player would, on the sample content: first a short run on SDL's
dummy driver that checks start-up and teardown for leaks, then in a virtual X display, where it
waits for the splash sequence to reach the main menu and drives the game with input events,
checking what the player sees (pixels of the window) and what the game keeps (the per-user
files).

Usage: play.py <game folder> [screenshot file]"""

import os
import sys
import tempfile
import time

import menu
import scenes
import story
from content import Content
from game import Failure, Game
from minigames import finale, wordsearch


def scenario(game, screenshot):
    menu.leak_checked_start(game)
    game.start_display()
    menu.splash_to_menu(game)
    menu.new_player(game, "Ada")
    volume = menu.options_keep_the_music_volume(game)
    menu.quit_asks_first(game, screenshot)
    menu.restart_keeps_player_and_options(game, volume)
    story.play_begins_the_mission(game)
    story.first_level_to_its_mini_game(game)
    story.expect_saved(game, "isminigame", "true", "the solved level")
    wordsearch.play(game)
    story.rest_of_the_story(game, {"marsh": scenes.play_scene_with_extras})
    finale.play(game, "Ada")
    game.quit_by_signal()
    # A second run of the finale, from a save that has reached it: a quit in its room.
    story.prepare_save(game, isfinalpuzzle="true")
    menu.start_to_menu(game, "the start with a finale save does not reach the main menu")
    game.click(*menu.Menu.PLAY)
    finale.quit_in_room_and_resume(game)
    game.quit_by_signal()


def main():
    game_dir = sys.argv[1]
    screenshot = sys.argv[2] if len(sys.argv) > 2 else ""
    started = time.time()
    with tempfile.TemporaryDirectory() as work:
        game = Game(game_dir, work)
        game.content = Content(game_dir)
        try:
            scenario(game, screenshot)
        except Failure as failure:
            print("FAIL:", failure)
            if game.window:
                shot = os.path.join(tempfile.gettempdir(), "vellmarsh-e2e-failure.png")
                game.save_shot(shot)
                print("(screenshot: %s)" % shot)
            print("--- program output:\n" + game.program_output())
            return 1
        finally:
            game.close()
    print("PASS: the whole sample game as a player plays it; clean exits (%.0f s)" % (time.time() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
