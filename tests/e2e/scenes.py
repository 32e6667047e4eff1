"""Hidden-object scenes played by clicks on the items their documents place: each item's
position comes from "scene_<name>.qdl", its size and look from its picture, and the area the
scene lies in from the main document."""

import time

from content import OST, level_file, sample_points, solid_point
from game import Failure
from ui import button_shown, dialog_open, near, press_dialog_button, rest_pointer, step

FINDS_PER_SCENE = 10
CLICK_GAP = 0.55  # five misses within two seconds are punished
STRIKE = (176, 48, 42)  # the line through a found entry of the list


def is_strike(pixel):
    """The strike's colour, also as a dialog's veil darkens it."""
    k = pixel[0] / STRIKE[0]
    return 0.3 <= k <= 1.02 and near(pixel, tuple(round(c * k) for c in STRIKE), 4)


class Item:
    def __init__(self, node, picture, origin):
        self.id = node.get("id")
        left, top = origin[0] + int(node.get("x")), origin[1] + int(node.get("y"))
        (px, py), colour = solid_point(picture)
        self.point = (left + px, top + py)
        # A miss marks the clicked spot: the item is seen by pixels spread over it.
        self.samples = [((left + x, top + y), c) for (x, y), c in sample_points(picture)] or [(self.point, colour)]
        self.size = picture.size
        self.home = (left, top)

    def shown(self, image):
        seen = sum(near(image.getpixel(p), c) for p, c in self.samples)
        return seen * 2 > len(self.samples)


