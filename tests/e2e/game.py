"""The real program in a virtual X display, driven as a player drives it: a harness for the
end-to-end runs. It starts Xvfb and the game, sends pointer and key events with xdotool, and
reads what the player sees from screenshots of the window."""

import io
import os
import signal
import subprocess
import time

from PIL import Image


class Failure(Exception):
    pass


def colour(text):
    """"#rrggbb" as an (r, g, b) tuple."""
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


class Game:
    def __init__(self, game_dir, work):
        self.game_dir = game_dir
        self.work = work
        self.data_home = os.path.join(work, "data")
        self.user_dir = os.path.join(self.data_home, "Brindlemoor", "Vellmarsh")
        self.display = None
        self.xvfb = None
        self.process = None
        self.window = None
        self.output = os.path.join(work, "out")

    # ---- The display and the program ----

    def environment(self, video=None):
        env = dict(os.environ)
        env["XDG_DATA_HOME"] = self.data_home
        env["SDL_AUDIODRIVER"] = "dummy"
        env.pop("SDL_VIDEODRIVER", None)
        if video:
            env["SDL_VIDEODRIVER"] = video
        if self.display:
            env["DISPLAY"] = self.display
        return env

    def start_display(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                                      "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        deadline = time.time() + 10
        while not number.endswith(b"\n") and time.time() < deadline:
            number += os.read(read, 16)
        os.close(read)
        if not number.strip():
            raise Failure("no virtual display")
        self.display = ":" + number.decode().strip()
        # The server names its display a moment before it answers every client; a program
        # that cannot reach it then would not open its window.
        deadline = time.time() + 10
        while subprocess.run(["xwininfo", "-root"], env=self.environment(), capture_output=True).returncode != 0:
            if time.time() > deadline:
                raise Failure("the virtual display %s does not answer" % self.display)
            time.sleep(0.1)

    def start(self, video=None, leak_check=False):
        """Starts the program from another folder, as a player's launcher would."""
        # Now and then, on a busy machine, the display library finds no desktop on a virtual
        # display that has just come up; the program then says so and exits, and is started
        # once more.
        for attempt in range(3):
            if self.launch(video, leak_check) or video:
                return
            if "unable to initialize display driver" not in self.program_output():
                break
            print("note: the program found no display at its start; started again", flush=True)
            time.sleep(0.5)
        raise Failure("no window titled Vellmarsh")

    def launch(self, video, leak_check):
        """Starts the program; answers whether its window showed (always False with a video driver)."""
        env = self.environment(video)
        if not leak_check:
            # Under X11 the system's libraries leak at exit from modules already unloaded; the
            # dummy run checks the program's own leaks.
            env["ASAN_OPTIONS"] = "detect_leaks=0"
        out = open(self.output, "wb")
        self.process = subprocess.Popen([os.path.join(self.game_dir, "vellmarsh")], cwd="/", env=env,
                                        stdout=out, stderr=subprocess.STDOUT)
        if video:
            return False
        deadline = time.time() + 30
        while time.time() < deadline:
            # The window of this very process: a window id of an earlier run may come back.
            found = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid), "--name", "^Vellmarsh$"],
                                   env=env, capture_output=True, text=True, timeout=30).stdout.split()
            if found:
                self.window = found[-1]
                self.settle_window()
                return True
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        return False

    def settle_window(self):
        # The program may make its window again right after its start (a new renderer): the
        # window is the one that is still there a moment later.
        for _ in range(10):
            time.sleep(0.5)
            again = self.find_window()
            if again == self.window:
                return
            self.window = again or self.window

    def running(self):
        return self.process is not None and self.process.poll() is None

    def wait_exit(self, seconds):
        """Waits for the program to end by itself; it must end with status 0 and print nothing."""
        try:
            status = self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")
        self.process = None
        self.window = None
        if status != 0:
            raise Failure("exit status %d" % status)
        if os.path.getsize(self.output) > 0:
            raise Failure("the program printed errors")

    def quit_by_signal(self):
        """Ends the program the way a desktop logout does: SIGTERM arrives as the quit event."""
        self.process.send_signal(signal.SIGTERM)
        self.wait_exit(10)

    def kill(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.process = None

    def close(self):
        self.kill()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()

    def program_output(self):
        try:
            with open(self.output, "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    # ---- Input ----

    def xdotool(self, *args):
        # Every call has a time limit: a display that stops answering is a failure, not a hang.
        # A window that the program made again just after its start is found once more.
        for attempt in range(3):
            done = subprocess.run(["xdotool", *[str(a) for a in args]], env=self.environment(), timeout=30,
                                  capture_output=True)
            if done.returncode == 0:
                return
            if b"BadWindow" not in done.stderr or self.window is None or attempt == 2:
                break
            time.sleep(0.5)
            old = str(self.window)
            self.window = self.find_window() or self.window
            args = tuple(self.window if str(a) == old else a for a in args)
        raise subprocess.CalledProcessError(done.returncode, ["xdotool", *map(str, args)], done.stdout, done.stderr)

    def find_window(self):
        found = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid), "--name", "^Vellmarsh$"],
                               env=self.environment(), capture_output=True, text=True, timeout=30).stdout.split()
        return found[-1] if found else None

    def move(self, x, y):
        self.xdotool("mousemove", "--window", self.window, x, y)

    def click(self, x, y, button=1, pause=0.4):
        self.xdotool("mousemove", "--window", self.window, x, y, "sleep", "0.1", "click", button)
        time.sleep(pause)

    def drag(self, points, pause=0.4):
        """Presses at the first point, moves through the others and releases at the last."""
        args = ["mousemove", "--window", self.window, points[0][0], points[0][1], "sleep", "0.15", "mousedown", 1]
        for x, y in points[1:]:
            args += ["sleep", "0.08", "mousemove", "--window", self.window, x, y]
        args += ["sleep", "0.15", "mouseup", 1]
        self.xdotool(*args)
        time.sleep(pause)

    def type(self, text):
        self.xdotool("type", "--window", self.window, "--delay", 80, text)

    def key(self, name):
        self.xdotool("key", "--window", self.window, name)

    # ---- What the player sees ----

    def shot(self):
        # A window that has just been mapped may not be ready for its first picture.
        for attempt in range(20):
            try:
                done = subprocess.run(["import", "-window", self.window, "png:-"], env=self.environment(),
                                      capture_output=True, timeout=20)
            except subprocess.TimeoutExpired:
                continue
            if done.returncode == 0:
                return Image.open(io.BytesIO(done.stdout)).convert("RGB")
            time.sleep(0.25)
        raise Failure("no screenshot of the window")

    def size(self):
        return self.shot().size

    def pixel(self, x, y):
        return self.shot().getpixel((x, y))

    def wait_for(self, test, seconds, what):
        """Screenshots until test accepts one; what (a text, or a function of the last
        screenshot giving one) says what went wrong when none does in time."""
        deadline = time.time() + seconds
        while True:
            image = self.shot()
            if test(image):
                return image
            if time.time() > deadline:
                raise Failure(what(image) if callable(what) else what)
            time.sleep(0.25)

    def burst(self, seconds):
        """Screenshots back to back for that long: a mark that plays for a moment is caught in
        them and looked for afterwards, so that looking does not make it missed."""
        shots, deadline = [], time.time() + seconds
        while time.time() < deadline:
            shots.append(self.shot())
        return shots

    def wait_pixel(self, x, y, rgb, seconds, what):
        return self.wait_for(lambda image: image.getpixel((x, y)) == rgb, seconds,
                             lambda image: "%s (pixel %d,%d is %s, not %s)" % (what, x, y, image.getpixel((x, y)), rgb))

    def wait_change(self, x, y, rgb, seconds, what):
        return self.wait_for(lambda image: image.getpixel((x, y)) != rgb, seconds, what)

    def save_shot(self, path):
        try:
            self.shot().save(path)
        except Exception:
            pass

    # ---- The per-user files ----

    def user_file(self, name):
        path = os.path.join(self.user_dir, name)
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8") as f:
            return f.read()
