"""The jigsaw: every piece is a flat cell of the scene picture in a colour of its own with a mark
in its top-left corner, and tabs that carry its neighbours' colours. A piece is found on a
screenshot by its colour; its turn is read by comparing the screen with the piece's own pixels
(the picture cut by its mask, under its relief) at each of the four turns; it is turned by the
wheel until it is upright and dropped on its cell of the picture."""

import time

from PIL import ImageChops

from content import OST, level_file, scoring_value
from game import Failure
from minigames import doors
from ui import nearest, panel_score, rest_pointer, score_rose, step, wait_clue_dialog

WHEEL_UP = 4
TURN_WAIT = 0.5
PLAY_AREA = (0, 41, 800, 566)  # a held piece may be carried over the device panel
PANEL_TOP = 448  # the device panel's top edge; no piece is scattered below it
PANEL_PATCH = (150, 500, 330, 590)  # a plain part of the panel, away from its counters and clock
GRID = 3  # the step of the colour search
TOLERANCE = 24
SEEN = 0.75  # the share of a piece's pixels that must match to call its turn


def blend(under, over):
    a = over[3] / 255.0
    return tuple(round(o * a + u * (1 - a)) for u, o in zip(under, over[:3]))


def turned(i, j, w, h, quarter):
    """Where pixel (i, j) of a w x h picture lands when turned clockwise by quarter x 90 degrees."""
    return ((i, j), (w - 1 - j, i), (w - 1 - i, h - 1 - j), (j, h - 1 - i))[quarter]


