#!/usr/bin/python3
"""One client's over-long frames and unread replies, many clients' largest
requests and the work of clients that left cost the others nothing.

Starts `quillon --cli --api` (no cameras), then, with pyzmq clients:
- DEALERs flood frames longer than the largest request the API takes (and
  under ZeroMQ's frame cap): every frame gets the refusal naming its size;
- 50 DEALERs send 5 requests each of the largest size taken: each gets one
  reply (the ping's, or the busy reply past a bound), a byte more is refused
  naming its size, and the resident size stays within what 50 clients may
  pin by the bounds;
- after the log has grown with ordinary requests, a DEALER that reads nothing
  (receive high-water mark 1) asks for TransferLog again and again: every
  request gets one reply, those past the client's bound of unread replies
  the short failure naming it, and the program says so once in its log;
- clients in a process of their own ask for TransferLog ten times each and
  are killed: their logs are no longer built, and pings are quick at once;
meanwhile another client pings: every ping is answered, and the program's
resident memory stays within a bound over its size before.

A flood used to cost a ping seconds (large requests, over-long frames) and
the program gigabytes; the logs of clients that had gone were built for
minutes. The slowest ping of each flood is held to ten times the slowest
of the same run's pings without a flood (2 s at least): a bound that a loaded
machine (other tests running beside this one) passes, and that a ping held
behind a flood for seconds does not. Every other wait is a hang guard on an
event.

Usage: api_floods.py <path to quillon> [--measure] [--sanitized]
With --measure it prints the figures and asserts nothing about them. With
--sanitized (a program built with a sanitizer) it prints the resident sizes
and the pings' times but holds only the replies to their bounds: the
sanitizer's allocator keeps freed memory aside and its checks slow every
request, so neither figure says anything about the program there.
"""
import json
import os
import re
import signal
import statistics
import subprocess
import sys
import threading
import time

import zmq

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from api_client import check, program_main, read, request, run_folders, start_api_run, wait_for  # noqa: E402

HANG_GUARD_MS = 60000
MiB = 1024 * 1024
# As the program's own bounds say (api_external.h, docs/api.md).
REQUEST_BYTES = 3 * MiB
FRAME_BYTES = REQUEST_BYTES + 256 * 1024
UNREAD_FRAMES = 1
CLIENT_FRAME_BYTES = (UNREAD_FRAMES + 1) * FRAME_BYTES
ALL_BYTES = 160 * MiB
HELD_REPLY_BYTES = 32 * MiB
BUSY = "too many requests are waiting for their replies: try again later"
# Over-long frames: three DEALERs, each sending frames over the request
# bound and under ZeroMQ's cap. Each used to cost the main thread a few
# hundred ms, and ZeroMQ took in every frame sent.
FLOODERS = 3
FLOOD_FRAMES = 6
FLOOD_FRAME_BYTES = REQUEST_BYTES + 128 * 1024
# Many clients sending the largest requests: they used to pin 50 x 3 frames
# of 16 MiB in ZeroMQ (2.4 GB) and hold pings for seconds.
LARGE_CLIENTS = 50
LARGE_EACH = 5
# What carrying out the requests read costs besides (their documents).
LARGE_MARGIN = 64 * MiB
# Clients killed with logs asked for: the log being built when they die is
# finished, and more may start until ZeroMQ's own thread has told the
# program of the closed connections (on a loaded machine a second or so
# later, some logs of 0.2-0.6 s each); without it all 200 were built.
KILLED_CLIENTS = 20
KILLED_EACH = 10
KILLED_BUILT = 10
# The largest requests move 750 MiB through ZeroMQ's one thread of the
# program, which reads every connection in turn, the ping's among them: a
# ping waits for that thread as much as for the server (9.6 s without the
# bounds, under 3 s with them at a load of 40).
LARGE_PING_FLOOR_MS = 5000
# The log grows to some MB with ordinary requests; each TransferLog reply
# then carries all of it, base64 coded. Unread, the replies of TransferLogs
# add up to several times the client's bound.
LOG_BYTES = 3 * MiB
TRANSFERS = 48
# Resident memory a flood may add: what ZeroMQ holds of each flooder's frames
# (two queued and one coming in), or the unread-reply bound of the one client
# plus the replies being written, and a margin for the allocator. Without the
# bounds, the floods added twice as much and more.
FLOOD_RSS_BYTES = FLOODERS * (UNREAD_FRAMES + 1) * FLOOD_FRAME_BYTES + 32 * MiB
TRANSFER_RSS_BYTES = HELD_REPLY_BYTES + 64 * MiB
PINGS = 20
MAX_PINGS = 400
PING_GAP_S = 0.05

