"""Sliding blocks: the blocks are read from the level file, a breadth-first search over their
places finds the shortest way for the key to the exit, and each slide is played as a player
drags: a press on the block, motions of a few pixels (the game follows at most half a cell a
motion), a release; the key is dragged on through the exit until the clue dialog opens."""

import collections
import time

from content import OST, level_file
from game import Failure
from minigames import doors
from ui import near, rest_pointer, step, wait_clue_dialog

STEP = 20  # pixels a motion: under half a cell, so that the block keeps up with the pointer
SNAP_WAIT = 0.5  # the release snaps the block into its cell in a tenth of a second


class Block:
    def __init__(self, node, pictures):
        self.id = node.get("id")
        self.vertical = node.get("blockdir") == "vertical"
        self.length = int(node.get("numblocks"))
        self.key = node.get("iskey") == "true"
        self.fixed = int(node.get("col")) if self.vertical else int(node.get("row"))
        self.start = int(node.get("row")) if self.vertical else int(node.get("col"))
        self.picture = pictures[node.get("texnormal")]

    def cells(self, place):
        """The (row, col) cells the block covers when its first cell is at place along its way."""
        if self.vertical:
            return [(place + k, self.fixed) for k in range(self.length)]
        return [(self.fixed, place + k) for k in range(self.length)]


