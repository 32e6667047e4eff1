"""What every game behind the doors shares: the doors' opening and the first visit's
how-to-play."""

import time

from ui import press_dialog_button, rest_pointer

DOORS_OPEN = 5.5


def enter(game, how_to_play_command=None):
    """Waits for the doors to open and closes the how-to-play a first visit shows."""
    time.sleep(DOORS_OPEN)
    if how_to_play_command:
        press_dialog_button(game, game.content, how_to_play_command, "the game's how-to-play", seconds=10)
        time.sleep(0.8)
    rest_pointer(game)
