"""What every part of the run shares: reporting a step, the colours of the sample content as
the window shows them, and the looks of the screens and dialogs it waits for."""

import os
import time

from content import OST
from game import Failure

MENU_BUTTON = (87, 126, 101)
DIALOG_FILL = (36, 63, 74)
SLIDER_KNOB = (216, 198, 144)
REST = (790, 440)  # a spot where no button is


def step(text):
    print("ok:", text, flush=True)


def near(a, b, tolerance=12):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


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


SCORE_BOX = (594, 494, 90, 24)  # the device panel's score, left-aligned in the body font


def digit_shapes(content, font_id="fontbody"):
    """The solid pixels of each digit and of the thousands separator in a font's glyph strip,
    cropped to the glyph's ink, by character."""
    import xml.etree.ElementTree as ET
    font = content.element("font", id=font_id)
    metrics = ET.parse(os.path.join(content.pictures, font.get("uri"))).getroot().find("font")
    strip = content.picture(content.textures[font.get("tex")])
    shapes = {}
    for info in metrics.iter("charinfo"):
        char = info.get("char")
        if char not in "0123456789,":
            continue
        left, width = int(info.get("offset")), int(info.get("width"))
        shapes[char] = cropped({(x, y) for x in range(width) for y in range(strip.size[1])
                                if strip.getpixel((left + x, y))[3] > 128})
    return shapes


def cropped(points):
    if not points:
        return frozenset()
    left, top = min(x for x, _ in points), min(y for _, y in points)
    return frozenset((x - left, y - top) for x, y in points)


def read_number(content, image, box, brighter_than=160):
    """The number that a line of light digits in the body font shows in box (x, y, w, h),
    read glyph by glyph (each a run of lit columns) against the font's own shapes; None when
    the box shows no digits or a shape that is none of them."""
    shapes = digit_shapes(content)
    x0, y0, w, h = box
    lit = {(x, y) for x in range(w) for y in range(h) if sum(image.getpixel((x0 + x, y0 + y))[:3]) > 3 * brighter_than}
    columns = sorted({x for x, _ in lit})
    text, run = "", []
    for x in columns + [None]:
        if run and (x is None or x != run[-1] + 1):
            glyph = cropped({p for p in lit if run[0] <= p[0] <= run[-1]})
            # The window's anti-aliasing differs from the strip's at a few edge pixels: the
            # nearest shape counts when it is clearly nearer than any other.
            (best, char), (second, _) = sorted((len(glyph ^ s), c) for c, s in shapes.items())[:2]
            if best > len(glyph) // 4 or 2 * best >= second:
                return None
            text += char
            run = []
        if x is not None:
            run.append(x)
    digits = text.replace(",", "")
    return int(digits) if digits else None


def panel_score(game, seconds=10):
    """The device panel's score once two screenshots a moment apart read the same number."""
    last = None
    deadline = time.time() + seconds
    while time.time() < deadline:
        score = read_number(game.content, game.shot(), SCORE_BOX)
        if score is not None and score == last:
            return score
        last = score
        time.sleep(0.4)
    raise Failure("the panel's score does not read as a steady number (last read: %s)" % last)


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
