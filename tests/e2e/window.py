"""Full screen on a display where no window manager runs (as the end-to-end runs' virtual
display): ticked in the options, the whole picture fills the screen and clicks land where the
screen shows their buttons; unticked, the 800 x 600 window is back; a start with the option
saved opens in full screen again."""

import time

from PIL import Image

from game import Failure
from menu import Menu
from ui import MENU_BUTTON, button_shown, dialog_open, near, step

SCREEN = (1024, 768)  # the virtual display's size
WINDOW = (800, 600)
MINIMIZE_ICON = (782, 18)  # the middle of the full-screen minimize button, top right
MINIMIZE_LOOK = (235, 230, 212)
QUIT_FILL = (400, 551)  # inside the Quit button, above its caption (as Play at 215)
FULLSCREEN_BOX = (240, 384)  # the options dialog's full-screen check box
REST = (600, 440)  # a spot of the menu where no button is


class Picture:
    """Where the window shows the 800 x 600 picture: scaled to fit and centred."""

    def __init__(self, size):
        self.scale = min(size[0] / 800, size[1] / 600)
        self.left = (size[0] - 800 * self.scale) / 2
        self.top = (size[1] - 600 * self.scale) / 2

    def at(self, point):
        return (int(self.left + (point[0] + 0.5) * self.scale), int(self.top + (point[1] + 0.5) * self.scale))

    def unscaled(self, image):
        """The screenshot brought back to the picture's 800 x 600 pixels."""
        box = (round(self.left), round(self.top), round(self.left + 800 * self.scale), round(self.top + 600 * self.scale))
        return image.resize(WINDOW, Image.BILINEAR, box=box)


def menu_whole(image, full_screen):
    """The main menu shows whole: its first button and its last, and its top-right corner
    with the minimize button in full screen only."""
    shown = Picture(image.size).unscaled(image)
    minimize = near(shown.getpixel(MINIMIZE_ICON), MINIMIZE_LOOK, 16)
    return (near(shown.getpixel((400, 215)), MENU_BUTTON, 12) and near(shown.getpixel(QUIT_FILL), MENU_BUTTON, 12)
            and minimize == full_screen)


def wait_menu(game, size, full_screen, what):
    """Waits for the window to have size and show the whole menu; answers where it shows it."""
    picture = Picture(size)
    game.move(*picture.at(REST))
    game.wait_for(lambda image: image.size == size and menu_whole(image, full_screen), 20,
                  lambda image: "%s (the window is %dx%d)" % (what, image.size[0], image.size[1]))
    return picture


def set_full_screen(game, picture, ticked):
    """Opens the options by a click where the window shows their button and sets the check box."""
    game.click(*picture.at(Menu.OPTIONS))
    game.wait_for(lambda image: dialog_open(picture.unscaled(image)) and
                  button_shown(game, picture.unscaled(image), "optionsOkBtn"), 10,
                  "a click on Options where the window shows it does not open the options")
    game.click(*picture.at(FULLSCREEN_BOX))
    game.click(*picture.at(game.content.dialog_button("optionsOkBtn")))
    expected = 'id="fullscreen" caption="%s"' % ("true" if ticked else "false")
    deadline = time.time() + 5
    while expected not in (game.user_file("options.qdo") or ""):
        if time.time() > deadline:
            raise Failure("the options file does not hold %s" % expected)
        time.sleep(0.2)


def full_screen_without_a_window_manager(game, screenshots=""):
    picture = wait_menu(game, WINDOW, False, "the menu does not show in its window")
    set_full_screen(game, picture, True)
    picture = wait_menu(game, SCREEN, True, "full screen does not show the whole menu over the screen")
    if screenshots:
        game.save_shot(screenshots + "-fullscreen.png")
    step("full screen ticked: the whole menu scaled over the screen")
    set_full_screen(game, picture, False)
    picture = wait_menu(game, WINDOW, False, "unticking full screen does not give the 800x600 window back")
    if screenshots:
        game.save_shot(screenshots + "-windowed.png")
    step("full screen unticked by clicks where the scaled picture showed them: the 800x600 window is back")
    set_full_screen(game, picture, True)
    wait_menu(game, SCREEN, True, "full screen does not show the whole menu the second time")


def restart_in_full_screen(game):
    """A start with full screen saved: the whole menu over the screen, and clicks where it
    shows its buttons work; the option is left off again."""
    game.start()
    picture = wait_menu(game, SCREEN, True, "a start with full screen saved does not show the whole menu over the screen")
    set_full_screen(game, picture, False)
    wait_menu(game, WINDOW, False, "after a start in full screen, unticking it does not give the 800x600 window back")
    step("a start with full screen saved showed the whole menu over the screen; unticked, the window is back")
