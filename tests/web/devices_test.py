#!/usr/bin/env python3
"""devices_test.py <dist/web>: plays the browser build with fingers alone and
with a gamepad alone, in a headless Chromium.

On a phone held upright and sideways and on a tablet, taps alone get from
the start screen into the tutorial, and the on-screen controls walk the cat,
drop each of the four drops, pause and resume, continue a text box and the
summary; the page neither scrolls nor zooms. With a scripted standard
gamepad and no key ever pressed, its buttons start the page, the title and
a stage, and its d-pad walks the cat. The page's manifest reports no errors,
and a reload with the network cut still plays. Screenshots of the three
layouts go to the folder named by SHOTS_DIR when it is set."""
import base64
import functools
import http.server
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import Failure, Page, QuietHandler, check, problems, test_main, wait_for  # noqa: E402
from devtools import Browser, encode_png  # noqa: E402
from share_link_test import pack_stage_link  # noqa: E402

GAME = 1024
SCREEN_TITLE, SCREEN_PLAYING, SCREEN_SUMMARY = 0, 2, 3
PANEL_NONE, PANEL_PAUSE = 0, 1

# A standard-mapping pad whose buttons the test presses: window.testPad.press(i).
SCRIPTED_PAD = """
(() => {
  const buttons = Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}));
  const pad = {id: 'Scripted pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
               timestamp: 0, axes: [0, 0, 0, 0], buttons: buttons};
  window.testPad = {
    hold(i, down) { buttons[i].pressed = down; buttons[i].value = down ? 1 : 0; pad.timestamp += 1; },
  };
  navigator.getGamepads = () => [pad, null, null, null];
  window.addEventListener('load', () => {
    const event = new Event('gamepadconnected');
    event.gamepad = pad;
    window.dispatchEvent(event);
  });
})();
"""
PAD_A, PAD_START, PAD_UP, PAD_DOWN, PAD_LEFT, PAD_RIGHT = 0, 9, 12, 13, 14, 15


class TouchPage(Page):
    """A page on an emulated touch screen, driven by fingers."""

    def __init__(self, browser, url, width, height, mobile=True, before_load=None):
        self.size = (width, height)
        self.mobile = mobile
        self.before_load = before_load
        super().__init__(browser, url)

    def viewport(self, width, height):
        if not hasattr(self, "size"):
            return
        width, height = self.size
        self.command("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                     mobile=self.mobile)
        self.command("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        if self.before_load:
            self.command("Page.addScriptToEvaluateOnNewDocument", source=self.before_load)

    def state(self):
        return self.evaluate("Module.state || null")

    def touch(self, kind, points):
        self.command("Input.dispatchTouchEvent", type=kind,
                     touchPoints=[{"x": x, "y": y, "id": i} for i, x, y in points])

    def tap(self, x, y, hold=0.15):
        self.touch("touchStart", [(0, x, y)])
        time.sleep(hold)
        self.touch("touchEnd", [])
        time.sleep(0.15)


def wait_state(page, what, test, timeout=30):
    return wait_for(what, lambda: (lambda s: s if s and test(s) else None)(page.state()), timeout=timeout)


class Fingers:
    """The fingers on the screen: each event sends every finger still down."""

    def __init__(self, page):
        self.page = page
        self.down = {}

    def _send(self, kind):
        self.page.touch(kind, [(i, x, y) for i, (x, y) in sorted(self.down.items())])

    def press(self, finger, x, y):
        self.down[finger] = (x, y)
        self._send("touchStart")

    def move(self, finger, x, y):
        self.down[finger] = (x, y)
        self._send("touchMove")

    def lift(self, finger):
        del self.down[finger]
        self._send("touchEnd")


def page_scale(page):
    """Canvas pixels to page pixels."""
    return page.evaluate("Module.canvas.clientWidth / Module.canvas.width")


def control(page, index):
    """Centre and radius, in page pixels, of the stick (0), the attract,
    repel, bomb and meow buttons (1 to 4) and the pause button (5)."""
    k = page_scale(page)
    x, y, r = page.state()["controls"][3 * index:3 * index + 3]
    return x * k, y * k, r * k


def picture_point(page, gx, gy):
    """A point of the 1024 picture, in page pixels."""
    k = page_scale(page)
    left, top, side = page.state()["picture"]
    return (left + gx * side / GAME) * k, (top + gy * side / GAME) * k


def title_entry(page, entry):
    return picture_point(page, 512, 612 + 68 * entry + 25)


def pause_row(row):
    return 504, 300 + 40 * row + 14


def check_page_holds_still(page, what):
    scroll = page.evaluate("[scrollX, scrollY, visualViewport.scale, (getSelection() + '').length]")
    check(scroll == [0, 0, 1, 0], f"{what}: the page scrolled, zoomed or selected text: {scroll}")


def walk(page, fingers, dx, dy, seconds):
    """The stick held a thumb's reach towards (dx, dy) for a while; the cat's move."""
    x, y, r = control(page, 0)
    before = page.state()
    fingers.press(1, x, y)
    fingers.move(1, x + dx * r * 0.8, y + dy * r * 0.8)
    time.sleep(seconds)
    after = page.state()
    fingers.lift(1)
    return after["catX"] - before["catX"], after["catY"] - before["catY"]


def play_with_fingers(page, name, shots):
    """From the start screen to the tutorial and through its controls by touch."""
    wait_for("the start screen", lambda: (page.evaluate("document.getElementById('message')?.textContent")
                                          or "").startswith("Click, tap"))
    width, height = page.size
    page.tap(width * 0.5, height * 0.8)
    wait_state(page, "the title after a tap", lambda s: s["screen"] == SCREEN_TITLE and s["touch"])
    check_page_holds_still(page, name)
    time.sleep(0.5)
    if shots:
        data = page.command("Page.captureScreenshot", format="png")["data"]
        with open(os.path.join(shots, f"{name}.png"), "wb") as out:
            out.write(base64.b64decode(data))
    page.tap(*title_entry(page, 0))
    wait_state(page, "the tutorial after a tap on PLAY TUTORIAL", lambda s: s["screen"] == SCREEN_PLAYING)
    print(f"ok: {name}: taps alone get from the start screen into the tutorial")

    fingers = Fingers(page)
    moved_x, _ = walk(page, fingers, 1, 0, 0.8)
    check(moved_x > 20, f"{name}: the stick to the right moved the cat by {moved_x:.0f}")
    _, moved_y = walk(page, fingers, 0, 1, 0.8)
    check(moved_y > 20, f"{name}: the stick down moved the cat by {moved_y:.0f}")
    print(f"ok: {name}: the stick walks the cat")

    # Each drop once its cooldown has run out, a thumb on the stick meanwhile.
    wait_state(page, "the actions to be ready", lambda s: max(s["cooldowns"]) <= 0, timeout=20)
    sx, sy, _ = control(page, 0)
    fingers.press(1, sx, sy)
    for button in range(1, 5):
        bx, by, _ = control(page, button)
        fingers.press(2, bx, by)
        wait_state(page, f"drop {button} from its button",
                   lambda s, i=button - 1: s["cooldowns"][i] > 500, timeout=10)
        fingers.lift(2)
    fingers.lift(1)
    print(f"ok: {name}: each of the four buttons drops, with a thumb on the stick")

    page.tap(*control(page, 5)[:2])
    wait_state(page, "the pause panel from the pause button", lambda s: s["panel"] == PANEL_PAUSE)
    page.tap(*picture_point(page, *pause_row(0)))
    wait_state(page, "a tap on RESUME", lambda s: s["panel"] == PANEL_NONE)
    print(f"ok: {name}: the pause button pauses and a tap on RESUME resumes")

    # The attractor dropped first stands under the cat; walking down reaches
    # the tutorial's own attractor, whose box opens.
    def box_open():
        return page.state()["boxes"] > 0
    x, y, r = control(page, 0)
    fingers.press(1, x, y)
    fingers.move(1, x, y + r * 0.8)
    wait_for("a text box on the way down", box_open, timeout=30)
    fingers.lift(1)
    time.sleep(1.5)
    page.tap(*picture_point(page, 512, 200))
    wait_state(page, "a tap to continue the text box", lambda s: s["boxes"] == 0, timeout=10)
    print(f"ok: {name}: a tap continues a text box")


# A stage the crowd wins on its own, in well under a minute: the house's
# door opens two blocks from the patch's gate, walkers pour out every other
# step, and one walker fed fills the meter (which still climbs a segment at
# a time). In the map . is road, R the patch, g park and B the house.
QUICK_WIN_MAP = ("........",
                 ".RRRRgg.",
                 ".RRRRgg.",
                 ".RRRRBB.",
                 ".RRRRBB.",
                 "........")
QUICK_WIN_STAGE = b"meter_food 1\ndrain_interval 99999\nhouse_spawn_range 2\n"
MAP_COLOURS = {".": (255, 255, 255), "R": (255, 0, 0), "g": (0, 255, 0), "B": (0, 0, 255)}


def quick_win_link():
    picture = encode_png([[MAP_COLOURS[c] for c in row] for row in QUICK_WIN_MAP])
    return pack_stage_link(picture, QUICK_WIN_STAGE)


def tap_a_summary_choice(page):
    """A linked stage won without a touch, then a tap on TITLE, the last of
    the summary's choices: the title, not the stage list the summary rests
    on, so the tap took the bar it landed on."""
    wait_for("the start screen", lambda: (page.evaluate("document.getElementById('message')?.textContent")
                                          or "").startswith("Click, tap"))
    width, height = page.size
    page.tap(width * 0.5, height * 0.8)
    wait_state(page, "the linked stage", lambda s: s["screen"] == SCREEN_PLAYING, timeout=60)
    # Game time follows the clock, so a slow machine slows the win little.
    state = wait_state(page, "the summary's choices", lambda s: s.get("choices"), timeout=240)
    check(state["screen"] == SCREEN_SUMMARY, f"choices shown on screen {state['screen']}")
    x, y, w, h = state["choices"][-4:]
    page.tap(*picture_point(page, x + w / 2, y + h / 2))
    after = wait_state(page, "the summary to go", lambda s: s["screen"] != SCREEN_SUMMARY, timeout=20)
    check(after["screen"] == SCREEN_TITLE, f"a tap on TITLE went to screen {after['screen']}")
    print("ok: phone_portrait: a tap on the summary's TITLE goes to the title")


def play_with_a_pad(page):
    """A scripted pad and no key ever pressed: the start screen, the title, a
    stage and a walk."""
    def press(button, hold=0.3):
        page.evaluate(f"window.testPad.hold({button}, true)")
        time.sleep(hold)
        page.evaluate(f"window.testPad.hold({button}, false)")
        time.sleep(0.2)

    wait_for("the start screen", lambda: (page.evaluate("document.getElementById('message')?.textContent")
                                          or "").startswith("Click, tap"))
    press(PAD_A)
    wait_state(page, "the title after the pad's A", lambda s: s["screen"] == SCREEN_TITLE)
    press(PAD_DOWN)
    press(PAD_A)
    wait_state(page, "the main stage after Down and A on the pad", lambda s: s["screen"] == SCREEN_PLAYING)
    check(page.state()["pad"], "the pad's buttons did not switch the game to the pad")
    time.sleep(1)
    before = page.state()["catX"]
    press(PAD_RIGHT, hold=1.0)
    moved = page.state()["catX"] - before
    check(moved > 20, f"the d-pad moved the cat by {moved:.0f}")
    print("ok: a pad alone starts the page, the title and a stage, and its d-pad walks the cat")


class BuildHandler(QuietHandler):
    """Serves the folder; with `build` set, the worker names another build's
    cache, as a new build served in place of the old one would."""
    build = None

    def do_GET(self):
        if self.build and self.path.split("?")[0] == "/service-worker.js":
            with open(os.path.join(self.directory, "service-worker.js"), encoding="utf-8") as f:
                text = f.read().replace("const CACHE = 'vornash-", f"const CACHE = 'vornash-{self.build}")
            body = text.encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/javascript")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()


def check_installable_and_offline(page, browser):
    """The manifest parses without errors; once the worker keeps the files, a
    reload without network plays, and a new build's worker replaces the cache.
    Returns the span of browser events while the network was cut: the page's
    own attempts to reach it fail there before the worker answers."""
    manifest = page.command("Page.getAppManifest")
    check(manifest.get("url", "").endswith("manifest.webmanifest"), f"no manifest linked: {manifest.get('url')}")
    check(not manifest.get("errors"), f"the manifest has errors: {manifest.get('errors')}")
    parsed = manifest.get("data", "")
    for field in ('"name": "VORNASH"', '"display": "fullscreen"', '"orientation": "any"', "vornash_512.png"):
        check(field in parsed, f"the manifest lacks {field}")
    print("ok: the manifest reports no errors")

    wait_for("the service worker to keep the files", lambda: page.evaluate(
        "!!navigator.serviceWorker.controller"), timeout=30)
    first = wait_for("the worker's cache", lambda: page.evaluate(
        "window.cacheNames || (caches.keys().then(k => window.cacheNames = k), null)"), timeout=10)
    check(len(first) == 1, f"the caches are {first}")
    cut = len(browser.events)
    page.command("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                 uploadThroughput=-1)
    page.command("Page.reload", ignoreCache=True)
    wait_for("the start screen offline", lambda: (page.evaluate(
        "document.getElementById('message')?.textContent") or "").startswith("Click, tap"))
    page.tap(200, 200)
    wait_state(page, "the title offline", lambda s: s["screen"] == SCREEN_TITLE)
    page.tap(*title_entry(page, 0))
    wait_state(page, "the tutorial offline", lambda s: s["screen"] == SCREEN_PLAYING)
    page.command("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                 uploadThroughput=-1)
    back = len(browser.events)
    print("ok: a reload with the network cut plays")

    BuildHandler.build = "next-"
    page.command("Page.reload")
    wait_for("the new build's cache alone", lambda: page.evaluate(
        "(caches.keys().then(k => window.cacheNames = k), window.cacheNames || null)") and
        [n for n in page.evaluate("window.cacheNames || []")] == [first[0].replace("vornash-", "vornash-next-")],
        timeout=30)
    BuildHandler.build = None
    print("ok: a new build's worker replaces the kept files")
    return cut, back


def serve(dist):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(BuildHandler, directory=dist))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_port}/"


def run(dist):
    files = set(os.listdir(dist))
    check({"manifest.webmanifest", "service-worker.js", "icons"} <= files, f"dist holds {sorted(files)}")
    shots = os.environ.get("SHOTS_DIR")
    server, url = serve(dist)
    browser = Browser()
    try:
        for name, width, height in (("phone_portrait", 390, 844), ("phone_landscape", 844, 390),
                                    ("tablet", 820, 1180)):
            page = TouchPage(browser, url, width, height)
            play_with_fingers(page, name, shots)
            offline = None
            if name == "phone_portrait":
                offline = check_installable_and_offline(page, browser)
            found = problems([e for i, e in enumerate(browser.events) if not offline or not (
                offline[0] <= i < offline[1] and "DISCONNECTED" in str(e.get("params", {}).get("errorText")))],
                page.session)
            check(not found, f"{name}: the console reports problems:\n  " + "\n  ".join(found))
            browser.command("Target.closeTarget", targetId=page.target)

        page = TouchPage(browser, f"{url}#{quick_win_link()}", 390, 844)
        tap_a_summary_choice(page)
        found = problems(browser.events, page.session)
        check(not found, "the summary by touch: the console reports problems:\n  " + "\n  ".join(found))
        browser.command("Target.closeTarget", targetId=page.target)

        page = TouchPage(browser, url, 1024, 1024, mobile=False, before_load=SCRIPTED_PAD)
        page.command("Emulation.setTouchEmulationEnabled", enabled=False)
        play_with_a_pad(page)
        found = problems(browser.events, page.session)
        check(not found, "with the pad: the console reports problems:\n  " + "\n  ".join(found))
    finally:
        browser.close()
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    sys.exit(test_main("devices_test.py", (run,), "fingers alone and a pad alone play the page"))
