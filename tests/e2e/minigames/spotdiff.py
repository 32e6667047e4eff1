"""Spot the difference: a place of the map played in the spot-the-difference mode chosen from the
in-game menu. Each difference shows on one picture only; it is clicked on the two pictures in
turn (the game takes the same spot of either), with a miss and a hint on the way. A round left
half-way comes back as it was: the differences found before show on neither picture."""

import time

from content import OST, level_file, solid_point
from game import Failure
from scenes import Scene, hint_rings, settled_shot, wait_scene
from story import BUTTONS_FADE_IN, map_button, open_place
from ui import click_when_shown, near, nearest, press_dialog_button, rest_pointer, step, wait_dialog, wait_hint_ready

MENU = (64, 519)
HINT = (64, 477)
MAP = (64, 561)
PANEL_TOP = 448
GAP = 0.8


class Difference:
    def __init__(self, node, picture):
        self.id = node.get("id")
        (px, py), self.colour = solid_point(picture)
        self.translucent = picture.getpixel((px, py))[3] < 255
        self.left = (int(node.get("x")) + px, int(node.get("y")) + py)
        self.middle = (int(node.get("x")) + picture.size[0] // 2, int(node.get("y")) + picture.size[1] // 2)

    def middle_on(self, side, offset):
        return (self.middle[0] + side * offset, self.middle[1])

    def points(self, offset):
        return self.left, (self.left[0] + offset, self.left[1])

    def side_shown(self, image, offset):
        """0 or 1 for the picture the twin shows on, None when it shows on neither."""
        seen = [image.getpixel(point) for point in self.points(offset)]
        for side, colour in enumerate(seen):
            if near(colour, self.colour, 10):
                return side
        if self.translucent:
            # A glow blends with the picture under it: the side that shows it comes nearer its colour.
            distance = [sum(abs(a - b) for a, b in zip(colour, self.colour)) for colour in seen]
            if abs(distance[0] - distance[1]) > 40:
                return 0 if distance[0] < distance[1] else 1
        return None


class Layouts:
    def __init__(self, game, name):
        document = level_file("spot_%s.std" % name)
        textures = {t.get("id"): t.get("uri") for t in document.iter("texture")}
        objects = next(document.iter(OST + "spotdiffobjects"))
        self.layouts = {}
        for layout in objects.findall("container"):
            side = next(c for c in layout.findall("container") if c.get("id") == "leftside")
            self.layouts[layout.get("id")] = [Difference(n, game.content.picture(textures[n.get("tex")]))
                                              for n in side.findall(OST + "spotdiffobject")]
        # The right picture stands one picture's width to the right of the left one.
        fore = next(n for n in objects.iter("image") if n.get("id") == "foregroundright")
        left = next(n for n in objects.iter("image") if n.get("id") == "foregroundleft")
        self.offset = int(fore.get("x")) - int(left.get("x"))

    def shown(self, image, found=0):
        """The layout the game drew: the one whose every difference but the found ones shows on
        one picture."""
        for name, differences in self.layouts.items():
            if sum(d.side_shown(image, self.offset) is not None for d in differences) == len(differences) - found:
                return name, differences
        raise Failure("the screen shows no layout of the spot-the-difference document with %d differences found"
                      % found)


def use_hint(game, layouts, waiting, tolerance=4):
    """The panel's Hint: its ring plays once over one of the differences still waiting, centred
    on it on the picture that shows it."""
    wait_hint_ready(game)
    # The crosshair follows the pointer: the picture to compare with is taken with the pointer
    # already on the button.
    game.move(*HINT)
    before = settled_shot(game)
    game.click(*HINT, pause=0)
    frame = int(game.content.element(OST + "eyespyanimation", tex="texstdhint").get("framew"))
    burst, rings = hint_rings(game, before, (frame, frame))
    rest_pointer(game)
    if not rings:
        raise Failure("the panel's Hint shows no ring over the pictures")
    places = [(d, d.middle_on(d.side_shown(before, layouts.offset), layouts.offset)) for d in waiting]
    for ring in rings:
        cx, cy = (ring[0] + ring[2]) / 2, (ring[1] + ring[3]) / 2
        d, (x, y) = nearest(places, (cx, cy), lambda p: p[1])
        if max(abs(x - cx), abs(y - cy)) > tolerance:
            raise Failure("the hint's ring %s is centred at (%d, %d), not on a difference left (nearest: %s at %s)" %
                          (ring, cx, cy, d.id, (x, y)))
    step("spot the difference: the hint's ring showed centred on %s" % d.id)


def choose_mode_in_scene(game, name, scene_first_visit):
    """The map's panel leaves its Menu disabled on a first visit: the mode is chosen from a
    scene's menu, and the panel's Map leads back to the map."""
    scene = Scene(game.content, name)
    open_place(game, 2, place_index(name))
    wait_scene(game, game.content, scene, scene_first_visit)
    open_menu(game)
    press_dialog_button(game, game.content, "menuSpotDifferenceModeBtn", "the in-game menu")
    step("spot the difference: the in-game menu chose the spot-the-difference mode")
    time.sleep(1.0)
    game.click(*MAP)
    rest_pointer(game)


def open_menu(game, seconds=15):
    """The panel's Menu; a scene entered without its how-to-play may still be fading in and drop
    the click, which is then given again."""
    deadline = time.time() + seconds
    while True:
        game.click(*MENU)
        rest_pointer(game)
        try:
            wait_dialog(game, "the in-game menu does not open", 3)
            return
        except Failure:
            if time.time() > deadline:
                raise


def place_index(name):
    return 0 if name == "mill" else 1


def enter(game, name, first_visit, scene_first_visit):
    if first_visit:
        choose_mode_in_scene(game, name, scene_first_visit)
    time.sleep(BUTTONS_FADE_IN)
    game.click(*map_button(game.content, 2, place_index(name)))
    rest_pointer(game)
    # Spot the difference shows its how-to-play at every visit.
    click_when_shown(game, "howToPlaySTDGameOkBtn", "the spot-the-difference how-to-play", 15)
    time.sleep(2.0)


def leave_for_the_main_menu(game):
    """The in-game menu's Main menu and the leave question's Yes; Play brings back the map."""
    game.click(*MENU)
    rest_pointer(game)
    press_dialog_button(game, game.content, "menuMainMenuBtn", "the in-game menu")
    press_dialog_button(game, game.content, "leaveGameYesBtn", "the leave question")
    time.sleep(2.0)


def play(game, name="mill", stop_after=None, first_visit=True, scene_first_visit=True, found_before=0, quit=False):
    """Returns the number of differences found this visit; with stop_after it leaves for the main
    menu after that many (or, with quit, ends the program by a quit signal in the round), else it
    ends at the map after the end dialog. found_before: the differences of a resumed round found
    on earlier visits."""
    enter(game, name, first_visit, scene_first_visit)
    layouts = Layouts(game, name)
    layout, differences = layouts.shown(game.shot(), found_before)
    # A found difference is shown on neither picture after a resume.
    left = [d for d in differences if d.side_shown(game.shot(), layouts.offset) is not None]
    step("spot the difference: layout %s, %d of %d differences left" % (layout, len(left), len(differences)))
    found = 0
    for d in left:
        if found == 1:
            use_hint(game, layouts, left[found:])
            time.sleep(GAP)
            game.click(200, 20 + PANEL_TOP // 2, pause=GAP)  # the title band: a miss
        point = d.points(layouts.offset)[found % 2]
        if point[1] >= PANEL_TOP:
            raise Failure("the difference %s lies under the device panel (y %d)" % (d.id, point[1]))
        game.click(*point, pause=GAP)
        rest_pointer(game)
        game.wait_for(lambda image: d.side_shown(image, layouts.offset) is None, 5,
                      "a click on %s (%s picture) did not find it" % (d.id, "left" if found % 2 == 0 else "right"))
        found += 1
        step("spot the difference: %s found on the %s picture" % (d.id, "left" if found % 2 else "right"))
        if stop_after and found >= stop_after and found < len(left):
            time.sleep(1.5)
            if quit:
                game.quit_by_signal()
                step("spot the difference: the program quit in the round after %d finds" % found)
            else:
                leave_for_the_main_menu(game)
                step("spot the difference: left for the main menu after %d finds" % found)
            return found
    press_dialog_button(game, game.content, "spotDiffGameDoneOkBtn", "the end of spot the difference", 15)
    step("spot the difference: every difference found; the end dialog led back to the map")
    return found