MEASURE = "--measure" in sys.argv
SANITIZED = "--sanitized" in sys.argv


def dealer(ctx, endpoint, rcvhwm=None):
    s = ctx.socket(zmq.DEALER)
    s.setsockopt(zmq.LINGER, 0)
    if rcvhwm is not None:
        s.setsockopt(zmq.RCVHWM, rcvhwm)
    s.connect(endpoint)
    return s


def reply(s, guard_ms=HANG_GUARD_MS):
    if not s.poll(guard_ms):
        return None
    return json.loads(s.recv_string())


def rss(pid, field="VmRSS"):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) * 1024
    return 0


class Pinger(threading.Thread):
    """Pings on a REQ socket of its own while a flood goes on; the round
    trips in ms (None for a ping without a reply within the hang guard), and
    the program's largest resident size seen meanwhile."""

    def __init__(self, ctx, endpoint, pid, done=None):
        super().__init__()
        self.done = done  # pings go on until it is set, PINGS at least
        # A context of its own, as another program's: the flooding clients'
        # sends do not hold its ping in this process's I/O thread.
        self.ctx = zmq.Context()
        self.sock = self.ctx.socket(zmq.REQ)
        self.sock.setsockopt(zmq.LINGER, 0)
        self.sock.connect(endpoint)
        self.pid = pid
        self.times = []
        self.peak = 0

    def run(self):
        for n in range(MAX_PINGS):
            if n >= PINGS and (self.done is None or self.done.is_set()):
                break
            self.peak = max(self.peak, rss(self.pid))
            start = time.monotonic()
            self.sock.send_string(json.dumps(request("NetworkPing", 500 + n, 0, NetworkTimestamp=n)))
            r = reply(self.sock, 10000)
            self.times.append((time.monotonic() - start) * 1000 if r is not None else None)
            if r is None:
                break
            self.peak = max(self.peak, rss(self.pid))
            time.sleep(PING_GAP_S)  # the pace of the pings, not a wait on anything
        self.sock.close(linger=0)
        self.ctx.term()

    def summary(self):
        got = [t for t in self.times if t is not None]
        if not got:
            return "no ping answered"
        return "median %.1f ms, slowest %.1f ms, %d of %d answered" % (statistics.median(got), max(got), len(got),
                                                                          len(self.times))

    def slowest(self):
        got = [t for t in self.times if t is not None]
        return max(got) if got else None

    def check(self, what, bound_ms=None):
        got = [t for t in self.times if t is not None]
        if MEASURE:
            return
        check("every ping is answered " + what, len(got) == len(self.times), self.summary())
        print("pings %s: %s" % (what, self.summary()))
        if bound_ms is not None and not SANITIZED:
            slowest = self.slowest()
            check("the slowest ping %s takes at most %.0f ms" % (what, bound_ms),
                  slowest is not None and slowest <= bound_ms, self.summary())


def quiet(ctx, endpoint, pid):
    """Pings without a flood: the bound of the pings under one, ten times
    their slowest and 2 s at least."""
    p = Pinger(ctx, endpoint, pid)
    p.run()
    print("pings without a flood: %s" % p.summary())
    check("every ping without a flood is answered", p.slowest() is not None and None not in p.times, p.summary())
    return max(2000.0, 10 * (p.slowest() or 0))


