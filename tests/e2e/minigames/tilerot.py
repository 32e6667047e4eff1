"""Tile rotation: every piece starts turned; each is clicked (or turned by the wheel) until its
cell shows the picture's upright mark where the built picture has it."""

import time

from content import OST, level_file
from game import Failure
from minigames import doors
from ui import dialog_button_shown, rest_pointer, step

LEFT, WHEEL_UP = 1, 4
TURN_WAIT = 0.9  # a turn takes the game's turning time; clicks during it are not taken
WHITE = (255, 255, 255)


def whiteness(rgb):
    return sum(abs(a - b) for a, b in zip(rgb, WHITE))


def is_mark(rgb):
    # The pieces are shaded from top to bottom: the white mark shows as a light grey.
    return min(rgb) >= 180 and max(rgb) - min(rgb) <= 16


def turned(offset, quarters):
    """The offset from a cell's centre turned by quarters of a turn clockwise on the screen."""
    dx, dy = offset
    for _ in range(quarters % 4):
        dx, dy = -dy, dx
    return dx, dy


class Board:
    def __init__(self, game, level):
        grid = next(level_file(level + ".trg").iter(OST + "tilerotgameobjects"))
        self.rows, self.columns = int(grid.get("rows")), int(grid.get("columns"))
        shown = game.content.element("image", id="minigame_" + level)
        self.origin = (int(shown.get("x")), int(shown.get("y")))
        picture = game.content.picture(game.content.textures[shown.get("tex")])
        self.w, self.h = picture.size[0] // self.columns, picture.size[1] // self.rows
        self.marks = [self.mark_offset(picture, cell) for cell in self.cells()]

    def cells(self):
        return [(c, r) for r in range(self.rows) for c in range(self.columns)]

    def mark_offset(self, picture, cell):
        """Where the cell's white mark lies, from the cell's centre, in the built picture."""
        c, r = cell
        xs, ys = [], []
        for y in range(self.h):
            for x in range(self.w):
                if picture.getpixel((c * self.w + x, r * self.h + y))[:3] == WHITE:
                    xs.append(x)
                    ys.append(y)
        if not xs:
            raise Failure("the picture's cell %s has no upright mark" % (cell,))
        mx, my = sum(xs) // len(xs), sum(ys) // len(ys)
        if abs(mx - self.w // 2) < 4 and abs(my - self.h // 2) < 4:
            raise Failure("the picture's cell %s has its mark in the middle: no turn can be read" % (cell,))
        return (mx - self.w // 2, my - self.h // 2)

    def centre(self, cell):
        c, r = cell
        return (self.origin[0] + c * self.w + self.w // 2, self.origin[1] + r * self.h + self.h // 2)

    def quarters(self, image, index):
        """How far the piece on the cell stands turned clockwise: where its mark shows whitest;
        None while neither a piece's mark nor the faint picture's shows."""
        cx, cy = self.centre(self.cells()[index])

        def seen(q):
            dx, dy = turned(self.marks[index], q)
            return whiteness(image.getpixel((cx + dx, cy + dy)))
        best = min(range(4), key=seen)
        dx, dy = turned(self.marks[index], best)
        if is_mark(image.getpixel((cx + dx, cy + dy))):
            return best
        # A locked line's pieces go, leaving the faint picture under them, upright.
        mark = image.getpixel((cx + self.marks[index][0], cy + self.marks[index][1]))
        cell = image.getpixel((cx, cy))
        if min(mark) - min(cell) > 15 and max(mark) - min(mark) < max(cell) - min(cell):
            return 0
        return None

    def read(self, game, index):
        """The piece's turn once the screen shows its mark (a frame may be caught half drawn)."""
        for attempt in range(12):
            q = self.quarters(game.shot(), index)
            if q is not None:
                return q
            time.sleep(0.25)
        raise Failure("the piece on cell %s shows no mark" % (self.cells()[index],))


def other(button):
    return LEFT if button == WHEEL_UP else WHEEL_UP


def turn_home(game, board, index, turning):
    """Turns one piece until it stands upright, the short way round once the button that turns
    clockwise is known (the first turn of all goes by the wheel and tells it)."""
    cell = board.cells()[index]
    for attempt in range(6):
        q = board.read(game, index)
        if q == 0:
            return
        clockwise = turning["clockwise"]
        if clockwise is None:
            button = WHEEL_UP
        else:
            button = clockwise if q == 3 else other(clockwise) if q == 1 else LEFT
        game.click(*board.centre(cell), button=button, pause=0.1)
        rest_pointer(game)
        time.sleep(TURN_WAIT)
        after = board.read(game, index)
        deadline = time.time() + 3  # a busy machine may begin the turn a moment late
        while after == q and time.time() < deadline:
            time.sleep(0.25)
            after = board.read(game, index)
        if after == q:
            raise Failure("a %s on the piece of cell %s did not turn it" %
                          ("wheel turn" if button == WHEEL_UP else "click", cell))
        if (after - q) % 4 == 2:
            raise Failure("one %s turned the piece of cell %s by half a turn" % (button, cell))
        if clockwise is None:
            turning["clockwise"] = button if (after - q) % 4 == 1 else other(button)
        elif (after - q) % 4 != (1 if button == clockwise else 3):
            raise Failure("the piece of cell %s turned the other way round" % (cell,))
        turning[button] += 1
    raise Failure("the piece of cell %s does not come upright" % (cell,))


def play(game, level="tilerot01", first_visit=True):
    doors.enter(game, "howToPlayTileRotGameOkBtn" if first_visit else None)
    board = Board(game, level)
    time.sleep(1.0)  # the picture fades to its faint look under the pieces
    turned_at_start = [board.read(game, i) for i in range(len(board.cells()))]
    if not any(turned_at_start):
        raise Failure("every piece of the rotation game starts upright")
    turns = {LEFT: 0, WHEEL_UP: 0, "clockwise": None}
    for index in range(len(board.cells())):
        turn_home(game, board, index, turns)
    step("tile rotation: %d pieces turned upright by %d clicks and %d wheel turns" %
         (len(board.cells()), turns[LEFT], turns[WHEEL_UP]))
    dialog_button_shown(game, "clueFoundBtnOk", 15, "the won rotation game opens no clue dialog")
    step("tile rotation: the win opened the clue dialog")
