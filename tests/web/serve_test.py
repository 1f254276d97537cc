#!/usr/bin/env python3
"""serve_test.py: `make run-web`'s server sends each file's compressed copy
with its Content-Encoding to a browser that accepts it, and the file itself
to one that does not."""
import gzip
import http.client
import os
import shutil
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
from serve import PrecompressedHandler, server  # noqa: E402

WASM = b"\0asm" + bytes(range(256)) * 8


class Quiet(PrecompressedHandler):
    def log_message(self, *args):
        pass


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="vornash-serve-")
        files = {"index.wasm": WASM, "index.wasm.gz": gzip.compress(WASM), "index.wasm.br": b"brotli stand-in",
                 "index.html": b"<!doctype html>", "index.html.gz": gzip.compress(b"<!doctype html>"),
                 "plain.data": b"no copies"}
        for name, body in files.items():
            with open(os.path.join(cls.folder, name), "wb") as f:
                f.write(body)
        cls.httpd = server(cls.folder, 0, Quiet)
        threading.Thread(target=cls.httpd.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.httpd.shutdown()
        cls.httpd.server_close()
        shutil.rmtree(cls.folder)

    def get(self, path, accept):
        connection = http.client.HTTPConnection("127.0.0.1", self.httpd.server_port, timeout=10)
        connection.request("GET", path, headers={"Accept-Encoding": accept} if accept is not None else {})
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_each_browser_gets_the_best_copy_it_accepts(self):
        cases = [  # path, Accept-Encoding, encoding sent, body once decoded
            ("/index.wasm", "gzip, deflate, br", "br", b"brotli stand-in"),
            ("/index.wasm", "gzip", "gzip", WASM),
            ("/index.wasm", "br;q=0, gzip", "gzip", WASM),
            ("/index.wasm", "identity", None, WASM),
            ("/index.wasm", None, None, WASM),
            ("/plain.data", "gzip, br", None, b"no copies"),
            ("/", "gzip, br", "gzip", b"<!doctype html>"),
        ]
        for path, accept, encoding, decoded in cases:
            with self.subTest(path=path, accept=accept):
                response, body = self.get(path, accept)
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Encoding"), encoding)
                self.assertEqual(gzip.decompress(body) if encoding == "gzip" else body, decoded)
                self.assertEqual(int(response.getheader("Content-Length")), len(body))
                self.assertIn("Accept-Encoding", response.getheader("Vary", ""))

    def test_the_type_is_the_file_s_not_the_copy_s(self):
        response, _ = self.get("/index.wasm", "gzip")
        self.assertEqual(response.getheader("Content-Type"), "application/wasm")

    def test_a_missing_file_is_not_found(self):
        response, _ = self.get("/index.js", "gzip, br")
        self.assertEqual(response.status, 404)


if __name__ == "__main__":
    unittest.main()
