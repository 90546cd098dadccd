#!/usr/bin/python3
"""Loopback ports for a test's run to listen on.

A port is picked at random below the range the system hands out to outgoing
connections: a port from that range, found free and let go, can be taken by
any connection another test opens before the run binds it, and the run then
fails to open. Below it only listeners go, and each is checked free for TCP and
UDP (the grid listens on both).

Usage as a program: free_ports.py N prints N distinct free ports on one line.
"""
import random
import socket
import sys

_picked = set()


def _outgoing_low():
    try:
        with open("/proc/sys/net/ipv4/ip_local_port_range") as f:
            return int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return 32768


def _free(port):
    for kind in (socket.SOCK_STREAM, socket.SOCK_DGRAM):
        with socket.socket(socket.AF_INET, kind) as s:
            try:
                s.bind(("127.0.0.1", port))
            except OSError:
                return False
    return True


def free_port():
    """A port free now on 127.0.0.1 that this process has not given before."""
    high = _outgoing_low()
    low = max(1024, high - 12000)
    pick = random.SystemRandom()
    for _ in range(1000):
        port = pick.randrange(low, high)
        if port not in _picked and _free(port):
            _picked.add(port)
            return port
    # Everything below taken: the system's own pick, as a last resort.
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


if __name__ == "__main__":
    print(*(free_port() for _ in range(int(sys.argv[1]) if len(sys.argv) > 1 else 1)))
