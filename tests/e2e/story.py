"""The story as a player plays it: Play, the mission, the map and its places, the scenes of the
first level searched by clicks, quitting in the middle of a scene and resuming it, and the
solve that asks for the level's mini-game."""

import importlib
import os
import re
import time

from content import OST, level_file, strings, text_width
from game import Failure
from menu import Menu, start_to_menu
from scenes import (Scene, SceneExtras, find_items, has_interactive_sets, play_scene, play_scene_with_extras, use_hint,
                    wait_scene)
from ui import (aligned_text_shown, dialog_button_shown, dialog_open, ink_span, press_dialog_button,
                press_when_shown, rest_pointer, step, wait_clue_dialog)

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


# ---- The whole story ----

# The mini-game modules by the start of their level file's name, with their entry points; each
# starts at its game's screen and returns with the clue dialog open.
MINI_GAMES = {"wordsearch": ("wordsearch", "play"), "match3story": ("matchthree", "play_story"),
              "tilerot": ("tilerot", "play"), "tileswap": ("tileswap", "play"), "matchtwo": ("matchtwo", "play"),
              "jigsaw": ("jigsaw", "play"), "blocks": ("blocks", "play"),
              # The hint's half-second glow is checked by the place game's own run; on a busy
              # machine the pictures taken in the story's long run can fall beside it.
              "placeobjects": ("placeobjects", "play", {"hint_glow": False})}
SKIP = (736, 519)


def story_levels():
    return [(level.get("scenes").split(","), level.get("minigame"))
            for level in level_file("levels1.xui").iter(OST + "level")]


def mini_game_player(file):
    kind = game_kind(file)
    if not MINI_GAMES[kind]:
        return None
    module, entry, *options = MINI_GAMES[kind]
    try:
        play = getattr(importlib.import_module("minigames." + module), entry)
    except (ImportError, AttributeError):
        return None
    return lambda game: play(game, **(options[0] if options else {}))


# The how-to-play a first visit of a game without its module yet shows behind the doors.
HOW_TO_PLAY = {"matchtwo": "howToPlayMatchTwoGameOkBtn", "jigsaw": "howToPlayJigSawGameOkBtn",
               "blocks": "howToPlayBlockPuzzleGameOkBtn", "tilerot": "howToPlayTileRotGameOkBtn",
               "tileswap": "howToPlayTileGameOkBtn", "placeobjects": "howToPlayPogGameOkBtn",
               "wordsearch": "howToPlayWordSearchGameOkBtn"}
DOORS_OPEN = 5.5


def game_kind(file):
    return re.match(r"[a-z]+(?:3story)?", file).group(0)


def skip_mini_game(game, file, first_skip):
    """The device panel's Skip, for a game without its module yet; only a player's first skip
    asks first, and then the skip leads to the clue dialog."""
    time.sleep(DOORS_OPEN)
    command = HOW_TO_PLAY.get(game_kind(file))
    if command:
        try:
            dialog_button_shown(game, command, 6)
        except Failure:
            command = None  # not a first visit: no how-to-play
    if command:
        press_when_shown(game, command, "the how-to-play of %s" % file)
    time.sleep(1.0)
    game.click(*SKIP)
    rest_pointer(game)
    if first_skip:
        press_when_shown(game, "skipPuzzleYesBtn", "the first skip's question")
    step("the mini-game %s%s was skipped from the device panel%s (no module plays it yet)" %
         (file, " (its how-to-play closed)" if command else "", ", after its question" if first_skip else ""))


def summary_reads_back(game, clues):
    """The level's summary, once both its groups have faded in, shows each caption of the sample
    content in its box, and the clues so far beside theirs."""
    box = game.content.element(OST + "wincontainer", id="wincontainer")
    left, top = (800 - int(box.get("w"))) // 2, (600 - int(box.get("h"))) // 2
    texts = strings()

    def label_box(label_id):
        label = box.find("label[@id='%s']" % label_id)
        return (left + int(label.get("x")), top + int(label.get("y")), int(label.get("w")), int(label.get("h")))

    wanted = [(label_id, texts[box.find("label[@id='%s']" % label_id).get("caption")[1:]], "left")
              for label_id in ("levelscorelabel", "deadlinelabel", "itemsfoundlabel", "totalscorelabel")]
    wanted.append(("itemsfound", texts[box.get("stringitemsfound")[1:]].replace("%d", str(clues)), "right"))
    for label_id, text, align in wanted:
        width = text_width(game.content, "fontbody", text)
        game.wait_for(lambda image: aligned_text_shown(image, label_box(label_id), width, align), 12,
                      lambda image: "the level's summary does not show \"%s\" in %s (its letters span %s)" %
                      (text, label_id, ink_span(image, label_box(label_id))))
    if len({text for label_id, text, align in wanted}) < len(wanted):
        raise Failure("the level's summary shows the same caption twice: %s" % [t for i, t, a in wanted])
    step("the level's summary reads %s" % ", ".join('"%s"' % t for i, t, a in wanted))


