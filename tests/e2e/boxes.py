"""A box the program shows while it starts (a save it cannot read), and the quit signals that
end the program while the box waits for an answer, as a desktop's logout or a Ctrl-C would."""

import os
import shutil
import signal
import struct
import subprocess
import time

import menu
from game import Failure
from ui import step


def box_windows(game, title="Vellmarsh"):
    """The windows of the title that are not the game's own window: its boxes (which xdotool
    does not find by name: their title is a UTF-8 text). An error that ends the program has the
    box titled "Exception"."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=game.environment(), capture_output=True, text=True,
                          timeout=30).stdout
    ids = [int(line.split()[0], 16) for line in tree.splitlines() if '"%s":' % title in line]
    return [w for w in ids if str(w) != str(game.window)]


def wait_box(game, what, seconds=30, title="Vellmarsh"):
    deadline = time.time() + seconds
    while not box_windows(game, title):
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


def copy_without_entry(game_dir, target, entry):
    """A copy of the game folder whose archive no longer holds entry: its name in the archive's
    directory (a count, then per entry four little-endian words and the name in UTF-16LE,
    padded to an even number of characters) is changed by its last character."""
    os.makedirs(target)
    for name in os.listdir(game_dir):
        source = os.path.join(game_dir, name)
        if os.path.isfile(source):
            shutil.copy2(source, os.path.join(target, name))
    path = os.path.join(target, "Vellmarsh.z")
    with open(path, "rb") as f:
        archive = bytearray(f.read())
    count = struct.unpack_from("<I", archive, 0)[0]
    position = 4
    for _ in range(count):
        units = struct.unpack_from("<I", archive, position + 12)[0]
        name_at = position + 16
        if archive[name_at:name_at + 2 * units].decode("utf-16-le") == entry:
            archive[name_at + 2 * units - 2:name_at + 2 * units] = "_".encode("utf-16-le")
            with open(path, "wb") as f:
                f.write(archive)
            return
        position = name_at + 2 * ((units + 1) & ~1)
    raise Failure("the archive holds no %s" % entry)


def a_missing_main_document_is_named_in_a_box(game, screenshot):
    """The game started on a copy of its folder whose archive lacks the main document: while
    the maker's picture shows, a box names the file and what is wrong with it, and its OK ends
    the program with status 1, as a launcher must see."""
    damaged = os.path.join(game.work, "damaged")
    copy_without_entry(game.game_dir, damaged, "envs.qde")
    game.game_dir = damaged
    game.start_display()
    game.start()
    wait_box(game, "no box tells of the missing main document", 60, "Exception")
    said = "missing or bad main document!' envs.qde: it is missing, empty or cannot be read"
    if said not in game.program_output():
        raise Failure("the box does not name the main document and its fault: %r" % game.program_output())
    if screenshot:
        subprocess.run(["import", "-window", "root", screenshot], env=game.environment(), timeout=30)
    step("a box names envs.qde, which the archive lacks")
    box = box_windows(game, "Exception")[0]
    game.xdotool("key", "--window", box, "Return")
    try:
        status = game.process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise Failure("the box's OK does not end the program")
    game.process = None
    if status != 1:
        raise Failure("exit status %d after the box, not 1" % status)
    step("the box's OK ends the program with status 1")
