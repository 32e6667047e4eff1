"""The story as a player plays it: Play, the mission, the map and its places, the scenes of the
first level searched by clicks, quitting in the middle of a scene and resuming it, and the
solve that asks for the level's mini-game."""

import re
import time

from content import OST
from game import Failure
from menu import Menu, start_to_menu
from scenes import Scene, find_items, play_scene, wait_scene
from ui import press_dialog_button, rest_pointer, step

BUTTONS_FADE_IN = 3.5


def map_button(content, count, index):
    """The centre of the index-th scene button on a map page of count buttons, from the
    page's icon layout in the main document."""
    layout = content.element("container", id="map_%dicons" % count)
    slot = layout.findall("container")[index]
    icon = slot.find("image")
    button = content.element(OST + "scenebutton", id="scene_mill")
    return (int(slot.get("x")) + int(icon.get("x")) + int(button.get("w")) // 2,
            int(slot.get("y")) + int(icon.get("y")) + int(button.get("h")) // 2)


def save_field(game, name):
    found = re.search(r'\b%s="([^"]*)"' % name, game.user_file("save0.qde") or "")
    return found.group(1) if found else None


def expect_saved(game, name, value, what, seconds=5):
    deadline = time.time() + seconds
    seen = save_field(game, name)
    while seen != str(value) and time.time() < deadline:
        time.sleep(0.5)
        seen = save_field(game, name)
    if seen != str(value):
        raise Failure("%s: the save holds %s=%s, not %s" % (what, name, seen, value))


def open_place(game, count, index):
    time.sleep(BUTTONS_FADE_IN)
    game.click(*map_button(game.content, count, index))
    rest_pointer(game)


def play_begins_the_mission(game):
    game.click(*Menu.PLAY)
    time.sleep(2.0)
    game.click(400, 300)  # the mission's panel goes at a click
    press_dialog_button(game, game.content, "howToPlayMapOkBtn", "the map's how-to-play")
    step("Play began the mission: its panel, then the map with its how-to-play")


def search_place(game, count, index, name, first_visit=False):
    open_place(game, count, index)
    play_scene(game, game.content, name, first_visit)


def first_level_to_its_mini_game(game):
    """The first scene searched through, the second left half-way by a quit and resumed after
    a new start, then searched to its end and solved."""
    search_place(game, 2, 0, "mill", first_visit=True)
    press_dialog_button(game, game.content, "allObjectsPickedOkBtn", "the end of the first scene")
    step("the first scene's end led back to the map")
    scene = quit_in_a_scene_and_resume(game, 2, 1, "harbour")
    find_items(game, game.content, scene)
    press_dialog_button(game, game.content, "itemsPickedSolvePuzzleBtn", "the level's solve dialog")
    step("the level's last scene offered the solve; its mini-game was asked for")


def quit_in_a_scene_and_resume(game, count, index, name):
    search_place_until = Scene(game.content, name)
    open_place(game, count, index)
    wait_scene(game, game.content, search_place_until, first_visit=False)
    find_items(game, game.content, search_place_until, stop_after=3)
    time.sleep(1.5)
    found = [i.id for i in search_place_until.items if not i.shown(game.shot())]
    game.quit_by_signal()
    start_to_menu(game, "the start after quitting in a scene does not reach the main menu")
    game.click(*Menu.PLAY)
    open_place(game, count, index)
    wait_scene(game, game.content, search_place_until, first_visit=False)
    image = game.shot()
    still = [i.id for i in search_place_until.items if i.id in found and i.shown(image)]
    if still:
        raise Failure("after the restart the scene shows items already found: %s" % still)
    step("quit in the scene %s after %d finds; Play resumed it with those items found" % (name, len(found)))
    return search_place_until
