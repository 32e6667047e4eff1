"""Plays the real program as a player would, on the sample content: first a short run on SDL's
dummy driver that checks start-up and teardown for leaks, then in a virtual X display, where it
waits for the splash sequence to reach the main menu and drives the game with input events,
checking what the player sees (pixels of the window) and what the game keeps (the per-user
files).

Usage: play.py <game folder> <scenario> [screenshot file]; the scenarios are named in SCENARIOS."""

import os
import sys
import tempfile
import time

import boxes
import menu
import scenes
import story
import window
from content import Content
from game import Failure, Game
from minigames import blocks, finale, jigsaw, matchthree, matchtwo, placeobjects, spotdiff, tileswap, tilerot, wordsearch
from ui import step, wait_clue_dialog


def menu_and_players(game, screenshot):
    """Start-up, the splash, a new player, the options kept over a restart, the quit question,
    a second player made through the player list, and the first deleted through its dialog."""
    menu.leak_checked_start(game)
    game.start_display()
    menu.splash_to_menu(game)
    menu.new_player(game, "Ada")
    volume = menu.options_keep_the_music_volume(game)
    menu.quit_asks_first(game, screenshot)
    menu.restart_keeps_player_and_options(game, volume)
    menu.second_player_through_the_list(game, "Ada", "Bea")
    game.quit_by_signal()
    menu.start_to_menu(game, "the third start does not reach the main menu")
    menu.delete_player(game, "Ada")
    game.quit_by_signal()


def new_player_to_the_first_clue(game):
    """A new player, Play, the first level's scenes and its word search to the clue dialog."""
    game.start_display()
    menu.splash_to_menu(game)
    menu.new_player(game, "Ada")
    story.play_begins_the_mission(game)
    story.first_level_to_its_mini_game(game)
    story.expect_saved(game, "isminigame", "true", "the solved level")
    wordsearch.play(game)


def first_level(game, screenshot):
    """A new player plays the story's first level: its scenes by clicks, quitting in a scene and
    resuming it, the solve, the word search, the clue, the summary and the next level's begin."""
    new_player_to_the_first_clue(game)
    story.level_end(game, last=False, clues=1)
    story.expect_saved(game, "level", "2", "the won first level")
    game.quit_by_signal()


def prepared_player(game, what, **fields):
    """A new player made in the game, then a save prepared with fields (only those that put the
    player where the scenario starts), and the start to the main menu."""
    game.start_display()
    menu.splash_to_menu(game)
    menu.new_player(game, "Ada")
    game.quit_by_signal()
    story.prepare_save(game, isfirsttimemap="false", **fields)
    menu.start_to_menu(game, "the start with a save %s does not reach the main menu" % what)


def resume_story_level(game, number, **fields):
    """A player whose save stands at a story level (a prepared save), and Play."""
    prepared_player(game, "at level %d" % number, level=str(number), isnewmissionlevel="false", **fields)
    game.click(*menu.Menu.PLAY)


def mini_game(number, play):
    """A story level's mini-game played from its screen to the clue dialog."""
    def scenario(game, screenshot):
        resume_story_level(game, number, isminigame="true")
        play(game)
        wait_clue_dialog(game, "the won mini-game opens no clue dialog", 20)
        step("level %d's mini-game won: the clue dialog" % number)
        game.quit_by_signal()
    return scenario


def the_finale(game, screenshot):
    """A player who has won the story's last level plays the finale to the credits, the main
    menu and the second story's map."""
    resume_story_level(game, 8, isfinalpuzzle="true")
    finale.play(game, "Ada")
    game.quit_by_signal()


def story_from_level_3(game, screenshot):
    """A player whose save stands at the begin of the story's third level plays every later
    level from the map and the finale to the credits, the main menu and the second story."""
    prepared_player(game, "at level 3", level="3", isnewmissionlevel="true", isfirsttimeeyespy="false")
    game.click(*menu.Menu.PLAY)
    story.press_when_shown(game, "beginLevelOkBtn", "the map's begin dialog of level 3")
    story.play_levels(game, 3)
    finale.play(game, "Ada")
    game.quit_by_signal()


def whole_story(game, screenshot):
    """A new player plays the whole story: the first level as in its own scenario, every later
    level, the finale, the credits, the story's reset in the save and the second story's map."""
    new_player_to_the_first_clue(game)
    story.rest_of_the_story(game)
    finale.play(game, "Ada")
    game.quit_by_signal()


def quit_in_the_final_room(game, screenshot):
    """A player who has reached the finale quits in its room: Play brings back the final jigsaw."""
    prepared_player(game, "at the finale", isfinalpuzzle="true", isnewmissionlevel="false")
    game.click(*menu.Menu.PLAY)
    finale.quit_in_room_and_resume(game)
    game.quit_by_signal()


