"""Tile swap: the tiles are dealt out of place; each cell's colour, read from the screen and
matched to the built picture's cells, tells which tile lies there, and two clicks swap a tile
home. A swap level can also be given up by the panel's Skip."""

import time

from content import OST, level_file
from game import Failure
from minigames import doors
from ui import dialog_button_shown, press_dialog_button, rest_pointer, step

SKIP = (736, 519)
SWAP_WAIT = 1.0  # the two tiles glide past each other; clicks meanwhile are not taken
FAINT = 140  # no channel of the faint picture reaches this


def distance(a, b):
    return sum(abs(x - y) for x, y in zip(a, b))


class Board:
    def __init__(self, game, level):
        grid = next(level_file(level + ".tgl").iter(OST + "tilegameobjects"))
        self.rows, self.columns = int(grid.get("rows")), int(grid.get("columns"))
        shown = game.content.element("image", id="minigame_" + level)
        self.origin = (int(shown.get("x")), int(shown.get("y")))
        picture = game.content.picture(game.content.textures[shown.get("tex")])
        self.w, self.h = picture.size[0] // self.columns, picture.size[1] // self.rows
        self.count = self.rows * self.columns
        # A cell's middle shows its own colour: the marks keep to the corners.
        self.colours = [picture.getpixel(self.spot(i, (0, 0)))[:3] for i in range(self.count)]
        if len(set(self.colours)) != self.count:
            raise Failure("the swap picture's cells do not each have a colour of their own")

    def spot(self, cell, origin):
        return (origin[0] + (cell % self.columns) * self.w + self.w // 2,
                origin[1] + (cell // self.columns) * self.h + self.h // 2)

    def centre(self, cell):
        return self.spot(cell, self.origin)

    def read(self, image):
        """The home cell of the tile each cell shows, by the nearest colour; or the reason the
        screenshot cannot tell it."""
        homes = []
        for cell in range(self.count):
            seen = image.getpixel(self.centre(cell))
            home = min(range(self.count), key=lambda i: distance(seen, self.colours[i]))
            # The tiles are shaded from top to bottom: their middles differ a little from the
            # picture's; every tile read once tells that the nearest colours were right.
            if distance(seen, self.colours[home]) > 90:
                # A tile come home goes, leaving the faint picture under it.
                if max(seen) >= FAINT:
                    return None, "cell %d shows %s, the colour of no tile" % (cell, seen)
                home = cell
            homes.append(home)
        if sorted(homes) != list(range(self.count)):
            return None, "the cells show tiles %s, not each tile once" % homes
        return homes, None

    def dealt(self, game, wanted=lambda homes: True, seconds=5, what=None):
        """The tiles once a screenshot shows each cell's tile plainly and wanted accepts them:
        the points of a tile come home float over the board for a moment, and a tile home
        fades out."""
        last = [None]

        def plain(image):
            homes, problem = self.read(image)
            last[0] = problem or what
            return homes is not None and wanted(homes)

        return self.read(game.wait_for(plain, seconds, lambda image: last[0]))[0]


def play(game, level="tileswap01", first_visit=True):
    doors.enter(game, "howToPlayTileGameOkBtn" if first_visit else None)
    board = Board(game, level)
    time.sleep(1.0)
    homes = board.dealt(game)
    if homes == list(range(board.count)):
        raise Failure("the swap game starts with every tile at home")
    swaps = 0
    for cell in range(board.count):
        if homes[cell] == cell:
            continue
        away = homes.index(cell)
        game.click(*board.centre(cell), pause=0.3)
        game.click(*board.centre(away), pause=0.1)
        rest_pointer(game)
        time.sleep(SWAP_WAIT)
        swaps += 1
        if board.count - sum(h == i for i, h in enumerate(homes)) <= 2:
            break  # the last swap wins the game: the veil of the clue dialog may come at once
        homes = board.dealt(game, lambda homes: homes[cell] == cell,
                            what="two clicks did not bring the tile of cell %d home" % cell)
    step("tile swap: %d tiles brought home by %d swaps of two clicks" % (board.count, swaps))
    dialog_button_shown(game, "clueFoundBtnOk", 15, "the won swap game opens no clue dialog")
    step("tile swap: the win opened the clue dialog")


def skip_level(game, level="tileswap01", first_visit=True, first_skip=True):
    """Gives the swap level up by the panel's Skip; a player's first skip asks first. Returns
    at what the skip leads to: the clue dialog."""
    doors.enter(game, "howToPlayTileGameOkBtn" if first_visit else None)
    board = Board(game, level)
    time.sleep(1.0)
    before = board.dealt(game)
    game.click(*SKIP)
    rest_pointer(game)
    if first_skip:
        press_dialog_button(game, game.content, "skipPuzzleYesBtn", "the first skip's question")
        step("tile swap: the first skip asked first and Yes gave the level up")
    dialog_button_shown(game, "clueFoundBtnOk", 15, "the skipped swap game opens no clue dialog")
    step("tile swap: Skip gave the level up (%d tiles out of place) and opened the clue dialog" %
         sum(h != i for i, h in enumerate(before)))
