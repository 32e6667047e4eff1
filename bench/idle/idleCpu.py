"""What the game costs while the player only looks: the Release program in a virtual X display
(no graphics card, so any GL is Mesa's software rasterizer), at its main menu, where only the
title's glint moves, windowed and in full screen, and in a scene at rest reached from a prepared
save. The process's CPU time (all its threads) is read from /proc over 10 s and printed as a
share of one core beside the goal.

Usage: idleCpu.py <game folder>"""

import os
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))

import play  # noqa: E402
import story  # noqa: E402
import window  # noqa: E402
from content import Content  # noqa: E402
from game import Failure, Game  # noqa: E402
from scenes import Scene, wait_scene  # noqa: E402
from ui import rest_pointer  # noqa: E402

SECONDS = 10.0
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time of the whole process, every thread included."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime and stime, fields 14 and 15


def share_of_a_core(game):
    pid = game.process.pid
    started, used = time.monotonic(), cpu_seconds(pid)
    time.sleep(SECONDS)
    return 100.0 * (cpu_seconds(pid) - used) / (time.monotonic() - started)


def report(what, share, goal):
    verdict = "meets" if share <= goal else "MISSES"
    print("%-28s %5.1f %% of one core   (goal: at most %.0f %%, %s)" % (what, share, goal, verdict), flush=True)
    return share <= goal


def measure(game_dir):
    met = True
    with tempfile.TemporaryDirectory() as work:
        game = Game(game_dir, work)
        game.content = Content(game_dir)
        try:
            play.prepared_player(game, "at level 2", level="2", isnewmissionlevel="false", isfirsttimeeyespy="false")
            rest_pointer(game)
            time.sleep(2)
            met &= report("main menu, windowed", share_of_a_core(game), 3)
            picture = window.Picture(window.WINDOW)
            window.set_full_screen(game, picture, True)
            picture = window.wait_menu(game, window.SCREEN, True, "full screen does not show the menu")
            time.sleep(2)
            met &= report("main menu, full screen", share_of_a_core(game), 3)
            window.set_full_screen(game, picture, False)
            window.wait_menu(game, window.WINDOW, False, "the window does not come back")
            game.click(*play.menu.Menu.PLAY)
            story.open_place(game, 3, 0)
            wait_scene(game, game.content, Scene(game.content, "marsh"), first_visit=False)
            rest_pointer(game)
            time.sleep(2)
            met &= report("scene at rest, windowed", share_of_a_core(game), 5)
            game.quit_by_signal()
        except Failure as failure:
            print("FAIL:", failure)
            print("--- program output:\n" + game.program_output())
            return None
        finally:
            game.close()
    return met


if __name__ == "__main__":
    # A share above its goal is reported, not failed: the figures depend on the machine.
    sys.exit(0 if measure(sys.argv[1]) is not None else 1)
