#!/usr/bin/env python3
"""mouse_test.py BUILD_DIR SCREEN_CHECK: the real game in a window managed by openbox,
played with the mouse (xdotool): the highlight of the title's menu follows
the pointer, clicks on the options rows rebind attract to Q and back to Z
(Z, a confirm key, is taken at once and the key pressed after it is not),
which leaves Z in settings.ini, and a click on START GAME starts a stage.
What the game shows is read from screenshots of the window's picture; the
game's settings go to a folder of the test's own."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
from devtools import decode_png  # noqa: E402

GAME = 1024
WAIT_LIMIT = 300   # only keeps a test that can never pass from hanging
TITLE_ROWS = (612, 680, 748)   # top of each title entry's bar
OPTION_ROWS_Y, OPTION_PITCH = 300, 46
ATTRACT_ROW, BACK_ROW = 3, 9


class Failure(Exception):
    pass


def wait_for(what, probe, limit=WAIT_LIMIT):
    deadline = time.time() + limit
    while time.time() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.2)
    raise Failure(f"timed out waiting for {what}\n--- the X server's windows ---\n{x_windows()}")


def x_windows():
    return "\n".join(run("xwininfo", "-root", "-tree").splitlines()[:40])


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


class GameWindow:
    def __init__(self, wid, work):
        self.wid = wid
        self.work = work

    def picture(self):
        """Where the square picture is on the screen: the client area's largest centred square."""
        info = run("xwininfo", "-id", self.wid)
        value = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}
        x, y = int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"])
        w, h = int(value["Width"]), int(value["Height"])
        side = min(w, h)
        return x + (w - side) // 2, y + (h - side) // 2, side

    def screen_point(self, gx, gy):
        x, y, side = self.picture()
        return int(x + gx * side / GAME), int(y + gy * side / GAME)

    def move_to(self, gx, gy):
        x, y = self.screen_point(gx, gy)
        run("xdotool", "mousemove", str(x), str(y))

    def click(self, gx, gy):
        """A quick click, its press and release sent together: on any machine
        they may fall between two of the game's frames, which must still see it."""
        self.move_to(gx, gy)
        time.sleep(0.2)
        run("xdotool", "click", "1")

    def grab(self, gx, gy, gw, gh):
        """The pixels of a rectangle of the picture."""
        x, y = self.screen_point(gx, gy)
        x2, y2 = self.screen_point(gx + gw, gy + gh)
        path = os.path.join(self.work, "grab.png")
        subprocess.run(["scrot", "-o", "-a", f"{x},{y},{max(1, x2 - x)},{max(1, y2 - y)}", path], check=True)
        with open(path, "rb") as f:
            return decode_png(f.read())[2]


def red_label(rows):
    """Pixels of the selected entry's red among a label's."""
    return sum(1 for row in rows for r, g, b in row if r > 170 and g < 90 and b < 100)


def selected_entry(window):
    red = [red_label(window.grab(300, top + 8, 424, 36)) for top in TITLE_ROWS]
    lit = [i for i, n in enumerate(red) if n >= 20]
    return lit[0] if len(lit) == 1 else None


def option_row(row):
    return 504, OPTION_ROWS_Y + OPTION_PITCH * row + 10


def settings_line(config):
    try:
        with open(os.path.join(config, "vornash", "settings.ini"), encoding="utf-8") as f:
            return next((line.strip() for line in f if line.startswith("key_attract")), "")
    except OSError:
        return ""


def press(key):
    run("xdotool", "keydown", key)
    time.sleep(0.2)
    run("xdotool", "keyup", key)
    time.sleep(0.2)


def press_until(key, what, probe):
    """Presses the key again only while what it should bring about has not
    come: on a busy machine a press may arrive before the screen that takes it."""
    deadline = time.time() + WAIT_LIMIT
    while time.time() < deadline:
        press(key)
        try:
            return wait_for(what, probe, limit=3)
        except Failure:
            pass
    raise Failure(f"timed out waiting for {what}")


def main():
    build, screen_check = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp()
    config = os.path.join(work, "config")
    processes = []
    try:
        wm_log = os.path.join(work, "openbox.txt")
        with open(wm_log, "w") as log:
            wm = subprocess.Popen(["openbox"], stdout=log, stderr=subprocess.STDOUT)
        processes.append(wm)
        try:
            wait_for("openbox", lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        except Failure as failure:
            state = "still runs" if wm.poll() is None else f"ended with {wm.returncode}"
            with open(wm_log) as log:
                raise Failure(f"{failure}\nopenbox {state}, saying:\n{log.read()}") from None
        env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(work, "data"))
        out = open(os.path.join(work, "out.txt"), "w")
        game = subprocess.Popen(["./vornash"], cwd=build, env=env, stdout=out, stderr=subprocess.DEVNULL)
        processes.append(game)
        wid = wait_for("the game's window", lambda: run(
            "xdotool", "search", "--onlyvisible", "--name", "^QT-417 - VORNASH$").split()[:1])[0]
        wait_for("the first frame", lambda: "Axis count" in open(os.path.join(work, "out.txt")).read())
        window = GameWindow(wid, work)
        run("xdotool", "windowactivate", "--sync", wid)

        for entry in (2, 1, 0):
            window.move_to(512, TITLE_ROWS[entry] + 25)
            wait_for(f"the highlight on entry {entry} under the pointer", lambda: selected_entry(window) == entry)
        print("ok: the title's highlight follows the mouse")

        press_until("o", "the options screen", lambda: selected_entry(window) is None)
        for key, expected in (("q", "key_attract = Q"), ("z", "key_attract = Z")):
            window.click(*option_row(ATTRACT_ROW))
            press_until(key, f"{expected} in settings.ini", lambda: settings_line(config) == expected)
        press("x")   # would be taken if Z had left the prompt up
        time.sleep(1)
        if settings_line(config) != "key_attract = Z":
            raise Failure(f"after Z and then X settings.ini says {settings_line(config)!r}")
        window.click(*option_row(BACK_ROW))
        print("ok: clicks on the options rebind attract to Q and back to Z, which settings.ini keeps")

        window.move_to(512, TITLE_ROWS[1] + 25)
        wait_for("START GAME highlighted", lambda: selected_entry(window) == 1)
        window.click(512, TITLE_ROWS[1] + 25)
        # The title's menu goes; the stage's HUD gauges fill the bottom-left corner.
        wait_for("a stage after the click on START GAME", lambda: selected_entry(window) is None and subprocess.run(
            [screen_check, os.path.join(work, "stage.png"),
             *map(str, window_client(wid)), "--hud"], capture_output=True).returncode == 0)
        print("ok: a click on START GAME starts the stage")
        press("Escape")
        game.wait(timeout=WAIT_LIMIT)
    finally:
        for p in reversed(processes):
            if p.poll() is None:
                p.kill()
                p.wait()
        shutil.rmtree(work, ignore_errors=True)


def window_client(wid):
    info = run("xwininfo", "-id", wid)
    value = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}
    return (int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
            int(value["Width"]), int(value["Height"]))


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
    print("PASS: the mouse plays the desktop game")
