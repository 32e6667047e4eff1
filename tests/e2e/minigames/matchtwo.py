"""Match two: the tiles lie face down in the board's grid; a tile is turned by a click once the
pointer has come over it, its face read from a screenshot (the nearest of the level's face
pictures) and remembered. The first turn of two unknown tiles that differ is the miss (both turn
back); after it each known face is paired with its remembered twin until the clue dialog."""

from content import OST, level_file, scoring_value
from game import Failure
from minigames import doors
from ui import near, panel_score, rest_pointer, score_rose, step, wait_clue_dialog

SEEN = 10  # seconds for a turn or a compare to show on a slow frame


def distance(a, b):
    return sum(abs(x - y) for x, y in zip(a, b))


class Board:
    def __init__(self, game, level):
        document = level_file(level)
        pictures = {t.get("id"): game.content.picture(t.get("uri")) for t in document.iter("texture")}
        loaded = next(document.iter(OST + "matchtwogameboard"))
        shown = game.content.element(OST + "matchtwogameboard", id="matchtwogameboard")
        self.origin = (int(shown.get("x")), int(shown.get("y")))
        self.rows, self.cols = int(shown.get("rows")), int(shown.get("cols"))
        self.back = pictures[loaded.get("tileback")]
        self.highlight = pictures[loaded.get("highlight")]
        self.cw, self.ch = self.back.size
        self.mid = (self.cw // 2, self.ch // 2)
        children = list(loaded)
        self.tiles = [k for k, child in enumerate(children) if child.tag == OST + "matchtwogametile"]
        # The faces the level gives, each by the colour of its middle; a face is known by it.
        self.faces = {}
        for child in children:
            if child.tag == OST + "matchtwogametile":
                self.faces.setdefault(child.get("image"), pictures[child.get("image")].getpixel(self.mid)[:3])
        colours = list(self.faces.values())
        if any(distance(a, b) < 40 for i, a in enumerate(colours) for b in colours[i + 1:]):
            raise Failure("two face pictures of %s have nearly the same middle" % level)
        self.pairs = len(self.tiles) // 2

    def centre(self, cell):
        return (self.origin[0] + (cell % self.cols) * self.cw + self.cw // 2,
                self.origin[1] + (cell // self.cols) * self.ch + self.ch // 2)

    def face(self, image, cell):
        """The face a tile shows, None while it shows its back (or is gone)."""
        seen = image.getpixel(self.centre(cell))
        name = min(self.faces, key=lambda f: distance(seen, self.faces[f]))
        return name if distance(seen, self.faces[name]) <= 30 else None

    def face_down(self, image, cell):
        return near(image.getpixel(self.centre(cell)), self.back.getpixel(self.mid)[:3], 10)

    def highlighted(self, image, cell):
        return near(image.getpixel(self.centre(cell)), self.highlight.getpixel(self.mid)[:3], 10)


def turn(game, board, cell):
    """Clicks the tile once it shows the pointer over it (the board takes a click only on the
    tile the pointer has come over) and answers the face it turns to show. A click while the
    board still ends the compare before is not taken: the pointer leaves and comes back, and
    clicks again."""
    x, y = board.centre(cell)
    for attempt in range(3):
        game.move(x - 12, y - 12)
        game.wait_for(lambda image: board.highlighted(image, cell), SEEN,
                      "the tile at cell %d does not light up under the pointer" % cell)
        game.click(x, y, pause=0.1)
        try:
            image = game.wait_for(lambda image: board.face(image, cell) is not None, SEEN / 2,
                                  "the tile at cell %d does not turn at its click" % cell)
            return board.face(image, cell)
        except Failure:
            if attempt == 2:
                raise
            rest_pointer(game)


def outcome(game, board, cells, faces):
    """Waits for the compare: a pair goes (its cells show neither the faces nor the backs), a
    miss turns back face down."""
    a, b = cells
    if faces[0] == faces[1]:
        game.wait_for(lambda image: all(board.face(image, c) != faces[0] and not board.face_down(image, c)
                                        for c in cells), SEEN, "the pair at cells %d and %d does not go" % (a, b))
    else:
        game.wait_for(lambda image: all(board.face_down(image, c) for c in cells), SEEN,
                      "the miss at cells %d and %d does not turn back" % (a, b))


def play(game, level="matchtwo01.m2g", first_visit=True):
    doors.enter(game, "howToPlayMatchTwoGameOkBtn" if first_visit else None)
    board = Board(game, level)
    image = game.shot()
    down = [cell for cell in range(board.rows * board.cols) if board.face_down(image, cell)]
    if sorted(down) != sorted(board.tiles):
        # The tiles are dealt only among themselves: the cells of the other children stay.
        raise Failure("the face-down tiles lie at cells %s, not %s" % (down, board.tiles))
    step("match two: %d tiles face down, the other cells as the level has them" % len(down))
    before = panel_score(game, image)
    known = {}  # cell -> face, of the tiles still on the board that have been seen
    left = list(board.tiles)
    misses = 0
    while left:
        twins = [(a, b) for a in known for b in known if a < b and known[a] == known[b]]
        a = twins[0][0] if twins else [c for c in left if c not in known][0]
        known[a] = turn(game, board, a)
        twin = [c for c in known if c != a and known[c] == known[a]]
        # Without its twin seen yet, a tile not seen before: the first such pair that differs is
        # the miss a player makes at the start.
        b = twin[0] if twin else [c for c in left if c not in known][0]
        known[b] = turn(game, board, b)
        rest_pointer(game)
        outcome(game, board, (a, b), (known[a], known[b]))
        if known[a] == known[b]:
            if len(left) == len(board.tiles):
                score_rose(game, before, scoring_value("kMatchTwoMatchItem"), "match two: the first pair")
            for c in (a, b):
                left.remove(c)
                del known[c]
        else:
            misses += 1
            if misses == 1:
                step("match two: a miss, two different faces turned back (cells %d and %d)" % (a, b))
    if not misses:
        raise Failure("match two: every pair came without a miss: none could be shown")
    step("match two: all %d pairs found by the faces seen, %d misses" % (board.pairs, misses))
    wait_clue_dialog(game, "the won match two opens no clue dialog", 20)
    step("match two: the win opened the clue dialog")
