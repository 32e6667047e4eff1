"""Hidden-object scenes played by clicks on the items their documents place: each item's
position comes from "scene_<name>.qdl", its size and look from its picture, and the area the
scene lies in from the main document."""

import time

from content import OST, level_file, sample_points, scoring_value, solid_point
from game import Failure
from ui import (button_shown, dialog_open, near, nearest, panel_score, press_dialog_button, rest_pointer, step, wait_hint_ready,
                wait_score)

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
        self.centre = (left + picture.size[0] // 2, top + picture.size[1] // 2)
        self.solid = [(left + x, top + y) for y in range(picture.size[1]) for x in range(picture.size[0])
                      if picture.getpixel((x, y))[3] == 255]

    def click_point(self, at):
        """The item's own opaque pixel nearest a point (a ring-shaped item has a hole there)."""
        return nearest(self.solid or [self.point], at)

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


def changed_regions(before, image, box, step_size=2, cell=8):
    """The boxes (left, top, right, bottom) of the groups of pixels that differ between two
    screenshots inside box, pixels a few apart counted as one group."""
    left, top, right, bottom = box
    old, new = before.load(), image.load()
    cells = {((x // cell), (y // cell)) for y in range(top, bottom, step_size) for x in range(left, right, step_size)
             if old[x, y] != new[x, y]}
    groups = []
    while cells:
        todo, group = [cells.pop()], []
        while todo:
            cx, cy = todo.pop()
            group.append((cx, cy))
            for n in ((cx + dx, cy + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                if n in cells:
                    cells.remove(n)
                    todo.append(n)
        xs, ys = [c[0] for c in group], [c[1] for c in group]
        groups.append((min(xs) * cell, min(ys) * cell, (max(xs) + 1) * cell, (max(ys) + 1) * cell))
    return groups


def exact_box(before, image, region):
    """The pixels that differ inside a region of changed_regions, to the pixel."""
    left, top, right, bottom = region
    old, new = before.load(), image.load()
    points = [(x, y) for y in range(top, bottom) for x in range(left, right) if old[x, y] != new[x, y]]
    if not points:
        return None
    return (min(p[0] for p in points), min(p[1] for p in points), max(p[0] for p in points) + 1, max(p[1] for p in points) + 1)


def merge_into(boxes, box):
    """Adds box to boxes, joined with the one it overlaps (the same mark seen again)."""
    for i, (l, t, r, b) in enumerate(boxes):
        if box[0] < r and l < box[2] and box[1] < b and t < box[3]:
            boxes[i] = (min(l, box[0]), min(t, box[1]), max(r, box[2]), max(b, box[3]))
            return
    boxes.append(box)


def frame_size(content, tex):
    """The frame size of a scene's feedback animation, by its picture's texture id."""
    node = content.element(OST + "eyespyanimation", tex=tex)
    return int(node.get("framew")), int(node.get("frameh"))


def scene_box(content):
    """The hidden-object area's part of the window (left, top, right, bottom), above the panel."""
    area = content.element(OST + "eyespyarea", id="eyespyarea")
    left, top = int(area.get("x")), int(area.get("y"))
    return left, top, left + int(area.get("w")), min(top + int(area.get("h")), AREA_BOX[3])


def settled_shot(game, box=AREA_BOX, seconds=5.0):
    """A screenshot once box shows the same pixels in two screenshots a moment apart: a score
    pop-up of the last find still fading there would be taken for something the next click
    changed."""
    last = game.shot()
    deadline = time.time() + seconds
    while time.time() < deadline:
        time.sleep(0.3)
        image = game.shot()
        if not changed_pixels(last, image, box, 2):
            return image
        last = image
    return last


def hint_rings(game, before, frame, box=AREA_BOX, seconds=2.0):
    """The boxes of the hint's rings: screenshots back to back while the ring plays (under a
    second), each place where changed pixels about a frame in size stay. The penalty's pop-up
    rises from the panel meanwhile: the pixels it changes move, and together they span more."""
    burst = game.burst(seconds)

    def frame_sized(box):
        w, h = box[2] - box[0], box[3] - box[1]
        return frame[0] // 2 <= w <= frame[0] + 8 and frame[1] // 2 <= h <= frame[1] + 8
    marks = []
    for image in burst:
        for region in changed_regions(before, image, box):
            merge_into(marks, exact_box(before, image, region) or region)
    return burst, [box for box in marks if frame_sized(box)]


def middle(box):
    return (box[0] + box[2]) / 2, (box[1] + box[3]) / 2


def use_hint(game, scene, extras=None, tolerance=4):
    """The panel's Hint: its ring shows over an item the list asks for; a click in the ring's
    middle (on the item's own pixels nearest it) finds that item, or lifts it when it is an
    interactive one, which is then used on its target. Answers the item."""
    wait_hint_ready(game)
    # The pointer's own picture is drawn too: it stands on the button before the picture to
    # compare with is taken.
    game.move(*HINT)
    before = settled_shot(game, scene_box(game.content))
    score = panel_score(game, before)
    game.click(*HINT, pause=0)
    burst, rings = hint_rings(game, before, frame_size(game.content, "texanimhint"), scene_box(game.content))
    rest_pointer(game)
    button = (HINT[0] - 40, HINT[1] - 10, HINT[0] + 40, HINT[1] + 10)
    if not any(changed_pixels(before, image, button, 2) for image in burst):
        raise Failure("the panel's Hint did not take the click")
    if not rings:
        raise Failure("the hint shows no ring in the scene")
    uses = {use.carried.id: use for use in (extras.uses if extras else [])}
    candidates = scene.items + [use.carried for use in uses.values()]
    # An interactive item's target gets a ring of its own.
    targets = {use.target_id: use.target_point for use in uses.values()}
    pointed = None
    for ring in rings:
        cx, cy = middle(ring)
        item = nearest(candidates, (cx, cy), lambda i: i.centre)
        off = max(abs(item.centre[0] - cx), abs(item.centre[1] - cy))
        if off <= tolerance:
            pointed = pointed or item
        elif not any(max(abs(tx - cx), abs(ty - cy)) <= tolerance + 2 for tx, ty in targets.values()):
            raise Failure("the hint's ring %s is centred at (%d, %d), %d px from the nearest item %s at %s" %
                          (ring, cx, cy, off, item.id, item.centre))
    if pointed is None:
        raise Failure("the hint's rings %s lie on no item of the scene" % rings)
    step("the panel's Hint drew its ring %s centred on %s" % (rings, pointed.id))
    time.sleep(1.0)
    if pointed.id in uses:
        if not carry_to_target(game, uses[pointed.id]):
            raise Failure("the interactive item %s the hint pointed at could not be used" % pointed.id)
    else:
        game.click(*pointed.click_point(middle(rings[0])), pause=0.3)
        rest_pointer(game)
        game.wait_for(lambda image: not pointed.shown(image), 4,
                      "a click in the middle of the hint's ring did not find %s" % pointed.id)
        if score is not None:
            least = max(score - scoring_value("kHintPenalty"), 0) + scoring_value("kISpyObjectPicked")
            found = wait_score(game, lambda s: s >= least, 5,
                               lambda s: "the find the hint pointed at was not scored (the panel shows %s, not %d or more)"
                               % (s, least))
            step("a click in the ring's middle found %s; the panel's score went from %d to %d" % (pointed.id, score, found))
    # The find's pop-up rises for three seconds from where it was made.
    time.sleep(3.5)
    return pointed


def empty_spot(scene, boxes):
    """A point of the scene's picture at least 24 px from every item."""
    for y in range(AREA_BOX[1] + 40, 360, 12):
        for x in range(30, 770, 12):
            if all(not (l - 24 <= x <= r + 24 and t - 24 <= y <= b + 24) for l, t, r, b in boxes):
                return x, y
    raise Failure("the scene %s has no empty spot" % scene.name)


def make_miss(game, scene, spot):
    """A click on an empty spot finds nothing; the miss mark shows at the click: every pixel it
    changes lies within one frame's size of it."""
    # The pointer's own picture is drawn too: it stands at the spot before the picture to
    # compare with is taken.
    game.move(*spot)
    time.sleep(0.5)
    before = game.shot()
    game.click(*spot, pause=0)
    frame = frame_size(game.content, "texanimwrong")
    burst = game.burst(1.0)
    rest_pointer(game)
    reach = 3 * max(frame)
    around = (max(spot[0] - reach, AREA_BOX[0]), max(spot[1] - reach, AREA_BOX[1]),
              min(spot[0] + reach, AREA_BOX[2]), min(spot[1] + reach, AREA_BOX[3]))
    marks = [box for box in (exact_box(before, image, around) for image in burst) if box]
    if not marks:
        raise Failure("a click on the empty spot %s shows no miss mark" % (spot,))
    for left, top, right, bottom in marks:
        if left < spot[0] - frame[0] or right > spot[0] + frame[0] or top < spot[1] - frame[1] or bottom > spot[1] + frame[1]:
            raise Failure("the miss mark at the click %s covers (%d, %d)-(%d, %d), beyond one frame (%d x %d) of it" %
                          (spot, left, top, right, bottom, *frame))
    after = game.shot()
    if scene.struck(after) != scene.struck(before) or \
            sum(i.shown(after) for i in scene.items) != sum(i.shown(before) for i in scene.items):
        raise Failure("a click on the empty spot %s found something" % (spot,))
    step("a click on the empty spot %s missed: nothing was found, its mark showed at the click" % (spot,))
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
    the list shows at the moment can be. One the hint pointed at has been used already."""
    if any(use.done for use in extras.uses):
        return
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
    use_hint(game, scene, extras)
    make_miss(game, scene, empty_spot(scene, extras.boxes))
    carry_and_use(game, extras)
    search_to_the_end(game, content, scene, extras)
    check_every_use(extras, scene)
    step("the scene %s was searched to its end, its interactive items used" % name)
    return scene
