#!/usr/bin/env python3
"""A loopback HTTP server with programmable answers for the notice and updater tests.

Usage: http_server.py ROUTES_FILE
Binds 127.0.0.1 on a free port and prints the port on the first line of
standard output. ROUTES_FILE is read again for every request (the test
rewrites it between requests): a JSON object mapping a path to an answer:

  "status":     HTTP status (default 200)
  "body":       text of the body
  "body_file":  file whose bytes are the body (wins over "body")
  "location":   value of a Location header (for redirects)
  "stall":      seconds to wait before answering anything at all
  "stall_after": bytes of the body to send, then wait "stall" seconds
                 (Content-Length announces the whole body)
  "chunk", "delay": send the body in pieces of "chunk" bytes, "delay"
                 seconds apart

A path without an answer gets 404. Each request's path is appended to
ROUTES_FILE + ".log".
"""
import json
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        routes_file = self.server.routes_file
        with open(routes_file + ".log", "a") as log:
            log.write(self.path + "\n")
        try:
            with open(routes_file) as f:
                routes = json.load(f)
        except (OSError, ValueError):
            routes = {}
        route = routes.get(self.path.split("?")[0])
        if route is None:
            self.answer(404, b"not here", None)
            return
        body = route.get("body", "").encode("utf-8")
        if "body_file" in route:
            with open(route["body_file"], "rb") as f:
                body = f.read()
        stall = float(route.get("stall", 0))
        if stall and "stall_after" not in route:
            time.sleep(stall)
        self.answer(int(route.get("status", 200)), body, route)

    def answer(self, status, body, route):
        route = route or {}
        try:
            self.send_response(status)
            if "location" in route:
                self.send_header("Location", route["location"])
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if "stall_after" in route:
                first = int(route["stall_after"])
                self.wfile.write(body[:first])
                self.wfile.flush()
                time.sleep(float(route.get("stall", 30)))
                self.wfile.write(body[first:])
                return
            chunk = int(route.get("chunk", 0)) or len(body) or 1
            delay = float(route.get("delay", 0))
            for at in range(0, len(body), chunk):
                self.wfile.write(body[at:at + chunk])
                self.wfile.flush()
                if delay:
                    time.sleep(delay)
        except (BrokenPipeError, ConnectionResetError):
            pass


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a client that hung up early is part of the tests


def main():
    server = Server(("127.0.0.1", 0), Handler)
    server.routes_file = sys.argv[1]
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    # Ends when the test closes our standard input (or kills us).
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
