#!/usr/bin/env python3
"""share_link_test.py <dist/web>: the page plays a stage from its link.

Packs a stage of the pack into a link as the game does (its own packing,
written here again from the format: the picture's length, the picture, the
stage file and their CRC-32, raw DEFLATE, URL-safe base64 after "stage=1."),
opens the page at that link in a headless Chromium and checks that the
stage's banner shows, that the stage is kept in the page's storage with the
player's own stages, and that the address loses the fragment. A link of a
later packing is refused with a word on the page's title screen."""
import base64
import os
import struct
import sys
import threading
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser_test import (Browser, Page, QuietHandler, banner_shown, check, region, test_main,  # noqa: E402
                          wait_for, web_server)

PACK = os.path.join(HERE, "..", "..", "assets", "pack")
STAGES = "/home/web_user/.local/share/vornash/stages"


def stage_link(map_path):
    with open(map_path, "rb") as f:
        picture = f.read()
    stage_path = map_path[:-len(".png")] + ".stage"
    stage = open(stage_path, "rb").read() if os.path.exists(stage_path) else b""
    return pack_stage_link(picture, stage)


def pack_stage_link(picture, stage):
    """The link's fragment for a map picture and its stage file, both bytes."""
    body = struct.pack("<I", len(picture)) + picture + stage
    packed = body + struct.pack("<I", zlib.crc32(body))
    deflate = zlib.compressobj(9, zlib.DEFLATED, -15)
    compressed = deflate.compress(packed) + deflate.flush()
    return "stage=1." + base64.urlsafe_b64encode(compressed).decode().rstrip("=")


def kept_stages(page):
    return page.evaluate(f"(() => {{ try {{ return FS.readdir('{STAGES}').filter(n => n.endsWith('.png')); }}"
                         " catch (e) { return []; } })()") or []


def run(dist):
    server = web_server(dist, 0, QuietHandler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base_url = f"http://127.0.0.1:{server.server_port}/index.html"
    browser = Browser()
    try:
        link = stage_link(os.path.join(PACK, "01_first_steps.png"))
        page = Page(browser, f"{base_url}#{link}")
        page.start()
        wait_for("the linked stage's banner", lambda: banner_shown(page.shot()), timeout=60)
        kept = wait_for("the linked stage kept in the page's storage", lambda: kept_stages(page), timeout=10)
        check(len(kept) == 1, f"kept stages: {kept}")
        check(page.evaluate("location.hash") == "", "the link's fragment is still in the address")
        print(f"ok: the page plays a stage from its link and keeps it as {kept[0]}")

        newer = Page(browser, f"{base_url}#stage=2.{link[len('stage=1.'):]}")
        newer.start()
        # The yellow line over the problems: "THE LINK CANNOT BE PLAYED".
        wait_for("a word about the newer link", lambda: sum(
            1 for r, g, b in region(newer.shot(), 100, 272, 824, 20) if r > 200 and g > 200 and b < 80) > 40,
            timeout=30)
        print("ok: a link of a later packing is refused with a word")
    finally:
        browser.close()
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    sys.exit(test_main("share_link_test.py", (run,), "the page plays a stage from its link"))
