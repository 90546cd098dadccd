#!/usr/bin/python3
"""Raw TCP junk on the grid port costs the log a line a second, not a line a frame.

Starts `quillon --cli --api` with its node network on a loopback port and
opens connections to that port that send random bytes, never a ZeroMQ
greeting, round after round, until the log says it held some of them back
(a line carrying the count of the others). Then
- the run still answers a ping,
- the lines reporting corrupt data number at most one a second of the flood
  (and two more for the edges of the seconds),
- the run ends with 0 on Shutdown and logged no assertion.
Such frames come without a host; every one used to make a line of its own.

Usage: grid_junk.py <path to quillon>
"""
import os
import random
import socket
import sys
import tempfile
import time

import zmq

from api_client import (Client, check, end_run, exit_code, failures, free_port, keep_logs, read, request, run_env,
                        run_folders, start_run, verdict, write_options)

CONNECTIONS = 30
BYTES = 64 * 1024
CORRUPT = b"corrupt data detected from node"
HELD = b"other rejections of this sender since the last report"


def junk_round(port, rng):
    """CONNECTIONS connections to the grid port, each sending BYTES random bytes."""
    for _ in range(CONNECTIONS):
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
                s.sendall(rng.randbytes(BYTES))
        except OSError:
            pass  # the run may close a connection before it has read it all


def main():
    exe = sys.argv[1]
    root = tempfile.mkdtemp(prefix="grid_junk_")
    proc = None
    out = os.path.join(root, "out.txt")
    try:
        data, photos, _ = run_folders(root)
        server, publisher, port = free_port(), free_port(), free_port()
        write_options(data, server, publisher, language="en", photoPath=photos, enableNetwork=True,
                      networkAddress="127.0.0.1", networkPort=port, networkDiscoveryMode="Manual")
        proc, listening = start_run(exe, run_env(root), out)
        check("the run listens", listening)
        if not listening:
            return verdict("grid junk")
        ctx = zmq.Context()
        client = Client(ctx, "tcp://127.0.0.1:%d" % server)
        rng = random.Random(7)
        start = time.monotonic()
        held = False
        end = start + 120  # hang guard
        while not held and time.monotonic() < end and proc.poll() is None:
            junk_round(port, rng)
            held = HELD in read(out)
        seconds = time.monotonic() - start
        check("the log says it held junk back", held)
        _, r = client.ask(request("NetworkPing", 1, 0, NetworkTimestamp=1))
        check("the run answers a ping after the junk", r is not None and r.get("msg_result") is True)
        lines = read(out).count(CORRUPT)
        check("corrupt-data lines at most one a second", lines <= int(seconds) + 2,
              "%d lines in %.1f s" % (lines, seconds))
        print("junk: %d lines reporting corrupt data in %.1f s" % (lines, seconds))
        _, r = client.ask(request("Shutdown", 2, 0))
        check("Shutdown answered", r is not None and r.get("msg_result") is True)
        client.req.close(linger=0)
        ctx.term()
        code = exit_code(proc, 120)
        proc = None
        check("the run ends with 0", code == 0, str(code))
        check("no assertion logged", b"ASSERT" not in read(out))
        keep_logs(bool(failures), out)
    finally:
        end_run(proc, root)
    return verdict("grid junk")


if __name__ == "__main__":
    sys.exit(main())
