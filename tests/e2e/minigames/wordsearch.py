"""Word search: the letters are random, so every straight run of a word's length is dragged
until the run's cells turn to the found look."""

import os
import time

from content import ARCHIVE, OST, level_file, parse_fragment
from game import Failure
from minigames import doors
from ui import near, rest_pointer, step

CELL = 40
HINT = (64, 477)
HINT_SECONDS = 2.0  # within the hint's blinking, which lasts a little longer
DIRECTIONS = [(1, 0), (0, 1), (1, 1), (1, -1)]


def words(text_id):
    strings = parse_fragment(os.path.join(ARCHIVE, "strings", "wordsearch_words.xml"))
    for text in strings.iter("text"):
        if text.get("id") == text_id:
            return [w for w in text.text.split(",") if w]
    raise Failure("no word list " + text_id)


class Board:
    def __init__(self, game, level):
        tiles = next(level_file(level + ".wsg").iter(OST + "wordsearchgametiles"))
        self.rows, self.columns = int(tiles.get("rows")), int(tiles.get("columns"))
        self.words = words(tiles.get("text").lstrip("@"))
        picture = game.content.element("image", id="minigame_" + level)
        self.origin = (int(picture.get("x")), int(picture.get("y")))
        locked = game.content.picture("pictures/wordsearch/tile_locked.png")
        self.locked = locked.getpixel((8, 8))[:3]
        selected = game.content.picture("pictures/wordsearch/tile_selected.png")
        self.selected = selected.getpixel((8, 8))[:3]

    def centre(self, cell):
        c, r = cell
        return (self.origin[0] + c * CELL + CELL // 2, self.origin[1] + r * CELL + CELL // 2)

    def free_spot(self, cell):
        # A spot of the cell that no stroke through a found word covers, in any direction, and
        # that the letter leaves free.
        x, y = self.centre(cell)
        return (x - 15, y - 7)

    def is_locked(self, image, cell):
        return near(image.getpixel(self.free_spot(cell)), self.locked, 8)

    def is_selected(self, image, cell):
        return near(image.getpixel(self.free_spot(cell)), self.selected, 8)

    def cells(self):
        return [(c, r) for r in range(self.rows) for c in range(self.columns)]

    def runs(self, length):
        for dc, dr in DIRECTIONS:
            for r in range(self.rows):
                for c in range(self.columns):
                    cells = [(c + dc * i, r + dr * i) for i in range(length)]
                    if all(0 <= x < self.columns and 0 <= y < self.rows for x, y in cells):
                        yield cells


def find_word(game, board, word):
    for run in board.runs(len(word)):
        before = game.shot()
        if all(board.is_locked(before, cell) for cell in run):
            continue
        if drag_run(game, board, run):
            return run
    raise Failure("no straight run of %d letters was taken as %s" % (len(word), word))


def straight_run(cells):
    """The cells in their order along one straight line of neighbours, or None."""
    ordered = sorted(cells)
    if len(ordered) < 2:
        return None
    dc, dr = ordered[1][0] - ordered[0][0], ordered[1][1] - ordered[0][1]
    if max(abs(dc), abs(dr)) != 1:
        return None
    line = [(ordered[0][0] + dc * i, ordered[0][1] + dr * i) for i in range(len(ordered))]
    return line if set(line) == set(cells) else None


def use_hint(game, board):
    """The panel's Hint: the cells of one word blink in the selected look, on and off, for a
    few seconds. Answers the hinted word's cells, a straight run of a word's length."""
    game.click(*HINT)
    rest_pointer(game)
    blinking, shots_on, shots_off = set(), 0, 0
    deadline = time.time() + HINT_SECONDS
    while time.time() < deadline:
        image = game.shot()
        lit = {cell for cell in board.cells() if board.is_selected(image, cell)}
        if lit:
            shots_on += 1
            blinking |= lit
        elif blinking:
            shots_off += 1
    run = straight_run(blinking)
    if not blinking:
        raise Failure("the panel's Hint lit no letters of the word search")
    if not run or len(run) not in {len(w) for w in board.words}:
        raise Failure("the hint lit cells %s, not a straight run of a word's length" % sorted(blinking))
    if not shots_off:
        raise Failure("the hinted letters %s stayed lit instead of blinking" % run)
    game.wait_for(lambda image: not any(board.is_selected(image, cell) for cell in run), 5,
                  "the hinted letters still blink after the hint's time")
    step("word search: the panel's Hint made the %d letters from cell %s to %s blink" % (len(run), run[0], run[-1]))
    return run


def drag_run(game, board, run):
    """Drags along run; answers whether its cells took the found look."""
    game.drag([board.centre(cell) for cell in run], pause=0.25)
    time.sleep(0.3)  # the found look comes with the frame after the release
    return all(board.is_locked(game.shot(), cell) for cell in run)


def play(game, level="wordsearch01", first_visit=True):
    doors.enter(game, "howToPlayWordSearchGameOkBtn" if first_visit else None)
    board = Board(game, level)
    hinted = use_hint(game, board)
    if not drag_run(game, board, hinted):
        raise Failure("the hinted letters from cell %s to %s were not taken as a word" % (hinted[0], hinted[-1]))
    step("word search: the hinted word found by dragging from cell %s to %s" % (hinted[0], hinted[-1]))
    words = sorted(board.words, key=len, reverse=True)
    words.remove(next(w for w in words if len(w) == len(hinted)))
    for word in words:
        run = find_word(game, board, word)
        step("word search: %s found by dragging from cell %s to %s" % (word, run[0], run[-1]))
