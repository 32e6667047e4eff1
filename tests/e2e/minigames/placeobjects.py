"""Place objects: of each twin in the level file, the one missing from its picture waits in the
tray as a copy. The copy is found in the tray by its colour and taken to its twin's place, read
from the level file: pressed, carried with the pointer and pressed down there, or dragged there
and let go."""

import time

from content import OST, level_file, solid_point
from game import Failure
from minigames import doors
from ui import clue_dialog_open, dialog_open, near, nearest, press_dialog_button, rest_pointer, step, wait_clue_dialog

HINT_BUTTON = (64, 477)
MENU_BUTTON = (64, 519)
MAP_BUTTON = (64, 561)
TRAY = (120, 500, 684, 546)  # where a press picks a copy: the tray's slots, above its caption
PICTURES_BOTTOM = 448
HINT_GLOW = (255, 242, 194)
MISS_OFFSET = 6  # a drop counts within 5 pixels of the place


class Twin:
    def __init__(self, left, right, picture):
        self.id = left.get("id")
        self.size = picture.size
        (px, py), self.colour = solid_point(picture)
        self.places = [(int(node.get("x")), int(node.get("y"))) for node in (left, right)]
        self.solid = (px, py)

    def seen(self, image, place):
        return image.getpixel((place[0] + self.solid[0], place[1] + self.solid[1]))

    def distance(self, image, place):
        return sum(abs(a - b) for a, b in zip(self.seen(image, place), self.colour))

    def both_shown(self, image):
        # The pictures draw their objects dimmer than the tray does: the two sides are compared
        # with each other, and the one further from the object's colour is the missing one.
        return near(self.seen(image, self.places[0]), self.seen(image, self.places[1]), 6)

    def missing_place(self, image):
        """The place of the side not drawn, or None when both are."""
        if self.both_shown(image):
            return None
        return max(self.places, key=lambda place: self.distance(image, place))


def twins(content, level):
    document = level_file(level)
    textures = {t.get("id"): t.get("uri") for t in document.iter("texture")}
    sides = {c.get("id"): c.findall(OST + "placegameobject") for c in document.iter("container")}
    return [Twin(l, r, content.picture(textures[l.get("tex")])) for l, r in zip(sides["leftside"], sides["rightside"])]


def copy_in_tray(image, twin):
    """An opaque point of the twin's copy in the tray (scaled to its slot), or None."""
    x0, y0, x1, y1 = TRAY
    points = [(x, y) for y in range(y0, y1, 2) for x in range(x0, x1, 2)
              if near(image.getpixel((x, y)), twin.colour, 8)]
    if len(points) < 4:
        return None
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    return nearest(points, (cx, cy))


