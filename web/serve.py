#!/usr/bin/python3
"""Serves the page's folder on 127.0.0.1, as ./run.sh --web does.

  serve.py PORT FOLDER [--plain]

Every answer carries the two headers that make the page cross-origin
isolated (Cross-Origin-Opener-Policy: same-origin, Cross-Origin-Embedder-
Policy: require-corp), so the browser lets it use threads; --plain leaves
them out, as any static web server does.
"""
import functools
import http.server
import sys

ISOLATION_HEADERS = [("Cross-Origin-Opener-Policy", "same-origin"),
                     ("Cross-Origin-Embedder-Policy", "require-corp")]


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}
    isolated = True

    def end_headers(self):
        if self.isolated:
            for name, value in ISOLATION_HEADERS:
                self.send_header(name, value)
        super().end_headers()


def main(argv):
    if len(argv) < 3 or argv[3:] not in ([], ["--plain"]):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    port, folder = int(argv[1]), argv[2]
    handler = functools.partial(Handler, directory=folder)
    Handler.isolated = "--plain" not in argv
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