class Scene:
    def __init__(self, content, name):
        self.name = name
        document = level_file("scene_%s.qdl" % name)
        textures = {t.get("id"): t.get("uri") for t in document.iter("texture")}
        area = content.element(OST + "eyespyarea", id="eyespyarea")
        objects = next(document.iter(OST + "eyespyobjects"))
        origin = (int(area.get("x")) + int(area.get("px")) + int(objects.get("x")),
                  int(area.get("y")) + int(area.get("py")) + int(objects.get("y")))
        # The plain items; the collectibles (lock, key) are no entries of the find list.
        self.items = [Item(node, content.picture(textures[node.get("tex")]), origin)
                      for node in objects.findall(OST + "eyespyimage")]
        self.slots = self.list_slots(area, next(document.iter(OST + "eyespyplaylist")))

    @staticmethod
    def list_slots(area, playlist):
        """The rows through the middles of the find list's entries, where a found one is struck."""
        left = int(area.get("x")) + int(playlist.get("x")) + int(playlist.get("px"))
        top = int(area.get("y")) + int(playlist.get("y")) + int(playlist.get("py"))
        w, h = int(playlist.get("pw")), int(playlist.get("ph"))
        columns = int(playlist.get("w")) // w
        rows = int(playlist.get("h")) // h
        return [(left + c * w, top + r * h + h // 2, w) for r in range(rows) for c in range(columns)]

    def struck(self, image, slots=None):
        count = 0
        for x, y, w in slots or self.slots:
            count += sum(is_strike(image.getpixel((x + i, y))) for i in range(10, w - 10)) > w // 4
        return count

    def all_struck_beside_a_dialog(self, image):
        """Whether every entry a centred dialog leaves in view is struck: the scene's end."""
        seen = [(x, y, w) for x, y, w in self.slots if not under_a_dialog((x + w // 2, y))]
        return bool(seen) and self.struck(image, seen) == len(seen)


def close_notice(game, content):
    # Every notice a scene opens on the way has one OK in the standard place; it takes the
    # click once it has faded in.
    for attempt in range(8):
        time.sleep(1.0)
        rest_pointer(game)
        game.click(*content.dialog_button("findHiddenSpecialItemsOkBtn"))
        rest_pointer(game)
        time.sleep(1.0)
        if not dialog_open(game.shot()):
            return
    raise Failure("the scene's notice does not close at its OK")


def under_a_dialog(point):
    return 180 <= point[0] <= 620 and 200 <= point[1] <= 400


def dialog_after_a_moment(game, point):
    # A dialog fades in a moment after the find that opens it: a click under it would land on it.
    if dialog_open(game.shot()):
        return True
    if under_a_dialog(point):
        time.sleep(0.6)
        return dialog_open(game.shot())
    return False


def find_items(game, content, scene, count=FINDS_PER_SCENE, stop_after=None):
    """Clicks the scene's items until the find list shows count entries struck (or stop_after);
    the notices on the way are closed. Items not on the list stay in the picture and are
    clicked again in the next round. Returns the number found."""
    struck = 0
    for round in range(6):
        for item in scene.items:
            image = game.shot()
            if dialog_open(image):
                # The last find opens the scene's end dialog: its veil darkens the list, where
                # the strikes still show beside it.
                if struck >= count or scene.all_struck_beside_a_dialog(image):
                    return max(struck, count)
                close_notice(game, content)
                image = game.shot()
            struck = scene.struck(image)
            if struck >= (stop_after or count):
                return struck
            if not item.shown(image):
                continue
            if dialog_after_a_moment(game, item.point):
                continue
            game.click(*item.point, pause=CLICK_GAP)
        time.sleep(1.0)
    raise Failure("the items of %s were clicked but only %d entries are struck" % (scene.name, struck))


def wait_scene(game, content, scene, first_visit):
    """Waits for the scene's picture, closing its how-to-play on a first visit."""
    if first_visit:
        press_dialog_button(game, content, "howToPlayISpyOkBtn", "the how-to-play of the scene %s" % scene.name, 15)
    game.wait_for(lambda image: not dialog_open(image) and sum(i.shown(image) for i in scene.items) >= min(8, len(scene.items) // 3), 15,
                  "the scene %s does not show its items" % scene.name)
    time.sleep(0.5)


def play_scene(game, content, name, first_visit=False):
    scene = Scene(content, name)
    wait_scene(game, content, scene, first_visit)
    found = find_items(game, content, scene)
    game.wait_for(dialog_open, 10, "the end of the scene %s opens no dialog" % name)
    step("the scene %s was searched by clicks on the items of its document (%d found)" % (name, found))
    return scene


# ---- A scene's extras: the hint, a miss, an interactive item carried and used ----

HINT = (64, 477)  # the device panel's Hint button
AREA_BOX = (0, 41, 800, 440)  # the scene's part of the window, above the device panel


def changed_pixels(before, after, box, step_size=4):
    left, top, right, bottom = box
    return sum(before.getpixel((x, y)) != after.getpixel((x, y))
               for y in range(top, bottom, step_size) for x in range(left, right, step_size))


def use_hint(game):
    rest_pointer(game)
    time.sleep(0.5)
    before = game.shot()
    game.click(*HINT, pause=0.5)
    rest_pointer(game)
    # A used hint recharges: its button goes dim, and its pointer shows in the scene. A busy
    # machine may show them a moment later; the recharge lasts far longer than the wait.
    button = (HINT[0] - 40, HINT[1] - 10, HINT[0] + 40, HINT[1] + 10)
    after = game.wait_for(lambda image: changed_pixels(before, image, button, 2) and
                          changed_pixels(before, image, AREA_BOX, 2), 4,
                          lambda image: "the panel's Hint did not take the click"
                          if changed_pixels(before, image, button, 2) == 0 else "the hint shows nothing in the scene")
    changed = changed_pixels(before, after, AREA_BOX, 2)
    step("the panel's Hint was used and pointed into the scene (%d sampled pixels changed)" % changed)
    time.sleep(2.0)


def empty_spot(scene, boxes):
    """A point of the scene's picture at least 24 px from every item."""
    for y in range(AREA_BOX[1] + 40, 360, 12):
        for x in range(30, 770, 12):
            if all(not (l - 24 <= x <= r + 24 and t - 24 <= y <= b + 24) for l, t, r, b in boxes):
                return x, y
    raise Failure("the scene %s has no empty spot" % scene.name)


def make_miss(game, scene, spot):
    before = game.shot()
    game.click(*spot, pause=0.6)
    rest_pointer(game)
    after = game.shot()
    if scene.struck(after) != scene.struck(before) or \
            sum(i.shown(after) for i in scene.items) != sum(i.shown(before) for i in scene.items):
        raise Failure("a click on the empty spot %s found something" % (spot,))
    step("a click on the empty spot %s missed: nothing was found" % (spot,))
    time.sleep(CLICK_GAP * 2)


def has_interactive_sets(name):
    return any(True for _ in level_file("scene_%s.qdl" % name).iter(OST + "interactiveset"))


class SceneExtras:
    """The parts of a scene document the plain search leaves alone: every item's box and the
    interactive items with the items they are used on."""

    def __init__(self, content, scene):
        document = level_file("scene_%s.qdl" % scene.name)
        textures = {t.get("id"): t.get("uri") for t in document.iter("texture")}
        area = content.element(OST + "eyespyarea", id="eyespyarea")
        objects = next(document.iter(OST + "eyespyobjects"))
        origin = (int(area.get("x")) + int(area.get("px")) + int(objects.get("x")),
                  int(area.get("y")) + int(area.get("py")) + int(objects.get("y")))
        nodes = {n.get("id"): n for n in objects if n.get("tex") and n.get("id") != objects[0].get("id")}
        boxes = {}
        self.items = {}
        for node_id, node in nodes.items():
            picture = content.picture(textures[node.get("tex")])
            left, top = origin[0] + int(node.get("x")), origin[1] + int(node.get("y"))
            boxes[node_id] = (left, top, left + picture.size[0], top + picture.size[1])
            if any(a == 255 for a in picture.getchannel("A").getdata()):
                self.items[node_id] = Item(node, picture, origin)
        self.boxes = list(boxes.values())
        # A carried item is used by a press anywhere near its target, so the target needs no
        # opaque pixel (a lamp's glow has none): the middle of its box will do.
        self.uses = [Use(self.items[n.get("id")], n.get("refers"), box_middle(boxes[n.get("refers")]))
                     for n in objects.findall(OST + "interactivestart") if n.get("refers") in boxes]
        # The start items of a multistep entry in their order: a later one shows once the one
        # before it is used.
        self.steps = {}
        for entry in next(document.iter(OST + "eyespyplaylist")).findall(OST + "interactiveset"):
            ids = entry.get("objects").split(",")
            for before, after in zip(ids, ids[1:]):
                self.steps[after] = before
        uses = {use.carried.id: use for use in self.uses}
        for use in self.uses:
            use.before = uses.get(self.steps.get(use.carried.id))


class Use:
    def __init__(self, carried, target_id, target_point):
        self.carried, self.target_id, self.target_point = carried, target_id, target_point
        self.done = False
        self.before = None  # the use of the step before, in a multistep entry


def box_middle(box):
    left, top, right, bottom = box
    return (left + right) // 2, (top + bottom) // 2


def carry_to_target(game, use):
    """Picks the item up, carries it to its target and presses there: answers whether it was
    used. An item whose entry the list does not show stays where it is; one that was lifted and
    carried must be used (a used item fades out, one the game does not take flies back home)."""
    if use.done or not use.carried.shown(game.shot()):
        return False
    game.click(*use.carried.point, pause=0.6)
    pointer = (use.target_point[0] + 3, use.target_point[1])
    game.move(*pointer)
    if not lifted(game, use.carried, pointer):
        # Its entry is not on the list: the press was a miss, and the next one would be too.
        rest_pointer(game)
        time.sleep(CLICK_GAP)
        return False
    if use.before and not use.before.done:
        raise Failure("%s was lifted before %s, the step before it, was used" % (use.carried.id, use.before.carried.id))
    game.click(*use.target_point, pause=1.5)
    rest_pointer(game)
    if use.carried.shown(game.shot()):
        raise Failure("%s was carried to %s but not used there" % (use.carried.id, use.target_id))
    use.done = True
    step("the interactive item %s was carried to %s and used" % (use.carried.id, use.target_id))
    return True


def lifted(game, item, pointer, seconds=2.0):
    # A lifted item is drawn centred on the pointer, away from its home; a slow frame may show
    # it at home a moment longer. Its home alone is no proof: a miss's animation covers it too.
    deadline = time.time() + seconds
    while time.time() < deadline:
        image = game.shot()
        if not item.shown(image) and carried_at(image, item, pointer):
            return True
        time.sleep(0.2)
    return False


def carried_at(image, item, pointer):
    """Whether the item shows centred on the pointer; the cursor's own picture hangs down and
    to the right of the pointer, so the samples there are not asked."""
    w, h = item.size
    left, top = pointer[0] - w // 2, pointer[1] - h // 2
    samples = [((left + x - item.home[0], top + y - item.home[1]), c) for (x, y), c in item.samples
               if x - item.home[0] < w // 2 or y - item.home[1] < h // 2 - 1]
    return bool(samples) and sum(near(image.getpixel(p), c) for p, c in samples) * 2 > len(samples)


def carry_and_use(game, extras):
    """Carries each interactive item to its target until one is used: only those whose entry
    the list shows at the moment can be."""
    for attempt in range(2):
        for use in extras.uses:
            if carry_to_target(game, use):
                return
            time.sleep(CLICK_GAP * 2)
    raise Failure("no interactive item of the scene could be carried and used")


def try_every_use(game, extras):
    """Carries each interactive item still shown to its target once; those whose entry the list
    does not show yet come back and are tried in a later round."""
    for use in extras.uses:
        carry_to_target(game, use)


def check_every_use(extras, scene):
    """The find list shows one interactive entry a visit: its items must all have been used, each
    step of a multistep entry after the one before it; the others' items stay unused."""
    done = {use.carried.id for use in extras.uses if use.done}
    if not done:
        raise Failure("the scene %s ended and none of its interactive items was used" % scene.name)
    for after, before in extras.steps.items():
        if (after in done or before in done) and not (after in done and before in done):
            raise Failure("the scene %s ended with only one step of %s, %s used" % (scene.name, before, after))


SCENE_ENDS = ("allObjectsPickedOkBtn", "itemsPickedSolvePuzzleBtn")


def ended_after_a_moment(game, ended, seconds=4.0):
    try:
        game.wait_for(ended, seconds, "")
        return True
    except Failure:
        return False


def search_to_the_end(game, content, scene, extras):
    """Clicks the plain items and uses the interactive ones, round after round, until the
    scene's end dialog shows; the notices on the way are closed."""
    def ended(image):
        return any(button_shown(game, image, command) for command in SCENE_ENDS)
    for round in range(8):
        for item in scene.items:
            image = game.shot()
            if ended(image):
                return
            if dialog_open(image):
                # A dialog shows its buttons in their normal look only once it has faded in,
                # and the end dialog's OK lies where a notice's does: it is told first. The
                # last find may have left the pointer on that OK, in its hover look.
                rest_pointer(game)
                if ended_after_a_moment(game, ended):
                    return
                close_notice(game, content)
                image = game.shot()
            if item.shown(image) and not dialog_after_a_moment(game, item.point):
                game.click(*item.point, pause=CLICK_GAP)
        try_every_use(game, extras)
        time.sleep(1.0)
        if ended(game.shot()):
            return
    raise Failure("the scene %s was searched for eight rounds and does not end" % scene.name)


def play_scene_with_extras(game, content, name, first_visit=False):
    """A scene played with a hint, a miss and an interactive item's use before the search, then
    searched, its interactive items used, to its end dialog."""
    scene = Scene(content, name)
    extras = SceneExtras(content, scene)
    wait_scene(game, content, scene, first_visit)
    use_hint(game)
    make_miss(game, scene, empty_spot(scene, extras.boxes))
    carry_and_use(game, extras)
    search_to_the_end(game, content, scene, extras)
    check_every_use(extras, scene)
    step("the scene %s was searched to its end, its interactive items used" % name)
    return scene
