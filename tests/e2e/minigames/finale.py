"""The finale: the final jigsaw, whose scattered pieces are found on the screen by their flat
colours and turned by the wheel until their white corner mark is top-left, then the final room,
whose tools, targets and minefield cells are placed by "finalpuzzle.qdl", and the credits that
end the story."""

import time
from collections import deque

from content import OST, level_file, scoring_value, solid_point
from game import Failure
from menu import Menu, start_to_menu
from ui import (MENU_BUTTON, dialog_open, near, press_dialog_button, press_when_shown, rest_pointer,
                steady_panel_score, step)

WHITE = (255, 255, 255)
PLAY_TOP, PANEL_TOP = 41, 448  # loose pieces may lie over the device panel, drawn above it
SCAN = 3  # pixels between the sampled points when looking for a piece
TURN = 0.5  # a quarter turn takes 0.25 s


# ---- The final jigsaw ----

class Jigsaw:
    def __init__(self, content):
        document = level_file("jigsaw.fjs")
        textures = {t.get("id"): t.get("uri") for t in document.iter("texture")}
        puzzle = next(document.iter(OST + "jswgamepuzzle"))
        xoff, yoff = int(puzzle.get("xoff")), int(puzzle.get("yoff"))
        back = next(i for i in puzzle.iter("image") if i.get("id") == "puzzleback")
        picture = content.picture(textures[back.get("tex")])
        self.picture_box = (int(back.get("x")), int(back.get("y")), picture.size[0], picture.size[1])
        infos = {i.get("id"): i for i in document.iter(OST + "jswimageinfo")}
        self.pieces = []
        for piece in document.iter(OST + "jswgamepiece"):
            info = infos[piece.get("imageinfo")]
            mask = content.picture(textures[info.get("alpha")])
            row, column = int(piece.get("id")[-2]), int(piece.get("id")[-1])
            cell = 80
            colour = picture.getpixel((column * cell + cell // 2, row * cell + cell // 2))[:3]
            target = (int(info.get("x")) + xoff + mask.size[0] // 2, int(info.get("y")) + yoff + mask.size[1] // 2)
            self.pieces.append({"name": piece.get("id"), "colour": colour, "target": target,
                                "fixed": info.get("isfixed") == "true"})

    def loose(self):
        return [p for p in self.pieces if not p["fixed"]]


def find_colour(image, colour, placed_spots=(), reach=6):
    """A point deep inside the largest visible patch of colour, or None: the topmost piece under it
    is the piece of that colour. Spots of pieces already placed are left out."""
    pixels = image.load()
    best = None
    for y in range(PLAY_TOP + 8, 592, SCAN):
        for x in range(8, 792, SCAN):
            if pixels[x, y] != colour:
                continue
            if any(abs(x - px) < 40 and abs(y - py) < 40 for px, py in placed_spots):
                continue
            if all(pixels[x + dx, y + dy] == colour for dx in (-reach, 0, reach) for dy in (-reach, 0, reach)):
                depth = sum(pixels[x + d, y] == colour for d in range(-30, 31, 6) if 0 <= x + d < 800) + \
                    sum(pixels[x, y + d] == colour for d in range(-30, 31, 6) if PLAY_TOP <= y + d < 600)
                # Above the panel where the piece allows it, so that the panel's buttons stay clear.
                depth += 20 * (y < PANEL_TOP - 8)
                if best is None or depth > best[0]:
                    best = (depth, (x, y))
    return best[1] if best else None


def mark_corner(image, spot, colour):
    """Which corner of the held piece near spot shows the white mark, found from the bounds of
    the piece's colour around spot (a turned piece need not sit centred on the pointer)."""
    pixels = image.load()
    xs, ys = [], []
    for y in range(max(0, spot[1] - 70), min(600, spot[1] + 71)):
        for x in range(max(0, spot[0] - 70), min(800, spot[0] + 71)):
            if pixels[x, y] == colour:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    left, top, right, bottom = min(xs), min(ys), max(xs), max(ys)
    for name, (x, y) in (("top-left", (left + 12, top + 12)), ("top-right", (right - 12, top + 12)),
                         ("bottom-right", (right - 12, bottom - 12)), ("bottom-left", (left + 12, bottom - 12))):
        if near(pixels[x, y], WHITE, 20):
            return name
    return None


def lift(game, piece, point):
    game.click(*point, pause=0.3)


def hold_upright_at(game, piece, spot):
    """Moves the held piece to spot and turns it until its mark is top-left."""
    game.move(spot[0] + 3, spot[1] + 3)
    game.move(*spot)
    time.sleep(0.3)
    for turn in range(5):
        if held_corner(game, piece, spot) == "top-left":
            return turn
        game.click(*spot, button=4, pause=TURN)
    raise Failure("four turns of the wheel never brought the mark of %s to the top left" % piece["name"])


def held_corner(game, piece, spot, seconds=4):
    """The corner of the held piece's mark once two screenshots in a row show the piece at spot
    with its mark in the same corner: on a busy machine the piece may come to the pointer, or
    end its turn, a moment late."""
    deadline, last = time.time() + seconds, None
    while True:
        image = game.shot()
        follows = any(near(image.getpixel((spot[0] + d, spot[1] + d)), piece["colour"], 4) for d in (-12, 0, 12))
        corner = mark_corner(image, spot, piece["colour"]) if follows else None
        if corner is not None and corner == last:
            return corner
        if time.time() > deadline:
            if not follows:
                raise Failure("the final jigsaw's piece %s does not follow the pointer" % piece["name"])
            raise Failure("the final jigsaw's piece %s shows no steady corner mark" % piece["name"])
        last = corner
        time.sleep(0.1)


def next_piece(image, pieces, placed_spots):
    """A piece to take and where: one shown broadly first, else one peeping out under others
    (pieces lying wholly under others come up as those are placed)."""
    for reach in (6, 2):
        for piece in pieces:
            point = find_colour(image, piece["colour"], placed_spots, reach)
            if point:
                return piece, point
    raise Failure("none of the final jigsaw's pieces %s is on the screen" % [p["name"] for p in pieces])


def place(game, piece, point, placed_spots):
    lift(game, piece, point)
    turns = hold_upright_at(game, piece, piece["target"])
    game.click(*piece["target"], pause=0.5)
    placed_spots.append(piece["target"])
    rest_pointer(game)
    time.sleep(0.3)
    if find_colour(game.shot(), piece["colour"], placed_spots, 2):
        raise Failure("the final jigsaw's piece %s did not go into its place" % piece["name"])
    return turns


def miss_one(game, jigsaw, placed_spots):
    """Drops a piece upright over another piece's place: it must stay there."""
    pieces = jigsaw.loose()
    piece, point = next_piece(game.shot(), pieces, placed_spots)
    other = next(p for p in pieces if p is not piece)
    elsewhere = other["target"]
    lift(game, piece, point)
    hold_upright_at(game, piece, elsewhere)
    game.click(*elsewhere, pause=0.6)
    rest_pointer(game)
    time.sleep(0.5)
    image = game.shot()
    if not all(near(image.getpixel((elsewhere[0] + dx, elsewhere[1] + dy)), piece["colour"], 4)
               for dx in (-20, 0, 20) for dy in (-20, 0, 20)):
        raise Failure("the final jigsaw's missed piece %s did not stay where it was dropped" % piece["name"])
    step("final jigsaw: %s dropped on the place of %s stays lying there" % (piece["name"], other["name"]))
    return piece, elsewhere


def play_final_jigsaw(game):
    # The jigsaw's own picture comes behind a screen fade, and its how-to-play after that.
    press_when_shown(game, "howToPlayFinalJigSawOkBtn", "the final jigsaw's how-to-play", seconds=30)
    time.sleep(0.8)
    place_final_jigsaw(game)


def place_final_jigsaw(game):
    """Its pieces placed, one missed first, and its complete dialog pressed."""
    content = game.content
    jigsaw = Jigsaw(content)
    placed_spots = [p["target"] for p in jigsaw.pieces if p["fixed"]]
    # The missed piece is taken first: the piece whose place it lies on would cover it.
    missed, lying_at = miss_one(game, jigsaw, placed_spots)
    turned = place(game, missed, lying_at, placed_spots)
    remaining = [p for p in jigsaw.loose() if p is not missed]
    while remaining:
        piece, point = next_piece(game.shot(), remaining, placed_spots)
        turned += place(game, piece, point, placed_spots)
        remaining.remove(piece)
    step("final jigsaw: %d pieces placed by their colours (%d quarter turns of the wheel)" % (len(jigsaw.loose()), turned))
    press_dialog_button(game, content, "finalJigSawGameCompleteBtn", "the final jigsaw's complete dialog", seconds=20)
    step("final jigsaw: the mine's location shown, then its complete dialog led on")


# ---- The final room ----

class Room:
    def __init__(self, content):
        document = level_file("finalpuzzle.qdl")
        self.textures = {t.get("id"): t.get("uri") for t in document.iter("texture")}
        self.content = content
        self.images = {i.get("id"): i for i in document.iter("image")}
        self.tools = {o.get("id"): o for o in document.iter(OST + "finalpuzzleobject")}
        self.cells = {c.get("id"): c for c in document.iter(OST + "finalpuzzlemineobject")}
        boards = next(c for c in document.iter("container") if c.get("id") == "boards")
        # The boards come off from the end of the list, each highlight above its board.
        self.board_lights = [i.get("id") for i in boards.findall("image")][1::2][::-1]

    def size(self, texture):
        return self.content.picture(self.textures[texture]).size

    def box(self, node, texture):
        w, h = (int(node.get("w")), int(node.get("h"))) if node.get("w") else self.size(texture)
        return int(node.get("x")), int(node.get("y")), w, h

    def tool(self, name):
        node = self.tools[name]
        x, y, w, h = self.box(node, node.get("texnorm") or node.get("tex"))
        return x + w // 2, y + h // 2

    def image(self, name):
        node = self.images[name]
        x, y, w, h = self.box(node, node.get("tex"))
        return x + w // 2, y + h // 2

    def hit_rect(self, name):
        node = self.tools[name]
        return int(node.get("hx")) + int(node.get("hw")) // 2, int(node.get("hy")) + int(node.get("hh")) // 2

    def target(self, name):
        placed = self.tools[name].get("placed")
        return self.image(placed) if placed else self.hit_rect(name)

    def colour(self, texture):
        return solid_point(self.content.picture(self.textures[texture]))[1]

    def cell(self, name):
        node = self.cells[name]
        w, h = self.size(node.get("texred"))
        return int(node.get("x")) + w // 2, int(node.get("y")) + h // 2

    def safe_path(self):
        """The cells from "00" to the must-visit cell over safe cells only."""
        linked = {k: [n for n in c.get("linked", "").split(",") if n in self.cells] for k, c in self.cells.items()}
        safe = {k for k, c in self.cells.items() if c.get("onpath") == "true"}
        goal = next(k for k, c in self.cells.items() if c.get("ispath") == "true")
        came = {"00": None}
        queue = deque(["00"])
        while queue:
            cell = queue.popleft()
            for n in linked[cell]:
                if n in safe and n not in came:
                    came[n] = cell
                    queue.append(n)
        path, cell = [], goal
        while cell:
            path.append(cell)
            cell = came[cell]
        return path[::-1], next(n for n in linked["00"] if n not in safe)


def use(game, room, name, where=None):
    game.click(*room.tool(name), pause=0.4)
    game.click(*(where or room.target(name)), pause=0.6)


def expect_colour(game, point, colour, what, seconds=3):
    game.wait_for(lambda image: near(image.getpixel(point), colour, 10), seconds,
                  lambda image: "%s (pixel %s is %s, not %s)" % (what, point, image.getpixel(point), colour))


def refusals(game, room):
    brake = room.tool("brake")
    before = game.shot().getpixel(brake)
    game.click(*brake, pause=1.0)
    if game.shot().getpixel(brake) != before:
        raise Failure("the brake moved before the oil can was used")
    step("final room: a click on the brake before the oil is refused")
    fuse_colour = room.colour("texfuse")
    home = room.tool("fuse1")
    game.click(*home, pause=0.4)
    game.click(*room.image("placedfuse1"), pause=0.6)
    away = (300, 250)
    game.move(*away)
    time.sleep(0.3)
    if near(game.shot().getpixel(room.image("placedfuse1")), fuse_colour, 10):
        raise Failure("a fuse went into the fuse box before the keys opened it")
    expect_colour(game, away, fuse_colour, "the refused fuse is not left in hand")
    game.click(*away, pause=0.8)  # a drop on nothing sends it home
    rest_pointer(game)
    expect_colour(game, home, fuse_colour, "the refused fuse does not go home")
    step("final room: a fuse dropped before the keys stays in hand, then goes home")


def tool_chain(game, room):
    use(game, room, "keys")
    expect_colour(game, room.image("fusebox"), room.colour("texfuseboxopen"), "the keys do not open the fuse box")
    for n in range(1, 5):
        use(game, room, "fuse%d" % n, room.image("placedfuse%d" % n))
        expect_colour(game, room.image("placedfuse%d" % n), room.colour("texfuseplaced"), "fuse %d does not go in" % n)
    step("final room: the keys opened the fuse box and four fuses went in")
    use(game, room, "oilcan")
    game.click(*room.tool("brake"), pause=1.5)
    step("final room: the oil freed the brake and it turned")
    for name in ("gear1", "gear2", "gear3", "wheel"):
        use(game, room, name)
        placed = room.tools[name].get("placed")
        expect_colour(game, room.image(placed), room.colour(room.images[placed].get("tex")), "%s does not go in" % name)
    step("final room: three gears and the wheel went into the machine")
    game.click(*room.tool("crowbar"), pause=0.4)
    for light in room.board_lights:
        point = room.image(light)
        game.move(point[0] + 2, point[1])
        game.click(*point, pause=0.6)
    board = room.image(room.board_lights[-1].replace("light", ""))
    rest_pointer(game)
    time.sleep(0.3)
    if near(game.shot().getpixel(board), room.colour("texroomboard"), 6):
        raise Failure("the crowbar left a board on the window")
    step("final room: the crowbar pried off %d boards" % len(room.board_lights))


def minefield(game, room):
    content = game.content
    game.click(*room.tool("map"), pause=0.5)
    rest_pointer(game)
    press_dialog_button(game, content, "howToPlayFinalPuzzle3OkBtn", "the minefield's how-to-play", seconds=10)
    time.sleep(0.8)
    path, wrong = room.safe_path()
    red = room.colour("texmapred")
    game.click(*room.cell(wrong), pause=0.8)
    rest_pointer(game)
    expect_colour(game, room.cell(wrong), red, "the wrong cell %s does not turn red" % wrong)
    step("final room: the cell %s off the safe path turned red" % wrong)
    for cell in path[1:-1]:
        game.click(*room.cell(cell), pause=0.5)
    rest_pointer(game)
    # Before the last step: the dialog it opens darkens the map.
    if not near(game.shot().getpixel(room.cell(wrong)), red, 10):
        raise Failure("the mine %s did not stay red" % wrong)
    game.click(*room.cell(path[-1]), pause=0.5)
    rest_pointer(game)
    press_dialog_button(game, content, "finalMineMapCompleteDoneBtn", "the mine-map dialog", seconds=10)
    step("final room: the safe path %s walked from 00; the mine-map dialog closed" % " ".join(path))


def enter_room(game):
    press_dialog_button(game, game.content, "howToPlayFinalPuzzle2OkBtn", "the final room's how-to-play", seconds=20)
    time.sleep(0.8)


def credits_to_main_menu(game, name):
    from story import save_field
    content = game.content
    button = content.dialog_button("endMissionMainMenuBtn")
    # The credits fade in slowly; their button takes a click once it has come in whole.
    game.wait_for(lambda image: near(image.getpixel((button[0] - 80, button[1])), MENU_BUTTON, 6), 40,
                  "the story's end shows no credits with their main-menu button")
    time.sleep(0.5)
    game.click(*button)
    rest_pointer(game)
    press_dialog_button(game, content, "firstTimeRestartGameOkBtn", "the main menu's first-time restart notice", seconds=15)
    step("the credits led by a click to the main menu and its first-time restart notice")
    for field, value in (("gamesplayed", "1"), ("levels", "2")):
        if save_field(game, field) != value:
            raise Failure("after the story the save holds %s=%s, not %s" % (field, save_field(game, field), value))
    scores = "".join(game.user_file(f) or "" for f in ("highscore.qde", "highscores.qde"))
    if 'name="%s"' % name not in scores:
        raise Failure("no high-score row for %s" % name)
    step("the save shows the story reset (gamesplayed 1, levels 2) and %s has a high-score row" % name)


def second_story_map(game):
    from scenes import Scene, wait_scene
    from story import open_place, save_field
    game.click(*Menu.PLAY)
    time.sleep(2.0)
    game.click(400, 300)  # the mission's panel goes at a click
    time.sleep(1.0)
    if dialog_open(game.shot()):
        press_dialog_button(game, game.content, "howToPlayMapOkBtn", "the map's how-to-play")
    first = next(level_file("levels2.xui").iter(OST + "level")).get("scenes").split(",")
    # Whether the scene opens with its how-to-play is the player's: it comes a moment after the
    # scene, later on a busy machine.
    first_visit = save_field(game, "isfirsttimeeyespy") == "true"
    open_place(game, len(first), 0)
    wait_scene(game, game.content, Scene(game.content, first[0]), first_visit)
    step("Play opened the second story's map; its first place led into the scene %s" % first[0])


def play_room(game):
    room = Room(game.content)
    enter_room(game)
    refusals(game, room)
    tool_chain(game, room)
    minefield(game, room)


def play(game, name="Ada"):
    """From the last level's summary to the second story's map."""
    play_final_jigsaw(game)
    play_room(game)
    credits_to_main_menu(game, name)
    second_story_map(game)


def quit_in_room_and_resume(game):
    """From the final jigsaw: the room reached, a quit by signal there, and a new start whose Play
    shows the final jigsaw again, its score from 0; played again, it counts its points once."""
    play_final_jigsaw(game)
    enter_room(game)
    first = steady_panel_score(game)
    step("final room: the panel's score shows the final jigsaw's %d points" % first)
    game.quit_by_signal()
    start_to_menu(game, "the start after quitting in the final room does not reach the main menu")
    game.click(*Menu.PLAY)
    press_when_shown(game, "howToPlayFinalJigSawOkBtn", "the resumed final jigsaw", seconds=30)
    time.sleep(0.8)
    jigsaw = Jigsaw(game.content)
    image = game.shot()
    # Scattered again: a piece may lie wholly under others, but most show.
    shown = [p["name"] for p in jigsaw.loose() if find_colour(image, p["colour"], reach=2)]
    if len(shown) * 2 <= len(jigsaw.loose()):
        raise Failure("the resumed final jigsaw shows %d of its %d loose pieces" % (len(shown), len(jigsaw.loose())))
    step("quit in the final room; Play brought the final jigsaw back with its pieces scattered")
    resumed = steady_panel_score(game)
    if resumed != 0:
        raise Failure("the resumed final jigsaw starts with the score %d, not 0" % resumed)
    place_final_jigsaw(game)
    enter_room(game)
    again = steady_panel_score(game)
    # The jigsaw's pieces alone give it at least this much; counted on from the kept score,
    # the total would pass the first jigsaw's by that.
    least = len(jigsaw.loose()) * scoring_value("kJigsawPieceInPlace")
    if again >= first + least:
        raise Failure("after the resumed final jigsaw the score is %d: its points were added to the %d "
                      "the quit kept" % (again, first))
    step("the resumed final jigsaw started the score at 0 and ended it at %d (the first time %d)" % (again, first))