class Board:
    def __init__(self, game, level):
        document = level_file(level)
        pictures = {t.get("id"): game.content.picture(t.get("uri")) for t in document.iter("texture")}
        grid = next(document.iter(OST + "blockpuzzlegameboard"))
        self.rows, self.cols = int(grid.get("rows")), int(grid.get("cols"))
        self.cw, self.ch = int(grid.get("blockwidth")), int(grid.get("blockheight"))
        screen = game.content.element(OST + "blockpuzzlegame")
        self.origin = (int(screen.get("xoff")), int(screen.get("yoff")))
        self.blocks = [Block(node, pictures) for node in grid.iter(OST + "blockpuzzlegameblock")]
        keys = [i for i, b in enumerate(self.blocks) if b.key]
        if len(keys) != 1 or self.blocks[keys[0]].vertical:
            raise Failure("the level %s has no single horizontal key block" % level)
        self.key = keys[0]

    def occupied(self, places, leave_out):
        taken = set()
        for i, (block, place) in enumerate(zip(self.blocks, places)):
            if i != leave_out:
                taken.update(block.cells(place))
        return taken

    def inside(self, cell):
        return 0 <= cell[0] < self.rows and 0 <= cell[1] < self.cols

    def slides(self, places):
        """Every (block, new place) one drag can reach: along the block's way until a block or
        the edge."""
        for i, block in enumerate(self.blocks):
            taken = self.occupied(places, i)
            for direction in (-1, 1):
                place = places[i] + direction
                while all(self.inside(c) and c not in taken for c in block.cells(place)):
                    yield i, place
                    place += direction

    def solve(self):
        """The fewest slides that bring the key to the last cells of its row, by a breadth-first
        search over the blocks' places."""
        start = tuple(b.start for b in self.blocks)
        goal = self.cols - self.blocks[self.key].length
        came = {start: None}
        queue = collections.deque([start])
        while queue:
            places = queue.popleft()
            if places[self.key] == goal:
                moves = []
                while came[places]:
                    before, move = came[places]
                    moves.append(move)
                    places = before
                return moves[::-1]
            for i, place in self.slides(places):
                after = places[:i] + (place,) + places[i + 1:]
                if after not in came:
                    came[after] = (places, (i, places[i], place))
                    queue.append(after)
        raise Failure("the block level cannot be solved")

    def screen(self, cell, offset=(0.5, 0.5)):
        row, col = cell
        return (self.origin[0] + int((col + offset[1]) * self.cw), self.origin[1] + int((row + offset[0]) * self.ch))

    def grip(self, block, place):
        """A point of the block's first cell where its picture is opaque (the hit test asks)."""
        x, y = self.cw // 2, self.ch // 2
        if block.picture.getpixel((x, y))[3] == 0:
            raise Failure("the block %s's picture is clear at its first cell's middle" % block.id)
        return self.screen(block.cells(place)[0])

    def shows(self, image, block, place):
        """Whether the block's picture shows at the middle of each cell it covers."""
        for k, cell in enumerate(block.cells(place)):
            inner = (self.cw // 2, self.ch // 2 + k * self.ch) if block.vertical else \
                (self.cw // 2 + k * self.cw, self.ch // 2)
            if not near(image.getpixel(self.screen(cell)), block.picture.getpixel(inner)[:3], 14):
                return False
        return True


def drag_points(start, dx, dy):
    """Motions of at most STEP pixels from start by (dx, dy)."""
    count = max(1, -(-max(abs(dx), abs(dy)) // STEP))
    return [start] + [(start[0] + dx * k // count, start[1] + dy * k // count) for k in range(1, count + 1)]


def slide(game, board, index, before, after, beyond=0):
    block = board.blocks[index]
    distance = (after - before) * (board.ch if block.vertical else board.cw) + beyond
    start = board.grip(block, before)
    points = drag_points(start, 0, distance) if block.vertical else drag_points(start, distance, 0)
    game.drag(points, pause=0.1)
    rest_pointer(game)


def stopped_by_a_block(game, board, places):
    """A drag of a block straight at a neighbour: it stays flush against it, the pointer having
    gone on over the neighbour."""
    taken = {}
    for i, (block, place) in enumerate(zip(board.blocks, places)):
        for cell in block.cells(place):
            taken[cell] = i
    for index, block in enumerate(board.blocks):
        for direction in (-1, 1):
            ahead = block.cells(places[index] + direction)
            if any(taken.get(cell, index) != index for cell in ahead):
                slide(game, board, index, places[index], places[index] + 2 * direction)
                time.sleep(SNAP_WAIT)  # the motions taken, a block that passed would show by now
                game.wait_for(lambda image: board.shows(image, block, places[index]), 5,
                              "the block %s dragged at its neighbour does not stay flush against it" % block.id)
                step("blocks: %s dragged two cells at its neighbour stayed where it was" % block.id)
                return
    raise Failure("no block of the level lies against another")


def play(game, level="blocks01.bpg", first_visit=True):
    doors.enter(game, "howToPlayBlockPuzzleGameOkBtn" if first_visit else None)
    board = Board(game, level)
    moves = board.solve()
    places = [b.start for b in board.blocks]
    image = game.shot()
    for block, place in zip(board.blocks, places):
        if not board.shows(image, block, place):
            raise Failure("the block %s does not show at its cells from the level file" % block.id)
    step("blocks: %d blocks where the level puts them; a way out in %d slides" % (len(board.blocks), len(moves)))
    stopped_by_a_block(game, board, places)
    for index, before, after in moves[:-1]:
        block = board.blocks[index]
        slide(game, board, index, before, after)
        places[index] = after
        left = [c for c in block.cells(before) if c not in block.cells(after)]
        try:
            game.wait_for(lambda image: board.shows(image, block, after) and
                          not near(image.getpixel(board.screen(left[0])), block.picture.getpixel((30, 30))[:3], 14),
                          5, "the dragged block %s does not lie in its new cells" % block.id)
        except Failure:
            raise Failure("the block %s dragged from %d to %d does not lie in its new cells" % (block.id, before, after))
        time.sleep(SNAP_WAIT)
    index, before, after = moves[-1]
    # On past the edge: the key leaves once it is a cell and a half short of the edge's far side.
    slide(game, board, index, before, after, beyond=2 * board.cw)
    step("blocks: %d slides dragged in motions of %d pixels, the key released past the exit" % (len(moves), STEP))
    wait_clue_dialog(game, "the key past the exit opens no clue dialog", 20)
    step("blocks: the blocks faded and the clue dialog opened")
