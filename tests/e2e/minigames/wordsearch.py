"""Word search: the letters are random, so every straight run of a word's length is dragged
until the run's cells turn to the found look."""

import os
import time

from content import ARCHIVE, OST, level_file, parse_fragment
from game import Failure
from minigames import doors
from ui import near, step

CELL = 40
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

    def centre(self, cell):
        c, r = cell
        return (self.origin[0] + c * CELL + CELL // 2, self.origin[1] + r * CELL + CELL // 2)

    def is_locked(self, image, cell):
        # A spot of the cell that no stroke through a found word covers, in any direction, and
        # that the letter leaves free.
        x, y = self.centre(cell)
        return near(image.getpixel((x - 15, y - 7)), self.locked, 8)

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
        game.drag([board.centre(cell) for cell in run], pause=0.25)
        time.sleep(0.3)  # the found look comes with the frame after the release
        if all(board.is_locked(game.shot(), cell) for cell in run):
            return run
    raise Failure("no straight run of %d letters was taken as %s" % (len(word), word))


def play(game, level="wordsearch01", first_visit=True):
    doors.enter(game, "howToPlayWordSearchGameOkBtn" if first_visit else None)
    board = Board(game, level)
    for word in sorted(board.words, key=len, reverse=True):
        run = find_word(game, board, word)
        step("word search: %s found by dragging from cell %s to %s" % (word, run[0], run[-1]))
