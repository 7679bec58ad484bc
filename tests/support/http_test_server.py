#!/usr/bin/env python3
"""An HTTP server for the tests, on 127.0.0.1 and a free port.

    http_test_server.py PORT_FILE [--tls FOLDER]

Writes its port to PORT_FILE once it listens. With --tls it serves HTTPS with a fresh
self-signed certificate for 127.0.0.1, written to FOLDER/cert.pem.

Each path names what the server does (see ROUTES). Bodies are TestBody(n): byte i is i % 251.
A request in proxy form ("GET http://host:port/path") is served as if it were for /path, with
the header "X-Proxied: yes", so the server can stand in for a proxy.
"""
import http.server
import os
import re
import ssl
import subprocess
import sys
import time


def test_body(n):
    pattern = bytes(range(251))
    return (pattern * (n // 251 + 1))[:n]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True  # headers and body go out as separate writes

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path
        self.proxied = False
        match = re.match(r"^https?://[^/]+(/.*)$", path)
        if match:
            path = match.group(1)
            self.proxied = True
        for pattern, method in ROUTES:
            found = re.fullmatch(pattern, path)
            if found:
                getattr(self, method)(*found.groups())
                return
        self.reply(404, b"no such test path\n")

    def begin(self, status, length=None, headers=()):
        self.send_response(status)
        if length is not None:
            self.send_header("Content-Length", str(length))
        if self.proxied:
            self.send_header("X-Proxied", "yes")
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.flush()

    def reply(self, status, body, headers=()):
        self.begin(status, len(body), headers)
        self.wfile.write(body)

    # --- routes ---

    def route_status(self, code):
        self.reply(int(code), b"status %s\n" % code.encode())

    def route_body(self, n):
        self.reply(200, test_body(int(n)))

    def route_chunked(self, n):
        self.begin(200, headers=[("Transfer-Encoding", "chunked")])
        data = test_body(int(n))
        for start in range(0, len(data), 1000):
            piece = data[start:start + 1000]
            self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
        self.wfile.write(b"0\r\n\r\n")

    def route_no_length(self, n):
        self.close_connection = True
        self.begin(200, headers=[("Connection", "close")])
        self.wfile.write(test_body(int(n)))

    def route_length(self, claimed, sent):
        """Announces `claimed` bytes, sends `sent` and closes."""
        self.close_connection = True
        self.begin(200, claimed)
        self.wfile.write(test_body(int(sent)))

    def route_stall(self, n):
        """Announces n bytes, sends the headers and half the body, then nothing."""
        self.begin(200, n)
        self.wfile.write(test_body(int(n) // 2))
        self.wfile.flush()
        time.sleep(3600)

    def route_stall_after_headers(self, n):
        """Announces n bytes, sends the headers, then nothing."""
        self.begin(200, n)
        time.sleep(3600)

    def route_huge_headers(self, mb):
        """A 200 whose header block holds `mb` MB of 1000-byte header lines, then "body"."""
        self.close_connection = True
        line = b"X-Filler: " + b"x" * 988 + b"\r\n"
        try:
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n")
            block = line * 1000
            for _ in range(int(mb)):
                self.wfile.write(block)
            self.wfile.write(b"\r\nbody")
        except OSError:
            pass  # the client gave up, as it should

    def route_silent(self):
        """Accepts the request and answers nothing."""
        time.sleep(3600)

    def route_redirect(self, hops, rest):
        target = "/" + rest if int(hops) <= 1 else "/redirect/%d/%s" % (int(hops) - 1, rest)
        self.reply(302, b"moved\n", [("Location", target)])

    def route_loop(self):
        self.reply(302, b"again\n", [("Location", "/loop")])

    def route_headers(self):
        """Echoes the request's headers as the body."""
        self.reply(200, str(self.headers).encode())

    def route_no_pragma(self):
        """200 for a request without a Pragma header, 400 for one with it."""
        self.route_status("400" if "Pragma" in self.headers else "200")

    def route_files(self, rest):
        """Serves the file FOLDER/files/<rest>, FOLDER being where the port file is."""
        root = os.path.realpath(os.path.join(os.path.dirname(PORT_FILE), "files"))
        path = os.path.realpath(os.path.join(root, rest))
        if not path.startswith(root + os.sep) or not os.path.isfile(path):
            self.reply(404, b"no such file\n")
            return
        with open(path, "rb") as f:
            self.reply(200, f.read())

    def route_bad_length(self, text):
        self.close_connection = True
        self.send_response(200)
        self.send_header("Content-Length", text)
        self.end_headers()
        self.wfile.write(b"body")


ROUTES = [
    (r"/status/(\d+)", "route_status"),
    (r"/body/(\d+)", "route_body"),
    (r"/chunked/(\d+)", "route_chunked"),
    (r"/no-length/(\d+)", "route_no_length"),
    (r"/length/(\d+)/(\d+)", "route_length"),
    (r"/stall/(\d+)", "route_stall"),
    (r"/stall-after-headers/(\d+)", "route_stall_after_headers"),
    (r"/huge-headers/(\d+)", "route_huge_headers"),
    (r"/silent", "route_silent"),
    (r"/redirect/(\d+)/(.*)", "route_redirect"),
    (r"/loop", "route_loop"),
    (r"/headers", "route_headers"),
    (r"/no-pragma", "route_no_pragma"),
    (r"/bad-length/(.*)", "route_bad_length"),
    (r"/files/(.*)", "route_files"),
]


def make_certificate(folder):
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
         "-addext", "subjectAltName=IP:127.0.0.1"],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


PORT_FILE = None


def main():
    global PORT_FILE
    port_file = PORT_FILE = sys.argv[1]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if len(sys.argv) > 3 and sys.argv[2] == "--tls":
        cert, key = make_certificate(sys.argv[3])
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
