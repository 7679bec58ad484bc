#!/usr/bin/env python3
"""Makes the demo site and serves it on 127.0.0.1 until stopped.

    serve.py --bundler PATH --updater PATH --out FOLDER [--port N] [--port-file F]

With port 0 (the default) the system picks a free port; it is printed and, with
--port-file, written to F once the server listens.
"""
import argparse
import functools
import http.server
from pathlib import Path

import make_site


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bundler", required=True)
    parser.add_argument("--updater", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--port-file")
    args = parser.parse_args()

    out = Path(args.out).resolve()
    handler = functools.partial(QuietHandler, directory=str(out / "site"))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    port = server.server_address[1]
    make_site.make_site(out, f"http://127.0.0.1:{port}/", args.bundler, args.updater)
    print(f"Serving the demo update site on http://127.0.0.1:{port}/", flush=True)
    if args.port_file:
        Path(args.port_file).write_text(str(port))
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
