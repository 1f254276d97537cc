#!/usr/bin/env python3
"""serve.py FOLDER [PORT]: serves the browser build on http://127.0.0.1:PORT/.

A file with a compressed copy beside it (FILE.br, FILE.gz, as `make web`
writes them) is sent as that copy with its Content-Encoding, to a browser
that accepts the encoding; otherwise the file itself. Every answer names its
type (the wasm as application/wasm) and varies on Accept-Encoding."""
import functools
import http.server
import os
import sys

# Best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header allows (q=0 refuses one)."""
    names = set()
    for part in (header or "").split(","):
        name, _, params = part.partition(";")
        key, _, value = params.strip().partition("=")
        try:
            refused = key.strip() == "q" and float(value) == 0
        except ValueError:
            refused = False
        if name.strip() and not refused:
            names.add(name.strip().lower())
    return names


class PrecompressedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.isfile(path):
            allowed = accepted(self.headers.get("Accept-Encoding"))
            for encoding, suffix in ENCODINGS:
                if encoding in allowed and os.path.isfile(path + suffix):
                    return self.send_copy(path, path + suffix, encoding)
        return super().send_head()

    def send_copy(self, path, copy, encoding):
        try:
            body = open(copy, "rb")
        except OSError:
            self.send_error(404)
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(int(os.path.getmtime(copy))))
        self.end_headers()
        return body

    def end_headers(self):
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()


def server(folder, port, handler=PrecompressedHandler):
    """A threaded server of FOLDER on 127.0.0.1:PORT (0 picks a free port)."""
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(handler, directory=folder))


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8000
    with server(sys.argv[1], port) as httpd:
        print(f"Serving {sys.argv[1]} on http://127.0.0.1:{port}/ (Ctrl+C stops)")
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass
