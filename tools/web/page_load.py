#!/usr/bin/env python3
"""page_load.py FOLDER [--plain] [--runs N]: how long the page takes to be
ready to play on a slow link.

Serves FOLDER on localhost (as `make run-web` does, with the compressed
copies; --plain serves every file as it is, as a bare static server would),
opens the page in a headless Chromium whose DevTools throttle the network
to 1.6 Mbit/s with 150 ms of latency, a fresh browser for each run, and
times each run from
the navigation's start to the cover's "Click ... to play". Prints
every run and the median, in seconds."""
import argparse
import http.server
import os
import statistics
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
from devtools import Browser  # noqa: E402
from serve import PrecompressedHandler, server as web_server  # noqa: E402

BYTES_PER_SECOND = 1.6e6 / 8
LATENCY_MS = 150
# The cover's line once the game is ready ("Click ... to play").
READY_TEXT = " to play"
TIMEOUT = 120


class Quiet:
    def log_message(self, *args):
        pass


class QuietPrecompressed(Quiet, PrecompressedHandler):
    pass


class QuietPlain(Quiet, http.server.SimpleHTTPRequestHandler):
    extensions_map = PrecompressedHandler.extensions_map


def time_one_load(browser, url):
    target = browser.command("Target.createTarget", url="about:blank")["targetId"]
    session = browser.command("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
    try:
        for domain in ("Network", "Page", "Runtime"):
            browser.command(domain + ".enable", session)
        browser.command("Network.setCacheDisabled", session, cacheDisabled=True)
        browser.command("Network.emulateNetworkConditions", session, offline=False, latency=LATENCY_MS,
                        downloadThroughput=BYTES_PER_SECOND, uploadThroughput=BYTES_PER_SECOND)
        browser.command("Page.navigate", session, url=url)
        deadline = time.time() + TIMEOUT
        while time.time() < deadline:
            # The time since the navigation began, once the cover says the game is ready.
            reply = browser.command("Runtime.evaluate", session, returnByValue=True, expression=(
                f"document.getElementById('message')?.textContent.endsWith({READY_TEXT!r})"
                " ? performance.now() : null"))
            ready = reply.get("result", {}).get("value")
            if ready:
                return ready / 1000
            time.sleep(0.05)
        raise RuntimeError(f"the page was not ready within {TIMEOUT} s")
    finally:
        browser.command("Target.closeTarget", targetId=target)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder")
    parser.add_argument("--plain", action="store_true", help="serve the files as they are, uncompressed")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    server = web_server(args.folder, 0, QuietPlain if args.plain else QuietPrecompressed)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        url = f"http://127.0.0.1:{server.server_port}/"
        times = []
        for run in range(args.runs):
            # A browser of its own for every run, so each is a first visit:
            # nothing cached, no service worker installed yet.
            browser = Browser()
            try:
                times.append(time_one_load(browser, url))
            finally:
                browser.close()
            print(f"run {run + 1}: {times[-1]:.2f} s")
        print(f"ready to play after {statistics.median(times):.2f} s (median of {args.runs}) "
              f"at {BYTES_PER_SECOND * 8 / 1e6:.1f} Mbit/s, {LATENCY_MS} ms")
    finally:
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    main()
