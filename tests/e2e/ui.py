"""What every part of the run shares: reporting a step, the colours of the sample content as
the window shows them, and the looks of the screens and dialogs it waits for."""

import time

from content import OST, Font
from game import Failure

MENU_BUTTON = (87, 126, 101)
DIALOG_FILL = (36, 63, 74)
SLIDER_KNOB = (216, 198, 144)
REST = (790, 440)  # a spot where no button is


def step(text):
    print("ok:", text, flush=True)


def near(a, b, tolerance=12):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def nearest(candidates, at, where=lambda c: c):
    """The candidate whose point (where gives it) lies nearest the point at."""
    return min(candidates, key=lambda c: (where(c)[0] - at[0]) ** 2 + (where(c)[1] - at[1]) ** 2)


def rest_pointer(game):
    # A button keeps its hover look until a motion outside it reaches it.
    game.move(*REST)


def dialog_open(image):
    return image.getpixel((400, 300)) == DIALOG_FILL or image.getpixel((612, 300)) == DIALOG_FILL


def wait_dialog(game, what, seconds=10):
    return game.wait_for(dialog_open, seconds, what)


def wait_no_dialog(game, what, seconds=10):
    return game.wait_for(lambda image: not dialog_open(image), seconds, what)


def press_dialog_button(game, content, command, what, seconds=10):
    """Waits for the dialog and for its button that sends command (read from the main document)
    to show in its normal look, then clicks it. Clicks while a dialog still fades in are not
    taken, and its fill shows before its buttons do."""
    rest_pointer(game)
    wait_dialog(game, what + " (the dialog does not open)", seconds)
    click_when_shown(game, command, what + " (its button does not show)", seconds)


def menu_shown(game, seconds=5, what="the main menu does not show"):
    rest_pointer(game)
    game.wait_pixel(400, 215, MENU_BUTTON, seconds, what)


