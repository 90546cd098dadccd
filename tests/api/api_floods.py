#!/usr/bin/python3
"""One client's over-long frames and unread replies cost the others nothing.

Starts `quillon --cli --api` (no cameras), then, with pyzmq clients:
- DEALERs flood frames longer than the largest request the API takes (and
  under ZeroMQ's frame cap): every frame gets the refusal naming its size;
- after the log has grown with ordinary requests, a DEALER that reads nothing
  (receive high-water mark 1) asks for TransferLog again and again: every
  request gets one reply, those past the client's bound of unread replies
  the short failure naming it, and the program says so once in its log;
meanwhile another client pings: every ping is answered, and the program's
resident memory stays within a bound over its size before.

A flood used to cost a ping seconds (over-long frames) and the program
hundreds of MB. The pings' times are printed beside those of pings without a
flood, not held to a bound: on a loaded machine (other tests running beside
this one) a ping waits for the scheduler as long as for the flood, so a time
says nothing there. Every other wait is a hang guard on an event.

Usage: api_floods.py <path to quillon> [--measure] [--sanitized]
With --measure it prints the figures and asserts nothing about them. With
--sanitized (a program built with a sanitizer) it prints the resident sizes
and the pings' times but holds only the replies to their bounds: the
sanitizer's allocator keeps freed memory aside and its checks slow every
request, so neither figure says anything about the program there.
"""
import json
import os
import statistics
import sys
import threading
import time

import zmq

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from api_client import check, program_main, request, run_folders, start_api_run  # noqa: E402

HANG_GUARD_MS = 60000
MiB = 1024 * 1024
# As the program's own bounds say (api_external.h, docs/api.md).
REQUEST_BYTES = 16 * MiB
HELD_REPLY_BYTES = 32 * MiB
# Over-long frames: three DEALERs, each sending frames of 30 MiB (over the
# request bound, under ZeroMQ's cap of 32 MiB). Each used to cost the main
# thread a few hundred ms, and ZeroMQ took in every frame sent.
FLOODERS = 3
FLOOD_FRAMES = 6
FLOOD_FRAME_BYTES = 30 * MiB
UNREAD_FRAMES = 2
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
        self.sock = ctx.socket(zmq.REQ)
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

    def summary(self):
        got = [t for t in self.times if t is not None]
        if not got:
            return "no ping answered"
        return "median %.1f ms, slowest %.1f ms, %d of %d answered" % (statistics.median(got), max(got), len(got),
                                                                          len(self.times))

    def check(self, what):
        got = [t for t in self.times if t is not None]
        if MEASURE:
            return
        check("every ping is answered " + what, len(got) == len(self.times), self.summary())
        print("pings %s: %s" % (what, self.summary()))


def quiet(ctx, endpoint, pid):
    p = Pinger(ctx, endpoint, pid)
    p.run()
    print("pings without a flood: %s" % p.summary())


def overlong(ctx, endpoint, pid):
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
    pinger.check("while clients flood over-long frames")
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


def grow_log(ctx, endpoint, out):
    """Ordinary requests, each logged with its text, until the log holds LOG_BYTES."""
    d = dealer(ctx, endpoint)
    value = "v" * 4000
    sent = 0
    while os.path.getsize(out) < LOG_BYTES and sent < 20000:
        for n in range(200):
            d.send_string(json.dumps(request("SetConfig", n, 0, ConfigKey="ob.resource_cache", ConfigValue=value)))
        for n in range(200):
            check("a SetConfig that grows the log is answered", reply(d) is not None)
        sent += 200
    d.close(linger=0)


def unread_replies(ctx, endpoint, pid, log_path):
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
    pinger = Pinger(ctx, endpoint, pid)
    d = dealer(ctx, endpoint, rcvhwm=1)
    for n in range(TRANSFERS):
        d.send_string(json.dumps(request("TransferLog", 1000 + n, 7, NodeSelection="All")))
    pinger.start()
    pinger.join()
    grown = max(pinger.peak, rss(pid)) - before
    print("unread TransferLog replies: pings %s; resident size grew by %.1f MiB" % (pinger.summary(), grown / MiB))
    pinger.check("while a client leaves its TransferLog replies unread")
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


def flood_checks(exe, root, out, runs):
    data, photos, _ = run_folders(root)
    proc, _, server, _ = start_api_run(exe, root, data, out, language="en", photoPath=photos)
    runs.append(proc)
    endpoint = "tcp://127.0.0.1:%d" % server
    ctx = zmq.Context()
    quiet(ctx, endpoint, proc.pid)
    overlong(ctx, endpoint, proc.pid)
    log_path = os.path.join(data, "quillon6_log.txt")
    grow_log(ctx, endpoint, log_path)
    unread_replies(ctx, endpoint, proc.pid, log_path)
    ctx.destroy(linger=0)


def main():
    return program_main("floods", flood_checks, show=True)


if __name__ == "__main__":
    sys.exit(main())