def spot_the_difference(game, screenshot):
    """The mill played for its differences, chosen from the in-game menu: left half-way for the
    main menu, resumed and left again by quitting the program, then resumed after the start and
    played to its end."""
    game.start_display()
    menu.splash_to_menu(game)
    menu.new_player(game, "Ada")
    story.play_begins_the_mission(game)
    found = spotdiff.play(game, stop_after=2)
    game.click(*menu.Menu.PLAY)
    found += spotdiff.play(game, first_visit=False, scene_first_visit=False, found_before=found, stop_after=1,
                           quit=True)
    menu.start_to_menu(game, "the start after the quit in spot the difference does not reach the main menu")
    game.click(*menu.Menu.PLAY)
    # A new start plays places as scenes again: the mode is chosen in the mill's scene once more.
    spotdiff.play(game, scene_first_visit=False, found_before=found)
    game.quit_by_signal()


def seek_and_find(game, screenshot):
    """A player who has unlocked seek and find plays one round of it."""
    prepared_player(game, "with seek and find unlocked", isunlimitedsafunlocked="true",
                    isunlimitedbonusunlocked="true")
    story.unlimited_round(game)
    game.quit_by_signal()


def place_location(game, screenshot):
    """A new player chooses the place mode in the harbour's scene menu and plays the harbour as
    a place location, its copies put back to the round's end, back at the map."""
    game.start_display()
    menu.splash_to_menu(game)
    menu.new_player(game, "Ada")
    story.play_begins_the_mission(game)
    placeobjects.play_location(game, "harbour")
    game.quit_by_signal()


def marsh(game, screenshot):
    """A player at the story's second level opens the marsh from the map and plays it with its
    extras (a hint, a miss, the listed interactive set carried and used) to its end dialog."""
    resume_story_level(game, 2, isfirsttimeeyespy="false")
    story.open_place(game, 3, 0)
    scenes.play_scene_with_extras(game, game.content, "marsh")
    story.press_when_shown(game, "allObjectsPickedOkBtn", "the marsh's end dialog")
    step("the marsh's end dialog led back to the map")
    game.quit_by_signal()


def match_bonus(game, screenshot):
    """A player who has unlocked the bonus game wins its first level by play and declines the
    next one: the main menu, and a save at the next bonus level."""
    # The game unlocks both modes together; a menu with only one unlocked offers neither.
    prepared_player(game, "with the bonus game unlocked", isunlimitedsafunlocked="true",
                    isunlimitedbonusunlocked="true")
    matchthree.play_bonus(game)
    game.quit_by_signal()


def second_swap_level(game, screenshot):
    """A player at the second story's swap level, who has met the swap game in the first story,
    gives it up by the panel's Skip: its first skip asks first, then the clue dialog."""
    resume_story_level(game, 3, levels="2", isminigame="true", isfirsttimetilegame="false")
    tileswap.skip_level(game, "tileswap02", first_visit=False)
    game.quit_by_signal()


def full_screen(game, screenshot):
    """Full screen ticked and unticked in the options on a display without a window manager, and a
    start with it saved."""
    game.start_display()
    menu.splash_to_menu(game)
    menu.new_player(game, "Ada")
    window.full_screen_without_a_window_manager(game, screenshot and os.path.splitext(screenshot)[0])
    game.quit_by_signal()
    window.restart_in_full_screen(game)
    game.quit_by_signal()


SCENARIOS = {"menu": menu_and_players, "firstlevel": first_level, "finale": the_finale,
             "finale-quit": quit_in_the_final_room, "story3": story_from_level_3, "story": whole_story,
             "spotdiff": spot_the_difference, "seekandfind": seek_and_find,
             "matchthree": mini_game(2, matchthree.play_story), "tilerot": mini_game(3, tilerot.play),
             "tileswap": mini_game(4, tileswap.play), "matchtwo": mini_game(5, matchtwo.play),
             "jigsaw": mini_game(6, jigsaw.play), "blocks": mini_game(7, blocks.play),
             "placeobjects": mini_game(8, placeobjects.play), "placelocation": place_location,
             "marsh": marsh, "matchbonus": match_bonus, "tileswap2": second_swap_level,
             "fullscreen": full_screen, "boxsignals": boxes.quit_signals_while_a_box_is_open,
             "nomaindocument": boxes.a_missing_main_document_is_named_in_a_box}


def main():
    game_dir, name = sys.argv[1], sys.argv[2]
    screenshot = sys.argv[3] if len(sys.argv) > 3 else ""
    started = time.time()
    with tempfile.TemporaryDirectory() as work:
        game = Game(game_dir, work)
        game.content = Content(game_dir)
        try:
            SCENARIOS[name](game, screenshot)
        except Failure as failure:
            print("FAIL:", failure)
            if game.window:
                shot = os.path.join(tempfile.gettempdir(), "vellmarsh-e2e-failure-%s.png" % name)
                game.save_shot(shot)
                print("(screenshot: %s)" % shot)
            print("--- program output:\n" + game.program_output())
            return 1
        finally:
            game.close()
    print("PASS: %s, as a player plays it; clean exits (%.0f s)" % (name, time.time() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
