"""The main menu: start-up on the dummy driver, the splash sequence, a new player, the options
kept, the quit question, and a restart that remembers the player and the options."""

import os
import re
import time

from content import OST, strings, text_width
from game import Failure
from ui import (DIALOG_FILL, SLIDER_KNOB, MENU_BUTTON, REST, aligned_text_shown, centred_text_shown, ink_span,
                menu_shown, near, step)


class Menu:
    """Where the sample content puts things on the main menu and its dialogs."""
    PLAY = (400, 224)
    SEEK_AND_FIND = (400, 280)
    OPTIONS = (400, 390)
    QUIT = (400, 560)
    QUIT_YES = (290, 354)
    QUIT_NO = (510, 354)
    NEW_PLAYER = (120, 354)
    NEW_PLAYER_OK = (290, 420)
    NEW_PLAYER_MALE = (350, 335)
    OPTIONS_OK = (294, 468)
    OPTIONS_CANCEL = (506, 468)
    MUSIC_SLIDER_LEFT = 220  # the back of the music slider, 240 wide with a 28-wide knob
    MUSIC_SLIDER_Y = 208


def menu_dialog_shown(game, what):
    game.wait_pixel(612, 300, DIALOG_FILL, 5, what)


def knob_centre(volume):
    return Menu.MUSIC_SLIDER_LEFT + (volume * 212 + 50) // 100 + 14


def leak_checked_start(game):
    game.start(video="dummy", leak_check=True)
    # The quit event needs the display library's signal handler, installed during start-up.
    time.sleep(2.5)
    if not game.running():
        raise Failure("the program ended by itself on the dummy driver")
    game.quit_by_signal()
    step("start-up and teardown on the dummy driver, no leaks")


def start_to_menu(game, what="the splash sequence does not reach the main menu"):
    game.start()
    menu_shown(game, 45, what)


def splash_to_menu(game):
    start_to_menu(game)
    width, height = game.size()
    if (width, height) != (800, 600):
        raise Failure("the window is %dx%d, not 800x600" % (width, height))
    step("the splash sequence reached the main menu")
    game.move(*Menu.PLAY)
    game.wait_change(400, 215, MENU_BUTTON, 5, "the Play button does not light up under the pointer")


def new_player(game, name):
    game.click(*Menu.NEW_PLAYER)
    menu_dialog_shown(game, "the new-player dialog does not open")
    game.type(name)
    game.click(*Menu.NEW_PLAYER_MALE)
    game.click(*Menu.NEW_PLAYER_OK)
    menu_shown(game, what="the new-player dialog does not close")
    players = game.user_file("players.qde") or ""
    if 'name="%s"' % name not in players:
        raise Failure("the player list does not hold the new player")
    if not any(f.startswith("save") for f in os.listdir(game.user_dir)):
        raise Failure("no save file for the new player")
    step("a new player, %s, was created and saved" % name)


def options_keep_the_music_volume(game):
    game.click(*Menu.OPTIONS)
    menu_dialog_shown(game, "the options dialog does not open")
    y = Menu.MUSIC_SLIDER_Y
    game.drag([(knob_centre(95), y), (350, y), (262, y)])
    game.click(*Menu.OPTIONS_OK)
    menu_shown(game, what="the options dialog does not close")
    found = re.search(r'id="soundmusic" caption="(\d+)"', game.user_file("options.qdo") or "")
    volume = int(found.group(1)) if found else 100
    if volume >= 40:
        raise Failure("the music volume was not kept (%s)" % game.user_file("options.qdo"))
    step("the music slider moved to %d and the options were kept" % volume)
    return volume