class Piece:
    def __init__(self, info, origin, content, textures, picture):
        self.id = info.get("id")
        self.fixed = info.get("isfixed") == "true"
        x, y = int(info.get("x")), int(info.get("y"))
        mask = content.picture(textures[info.get("alpha")])
        emboss = content.picture(textures[info.get("emboss")]) if info.get("emboss") else None
        self.w, self.h = mask.size
        self.place_corner = (origin[0] + x, origin[1] + y)
        self.target = (self.place_corner[0] + self.w // 2, self.place_corner[1] + self.h // 2)
        left, top, right = (int(v) for v in info.get("margin").split(",")[:3])
        cell = self.w - left - right
        self.colour = picture.getpixel((x + left + cell // 2, y + top + cell // 2))[:3]
        # The piece's own opaque pixels as the screen shows them: the picture under the relief.
        pw, ph = picture.size
        look = []
        for j in range(0, self.h, 3):
            for i in range(0, self.w, 3):
                if mask.getpixel((i, j))[0] != 255 or not (0 <= x + i < pw and 0 <= y + j < ph):
                    continue
                colour = picture.getpixel((x + i, y + j))[:3]
                if emboss:
                    colour = blend(colour, emboss.getpixel((i, j)))
                look.append((i, j, colour))
        self.looks = [[(*turned(i, j, self.w, self.h, q), c) for i, j, c in look] for q in range(4)]

    def read(self, image, corner, reach=4):
        """(quarter, corner, share): the clockwise quarter turns the screen shows the piece at,
        with its top-left corner near corner, and the share of its pixels that match."""
        pixels = image.load()
        iw, ih = image.size
        best = (0, corner, -1.0)
        for quarter, look in enumerate(self.looks):
            for dy in range(-reach, reach + 1):
                for dx in range(-reach, reach + 1):
                    cx, cy = corner[0] + dx, corner[1] + dy
                    hits = 0
                    for i, j, c in look:
                        px, py = cx + i, cy + j
                        if 0 <= px < iw and 0 <= py < ih:
                            s = pixels[px, py]
                            if abs(s[0] - c[0]) <= TOLERANCE and abs(s[1] - c[1]) <= TOLERANCE and abs(s[2] - c[2]) <= TOLERANCE:
                                hits += 1
                    share = hits / len(look)
                    if share > best[2]:
                        best = (quarter, (cx, cy), share)
        return best

    def placed(self, image):
        quarter, corner, share = self.read(image, self.place_corner, 1)
        return quarter == 0 and share >= SEEN

    def find(self, image):
        """(point, centre) on the screen: a visible pixel of the piece near the middle of its
        cell, and the cell's middle; None when too little of its cell shows."""
        seen = self.patch(image)
        if len(seen) < 150:
            return None
        xs, ys = [p[0] for p in seen], [p[1] for p in seen]
        centre = ((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)
        point = nearest(seen, centre)
        return point, centre

    def patch(self, image):
        """The screen points of the largest patch of the piece's colour."""
        x0, y0, x1, y1 = PLAY_AREA
        pixels = image.load()
        c = self.colour
        found = set()
        for y in range(y0, y1, GRID):
            for x in range(x0, x1, GRID):
                s = pixels[x, y]
                if abs(s[0] - c[0]) <= 4 and abs(s[1] - c[1]) <= 4 and abs(s[2] - c[2]) <= 4:
                    found.add((x, y))
        # The largest patch is the piece's cell; the colour also shows on the tabs of its
        # neighbours, in small patches of their own.
        best = []
        while found:
            patch, todo = [], [found.pop()]
            while todo:
                x, y = todo.pop()
                patch.append((x, y))
                for n in ((x + GRID, y), (x - GRID, y), (x, y + GRID), (x, y - GRID)):
                    if n in found:
                        found.remove(n)
                        todo.append(n)
            if len(patch) > len(best):
                best = patch
        return best

    def corner_of(self, centre):
        return (centre[0] - self.w // 2, centre[1] - self.h // 2)


def pieces(content, level):
    document = level_file(level)
    textures = {t.get("id"): t.get("uri") for t in document.iter("texture")}
    puzzle = next(document.iter(OST + "jswgamepuzzle"))
    game = content.element(OST + "jswgame", id="jswgame")
    scene = next(image for image in game.iter("image") if image.get("id", "").startswith("minigame_"))
    picture = content.picture(content.textures[scene.get("tex")])
    origin = (int(puzzle.get("xoff", 0)), int(puzzle.get("yoff", 0)))
    return [Piece(info, origin, content, textures, picture) for info in document.iter(OST + "jswimageinfo")]


def lying(game, piece):
    """Where the piece lies, read from a screenshot: (point to press, centre of its cell)."""
    image = game.shot()
    seen = piece.find(image)
    if not seen:
        raise Failure("jigsaw: piece %s (colour %s) is not on the screen" % (piece.id, piece.colour))
    return seen


def carry(game, start, end, steps=5):
    """The held piece follows the pointer, its middle on it."""
    for i in range(1, steps + 1):
        game.move(start[0] + (end[0] - start[0]) * i // steps, start[1] + (end[1] - start[1]) * i // steps)
        time.sleep(0.06)
    time.sleep(0.3)


def lift_to(game, piece, where):
    """Presses on the piece where it lies and carries it with its middle to where."""
    point, centre = lying(game, piece)
    game.click(*point, pause=0.3)
    carry(game, point, where)
    return centre


def held_quarter(game, piece, where, seconds=3):
    """The held piece's turn and how much of it matched, read with its middle at the pointer;
    a frame caught in the middle of a turn matches no turn and is read again."""
    corner = piece.corner_of(where)
    seen = []

    def settled(image):
        seen[:] = [piece.read(image, corner, 3)]
        return seen[0][2] >= SEEN
    try:
        game.wait_for(settled, seconds, "")
    except Failure:
        raise Failure("jigsaw: held piece %s matches none of its four turns at %s (best %d quarters, %.0f%%)" %
                      (piece.id, where, seen[0][0], 100 * seen[0][2]))
    return seen[0][0], seen[0][2]


def turn_upright(game, piece, where):
    """Turns the held piece by the wheel until it reads upright; returns the turns and the
    share of its pixels seen as expected upright."""
    turns = 0
    quarter, share = held_quarter(game, piece, where)
    while quarter != 0:
        if turns >= 4:
            raise Failure("jigsaw: four turns of the wheel do not bring piece %s upright" % piece.id)
        game.click(*where, button=WHEEL_UP, pause=TURN_WAIT)
        turns += 1
        nudge(game, where)
        before = quarter
        quarter, share = held_quarter(game, piece, where)
        if quarter == before:  # the turn had not begun: the next reading tells
            time.sleep(TURN_WAIT)
            quarter, share = held_quarter(game, piece, where)
    return turns, share


def nudge(game, where):
    """The pointer moved a pixel and back: a turn centres the piece on the pointer by its
    turned size on its last frame but one, and only a motion centres it again."""
    time.sleep(0.1)
    game.move(where[0] + 1, where[1])
    time.sleep(0.1)
    game.move(*where)
    time.sleep(0.2)


def miss_homes(game, piece, other):
    """The piece dropped upright on another piece's cell goes back where it lay."""
    home = lift_to(game, piece, other.target)  # the middle of what shows of its cell
    turn_upright(game, piece, other.target)
    game.click(*other.target, pause=0.2)
    rest_pointer(game)
    time.sleep(1.0)
    back = [None]

    def gone_home(image):
        seen = piece.find(image)
        back[0] = seen and seen[1]
        return back[0] and abs(back[0][0] - home[0]) <= 6 and abs(back[0][1] - home[1]) <= 6
    # A busy machine may end the glide home a moment late.
    game.wait_for(gone_home, 4, lambda image: "jigsaw: piece %s dropped on the wrong cell is at %s, not back at %s" %
                  (piece.id, back[0], home))
    step("jigsaw: %s dropped upright on %s's cell went back home to %s" % (piece.id, other.id, home))


def scattered_off_the_panel(game, loose):
    image = game.shot()
    lying = [p.id for p in loose if any(y >= PANEL_TOP for _, y in p.patch(image))]
    if lying:
        raise Failure("jigsaw: pieces %s were scattered over the device panel" % lying)
    step("jigsaw: the %d loose pieces lie above the device panel" % len(loose))


def carried_over_the_panel(game, piece):
    """Lifts the piece, carries it over a plain part of the device panel and on to its cell:
    the panel shows again as it was, with no trace of the piece."""
    x0, y0, x1, y1 = PANEL_PATCH
    before = game.shot().crop(PANEL_PATCH)
    over = ((x0 + x1) // 2, (y0 + y1) // 2)
    lift_to(game, piece, over)
    game.wait_for(lambda image: ImageChops.difference(image.crop(PANEL_PATCH), before).getbbox(), 3,
                  "jigsaw: held piece %s carried over the panel does not show there" % piece.id)
    carry(game, over, piece.target)
    game.wait_for(lambda image: not ImageChops.difference(image.crop(PANEL_PATCH), before).getbbox(), 3,
                  lambda image: "jigsaw: the device panel keeps a trace of piece %s carried away (at %s)" %
                  (piece.id, ImageChops.difference(image.crop(PANEL_PATCH), before).getbbox()))
    step("jigsaw: %s carried over the device panel and away left the panel as it was" % piece.id)


def place(game, piece, over_the_panel=False):
    """Lifts the piece (over the device panel on its way, when asked), carries it to its cell,
    turns it upright there and drops it; returns the turns and the share of its pixels seen
    upright."""
    if over_the_panel:
        carried_over_the_panel(game, piece)
    else:
        lift_to(game, piece, piece.target)
    turns, share = turn_upright(game, piece, piece.target)
    game.click(*piece.target, pause=0.2)
    rest_pointer(game)
    game.wait_for(piece.placed, 3, "jigsaw: piece %s dropped upright on its cell %s is not in place" %
                  (piece.id, piece.target))
    return turns, share


def most_seen(game, loose):
    image = game.shot()
    return max(loose, key=lambda piece: len(piece.patch(image)))


def play(game, level="jigsaw01.jsw"):
    """The story's jigsaw, entered from its screen; returns at the clue dialog."""
    doors.enter(game, "howToPlayJigSawGameOkBtn")
    puzzle = pieces(game.content, level)
    loose = [p for p in puzzle if not p.fixed]
    game.wait_for(lambda image: all(p.placed(image) for p in puzzle if p.fixed), 5,
                  "jigsaw: the fixed piece is not in its place")
    # Pieces lie over each other: the one that shows most is taken first, and those it
    # covered show once it is in place.
    scattered_off_the_panel(game, loose)
    first = most_seen(game, loose)
    before = panel_score(game, game.shot())
    miss_homes(game, first, next(p for p in loose if p is not first))
    over_the_panel = True  # the first piece placed goes by way of the panel
    scored = False
    while loose:
        piece = most_seen(game, loose)
        turns, share = place(game, piece, over_the_panel)
        over_the_panel = False
        loose.remove(piece)
        step("jigsaw: %s found on the screen, turned %d times (%.0f%% of it seen upright), dropped on its cell" %
             (piece.id, turns, 100 * share))
        # Loose pieces may lie over the panel's score; it is read once a piece in place
        # leaves it in view.
        if not scored and (panel_score(game, game.shot()) is not None or not loose):
            score_rose(game, before, scoring_value("kJigsawPieceInPlace"), "jigsaw: the pieces put in place", 5)
            scored = True
    wait_clue_dialog(game, "the finished jigsaw opens no clue dialog", 15)
    step("jigsaw: every piece in place; the clue dialog opened")
