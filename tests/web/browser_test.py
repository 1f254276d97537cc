#!/usr/bin/env python3
"""browser_test.py <dist/web>: plays the browser build in a headless Chromium.

Serves the folder on localhost, opens the page and checks, through the
DevTools protocol, what a player sees: the start screen, sound after the first
key press, the title and its menu, the tutorial stage, a hidden tab that
comes back paused without racing through the missed time, a stage that keeps
running while a key is held, the F1 counter without a browser help tab, F11
and Escape in full screen, the letterboxed square at 1366x768, Escape and
EXIT leading back to the title with a note, full screen from the options,
settings that outlast a reload, a console free of errors and failed loads,
and the page's messages for a missing file and for a browser without WebGL.
Every process it starts ends with it."""
import base64
import gzip
import json
import os
import shutil
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "web"))
from devtools import Browser, decode_png  # noqa: E402
from serve import PrecompressedHandler, server as web_server  # noqa: E402

SIZE_LIMIT = 2.5e6          # bytes a player downloads
SHOT = 256                  # screenshots are taken at this size: 4 game pixels a pixel
GAME = 1024                 # the game's picture, in game pixels
MENU_TEXT_ROWS = (622, 690, 758)   # top of each title menu label
LABEL_HEIGHT = 40
SETTINGS_FILE = "/home/web_user/.config/vornash/settings.ini"   # where the game's file code puts it

# key name: (DOM key, DOM code, key code)
KEYS = {
    "Enter": ("Enter", "Enter", 13), "Escape": ("Escape", "Escape", 27),
    "Up": ("ArrowUp", "ArrowUp", 38), "Down": ("ArrowDown", "ArrowDown", 40),
    "Left": ("ArrowLeft", "ArrowLeft", 37), "O": ("o", "KeyO", 79),
    "Z": ("z", "KeyZ", 90), "N": ("n", "KeyN", 78), "P": ("p", "KeyP", 80), "F1": ("F1", "F1", 112), "F11": ("F11", "F11", 122),
}

# raylib reports once that WebGL 1 textures of any size cannot repeat or
# have mipmaps; the game needs neither.
EXPECTED_LOG = ("WARNING: GL: NPOT textures extension not found",)