def locked_modes_look_locked(game, after):
    """Each locked mode's button keeps its disabled look under the pointer and shows the tip
    that says how to unlock it."""
    disabled = game.content.picture(game.content.textures["texbuttondisabled"])
    look = disabled.getpixel((20, disabled.size[1] // 2))[:3]
    for button, tip in (("disunlimitedbtn", "lblunlimitedlocked"), ("disunlimitedbonusbtn", "lblbonuslocked")):
        node = game.content.element(OST + "allbutton", id=button)
        x, y = int(node.get("x")), int(node.get("y"))
        label = game.content.element("label", id=tip)
        box = (int(label.get("x")), int(label.get("y")), int(label.get("w")), int(label.get("h")))
        width = text_width(game.content, label.get("font"), strings()[label.get("caption")[1:]])
        game.move(*REST)
        game.move(x + 100, y + 24)
        game.wait_for(lambda image: near(image.getpixel((x + 20, y + 24)), look, 8) and
                      aligned_text_shown(image, box, width), 5,
                      "after %s, %s does not keep its locked look with its tip" % (after, button))
    game.move(*REST)
    step("after %s the locked modes keep their locked look and their tips" % after)


def quit_asks_first(game, screenshot=""):
    game.click(*Menu.QUIT)
    menu_dialog_shown(game, "the quit question does not show")
    game.click(*Menu.QUIT_NO)
    menu_shown(game, what="No does not bring the menu back")
    locked_modes_look_locked(game, "the quit question's No")
    game.click(*Menu.QUIT)
    menu_dialog_shown(game, "the quit question does not show again")
    if screenshot:
        game.save_shot(screenshot)
    game.click(*Menu.QUIT_YES)
    game.wait_exit(10)
    step("the quit question's Yes ended the program with status 0")


def restart_keeps_player_and_options(game, volume):
    start_to_menu(game, "the second start does not reach the main menu")
    game.click(*Menu.OPTIONS)
    menu_dialog_shown(game, "the options dialog does not open for the remembered player")
    x = knob_centre(volume)
    seen = game.pixel(x, Menu.MUSIC_SLIDER_Y)
    if seen != SLIDER_KNOB:
        raise Failure("the music slider is not where it was left (%s at %d)" % (seen, x))
    game.click(*Menu.OPTIONS_CANCEL)
    menu_shown(game, what="the options dialog does not close")
    step("after a restart the player and the music volume (%d) are still set" % volume)


LIST_ROW_HEIGHT = 28


def list_rows(game):
    """The select-player list on the screen: its left, its top and its width."""
    dialog = game.content.element("container", id="selectplayer")
    listbox = game.content.element(OST + "listbox", id="playerlist")
    left = (800 - int(dialog.get("w"))) // 2 + int(listbox.get("x"))
    top = (600 - int(dialog.get("h"))) // 2 + int(listbox.get("y"))
    return left, top, int(listbox.get("w"))


def new_player_dialog_shown(image, content):
    """The new-player dialog shows: its name field's picture is on the screen where the centred
    dialog puts it."""
    box = content.element("container", id="newplayer")
    field = box.find("image")
    picture = content.picture(content.textures[field.get("tex")])
    left = (800 - int(box.get("w"))) // 2 + int(field.get("x"))
    top = (600 - int(box.get("h"))) // 2 + int(field.get("y"))
    w, h = picture.size
    spots = [(w // 3, h // 2), (w * 2 // 3, h // 2), (w // 2, 3)]
    return all(near(image.getpixel((left + x, top + y)), picture.getpixel((x, y))[:3], 6) for x, y in spots)


def second_player_through_the_list(game, first, second):
    """A second player made from the player list's first row, by typing and Return: the
    new-player dialog shows over the list, the list then names both players, and OK greets the
    new one on the main menu."""
    game.click(*Menu.NEW_PLAYER)  # "Change player" once a player exists
    menu_dialog_shown(game, "the select-player dialog does not open")
    left, top, width = list_rows(game)
    game.click(left + width // 2, top + LIST_ROW_HEIGHT // 2)
    game.wait_for(lambda image: new_player_dialog_shown(image, game.content), 5,
                  "the new-player dialog does not show over the player list")
    game.type(second)
    game.key("Return")
    game.wait_for(lambda image: not new_player_dialog_shown(image, game.content), 5,
                  "the new-player dialog does not close at Return")
    players = game.user_file("players.qde") or ""
    for name in (first, second):
        if 'name="%s"' % name not in players:
            raise Failure("the player list does not hold %s" % name)
    for row, name in ((1, first), (2, second)):
        # Inside the selected row's highlight, clear of its bright frame.
        shown = text_width(game.content, "fontbody", name)
        box = (left + 30, top + row * LIST_ROW_HEIGHT + 9, shown + 16, 15)
        game.wait_for(lambda image: aligned_text_shown(image, box, shown), 5,
                      "the player list does not show %s in row %d" % (name, row))
    game.click(*game.content.dialog_button("selectPlayerOkBtn"))
    menu_shown(game, what="the select-player dialog does not close at OK")
    label = game.content.element("label", id="playername")
    box = (int(label.get("x")), int(label.get("y")), int(label.get("w")), int(label.get("h")))
    greeting = strings()["welcome"].replace("%s", second)
    shown = text_width(game.content, label.get("font"), greeting)
    game.wait_for(lambda image: centred_text_shown(image, box, shown), 5,
                  lambda image: "the main menu does not greet %s (its letters span %s)" % (second, ink_span(image, box)))
    step("a second player, %s, was made through the player list; both are listed, %s is greeted" % (second, second))


def delete_player(game, name):
    """Deletes the player through the select-player dialog and its confirm question; the player
    list no longer names the player and the save file is gone."""
    from ui import press_dialog_button, rest_pointer
    players = game.user_file("players.qde") or ""
    entries = [(re.search(r'\bname="([^"]*)"', e).group(1), re.search(r'\bfile="([^"]*)"', e).group(1))
               for e in re.findall(r"<ost:playeronlist\b[^>]*>", players)]
    rows = [n for n, f in entries]
    if name not in rows:
        raise Failure("the player list does not name %s" % name)
    save = dict(entries)[name]
    game.click(*Menu.NEW_PLAYER)  # the same place shows "change player" once a player exists
    menu_dialog_shown(game, "the select-player dialog does not open")
    left, top, width = list_rows(game)
    # The list's first row is the one that makes a new player.
    game.click(left + width // 2, top + (rows.index(name) + 1) * LIST_ROW_HEIGHT + LIST_ROW_HEIGHT // 2)
    game.click(*game.content.dialog_button("selectPlayerDeleteBtn"))
    time.sleep(0.6)
    press_dialog_button(game, game.content, "deletePlayerYesBtn", "the delete question")
    deadline = time.time() + 5
    while 'name="%s"' % name in (game.user_file("players.qde") or "") and time.time() < deadline:
        time.sleep(0.3)
    if 'name="%s"' % name in (game.user_file("players.qde") or ""):
        raise Failure("the player list still names %s" % name)
    if game.user_file(save) is not None:
        raise Failure("the save file %s of %s is still there" % (save, name))
    rest_pointer(game)
    step("the player %s was deleted through the select-player dialog; list entry and %s gone" % (name, save))