def level_end(game, last, clues=None):
    """The clue dialog a won mini-game opened, the level's summary (read back when the clues
    so far are given) and the next level's begin."""
    wait_clue_dialog(game, "the clue dialog does not open", 20)
    time.sleep(0.5)
    game.click(*game.content.dialog_button("clueFoundBtnOk"))
    rest_pointer(game)
    if clues is not None:
        summary_reads_back(game, clues)
    press_when_shown(game, "levelSummaryBtnOk", "the level's summary")
    if not last:
        press_when_shown(game, "beginLevelOkBtn", "the next level's begin dialog")
    step("the clue, the level's summary%s" % ("" if last else " and the next level's begin dialog"))


def play_level(game, number, scenes, file, first_skip):
    """A level of the story from its map: each scene searched, then its mini-game; answers
    whether the next skip still asks first."""
    for index, name in enumerate(scenes):
        open_place(game, len(scenes), index)
        search = play_scene_with_extras if has_interactive_sets(name) else play_scene
        search(game, game.content, name)
        last = index == len(scenes) - 1
        press_when_shown(game, "itemsPickedSolvePuzzleBtn" if last else "allObjectsPickedOkBtn",
                         "the end of the scene %s" % name)
    expect_saved(game, "isminigame", "true", "level %d solved" % number)
    player = mini_game_player(file)
    if player:
        player(game)
        # Match three's story level ends by the panel's Skip, which asked its question.
        first_skip = first_skip and "match3" not in file
    else:
        skip_mini_game(game, file, first_skip)
        first_skip = False
    step("level %d: %s searched, then its mini-game %s" % (number, ", ".join(scenes), file))
    return first_skip


def play_levels(game, first, first_skip=True):
    """The story's levels from the first-th on, each from its map to its summary (and the
    next level's begin); the last summary leads into the finale."""
    levels = story_levels()
    for number, (scenes, file) in enumerate(levels[first - 1:], start=first):
        first_skip = play_level(game, number, scenes, file, first_skip)
        last = number == len(levels)
        level_end(game, last)
        if not last:
            expect_saved(game, "level", str(number + 1), "the won level %d" % number)


def rest_of_the_story(game):
    """The story after the first level's mini-game: every later level in order, each ending in
    its clue and summary; the last summary leads into the finale."""
    level_end(game, last=len(story_levels()) == 1)
    play_levels(game, 2)


def prepare_save(game, **fields):
    """Edits fields of the player's save while the program is not running."""
    path = os.path.join(game.user_dir, "save0.qde")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for name, value in fields.items():
        text = re.sub(r'\b%s="[^"]*"' % name, '%s="%s"' % (name, value), text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# ---- The unlimited seek and find ----

def unlimited_round(game):
    """From the main menu of a player who has unlocked seek and find: the mode's button, the
    map's second page, its first place searched (after a hint, whose ring is clicked) until the
    round's end, back to the map."""
    mode = game.content.element(OST + "allbutton", id="unlimitedbtn")
    game.click(int(mode.get("x")) + 100, int(mode.get("y")) + 24)
    rest_pointer(game)
    arrow = game.content.element(OST + "allbutton", id="maparrowright")
    time.sleep(BUTTONS_FADE_IN)
    game.click(int(arrow.get("x")) + 24, int(arrow.get("y")) + 24)
    rest_pointer(game)
    levels = [level.get("location") for level in level_file("unlimited.xui").iter(OST + "level")]
    name = levels[5]  # the second page's first place
    open_place(game, 5, 0)
    scene = Scene(game.content, name)
    time.sleep(3.0)
    if dialog_open(game.shot()):  # a how-to-play, if this mode has one for the player
        game.click(*game.content.dialog_button("howToPlayISpyOkBtn"))
        rest_pointer(game)
    wait_scene(game, game.content, scene, first_visit=False)
    use_hint(game, scene, SceneExtras(game.content, scene))
    for round in range(5):
        for item in scene.items:
            image = game.shot()
            if dialog_open(image):
                break
            if item.shown(image):
                game.click(*item.point, pause=0.55)
        if dialog_open(game.shot()):
            break
        time.sleep(1.0)
    press_dialog_button(game, game.content, "allObjectsPickedUnlimitedOkBtn", "the round's end in %s" % name)
    step("seek and find: the second page's %s searched to the round's end, back to the map" % name)