class QuietHandler(PrecompressedHandler):
    """Serves the folder as `make run-web` does; below /without-NAME/ it
    serves it without file NAME."""

    def do_GET(self):
        parts = self.path.split("/")
        if len(parts) > 2 and parts[1].startswith("without-"):
            if parts[2] == parts[1][len("without-"):]:
                self.send_error(404)
                return
            self.path = "/" + "/".join(parts[2:])
        super().do_GET()

    def log_message(self, *args):
        pass


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(what, probe, timeout=30.0, interval=0.2):
    """Polls probe() until it returns a true value, which it returns."""
    deadline = time.time() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.time() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Page:
    def __init__(self, browser, url):
        self.browser = browser
        self.target = browser.command("Target.createTarget", url="about:blank")["targetId"]
        self.session = browser.command("Target.attachToTarget", targetId=self.target, flatten=True)["sessionId"]
        for domain in ("Runtime", "Log", "Network", "Page"):
            self.command(domain + ".enable")
        # A headless page has no window focus of its own; the game pauses
        # when its page loses focus.
        self.command("Emulation.setFocusEmulationEnabled", enabled=True)
        self.viewport(1024, 1024)
        self.command("Page.navigate", url=url)

    def command(self, method, **params):
        return self.browser.command(method, self.session, **params)

    def viewport(self, width, height):
        self.command("Emulation.setDeviceMetricsOverride", width=width, height=height,
                     deviceScaleFactor=1, mobile=False)

    def evaluate(self, expression):
        reply = self.command("Runtime.evaluate", expression=expression, returnByValue=True)
        check("exceptionDetails" not in reply, f"page script failed: {expression}")
        return reply["result"].get("value")

    def key(self, name, down=True):
        key, code, key_code = KEYS[name]
        kind = ("keyDown" if len(key) == 1 else "rawKeyDown") if down else "keyUp"
        params = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": key_code,
                  "nativeVirtualKeyCode": key_code}
        if down and len(key) == 1:
            params["text"] = key
        self.command("Input.dispatchKeyEvent", **params)

    def press(self, name, hold=0.3):
        # Held long enough for a few frames of a slow software renderer.
        self.key(name)
        time.sleep(hold)
        self.key(name, down=False)

    def canvas_rect(self):
        return self.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                             " return [r.left, r.top, r.width, r.height]; })()")

    def shot(self, clip=None, scale=None):
        """The canvas at SHOT x SHOT pixels, or any clip of the page."""
        if clip is None:
            left, top, width, height = self.canvas_rect()
            clip, scale = (left, top, width, height), SHOT / width
        x, y, w, h = clip
        data = self.command("Page.captureScreenshot", format="png",
                            clip={"x": x, "y": y, "width": w, "height": h, "scale": scale or 1})["data"]
        return decode_png(base64.b64decode(data))[2]

    def start(self):
        """Waits for the start screen and starts the game with a key press."""
        wait_for("the start screen", lambda: self.evaluate(
            "document.getElementById('message')?.textContent") == "Click, tap, or press a key or a pad button to play")
        self.press("Enter")
        check(self.evaluate("getComputedStyle(document.getElementById('cover')).display") == "none",
              "the start screen stays up after a key press")

    def saved_settings(self):
        return self.evaluate(f"(() => {{ try {{ return FS.readFile('{SETTINGS_FILE}', {{encoding: 'utf8'}}); }}"
                             " catch (e) { return ''; } })()")

    def note_shown(self):
        return self.evaluate("document.getElementById('note').classList.contains('shown')")


def region(rows, gx, gy, gw, gh):
    """The pixels of a screenshot under a rectangle given in game pixels."""
    k = SHOT / GAME
    return [p for row in rows[int(gy * k):int((gy + gh) * k)] for p in row[int(gx * k):int((gx + gw) * k)]]


def is_label_red(p):
    r, g, b = p
    return r > 170 and g < 90 and b < 100


def selected_entry(rows):
    """The menu entry drawn in the selected red, when exactly one is."""
    red = [sum(map(is_label_red, region(rows, 300, y, 424, LABEL_HEIGHT))) for y in MENU_TEXT_ROWS]
    lit = [i for i, n in enumerate(red) if n >= 20]
    return lit[0] if len(lit) == 1 and max(n for i, n in enumerate(red) if i != lit[0]) < 5 else None


def mean_difference(a, b):
    total = sum(abs(x - y) for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) for x, y in zip(pa, pb))
    return total / (len(a) * len(a[0]) * 3)


def changed_pixels(a, b):
    return sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) if max(abs(x - y) for x, y in zip(pa, pb)) > 40)


def stage_moves(page):
    before = page.shot()
    time.sleep(0.3)
    return changed_pixels(before, page.shot()) > 10


def mean_brightness(pixels):
    return sum(sum(p) for p in pixels) / (3 * len(pixels))


def warm_text_pixels(rows):
    """Bright orange, green or red pixels where the F1 counter is drawn."""
    return sum(1 for r, g, b in region(rows, 8, 28, 90, 24) if max(r, g) > 150 and b < 110)


def banner_shown(rows):
    """The orange letters of the stage banner across the middle."""
    return sum(1 for r, g, b in region(rows, 170, 340, 680, 100) if r > 200 and 100 < g < 200 and b < 80) > 300


def wait_for_title(page, entry=0):
    return wait_for(f"the title with entry {entry} selected",
                    lambda: (lambda rows: rows if selected_entry(rows) == entry else None)(page.shot()))


