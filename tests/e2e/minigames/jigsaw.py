"""The jigsaw: every piece is a flat cell of the scene picture in a colour of its own with a mark
in its top-left corner. A piece is found on a screenshot by its colour, turned by the wheel
until its mark is at the top left, and dropped on its cell of the picture."""

import time

from content import OST, level_file
from game import Failure
from minigames import doors
from ui import dialog_open, near, rest_pointer, step

MARK = (0x1a, 0x14, 0x0c)
WHEEL_UP = 4
TURN_WAIT = 0.7
PLAY_AREA = (0, 41, 800, 566)


class Piece:
    def __init__(self, info, origin, cell, picture):
        self.id = info.get("id")
        self.fixed = info.get("isfixed") == "true"
        # The cell lies a margin inside the piece's picture.
        left, top = int(info.get("x")) + int(info.get("margin").split(",")[0]), int(info.get("y")) + int(info.get("margin").split(",")[1])
        self.cell = (left // cell, top // cell)
        self.colour = picture.getpixel((left + cell // 2, top + cell // 2))[:3]
        self.target = (origin[0] + left + cell // 2, origin[1] + top + cell // 2)
        self.half = cell // 2

    def placed(self, image):
        x, y = self.target
        return all(near(image.getpixel((x + dx, y + dy)), self.colour, 8) for dx, dy in ((0, 0), (-14, 14), (14, -14), (14, 14)))

    def find(self, image, around=None, reach=None):
        """The centre of the piece's cell on the screen (the mean of its colour), or None."""
        x0, y0, x1, y1 = PLAY_AREA
        if around:
            x0, y0 = max(x0, around[0] - reach), max(y0, around[1] - reach)
            x1, y1 = min(x1, around[0] + reach), min(y1, around[1] + reach)
        points = [(x, y) for y in range(y0, y1, 2) for x in range(x0, x1, 2) if near(image.getpixel((x, y)), self.colour, 4)]
        if len(points) < 300:  # a whole cell, not the tab of a neighbour
            return None
        # The median: the piece's colour also shows on the tabs of its neighbours' pieces.
        xs, ys = sorted(p[0] for p in points), sorted(p[1] for p in points)
        cx, cy = xs[len(xs) // 2], ys[len(ys) // 2]
        return min(points, key=lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2)

    def mark_corner(self, image, centre):
        """(sx, sy), the signs of the corner holding the mark; (-1, -1) is upright. The mark is
        dark, lightened by the rim's light where it runs along the edge: grey either way,
        where every piece is of a strong colour."""
        best, count = None, 0
        for sx in (-1, 1):
            for sy in (-1, 1):
                n = 0
                for d in range(5, 12):
                    for e in (1, 2, 3):
                        for a in ((centre[0] + sx * (self.half - e), centre[1] + sy * (self.half - d)),
                                  (centre[0] + sx * (self.half - d), centre[1] + sy * (self.half - e))):
                            n += grey(image.getpixel(a))
                if n > count:
                    best, count = (sx, sy), n
        return best


def grey(rgb):
    return max(rgb) - min(rgb) < 24 and max(rgb) < 200


def pieces(content, level):
    document = level_file(level)
    puzzle = next(document.iter(OST + "jswgamepuzzle"))
    scene = content.element("image", id="minigame_millpond", tex="texjswpicture")
    picture = content.picture(content.textures[scene.get("tex")])
    origin = (int(puzzle.get("xoff")), int(puzzle.get("yoff")))
    return [Piece(info, origin, 70, picture) for info in document.iter(OST + "jswimageinfo")]


def lift(game, piece):
    image = game.shot()
    at = piece.find(image)
    if not at:
        raise Failure("jigsaw: piece %s (colour %s) is not on the screen" % (piece.id, piece.colour))
    game.click(*at, pause=0.4)
    return at


def turn_upright(game, piece, at):
    turns = 0
    for attempt in range(5):
        image = game.shot()
        centre = piece.find(image, at, 60) or at
        corner = piece.mark_corner(image, centre)
        if corner == (-1, -1):
            return turns
        game.click(*centre, button=WHEEL_UP, pause=TURN_WAIT)
        turns += 1
    return turns  # the mark not seen: the drop tells, and a piece not taken is turned again


def carry_to(game, start, end, steps=5):
    for i in range(1, steps + 1):
        game.move(start[0] + (end[0] - start[0]) * i // steps, start[1] + (end[1] - start[1]) * i // steps)
        time.sleep(0.06)
    game.click(*end, pause=0.5)


def miss_homes(game, piece, other):
    """The piece dropped upright on another piece's cell goes back where it lay."""
    home = lift(game, piece)
    turn_upright(game, piece, home)
    carry_to(game, home, other.target)
    rest_pointer(game)
    time.sleep(1.5)
    back = piece.find(game.shot())
    if not back or abs(back[0] - home[0]) > 12 or abs(back[1] - home[1]) > 12:
        raise Failure("jigsaw: piece %s dropped on the wrong cell is at %s, not back at %s" % (piece.id, back, home))
    step("jigsaw: %s dropped on %s's cell went back home to %s" % (piece.id, other.id, home))


def place(game, piece):
    """Lifts the piece, turns it until its mark is at the top left and drops it on its cell. A
    piece the game does not take (a turn misjudged) goes home; it is lifted again and turned
    once more. Returns the turns."""
    turns = 0
    for attempt in range(5):
        at = lift(game, piece)
        turns += turn_upright(game, piece, at) if attempt == 0 else turn_once(game, piece, at)
        carry_to(game, piece.find(game.shot(), at, 60) or at, piece.target)
        rest_pointer(game)
        try:
            game.wait_for(piece.placed, 1.5, "")
            return turns
        except Failure:
            time.sleep(1.0)  # back home
    raise Failure("jigsaw: piece %s dropped on its cell %s in every turn is not in place" % (piece.id, piece.target))


def turn_once(game, piece, at):
    game.click(*at, button=WHEEL_UP, pause=TURN_WAIT)
    return 1


def play(game, level="jigsaw01.jsw"):
    """The story's jigsaw, entered from its screen; returns at the clue dialog."""
    doors.enter(game, "howToPlayJigSawGameOkBtn")
    puzzle = pieces(game.content, level)
    loose = [p for p in puzzle if not p.fixed]
    time.sleep(0.5)
    if not all(p.placed(game.shot()) for p in puzzle if p.fixed):
        raise Failure("jigsaw: the fixed piece is not in its place")
    miss_homes(game, loose[0], loose[-1])
    for piece in loose:
        turns = place(game, piece)
        step("jigsaw: %s found on the screen, turned %d times, dropped on its cell" % (piece.id, turns))
    game.wait_for(dialog_open, 15, "the finished jigsaw opens no clue dialog")
    step("jigsaw: every piece in place; the clue dialog opened")