def overlong(ctx, endpoint, pid, bound_ms):
    before = rss(pid)
    done = threading.Event()
    pinger = Pinger(ctx, endpoint, pid, done)
    flooders = [dealer(ctx, endpoint) for _ in range(FLOODERS)]
    frame = json.dumps(request("Shoot", 9, 3, CameraSelection="All", PhotoOrigin="o" * FLOOD_FRAME_BYTES)).encode()
    pinger.start()
    for _ in range(FLOOD_FRAMES):
        for d in flooders:
            d.send(frame, copy=False)
    replies = []
    for d in flooders:
        for _ in range(FLOOD_FRAMES):
            r = reply(d)
            if r is None:
                break
            replies.append(r)
    done.set()
    pinger.join()
    grown = max(pinger.peak, rss(pid)) - before
    print("over-long frames: pings %s; resident size grew by %.1f MiB" % (pinger.summary(), grown / MiB))
    pinger.check("while clients flood over-long frames", bound_ms)
    error = "request of %d bytes is longer than the largest request taken (%d bytes)" % (len(frame), REQUEST_BYTES)
    check("every over-long frame gets the refusal naming its size",
          len(replies) == FLOODERS * FLOOD_FRAMES and all(r.get("msg_error") == error and r["msg_result"] is False
                                                          for r in replies),
          "%d replies: %s" % (len(replies), str(replies[:1])[:300]))
    if not MEASURE and not SANITIZED:
        check("the resident size grows by at most %d MiB under the flood" % (FLOOD_RSS_BYTES // MiB),
              grown <= FLOOD_RSS_BYTES, "%.1f MiB" % (grown / MiB))
    for d in flooders:
        d.close(linger=0)


def grow_log(ctx, endpoint, out, size=LOG_BYTES):
    """Ordinary requests, each logged with its text, until the log holds `size` bytes."""
    d = dealer(ctx, endpoint)
    value = "v" * 4000
    sent = 0
    while os.path.getsize(out) < size and sent < 20000:
        for n in range(200):
            d.send_string(json.dumps(request("SetConfig", n, 0, ConfigKey="ob.resource_cache", ConfigValue=value)))
        for n in range(200):
            check("a SetConfig that grows the log is answered", reply(d) is not None)
        sent += 200
    d.close(linger=0)


def unread_replies(ctx, endpoint, pid, log_path, console, bound_ms):
    # One TransferLog alone, read at once: printed beside the pings' times, as
    # a ping may wait for one being carried out.
    alone = dealer(ctx, endpoint)
    start = time.monotonic()
    alone.send_string(json.dumps(request("TransferLog", 999, 7, NodeSelection="All")))
    first = reply(alone)
    own_ms = (time.monotonic() - start) * 1000
    check("a TransferLog read at once carries the log", first is not None and first.get("msg_result") is True,
          str(first)[:200])
    alone.close(linger=0)
    print("one TransferLog alone: %.1f ms" % own_ms)
    before = rss(pid)
    built = logs_built(console)
    pinger = Pinger(ctx, endpoint, pid, threading.Event())
    d = dealer(ctx, endpoint, rcvhwm=1)
    for n in range(TRANSFERS):
        d.send_string(json.dumps(request("TransferLog", 1000 + n, 7, NodeSelection="All")))
    pinger.start()
    # Pings go on until every TransferLog is carried out (its reply sent or
    # withheld), and only then does the client read.
    check("every TransferLog is carried out", wait_for(lambda: logs_built(console) >= built + TRANSFERS,
                                                       HANG_GUARD_MS / 1000))
    pinger.done.set()
    pinger.join()
    grown = max(pinger.peak, rss(pid)) - before
    print("unread TransferLog replies: pings %s; resident size grew by %.1f MiB" % (pinger.summary(), grown / MiB))
    pinger.check("while a client leaves its TransferLog replies unread", bound_ms)
    if not MEASURE and not SANITIZED:
        check("the resident size grows by at most %d MiB with replies unread" % (TRANSFER_RSS_BYTES // MiB),
              grown <= TRANSFER_RSS_BYTES, "%.1f MiB" % (grown / MiB))
    # Read now: every request has its one reply, in order, the later ones the
    # short failure naming the bound.
    got = []
    while len(got) < TRANSFERS:
        r = reply(d)
        if r is None:
            break
        got.append(r)
    check("every TransferLog gets one reply, in order", [r.get("msg_seq_num") for r in got] ==
          list(range(1000, 1000 + TRANSFERS)), str([r.get("msg_seq_num") for r in got]))
    failed = [r for r in got if r.get("msg_result") is False]
    print("unread TransferLog replies: %d carried the log, %d withheld" % (len(got) - len(failed), len(failed)))
    if not MEASURE:
        check("the first TransferLog carries the log", bool(got) and got[0].get("msg_result") is True and
              len(got[0].get("TransferData", "")) > 0, str(got[:1])[:200])
        check("replies past the bound are the short failure naming it",
              len(failed) > 0 and all("(at most %d bytes)" % HELD_REPLY_BYTES in r.get("msg_error", "") and
                                      r.get("msg_id") == "TransferLog" and r.get("msg_user_id") == 7
                                      for r in failed), str(failed[:1])[:300])
        with open(log_path, "rb") as f:
            text = f.read().decode(errors="replace")
        check("the program warns once of the client's unread replies",
              text.count("replies to External API client") == 1, "")
    d.close(linger=0)


def padded_ping(size, seq):
    """A valid NetworkPing of exactly `size` bytes: a member that names no
    field carries the rest."""
    text = json.dumps(request("NetworkPing", seq, 4, NetworkTimestamp=seq, Padding=""))
    return text.replace('"Padding": ""', '"Padding": "%s"' % ("p" * (size - len(text)))).encode()


def largest_requests(ctx, endpoint, pid, bound_ms):
    d = dealer(ctx, endpoint)
    over = padded_ping(REQUEST_BYTES + 1, 1)
    d.send(over)
    r = reply(d)
    error = "request of %d bytes is longer than the largest request taken (%d bytes)" % (len(over), REQUEST_BYTES)
    check("a request a byte past the largest is refused naming its size", r is not None and
          r.get("msg_error") == error, str(r)[:300])
    d.close(linger=0)
    frames = [padded_ping(REQUEST_BYTES, 10 + n) for n in range(LARGE_EACH)]
    before = rss(pid)
    done = threading.Event()
    pinger = Pinger(ctx, endpoint, pid, done)
    dealers = [dealer(ctx, endpoint) for _ in range(LARGE_CLIENTS)]
    pinger.start()
    for frame in frames:
        for d in dealers:
            d.send(frame, copy=False)
    pinged = 0
    busy = 0
    other = []
    for d in dealers:
        seqs = []
        for _ in range(LARGE_EACH):
            r = reply(d)
            if r is None:
                break
            seqs.append(r.get("msg_seq_num"))
            if r.get("msg_result") is True and r.get("msg_id") == "NetworkPing":
                pinged += 1
            elif r.get("msg_error") == BUSY:
                busy += 1
            else:
                other.append(r)
        # A busy refusal of a long request does not read it: it names no
        # number. The others come in the order sent.
        answered = [n for n in seqs if n != 0]
        check("each largest request gets one reply", len(seqs) == LARGE_EACH and answered == sorted(answered) and
              set(answered) <= set(range(10, 10 + LARGE_EACH)), str(seqs))
    done.set()
    pinger.join()
    grown = max(pinger.peak, rss(pid)) - before
    bound = LARGE_CLIENTS * CLIENT_FRAME_BYTES + ALL_BYTES + LARGE_MARGIN
    print("%d clients x %d requests of %d bytes: %d answered, %d busy; pings %s; resident size grew by %.1f MiB" %
          (LARGE_CLIENTS, LARGE_EACH, REQUEST_BYTES, pinged, busy, pinger.summary(), grown / MiB))
    if MEASURE:
        print("ping times: %s" % ["%.0f" % t for t in pinger.times if t is not None])
    check("the largest requests get the ping's reply or the busy one", not other and pinged > 0,
          str(other[:1])[:300])
    pinger.check("while many clients send the largest requests", max(bound_ms, LARGE_PING_FLOOR_MS))
    if not MEASURE and not SANITIZED:
        check("the resident size grows by at most %d MiB under the largest requests" % (bound // MiB),
              grown <= bound, "%.1f MiB" % (grown / MiB))
    for d in dealers:
        d.close(linger=0)


# The killed clients: DEALERs of a process of their own, each asking for
# TransferLog KILLED_EACH times; "sent" once all are sent.
KILLED_SCRIPT = """
import json, sys, zmq
ctx = zmq.Context()
dealers = []
for c in range(int(sys.argv[2])):
    d = ctx.socket(zmq.DEALER)
    d.connect(sys.argv[1])
    dealers.append(d)
for n in range(int(sys.argv[3])):
    for d in dealers:
        d.send_string(json.dumps({"msg_type": "Request", "msg_id": "TransferLog", "msg_seq_num": n,
                                  "msg_user_id": 9, "NodeSelection": "All"}, separators=(",", ":")))
print("sent", flush=True)
sys.stdin.read()
"""


def logs_built(console):
    # The replies, as the program logs them (its own JSON); the requests are
    # logged as the clients wrote them, without spaces.
    return read(console).decode(errors="replace").count('"msg_id": "TransferLog"')


def killed_clients(ctx, endpoint, pid, console, bound_ms):
    built = logs_built(console)
    child = subprocess.Popen([sys.executable, "-c", KILLED_SCRIPT, endpoint, str(KILLED_CLIENTS), str(KILLED_EACH)],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    check("the clients asking for logs are started", child.stdout.readline().strip() == b"sent")
    # A few of their logs built: the program has read what they sent.
    check("the clients' first logs are built", wait_for(lambda: logs_built(console) >= built + 3, HANG_GUARD_MS / 1000))
    child.send_signal(signal.SIGKILL)
    child.wait()
    at_kill = logs_built(console)
    pinger = Pinger(ctx, endpoint, pid)
    pinger.run()
    print("clients killed with %d logs asked: pings %s" % (KILLED_CLIENTS * KILLED_EACH, pinger.summary()))
    pinger.check("once clients that asked for logs are killed", bound_ms)

    def gone():
        return re.findall(r"has gone: (\d+) of its requests that only read were not carried out",
                          read(console).decode(errors="replace"))
    check("the program says of each killed client what it did not carry out",
          wait_for(lambda: len(gone()) >= KILLED_CLIENTS, HANG_GUARD_MS / 1000), "%d lines" % len(gone()))
    after = logs_built(console) - at_kill
    print("clients killed: %d logs built after, %d requests not carried out" % (after, sum(int(n) for n in gone())))
    check("the logs of killed clients are no longer built", after <= KILLED_BUILT, "%d built" % after)


def flood_checks(exe, root, out, runs):
    data, photos, _ = run_folders(root)
    proc, _, server, _ = start_api_run(exe, root, data, out, language="en", photoPath=photos)
    runs.append(proc)
    endpoint = "tcp://127.0.0.1:%d" % server
    ctx = zmq.Context()
    bound_ms = quiet(ctx, endpoint, proc.pid)
    overlong(ctx, endpoint, proc.pid, bound_ms)
    largest_requests(ctx, endpoint, proc.pid, bound_ms)
    log_path = os.path.join(data, "quillon6_log.txt")
    grow_log(ctx, endpoint, log_path)
    unread_replies(ctx, endpoint, proc.pid, log_path, out, bound_ms)
    killed_clients(ctx, endpoint, proc.pid, out, bound_ms)
    ctx.destroy(linger=0)


def main():
    return program_main("floods", flood_checks, show=True)


if __name__ == "__main__":
    sys.exit(main())