def problems(events, session):
    """Console errors, raylib warnings, exceptions and failed loads of a page."""
    found = []
    for e in events:
        if e.get("sessionId") != session:
            continue
        method, p = e["method"], e.get("params", {})
        if method == "Runtime.exceptionThrown":
            found.append("exception: " + p["exceptionDetails"].get("text", "")
                         + " " + str(p["exceptionDetails"].get("exception", {}).get("description", "")))
        elif method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in p["args"])
            if p["type"] in ("error", "assert") or (
                    ("WARNING:" in text or "ERROR:" in text) and not text.startswith(EXPECTED_LOG)):
                found.append(f"console {p['type']}: {text}")
        elif method == "Log.entryAdded" and p["entry"]["level"] == "error":
            found.append("log: " + p["entry"]["text"] + " " + p["entry"].get("url", ""))
        elif method == "Network.loadingFailed":
            found.append("failed load: " + p.get("errorText", ""))
        elif method == "Network.responseReceived" and p["response"]["status"] >= 400:
            found.append(f"HTTP {p['response']['status']}: {p['response']['url']}")
    return found


def page_targets(browser):
    return [t for t in browser.command("Target.getTargets")["targetInfos"] if t["type"] == "page"]


PAGE_FILES = ["index.data", "index.html", "index.js", "index.wasm"]


def check_files(dist):
    """The page's four files, each with its gzip copy (and brotli's when the
    compressor is installed), which hold the same bytes."""
    copies = [".gz"] + ([".br"] if shutil.which("brotli") else [])
    expected = sorted(f + c for f in PAGE_FILES for c in [""] + copies)
    files = [f for f in sorted(os.listdir(dist)) if f.startswith("index.")]
    check(files == expected, f"dist holds {files}, not {expected}")
    for name in PAGE_FILES:
        with open(os.path.join(dist, name), "rb") as plain, gzip.open(os.path.join(dist, name + ".gz")) as packed:
            check(plain.read() == packed.read(), f"{name}.gz is not {name}")
    size = sum(os.path.getsize(os.path.join(dist, f)) for f in PAGE_FILES)
    check(size < SIZE_LIMIT, f"the page weighs {size / 1e6:.2f} MB, over {SIZE_LIMIT / 1e6:.1f} MB")


# What the page's loads went through: each file's start and end, and its
# bytes on the wire and decoded.
RESOURCE_TIMES = """JSON.stringify(Object.fromEntries(performance.getEntriesByType('resource').map(e =>
    [e.name.split('/').pop(), [e.startTime, e.responseEnd, e.encodedBodySize, e.decodedBodySize]])))"""


def check_one_round(page):
    """The wasm and the data are asked for without waiting for the script
    to run, and come compressed. (How soon the browser sends each request
    is its own affair: on a busy machine the small script may arrive before
    the third request has gone out.)"""
    times = json.loads(page.evaluate(RESOURCE_TIMES))
    check(all(f in times for f in ("index.js", "index.wasm", "index.data")), f"the page loaded {sorted(times)}")
    script_runs = page.evaluate("performance.getEntriesByName('game script runs')[0]?.startTime")
    check(script_runs is not None, "the page never ran the game's script")
    for name in ("index.wasm", "index.data"):
        check(times[name][0] < script_runs, f"{name} was asked for only once index.js ran at {script_runs}: {times}")
    for name in ("index.js", "index.wasm"):
        encoded, decoded = times[name][2:]
        check(0 < encoded < decoded / 2, f"{name} came with {encoded} bytes for {decoded}: not compressed")
    check(page.evaluate("document.title") == "VORNASH", f"the page's title is {page.evaluate('document.title')}")


