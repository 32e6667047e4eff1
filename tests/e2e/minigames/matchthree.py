"""Match three: the board's cells come from the level file, each item's kind from the colour
the screenshot shows at its cell's centre; moves are found on that picture of the board and
made by two clicks (or, in the tutorial, by a press and a drag)."""

import time

from content import OST, SCREEN_H, SCREEN_W, level_file, scoring_value, strings, text_width
from game import Failure, colour
from minigames import doors
from story import expect_saved, save_field
from ui import (MENU_BUTTON, REST, button_shown, centred_text_shown, dialog_open, ink_span, menu_shown,
                near, panel_score, press_dialog_button, rest_pointer, score_rose, step, wait_dialog, wait_hint_ready)

ITEM_COLOURS = [colour(c) for c in ("#d9483b", "#3b8fd9", "#e8c33a", "#4fbf5a", "#a45ad9", "#ef8a3a")]
TUTORIAL_FROM, TUTORIAL_TO = (5, 3), (4, 3)
PANEL_HINT = (64, 477)
PANEL_MENU = (64, 519)
PANEL_SKIP = (736, 519)
SETTLE_SECONDS = 20


class Board:
    def __init__(self, game, level):
        frame = game.content.element(OST + "matchthreegame", id="matchthreegame")
        self.tile_w, self.tile_h = int(frame.get("tilew")), int(frame.get("tileh"))
        board = next(level_file(level).iter(OST + "matchthreegameboard"))
        self.left, self.top = int(board.get("tilex")), int(board.get("tiley"))
        self.cells = {}
        for tile in next(t for t in board.iter("container") if t.get("id") == "tiles"):
            x, y = int(tile.get("x")), int(tile.get("y"))
            self.cells[((x - self.left) // self.tile_w, (y - self.top) // self.tile_h)] = (x, y)
        self.kinds = len(list(board.iter(OST + "matchthreegameitemtype")))
        # A power-up keeps its kind in a look of its own: the centre of its picture.
        textures = {t.get("id"): t.get("uri") for t in level_file(level).iter("texture")}
        self.looks = [(int(item.get("id")[4:]), rgb) for item in board.iter(OST + "matchthreegameitemtype")
                      for rgb in (ITEM_COLOURS[int(item.get("id")[4:])], self.centre_colour(game, textures[item.get("bombtex")]))]

    @staticmethod
    def centre_colour(game, uri):
        picture = game.content.picture(uri)
        return picture.getpixel((picture.size[0] // 2, picture.size[1] // 2))[:3]

    def centre(self, cell):
        x, y = self.cells[cell]
        return (x + self.tile_w // 2, y + self.tile_h // 2)

    def kind_at(self, image, cell):
        seen = image.getpixel(self.centre(cell))
        for kind, rgb in self.looks:
            if near(seen, rgb, 30):
                return kind
        return None

    def read(self, image):
        return {cell: self.kind_at(image, cell) for cell in self.cells}

    def settled(self, game, seconds=SETTLE_SECONDS):
        """The board once two screenshots a moment apart show every cell with the same item."""
        deadline = time.time() + seconds
        last = None
        while time.time() < deadline:
            grid = self.read(game.shot())
            if None not in grid.values() and grid == last:
                return grid
            last = grid
            time.sleep(0.4)
        unread = sorted(c for c, k in (last or {}).items() if k is None)
        raise Failure("the match-three board does not settle (cells without a known item: %s)" % unread)


def run_cells(grid, cell):
    """The cells of the runs of three or more through cell."""
    kind = grid.get(cell)
    if kind is None:
        return set()
    c, r = cell
    found = set()
    for dc, dr in ((1, 0), (0, 1)):
        line = [cell]
        for sign in (1, -1):
            step_c, step_r = c + sign * dc, r + sign * dr
            while grid.get((step_c, step_r)) == kind:
                line.append((step_c, step_r))
                step_c, step_r = step_c + sign * dc, step_r + sign * dr
        if len(line) >= 3:
            found.update(line)
    return found


def makes_run(grid, cell):
    return bool(run_cells(grid, cell))


def swapped(grid, a, b):
    after = dict(grid)
    after[a], after[b] = grid[b], grid[a]
    return after


def pairs(grid):
    for (c, r) in sorted(grid):
        for neighbour in ((c + 1, r), (c, r + 1)):
            if neighbour in grid:
                yield (c, r), neighbour


def moves(grid):
    """The swaps that make a run, each with the cells of the runs it makes."""
    found = []
    for a, b in pairs(grid):
        if grid[a] == grid[b]:
            continue
        after = swapped(grid, a, b)
        if makes_run(after, a) or makes_run(after, b):
            found.append((a, b))
    return found


def invalid_swap(grid):
    for a, b in pairs(grid):
        if grid[a] != grid[b] and not (makes_run(swapped(grid, a, b), a) or makes_run(swapped(grid, a, b), b)):
            return a, b
    raise Failure("every swap of the board makes a run")


def click_cells(game, board, a, b):
    game.click(*board.centre(a), pause=0.3)
    game.click(*board.centre(b), pause=0.3)
    rest_pointer(game)


def make_move(game, board, grid, prefer=None):
    found = moves(grid)
    if not found:
        raise Failure("no move on the board the screenshot shows")
    a, b = max(found, key=prefer) if prefer else found[-1]
    click_cells(game, board, a, b)
    game.wait_for(lambda image: swap_seen(board.read(image), grid, a, b), 8,
                  "the swap of %s and %s left both items in place" % (a, b))
    return a, b


def swap_seen(after, grid, a, b):
    """Whether a screenshot's board shows the swap taken: the two items exchanged, or a run
    being cleared (three cells or more changed). One changed cell is no proof: the marker of a
    selected cell alone changes its look. On a busy machine the first picture may come only
    after the run has been cleared and the column has fallen back onto the same two kinds."""
    if after.get(a) == grid[b] or after.get(b) == grid[a]:
        return True
    return sum(1 for cell, kind in grid.items() if after.get(cell) != kind) >= 3


def cells_lit(board, still, image, spots=((0, 17), (17, 0), (0, -17), (-17, 0))):
    """The cells whose item does not look as it does at rest: the hint plays both items of a
    move in their animated look, which shrinks and grows them (seen near their edge)."""
    lit = set()
    for cell in board.cells:
        x, y = board.centre(cell)
        if any(not near(image.getpixel((x + dx, y + dy)), still.getpixel((x + dx, y + dy)), 24) for dx, dy in spots):
            lit.add(cell)
    return lit


def use_hint(game, board, grid):
    """The panel's Hint on a settled board: the two items of a move that makes a run play their
    animated look, and nothing else changes."""
    wait_hint_ready(game)
    still = game.shot()
    game.click(*PANEL_HINT, pause=0)
    rest_pointer(game)
    burst = game.burst(2.0)
    lit = set()
    for image in burst:
        lit |= cells_lit(board, still, image)
    if len(lit) != 2:
        raise Failure("the panel's Hint lit the cells %s, not the two of a move" % sorted(lit))
    a, b = sorted(lit)
    if (a, b) not in moves(grid):
        raise Failure("the panel's Hint lit %s and %s, whose swap makes no run on the board %s" % (a, b, grid))
    step("match three: the panel's Hint played the items of %s and %s, a move that makes a run" % (a, b))


def undo_invalid_swap(game, board, grid):
    a, b = invalid_swap(grid)
    click_cells(game, board, a, b)
    after = board.settled(game)
    if after[a] != grid[a] or after[b] != grid[b]:
        raise Failure("the swap without a run of %s and %s did not go back" % (a, b))
    step("match three: the swap of %s and %s made no run and went back" % (a, b))


def help_ok(game, box_id, anchor):
    """The centre of the OK of a help box laid next to the anchor, as the game lays it: beside
    the move, below it on the board's upper part and above it on its lower part."""
    frame = game.content.element(OST + "matchthreegame", id="matchthreegame")
    box = next(c for c in frame.iter("container") if c.get("id") == box_id)
    button = next(box.iter(OST + "allbutton"))
    x = min(max(anchor[0] - 252, 0), 800 - int(box.get("w")))
    below = anchor[1] <= 260
    y = anchor[1] - 21 if below else anchor[1] - 315
    return (x + int(button.get("x")) + 100, y + int(button.get("y")) + (10 if below else 0) + 24)


def tutorial(game, board):
    """The tutorial's move by a press and a drag; its help boxes go at the press and at OK."""
    grid = board.read(game.wait_for(lambda image: board.kind_at(image, TUTORIAL_FROM) is not None, 10,
                                    "the tutorial's cells do not show"))
    if not (grid[TUTORIAL_FROM] == grid[(4, 2)] == grid[(4, 4)] == grid[(4, 5)] != grid[TUTORIAL_TO]):
        raise Failure("the tutorial's board is not laid for its move: %s" % grid)
    column = [(4, 2), (4, 3), (4, 4), (4, 5), TUTORIAL_FROM]
    before = game.shot()
    for attempt in range(2):
        game.drag([board.centre(TUTORIAL_FROM), board.centre(TUTORIAL_TO)], pause=1.5)
        # The run of four leaves a power-up, whose look no plain item has: some cell changes.
        after = game.shot()
        if any(not near(after.getpixel(board.centre(c)), before.getpixel(board.centre(c)), 8) for c in column):
            break
    else:
        raise Failure("the tutorial's press and drag swapped nothing")
    if attempt:
        step("match three: the press that closed the first help did not start the drag; a second drag swapped")
    (fx, fy), (tx, _) = board.cells[TUTORIAL_FROM], board.cells[TUTORIAL_TO]
    anchor = (max(fx, tx), fy + board.tile_h // 2)
    ok = help_ok(game, "match3_help_db2", anchor)
    time.sleep(1.0)
    game.click(*ok)
    rest_pointer(game)
    step("match three: the tutorial's move by a press and a drag from %s to %s, its help's OK" %
         (TUTORIAL_FROM, TUTORIAL_TO))


def in_game_menu(game, board):
    """The panel's Menu over the board, then Resume; the board plays on as it was."""
    before = board.settled(game)
    game.click(*PANEL_MENU)
    rest_pointer(game)
    wait_dialog(game, "the panel's Menu opens no menu", 4)
    time.sleep(0.6)
    press_dialog_button(game, game.content, "menuResumeGameBtn", "the in-game menu")
    after = board.settled(game)
    if after != before:
        raise Failure("the board changed under the in-game menu")
    step("match three: the in-game menu opened over the board; Resume gave it back as it was")


PANEL_PAUSE = (736, 477)
PAUSE_PANEL = (220, 240, 360, 120)  # the paused notice in the middle of the veil
VEIL_LEFT = (255 - 150) / 255  # the pause's veil, black at alpha 150


def items_under_veil(board, before, image):
    """The cells outside the paused notice whose item (as the picture before shows it) still
    shows through the pause's veil."""
    x0, y0, w, h = PAUSE_PANEL
    shown = []
    for cell in board.cells:
        x, y = board.centre(cell)
        if x0 <= x < x0 + w and y0 <= y < y0 + h:
            continue
        if near(image.getpixel((x, y)), veiled(before.getpixel((x, y))), 8):
            shown.append(cell)
    return shown


def veiled(rgb):
    return tuple(int(c * VEIL_LEFT) for c in rgb[:3])


def pause_button(game, board):
    """The panel's Pause: the board's items hide under the veil; a click gives them back."""
    grid = board.settled(game)
    before = game.shot()
    game.click(*PANEL_PAUSE)
    rest_pointer(game)
    game.wait_for(lambda image: near(image.getpixel(REST), veiled(before.getpixel(REST)), 10) and
                  not items_under_veil(board, before, image), 5,
                  "the panel's Pause leaves the board's items showing under its veil")
    time.sleep(0.5)
    game.click(*REST)
    if board.settled(game) != grid:
        raise Failure("the board changed under the pause")
    step("match three: the panel's Pause hid the board's items under its veil; a click gave them back as they were")


def skip(game, first_time=True):
    game.click(*PANEL_SKIP)
    rest_pointer(game)
    if first_time:
        press_dialog_button(game, game.content, "skipPuzzleYesBtn", "the first skip's question")
        time.sleep(1.0)


def play_story(game, level="match3story01.mtg"):
    """Level 2's match three on a first visit: the tutorial, whose run reaches the panel's score,
    moves, an undone swap, the menu, then the skip; returns with the clue dialog open."""
    doors.enter(game)
    board = Board(game, level)
    before = panel_score(game, game.shot())
    tutorial(game, board)
    grid = board.settled(game)
    score_rose(game, before, scoring_value("kMatchThree"), "match three: the tutorial's run")
    for count in range(2):
        a, b = make_move(game, board, grid)
        step("match three: a run made by swapping %s and %s (two clicks)" % (a, b))
        grid = board.settled(game)
    undo_invalid_swap(game, board, grid)
    in_game_menu(game, board)
    pause_button(game, board)
    skip(game)
    x, y = game.content.dialog_button("clueFoundBtnOk")
    game.wait_for(lambda image: near(image.getpixel((x - 60, y)), MENU_BUTTON, 16), 15,
                  "the skipped match three opens no clue dialog")
    step("match three: the panel's Skip and its question's Yes led to the clue dialog")


# ---- The bonus game ----

BONUS_BUTTON = "unlimitedBonusBtn"


def menu_button(content, command):
    node = content.element(OST + "allbutton", value=command)
    return (int(node.get("x")) + 100, int(node.get("y")) + 24)


class Cleared:
    """Which cells still wait to be cleared: a cell keeps its tile over the back tile until a run
    clears it, seen at a spot near its corner that the round items leave free."""

    SPOT = (5, 5)

    def __init__(self, game, board, level):
        document = level_file(level)
        textures = {t.get("id"): t.get("uri") for t in document.iter("texture")}
        element = next(document.iter(OST + "matchthreegameboard"))
        tile = game.content.picture(textures[element.get("normal")]).getpixel(self.SPOT)
        back_id = next(i.get("tex") for c in element.iter("container") if c.get("id") == "backgroundtiles"
                       for i in c.iter("image"))
        back = game.content.picture(textures[back_id]).getpixel(self.SPOT)
        alpha = tile[3] / 255.0
        self.normal = tuple(round(t * alpha + b * (1 - alpha)) for t, b in zip(tile[:3], back[:3]))
        self.board = board

    def waiting(self, image):
        return {cell for cell, (x, y) in self.board.cells.items()
                if near(image.getpixel((x + self.SPOT[0], y + self.SPOT[1])), self.normal, 6)}


class CentredDialog:
    """A dialog the game centres on the screen, known by its own texts (each label's line of
    letters, as wide as the font makes it) and its buttons in their normal look."""

    def __init__(self, game, container_id, texts, buttons):
        content = game.content
        box = content.element("container", id=container_id)
        left, top = (SCREEN_W - int(box.get("w"))) // 2, (SCREEN_H - int(box.get("h"))) // 2
        self.lines = []
        for label_id, text in texts:
            label = next(l for l in box.iter("label") if l.get("id") == label_id or l.get("caption") == label_id)
            area = (left + int(label.get("x")), top + int(label.get("y")), int(label.get("w")), int(label.get("h")))
            self.lines.append((area, text_width(content, label.get("font"), text), text))
        self.game, self.buttons = game, buttons

    def shown(self, image):
        return (all(button_shown(self.game, image, command) for command in self.buttons)
                and all(centred_text_shown(image, area, width) for area, width, _ in self.lines))

    def seen(self, image):
        """What each text's place shows (the columns its letters span), against the width wanted."""
        return ["%r wants %d px, shows %s" % (text, width, ink_span(image, area)) for area, width, text in self.lines]


def next_level_dialog(game, level, last):
    texts = strings()
    done = texts["bonusgamelevelformat"].replace("%d", str(level), 1).replace("%d", str(last), 1)
    return CentredDialog(game, "nextbonusgame", [("bonusgamelevellabel", done), ("@nextbonusgame", texts["nextbonusgame"])],
                         ["nextBonusGameYesBtn", "nextBonusGameNoBtn"])


def no_moves_dialog(game):
    return CentredDialog(game, "m3nomoves", [("@m3nomoves", strings()["m3nomoves"])], ["match3NoMoreMovesOkBtn"])


def bonus_moves(game, board, cleared, next_level, no_moves, max_moves, seconds):
    """Moves on the settled board, preferring those whose runs reach cells not yet cleared,
    until the next-level question shows; the no-more-moves notice is answered. Answers the
    number of moves."""
    made, last, unknown = 0, None, None
    deadline = time.time() + seconds
    while time.time() < deadline:
        image = game.shot()
        if next_level.shown(image):
            return made
        if no_moves.shown(image):
            time.sleep(0.3)
            game.click(*game.content.dialog_button("match3NoMoreMovesOkBtn"))
            rest_pointer(game)
            step("match three: the no-more-moves notice's OK (the items are shuffled)")
            last = None
            continue
        if dialog_open(image):
            unknown = unknown or time.time()
            if time.time() - unknown > 5:
                raise Failure("a dialog over the bonus board is neither the next-level question nor the "
                              "no-more-moves notice (their texts: %s)" % (next_level.seen(image) + no_moves.seen(image)))
        else:
            unknown = None
        grid = board.read(image)
        if None in grid.values() or grid != last:
            last = grid
            time.sleep(0.4)
            continue
        waiting = cleared.waiting(image)
        if made >= max_moves:
            raise Failure("the bonus level is not won after %d moves (%d of %d cells still to clear: %s)" %
                          (made, len(waiting), len(board.cells), sorted(waiting)))
        found = moves(grid)
        if not found:
            last = None  # the notice comes once the board has been searched
            time.sleep(0.4)
            continue

        def worth(move):
            # Cells cleared that still wait first; then waiting cells whose items the fall
            # replaces (a run at or below them in their column), so a waiting cell no move
            # reaches gets a new item instead of the same colours being swapped elsewhere.
            after = swapped(grid, *move)
            runs = run_cells(after, move[0]) | run_cells(after, move[1])
            stirred = {(c, r) for c, r in waiting if any(rc == c and rr >= r for rc, rr in runs)}
            return len(runs & waiting), len(stirred)

        a, b = max(found, key=worth)
        click_cells(game, board, a, b)
        made += 1
        last = None
        time.sleep(0.6)
    raise Failure("the bonus level shows no next-level question after %d moves in %d s" % (made, seconds))


def play_bonus(game, level="matchthree01.mtg", max_moves=150, seconds=360):
    """The first bonus level from the main menu of a player who has unlocked it: the panel's
    Hint shows a move, the first move's points reach the panel, then moves read from the screen
    until its goal; the next-level question's No back to the menu; the save holds the next bonus
    level, no first visit of match three and the level's score as the best."""
    rest_pointer(game)
    game.click(*menu_button(game.content, BONUS_BUTTON))
    rest_pointer(game)
    doors.enter(game)
    board = Board(game, level)
    cleared = Cleared(game, board, level)
    last = int(save_field(game, "maxbonusgamelevel"))
    grid = board.settled(game)
    use_hint(game, board, grid)
    before = panel_score(game, game.shot())
    make_move(game, board, grid)
    score_rose(game, before, scoring_value("kMatchThree"), "match three: the bonus level's first move")
    made = 1 + bonus_moves(game, board, cleared, next_level_dialog(game, 1, last), no_moves_dialog(game),
                           max_moves, seconds)
    step("match three: the first bonus level was won by play in %d moves; the next-level question shows" % made)
    time.sleep(0.5)
    game.click(*game.content.dialog_button("nextBonusGameNoBtn"))
    menu_shown(game, 10, "the next-level question's No does not lead to the main menu")
    expect_saved(game, "bonusgamelevel", "2", "the declined next bonus level")
    expect_saved(game, "isfirsttimematchthreegame", "false", "the first bonus level played")
    best = int(save_field(game, "bestunlimitedbonusscore") or 0)
    if best <= 0:
        raise Failure("the won bonus level left the best bonus score at %d in the save" % best)
    step("match three: the next-level question's No led to the main menu; the save holds bonus level 2, "
         "no first visit of match three and the best bonus score %d" % best)