def button_shown(game, image, command):
    """Whether the button that sends command shows in its normal look in its centred dialog."""
    content = game.content
    x, y = content.dialog_button(command)
    button = content.picture(content.textures["texbuttonnormal"])
    look = button.getpixel((20, button.size[1] // 2))[:3]
    return near(image.getpixel((x - button.size[0] // 2 + 20, y)), look, 8)


def dialog_button_shown(game, command, seconds=10, what=None):
    """Waits for the button that sends command to show in its centred dialog, in its normal
    look (read from the button's picture): also for dialogs without the usual fill."""
    return game.wait_for(lambda image: button_shown(game, image, command), seconds,
                         what or "the dialog with %s does not show" % command)


def click_when_shown(game, command, what, seconds, settle=0.3):
    """Clicks the dialog button that sends command once it shows in its normal look; what says
    what went wrong when it does not."""
    dialog_button_shown(game, command, seconds, what)
    time.sleep(settle)
    game.click(*game.content.dialog_button(command))
    rest_pointer(game)


def clue_dialog_open(image, content):
    """The clue dialog (a won story game's end) has a picture of its own, not the dialogs' fill:
    it is open when the screen shows that picture's pixels on both sides of its middle."""
    box = content.element(OST + "cluesfoundcontainer", id="cluefound")
    picture = content.picture(content.textures[box.find("image").get("tex")])
    left = (800 - int(box.get("w"))) // 2
    top = (600 - int(box.get("h"))) // 2
    w, h = picture.size
    spots = [(12, h * 2 // 3), (w - 12, h * 2 // 3), (w // 2, h - 12)]
    return all(near(image.getpixel((left + x, top + y)), picture.getpixel((x, y))[:3], 6) for x, y in spots)


def wait_clue_dialog(game, what, seconds=15):
    return game.wait_for(lambda image: clue_dialog_open(image, game.content), seconds, what)


def ink_span(image, box, brighter_than=150):
    """The left and right columns of the light pixels (a label's letters on a dark dialog)
    inside box (x, y, w, h), or None when the box shows none."""
    x0, y0, w, h = box
    columns = [x for x in range(x0, x0 + w)
               if any(sum(image.getpixel((x, y))[:3]) > 3 * brighter_than for y in range(y0, y0 + h))]
    return (columns[0], columns[-1]) if columns else None


def centred_text_shown(image, box, width, tolerance=6):
    """Whether a centred line of text of the given width shows in box: its letters span that
    width around the box's middle."""
    span = ink_span(image, box)
    if not span:
        return False
    middle = box[0] + box[2] / 2
    return abs((span[1] - span[0] + 1) - width) <= tolerance and abs((span[0] + span[1]) / 2 - middle) <= tolerance


def aligned_text_shown(image, box, width, align="left", tolerance=6):
    """Whether a line of text of the given width shows in box against its left or right edge."""
    span = ink_span(image, box)
    if not span or abs((span[1] - span[0] + 1) - width) > tolerance:
        return False
    edge = span[0] - box[0] if align == "left" else box[0] + box[2] - 1 - span[1]
    return 0 <= edge <= tolerance


def press_when_shown(game, command, what, seconds=20):
    """Waits for the dialog button that sends command to show in its normal look, clicks it and
    waits for it to go; a dialog still fading in when clicked is clicked again."""
    for attempt in range(3):
        click_when_shown(game, command, what + " does not show", seconds, settle=0.5)
        try:
            game.wait_for(lambda image: not button_shown(game, image, command), 4, what + " stays")
            return
        except Failure:
            continue
    raise Failure(what + " does not go at its button")


def score_box(content):
    """Where the device panel's score keeper draws its total: (x, y, w, h) on the screen."""
    panel = content.element(OST + "pda", id="pda")
    keeper = content.element(OST + "score", id="scorekeeper")
    return (int(panel.get("x")) + int(keeper.get("x")), int(panel.get("y")) + int(keeper.get("y")),
            int(keeper.get("w")), int(keeper.get("h")))


def panel_score(game, image):
    """The total the device panel shows, or None when it reads as no number."""
    if not hasattr(game, "score_font"):
        game.score_font = Font(game.content, game.content.element(OST + "score", id="scorekeeper").get("font"))
    text = game.score_font.read(image, score_box(game.content), "0123456789,")
    return int(text.replace(",", "")) if text and text.replace(",", "").isdigit() else None


def wait_score(game, wanted, seconds, what):
    """Waits until two screenshots a moment apart show the same panel score and wanted(score)
    holds; answers the score. what says what went wrong, given the last score read."""
    last = [None]

    def settled(image):
        score = panel_score(game, image)
        steady = score is not None and score == last[0]
        last[0] = score
        return steady and wanted(score)
    game.wait_for(settled, seconds, lambda image: what(last[0]))
    return last[0]


def steady_panel_score(game, seconds=10):
    """The device panel's score once two screenshots a moment apart read the same number."""
    return wait_score(game, lambda score: True, seconds,
                      lambda score: "the panel's score does not read as a steady number (last read: %s)" % score)


def wait_hint_ready(game, seconds=40):
    """Waits for the panel's Hint to show its normal look to its right end: a used hint
    recharges, its meter filling from the left, and takes no click until it is full."""
    content = game.content
    panel = content.element(OST + "pda", id="pda")
    button = content.element(OST + "hahint", id="hintbutton")
    look = content.picture(content.textures[button.get("texnormal")])
    x, y = look.size[0] - 3, look.size[1] // 2
    at = (int(panel.get("x")) + int(button.get("x")) + x, int(panel.get("y")) + int(button.get("y")) + y)
    game.wait_for(lambda image: near(image.getpixel(at), look.getpixel((x, y))[:3], 8), seconds,
                  "the panel's Hint does not come back from its recharge")
    # The meter fills that last column a moment before the recharge ends.
    time.sleep(1.0)


def score_rose(game, before, points, what, seconds=15):
    """Waits for the panel's score to show at least points more than before (None: unread,
    counted as 0); answers the score."""
    least = (before or 0) + points
    score = wait_score(game, lambda s: s >= least, seconds,
                       lambda s: "%s: the panel's score shows %s, not %d or more" % (what, s, least))
    step("%s raised the panel's score from %s to %d" % (what, before, score))
    return score