def run(dist):
    check_files(dist)
    server = web_server(dist, 0, QuietHandler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base_url = f"http://127.0.0.1:{server.server_port}/"
    browser = Browser()
    try:
        page = Page(browser, base_url)

        page.start()
        check_one_round(page)
        print("ok: the three files are asked for at once, compressed, under the title VORNASH")
        title = wait_for_title(page)
        check(mean_brightness(region(title, 0, 0, GAME, GAME)) > 30, "the title is dark")
        check(page.evaluate("window.miniaudio.devices.some(d => d && d.webaudio.state === 'running')"),
              "the sound did not start with the first key press")
        print("ok: the title renders and the sound starts after the first key press")

        page.press("Down")
        wait_for_title(page, 1)
        page.press("Up")
        title = wait_for_title(page, 0)
        print("ok: Down and Up move the menu")

        tabs = len(page_targets(browser))
        check(warm_text_pixels(title) < 10, "a counter is drawn before F1")
        page.press("F1")
        # The browser's own F1 opens its help in a new tab, which hides the game.
        wait_for("the F1 counter", lambda: len(page_targets(browser)) > tabs or warm_text_pixels(page.shot()) >= 10,
                 timeout=10)
        check(len(page_targets(browser)) == tabs, "F1 opened a browser tab")
        check(page.evaluate("document.visibilityState") == "visible", "the game's tab was hidden by F1")
        page.press("F1")
        print("ok: F1 shows the counter and opens no tab")

        page.press("Z")
        stage = wait_for("the tutorial stage",
                         lambda: (lambda rows: rows if mean_difference(rows, title) > 25 else None)(page.shot()),
                         timeout=30)
        print("ok: Z starts the tutorial")

        # The stage's banner stays up for about six seconds of game time. A
        # tab hidden for longer comes back paused, and resumes with it still up.
        # It is looked for from the first shot of the stage on: on a busy
        # machine one shot can take a second or more.
        check(banner_shown(stage) or wait_for("the stage banner", lambda: banner_shown(page.shot()), timeout=3),
              "the tutorial starts without its banner")
        page.command("Emulation.setFocusEmulationEnabled", enabled=False)
        other = browser.command("Target.createTarget", url="about:blank")["targetId"]
        check(page.evaluate("document.visibilityState") == "hidden", "a second tab does not hide the game's")
        time.sleep(7)
        browser.command("Target.activateTarget", targetId=page.target)
        browser.command("Target.closeTarget", targetId=other)
        page.command("Emulation.setFocusEmulationEnabled", enabled=True)
        time.sleep(0.5)
        paused = page.shot()
        time.sleep(1)
        check(changed_pixels(paused, page.shot()) < 5, "the stage runs on after its tab was hidden")
        page.press("P")
        wait_for("P to resume the stage", lambda: stage_moves(page), timeout=10)
        check(banner_shown(page.shot()), "the game raced through the time its tab was hidden")
        print("ok: a hidden tab comes back paused, without running the missed time")
        # N is read by a loop that runs frames until the key is let go.
        page.key("N")
        held = [page.shot()]
        for _ in range(3):
            time.sleep(0.4)
            held.append(page.shot())
        page.key("N", down=False)
        for a, b in zip(held, held[1:]):
            check(changed_pixels(a, b) > 10, "the stage stood still while N was held")
        print("ok: the stage keeps running while a key is held")

        page.press("F11")
        wait_for("full screen after F11", lambda: page.evaluate("!!document.fullscreenElement"), timeout=5)
        page.press("Escape")
        wait_for("Escape to leave full screen", lambda: page.evaluate("!document.fullscreenElement"), timeout=5)
        time.sleep(0.5)
        check(mean_difference(page.shot(), title) > 25 and not page.note_shown(),
              "Escape in full screen left the stage")
        print("ok: F11 fills the screen; there Escape only leaves full screen")

        page.press("Escape")
        wait_for_title(page)
        check(page.note_shown(), "no note after Escape")
        print("ok: Escape returns to the title with a note")

        page.viewport(1366, 768)
        wait_for("the 1366x768 letterbox", lambda: page.canvas_rect() == [299, 0, 768, 768], timeout=5)
        check(page.evaluate("[document.documentElement.scrollWidth, document.documentElement.scrollHeight]")
              == [1366, 768], "the page scrolls at 1366x768")
        whole = page.shot(clip=(0, 0, 1366, 768), scale=0.25)
        bars = [p for row in whole for p in row[:70] + row[-70:]]
        check(max(map(max, bars)) < 16, "the letterbox bars are not black")
        inside = [p for row in whole for p in row[76:266]]
        check(mean_brightness(inside) > 30, "the square picture is not shown in full")
        wait_for_title(page)
        print("ok: the whole square picture shows at 1366x768")
        page.viewport(1024, 1024)

        page.press("Down")
        wait_for_title(page, 1)
        page.press("Down")
        wait_for_title(page, 2)
        page.evaluate("document.getElementById('note').classList.remove('shown')")
        page.press("Z")
        before = wait_for_title(page, 0)
        check(page.note_shown(), "no note after EXIT")
        time.sleep(0.5)
        check(changed_pixels(before, page.shot()) > 10, "the title froze after EXIT")
        print("ok: EXIT returns to a running title with a note")

        # The options screen opens on the volume: Left turns it down from 10.
        # The next row switches full screen, for the whole page.
        page.press("O")
        time.sleep(0.5)
        page.press("Left")
        time.sleep(0.5)
        page.press("Down")
        page.press("Z")
        wait_for("full screen from the options", lambda: page.evaluate("!!document.fullscreenElement"), timeout=5)
        check(page.evaluate("document.fullscreenElement === document.documentElement"),
              "the options put the canvas, not the letterboxed page, in full screen")
        page.press("Z")
        wait_for("the options to leave full screen", lambda: page.evaluate("!document.fullscreenElement"), timeout=5)
        page.press("O")
        wait_for("the settings file", lambda: "volume = 9" in page.saved_settings(), timeout=5)
        time.sleep(1)
        page.command("Page.navigate", url=base_url)
        page.start()
        check("volume = 9" in page.saved_settings(), "the settings did not outlast a reload of the page")
        print("ok: the options switch the page's full screen; the settings are kept in the browser's storage")

        found = problems(browser.events, page.session)
        check(not found, "the console reports problems:\n  " + "\n  ".join(found))
        print("ok: no console errors or failed loads")

        for missing in ("index.data", "index.wasm"):
            broken = Page(browser, f"{base_url}without-{missing}/")
            shown = wait_for(f"the message for a missing {missing}", lambda: broken.evaluate(
                "document.getElementById('cover')?.classList.contains('error')"
                " && document.getElementById('message').textContent"), timeout=20)
            check(missing in shown, f"the message for a missing {missing} reads: {shown}")
        print("ok: a file that fails to load is named in the page")
    finally:
        browser.close()
        server.shutdown()
        server.server_close()


def check_without_webgl(dist):
    """A browser without WebGL gets a message instead of a blank page."""
    server = web_server(dist, 0, QuietHandler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    browser = Browser(["--disable-webgl", "--disable-3d-apis"])
    try:
        page = Page(browser, f"http://127.0.0.1:{server.server_port}/")
        shown = wait_for("the message without WebGL", lambda: page.evaluate(
            "document.getElementById('cover')?.classList.contains('error')"
            " && document.getElementById('message').textContent"), timeout=20)
        check("WebGL" in shown, f"the message without WebGL reads: {shown}")
        print("ok: without WebGL the page says so")
    finally:
        browser.close()
        server.shutdown()
        server.server_close()


def test_main(script, steps, passed):
    """A browser test's command line: <dist/web>, each step run on it in turn;
    exits 0 with PASS, 1 with FAIL and the first failure, 2 on a bad call."""
    if len(sys.argv) != 2:
        print(f"usage: {script} <dist/web>")
        return 2
    try:
        for step in steps:
            step(sys.argv[1])
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    print(f"PASS: {passed}")
    return 0


if __name__ == "__main__":
    sys.exit(test_main("browser_test.py", (run, check_without_webgl), "the browser build plays"))