def carry(game, start, end, steps=4):
    """Presses at start (the pick) and moves in a few steps towards end, where it presses again."""
    game.click(*start, pause=0.2)
    for i in range(1, steps + 1):
        game.move(start[0] + (end[0] - start[0]) * i // (steps + 1), start[1] + (end[1] - start[1]) * i // (steps + 1))
        time.sleep(0.05)
    game.click(*end, pause=0.3)


def drag(game, start, end, steps=4):
    """Presses at start, drags in a few steps to end and lets go there."""
    game.drag([start] + [(start[0] + (end[0] - start[0]) * i // steps, start[1] + (end[1] - start[1]) * i // steps)
                         for i in range(1, steps + 1)], pause=0.3)


def glow_points(image):
    return [(x, y) for y in range(45, PICTURES_BOTTOM, 2) for x in range(0, 800, 2) if near(image.getpixel((x, y)), HINT_GLOW, 12)]


def ask_hint(game, places, glow=True, tolerance=4):
    """Presses the panel's Hint: it starts charging, and the place of a waiting copy (one of
    places, their middles) glows once, for about half a second, centred on it. glow=False
    checks the charge only."""
    image = game.shot()
    before, ready = set(glow_points(image)), image.getpixel(HINT_BUTTON)
    game.click(*HINT_BUTTON, pause=0)
    where = ""
    if glow:
        # The glow lasts about half a second: pictures are taken back to back while it may
        # play, and only looked at afterwards, so that counting does not miss it.
        burst = game.burst(2.5)
        lit = [p for image in burst for p in glow_points(image) if p not in before]
        if not lit:
            raise Failure("the panel's Hint shows no hint on the pictures")
        xs, ys = [p[0] for p in lit], [p[1] for p in lit]
        centre = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)
        place = nearest(places, centre)
        if max(abs(place[0] - centre[0]), abs(place[1] - centre[1])) > tolerance:
            raise Failure("the hint's glow is centred at (%d, %d); the nearest waiting place's middle is %s" %
                          (centre[0], centre[1], place))
        where = " centred on the place %s" % (place,)
    game.wait_for(lambda image: image.getpixel(HINT_BUTTON) != ready, 2, "the panel's Hint does not start charging")
    rest_pointer(game)
    step("place objects: the panel's Hint %s" % ("lit a place on the pictures" + where if glow else "started charging"))
    time.sleep(1.0)


def ended(game, image):
    return dialog_open(image) or clue_dialog_open(image, game.content)


def place_all(game, level, name, hint=True, miss=True, glow=True, ended=ended):
    """Places every copy of the tray; returns how many, once the tray is empty (or ended(game,
    screenshot) tells the round is over)."""
    pairs = twins(game.content, level)
    placed = 0
    for round in range(4):
        image = game.shot()
        if ended(game, image):
            return placed
        waiting = [(t, t.missing_place(image)) for t in pairs]
        waiting = [(t, p) for t, p in waiting if p]
        if not waiting:
            return placed
        for twin, place in waiting:
            image = game.shot()
            if ended(game, image):
                return placed
            start = copy_in_tray(image, twin)
            if not start:
                continue  # a copy the tray has no slot for yet comes when one is free
            w, h = twin.size
            target = (place[0] + w // 2, place[1] + h // 2)
            if miss:
                carry(game, start, (place[0] - MISS_OFFSET, target[1]))
                time.sleep(1.2)  # the copy flies back to the tray
                if twin.both_shown(game.shot()):
                    raise Failure("place objects: a drop %d px left of %s's place was taken" % (MISS_OFFSET, twin.id))
                step("place objects: a drop %d px off %s's place sent the copy back" % (MISS_OFFSET, twin.id))
                miss = False
                # A busy machine may end the flight back a moment late.
                start = copy_in_tray(game.wait_for(lambda image: copy_in_tray(image, twin), 4,
                                                   "place objects: after the miss %s's copy is not back in the tray"
                                                   % twin.id), twin)
            if hint:
                image = game.shot()
                places = [(t, t.missing_place(image)) for t in pairs]
                ask_hint(game, [(p[0] + t.size[0] // 2, p[1] + t.size[1] // 2) for t, p in places if p], glow)
                hint = False
                start = copy_in_tray(game.shot(), twin) or start
            # Copies go both ways a player may take them: pressed and pressed again, or dragged.
            (drag if placed % 2 else carry)(game, start, target)
            rest_pointer(game)
            # The success glow plays over the place for a moment.
            game.wait_for(twin.both_shown, 4,
                          "place objects: %s's copy dropped on its place (%d,%d) is not shown there" % (twin.id, *target))
            placed += 1
            step("place objects (%s): %s %s from the tray %s to its place %s"
                 % (name, twin.id, "dragged" if placed % 2 == 0 else "carried", start, target))
        time.sleep(0.8)
    raise Failure("place objects: copies are still waiting after four rounds through the tray")


def play(game, level="placeobjects01.pog", hint_glow=True):
    """The story's place game, entered from its screen; returns at the clue dialog."""
    doors.enter(game, "howToPlayPogGameOkBtn")
    placed = place_all(game, level, "story", glow=hint_glow)
    wait_clue_dialog(game, "the won place game opens no clue dialog")
    step("place objects: %d copies placed; the clue dialog opened" % placed)


def play_location(game, name="harbour", scene_first_visit=True):
    """From the map: the place's scene, where the in-game menu chooses the place mode (the map's
    panel keeps its Menu off on a first visit), the panel's Map back to the map and the place's
    button again; played to the round's end and back at the map."""
    from scenes import Scene, wait_scene
    from story import open_place
    index = story_index(name)
    open_place(game, 2, index)
    wait_scene(game, game.content, Scene(game.content, name), scene_first_visit)
    game.click(*MENU_BUTTON)
    rest_pointer(game)
    press_dialog_button(game, game.content, "menuPlaceModeBtn", "the in-game menu")
    step("place objects: the in-game menu chose the place mode")
    time.sleep(1.0)
    game.click(*MAP_BUTTON)
    rest_pointer(game)
    open_place(game, 2, index)
    doors.enter(game, "howToPlayPogGameOkBtn")
    # The round's end leads straight back to the map, without a dialog.
    placed = place_all(game, "place_%s.pog" % name, name, hint=False, miss=False,
                       ended=lambda game, image: map_shown(game, image))
    game.wait_for(lambda image: map_shown(game, image), 15, "the place location's end does not lead back to the map")
    if placed < 1:
        raise Failure("place objects at %s: the round ended with no copy placed" % name)
    step("place objects at %s: %d copies placed; the round's end led back to the map" % (name, placed))


def map_shown(game, image):
    """The map: its two place buttons show their icon's pixels."""
    content = game.content
    icon = content.picture(content.textures["texmapicon"])
    w, h = icon.size
    for slot in content.element("container", id="map_2icons").findall("container"):
        at = slot.find("image")
        x, y = int(slot.get("x")) + int(at.get("x")), int(slot.get("y")) + int(at.get("y"))
        for dx, dy in ((w // 2, h // 2), (w // 2, 3), (5, h // 2)):
            if not near(image.getpixel((x + dx, y + dy)), icon.getpixel((dx, dy))[:3], 6):
                return False
    return True


def story_index(name):
    """The place's button on the first level's map page, from the story's first level."""
    first = next(level_file("levels1.xui").iter(OST + "level"))
    scenes = first.get("scenes").split(",")
    if name not in scenes:
        raise Failure("place objects: %s is not a place of the first level's map" % name)
    return scenes.index(name)
