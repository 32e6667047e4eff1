"""A box the program shows while it starts (a save it cannot read), and the quit signals that
end the program while the box waits for an answer, as a desktop's logout or a Ctrl-C would."""

import os
import signal
import subprocess
import time

import menu
from game import Failure
from ui import step


def box_windows(game):
    """The windows titled as the game's that are not the game's own window: its boxes (which
    xdotool does not find by name: their title is a UTF-8 text)."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=game.environment(), capture_output=True, text=True,
                          timeout=30).stdout
    ids = [int(line.split()[0], 16) for line in tree.splitlines() if '"Vellmarsh":' in line]
    return [w for w in ids if str(w) != str(game.window)]


def wait_box(game, what, seconds=30):
    deadline = time.time() + seconds
    while not box_windows(game):
        if time.time() > deadline or not game.running():
            raise Failure(what)
        time.sleep(0.25)


def user_files(game):
    files = {}
    for name in sorted(os.listdir(game.user_dir)):
        with open(os.path.join(game.user_dir, name), "rb") as f:
            files[name] = f.read()
    return files


def quit_signals_while_a_box_is_open(game, screenshot):
    """A player's save made unreadable; each start shows the box that says so, and SIGTERM,
    then SIGINT, sent while it is open end the program with status 0, the box gone with it and
    every per-user file as it was."""
    game.start_display()
    menu.splash_to_menu(game)
    menu.new_player(game, "Ada")
    game.quit_by_signal()
    with open(os.path.join(game.user_dir, "save0.qde"), "wb") as f:
        f.write(b"\x00\x01 no save at all")
    before = user_files(game)
    for quit in (signal.SIGTERM, signal.SIGINT):
        name = signal.Signals(quit).name
        game.start()
        wait_box(game, "no box tells of the unreadable save")
        if screenshot:
            subprocess.run(["import", "-window", "root", screenshot], env=game.environment(), timeout=30)
        game.process.send_signal(quit)
        try:
            status = game.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure("%s while the box is open does not end the program" % name)
        game.process = None
        if status != 0:
            raise Failure("exit status %d after %s" % (status, name))
        deadline = time.time() + 10
        while box_windows(game):
            if time.time() > deadline:
                raise Failure("the box stays after the program ended by %s" % name)
            time.sleep(0.25)
        if user_files(game) != before:
            raise Failure("a per-user file changed when %s ended the program at its box" % name)
        if "save0.qde" not in game.program_output():
            raise Failure("the program did not name the unreadable save")
        step("%s while the box is open ends the program with status 0; the files stay as they were" % name)
