"""The sample content as the end-to-end run reads it: the main document's parts (for where a
dialog puts its buttons), the scene and level files, and the pictures the build made."""

import glob
import os
import re
import xml.etree.ElementTree as ET

from PIL import Image

OST = "{urn:ost}"
HERE = os.path.dirname(os.path.abspath(__file__))
ARCHIVE = os.path.normpath(os.path.join(HERE, "..", "..", "content", "archive"))
SCREEN_W, SCREEN_H = 800, 600
BUTTON_W, BUTTON_H = 200, 48


def parse_fragment(path):
    # The main document's parts are lists of elements that the skeleton's entities join.
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"<\?xml[^>]*\?>", "", f.read())
    return ET.fromstring('<root xmlns:ost="urn:ost">' + text + "</root>")


def level_file(name):
    """A level or scene document of the archive, its ost: elements named with OST."""
    return parse_fragment(os.path.join(ARCHIVE, name))


class Content:
    def __init__(self, game_dir):
        self.pictures = os.path.normpath(os.path.join(game_dir, "..", "content", "generated"))
        self.parts = [parse_fragment(p) for p in sorted(glob.glob(os.path.join(ARCHIVE, "envs", "*.xml")))]
        self.textures = {}
        for part in self.parts:
            for texture in part.iter("texture"):
                self.textures[texture.get("id")] = texture.get("uri")

    def element(self, tag, **attributes):
        for part in self.parts:
            for node in part.iter(tag):
                if all(node.get(k) == v for k, v in attributes.items()):
                    return node
        raise KeyError("%s %s is not in the main document" % (tag, attributes))

    def dialog_button(self, command):
        """The centre of the button that sends command, in its dialog centred on the screen."""
        for part in self.parts:
            for overlay in part:
                if overlay.get("w") is None:
                    continue
                for button in overlay.iter(OST + "allbutton"):
                    if button.get("value") == command:
                        left = (SCREEN_W - int(overlay.get("w"))) // 2
                        top = (SCREEN_H - int(overlay.get("h"))) // 2
                        return (left + int(button.get("x")) + BUTTON_W // 2,
                                top + int(button.get("y")) + BUTTON_H // 2)
        raise KeyError("no dialog button sends " + command)

    def picture(self, uri):
        return Image.open(os.path.join(self.pictures, uri)).convert("RGBA")


def solid_point(picture):
    """The opaque pixel nearest the picture's centre (rings have holes), and its colour."""
    w, h = picture.size
    best = None
    for y in range(h):
        for x in range(w):
            r, g, b, a = picture.getpixel((x, y))
            if a == 255:
                d = (x - w // 2) ** 2 + (y - h // 2) ** 2
                if best is None or d < best[0]:
                    best = (d, (x, y), (r, g, b))
    if best is None:
        # A picture without a wholly opaque pixel (a glow): its most opaque one.
        (x, y) = max(((x, y) for y in range(h) for x in range(w)), key=lambda q: picture.getpixel(q)[3])
        return (x, y), picture.getpixel((x, y))[:3]
    return best[1], best[2]


def sample_points(picture, count=3):
    """Opaque pixels spread over the picture (a grid of count x count places), with colours."""
    w, h = picture.size
    points = []
    for j in range(count):
        for i in range(count):
            x, y = (2 * i + 1) * w // (2 * count), (2 * j + 1) * h // (2 * count)
            r, g, b, a = picture.getpixel((x, y))
            if a == 255:
                points.append(((x, y), (r, g, b)))
    return points


def scoring_value(name):
    """A number of the archive's scoring table, "scoring.txt" (name=value lines)."""
    with open(os.path.join(ARCHIVE, "scoring.txt"), encoding="utf-8") as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            if key == name:
                return int(float(value))
    raise KeyError(name + " is not in scoring.txt")


def strings():
    """The texts of the archive's string files by id, as the game shows them."""
    found = {}
    for path in sorted(glob.glob(os.path.join(ARCHIVE, "strings", "*.xml"))):
        for text in parse_fragment(path).iter("text"):
            found[text.get("id")] = (text.text or "").replace("\\n", "\n")
    return found


def font_metrics(content, font_id):
    """A font of the main document and the metrics the build wrote beside its glyph strip."""
    font = content.element("font", id=font_id)
    return font, ET.parse(os.path.join(content.pictures, font.get("uri"))).getroot().find("font")


def text_width(content, font_id, text):
    """The width in pixels of one line of text in a font of the main document, from the
    glyph widths of the built font's metrics."""
    _, metrics = font_metrics(content, font_id)
    widths = {c.get("char"): int(c.get("width")) for c in metrics.iter("charinfo")}
    spacing = float(metrics.get("spacing", "1"))
    space = int(metrics.get("spacewidth", "0"))
    return int(round(sum((space if c == " " else widths.get(c, 0)) * spacing for c in text)))


class Font:
    """A font of the main document as its built glyph strip draws it, to read a line of its
    text back from a screenshot."""

    def __init__(self, content, font_id):
        font, metrics = font_metrics(content, font_id)
        strip = content.picture(content.textures[font.get("tex")])
        self.height = strip.size[1]
        self.glyphs = {}
        for info in metrics.iter("charinfo"):
            offset, width = int(info.get("offset")), int(info.get("width"))
            self.glyphs[info.get("char")] = [(i, j, strip.getpixel((offset + i, j))[3] >= 128)
                                             for i in range(width) for j in range(self.height)]
        self.widths = {c: max(i for i, _, _ in g) + 1 for c, g in self.glyphs.items()}
        self.inked = {c: sum(on for _, _, on in g) for c, g in self.glyphs.items()}

    def read(self, image, box, chars):
        """The text of chars that the box (x, y, w, h) shows in light letters on a dark ground,
        read glyph by glyph from its left edge; None when nothing there reads as them."""
        pixels = image.load()
        x0, y0, w, h = box
        levels = [sum(pixels[x, y][:3]) for y in range(y0, y0 + h) for x in range(x0, x0 + w)]
        # A pixel is ink when it is nearer the letters' colour than the ground's, as a glyph's
        # pixel is when it is more than half opaque.
        middle = (max(levels) + min(levels)) / 2
        if max(levels) - min(levels) < 150:
            return None

        def ink(x, y):
            return x0 <= x < x0 + w and y0 <= y < y0 + h and sum(pixels[x, y][:3]) > middle

        best = None
        for dy in range(-8, 9):
            top = y0 + (h - self.height) // 2 + dy
            for dx in range(-3, 4):
                text, left, misses = "", x0 + dx, 0
                while left < x0 + w:
                    costs = [(sum(ink(left + i, top + j) != on for i, j, on in self.glyphs[c]), c) for c in chars]
                    cost, c = min(costs)
                    if cost > max(2, self.inked[c] // 4):
                        break
                    text, left, misses = text + c, left + self.widths[c], misses + cost
                stray = sum(ink(x, y) for x in range(left, x0 + w) for y in range(y0, y0 + h))
                if text and (best is None or misses + stray < best[0]):
                    best = (misses + stray, text)
        return best[1] if best and best[0] <= 3 * len(best[1]) else None
