#!/usr/bin/python3
"""What a stalled subscriber, many clients together and a client that sends
before it reads can cost the program, and what each of them gets.

Starts `quillon --cli --api`, then, with pyzmq clients:
- eight simulated cameras with live view at 100 frames a second and
  apiLiveviewConsumer on; one subscriber reads every event while another
  never reads: the program's resident size stays within the bound of events
  a subscriber can hold, and comes back once the stalled one has left;
- many DEALERs each ask for TransferLog (replies of some MB) and read
  nothing, while another client pings: what all of them hold stays within
  the bound for all clients, and the resident size comes back once they
  have left;
- a DEALER sends 20,000 pings before it reads: every request up to its
  bound of unread replies is answered, the rest are dropped, and the log
  says how many, so that replies and dropped requests add up to those sent,
  naming the client by address and port, two lines a second at most;
- with 2,000 photo rows, 100 DEALERs ask for Synchronise twice each and
  read every reply, while another client pings: the pings stay quick, and
  the resident size comes back once the clients have left;
- once the log is longer than a reply carries (8 MiB), 20 DEALERs ask for
  TransferLog five times each and read every reply, while another client
  pings: the same.

Used to cost a gigabyte for the stalled subscriber, gigabytes for the
clients that did not read (held after they left) with pings waiting for
a minute, thousands of replies lost without a word, hundreds of lines a
second about one client, and pings of seconds behind the photo lists and
behind each log being written.
The slowest ping of a flood is held to ten times the slowest of the same
run's pings without one (2 s at least); beside the logs read, half the pings
are held to ten times the median without one (100 ms at least).

Usage: api_bounds.py <path to quillon> [--measure] [--sanitized]
With --measure it prints the figures and asserts nothing about sizes and
times. With --sanitized (a program built with a sanitizer) it prints the
resident sizes and times but holds only the replies and the log: the
sanitizer's allocator keeps freed memory aside and its checks slow every
request.
"""
import json
import os
import re
import sqlite3
import statistics
import sys
import threading
import time

import zmq

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from api_client import (Client, check, program_main, read, request, run_folders, sample_jpeg,  # noqa: E402
                        start_api_run, subscriber, wait_for)
from api_floods import Pinger, dealer, grow_log, quiet, rss  # noqa: E402

MiB = 1024 * 1024
MEASURE = "--measure" in sys.argv
SANITIZED = "--sanitized" in sys.argv
HOLD = not MEASURE and not SANITIZED
HANG_GUARD_S = 120

# As the program's bounds say (api_external.h, docs/api.md).
SUBSCRIBER_BYTES = 64 * MiB
ALL_CLIENTS_BYTES = 160 * MiB
UNREAD_REPLIES = 1000

# Live view: eight cameras at 100 frames a second, some 40-80 KB an event.
# A subscriber that never read used to hold every frame up to 25,000 of them;
# the flow a reading subscriber sees is several times the bound, so a
# program without it grows by all of that.
CAMERAS = 8
# Past the 64 MiB a subscriber may hold either way; under a sanitizer, where
# frames come at about 1 MiB a second beside the other tests, 80 MiB of them
# take the stalled subscriber past that bound within the time the run allows.
LIVEVIEW_FLOW = (80 if SANITIZED else 120) * MiB
# What live view costs the program besides the events held (decoding,
# buffers of the camera threads).
LIVEVIEW_MARGIN = 16 * MiB
# Resident size a run may keep after a flood has left (the allocator's own).
LEFT_MARGIN = 100 * 1000 * 1000

# Many clients that ask for logs and never read: each may hold 32 MiB, all
# of them together 128 MiB of replies (used to be 32 MiB each).
DEALERS = 40
TRANSFERS_EACH = 10
# Under a sanitizer a log reply takes some 0.3 s to build: the 400 of them
# outran the usual hang guard on a busy machine.
TRANSFERS_GUARD_S = 3 * HANG_GUARD_S if SANITIZED else HANG_GUARD_S

# One client sending before it reads (none lost at 3,000 used to mean
# nothing: ZeroMQ dropped replies past its own queues without a word).
SHORT_REQUESTS = 20000

# Photo lists: rows enough for a Synchronise reply of some MB, asked for by
# many clients that read their replies. Pings used to wait for one list of
# each client, seconds, and some 190 MB stayed after the clients left.
PHOTO_ROWS = 2000
# Under a sanitizer a list takes about a second to build: ten clients still
# take turns there, and the hundred are for the normal build, where the pings
# are held.
SYNC_CLIENTS = 10 if SANITIZED else 100
SYNC_EACH = 2

# Logs of the most a reply carries (the last 8 MiB, some 11 MB as base64),
# asked for by clients that read every reply: writing each took the main
# thread 0.5-1 s on a loaded machine, a ping waiting for all of it (up to
# 2.4 s).
FULL_LOG_BYTES = 8 * MiB + 256 * 1024
LOG_CLIENTS = 2 if SANITIZED else 20
LOG_EACH = 5
# Half the pings beside them wait for no log: the median is held to ten times
# the median of pings without a flood (100 ms at least). Written on the main
# thread, each log held the pings for all of it: a median of 0.3-0.9 s, and
# the slowest under the 2 s floor of the bound on a machine that is not busy.
MEDIAN_FLOOR_MS = 100


def held(what, grown, bound):
    if HOLD:
        check("%s: the resident size grows by at most %d MiB" % (what, bound // MiB), grown <= bound,
              "%.1f MiB" % (grown / MiB))


def log_text(path):
    return read(path).decode(errors="replace")


def cameras_with_live_view(ask, samples):
    ask("SetConfig", ConfigKey="obcamera.test_photo_path", ConfigValue=samples)
    ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue=str(CAMERAS))

    def ready():
        found = ask("GetCamera", CameraSelection="All").get("CameraInfo", [])
        return len(found) == CAMERAS and all(c.get("CameraStatus") == "Ready" for c in found)
    check("the simulated cameras are ready", wait_for(ready, HANG_GUARD_S))


def stalled_subscriber(ctx, ask, proc, publisher):
    healthy = subscriber(ctx, publisher)
    stalled = ctx.socket(zmq.SUB)
    stalled.setsockopt(zmq.LINGER, 0)
    stalled.setsockopt(zmq.RCVHWM, 1)
    stalled.setsockopt(zmq.RCVBUF, 4096)
    stalled.setsockopt(zmq.SUBSCRIBE, b"")
    stalled.connect("tcp://127.0.0.1:%d" % publisher)
    # Both subscriptions reach the publisher before the frames flow: the
    # reading one sees an event of a request made now.
    seen = False
    for n in range(50):
        ask("SetOptions", DefaultLiveviewFPS=20 + n % 2)
        if healthy.poll(2000):
            seen = True
            break
    check("the subscribers are heard", seen)
    while healthy.poll(0):
        healthy.recv()
    before = rss(proc.pid)
    r = ask("EnableLiveview", CameraSelection="All", Enable=True)
    check("live view on", r.get("msg_result") is True, str(r))
    r = ask("LiveviewFPS", CameraSelection="All", CameraLiveviewFPS=100)
    check("live view at 100 frames a second", r.get("msg_result") is True, str(r))
    flow = 0
    frames = 0
    peak = before
    start = time.monotonic()
    while flow < LIVEVIEW_FLOW and time.monotonic() - start < HANG_GUARD_S:
        if not healthy.poll(5000):
            break
        event = healthy.recv()
        if b'"LiveviewUpdated"' in event[:64]:
            flow += len(event)
            frames += 1
            if frames % 200 == 0:
                peak = max(peak, rss(proc.pid))
    seconds = time.monotonic() - start
    peak = max(peak, rss(proc.pid))
    check("the reading subscriber gets the live-view frames", flow >= LIVEVIEW_FLOW,
          "%.1f MiB in %d frames" % (flow / MiB, frames))
    print("stalled subscriber: %d frames (%.1f MiB) in %.1f s; resident size grew by %.1f MiB" %
          (frames, flow / MiB, seconds, (peak - before) / MiB))
    held("a subscriber that never reads under live view", peak - before, SUBSCRIBER_BYTES + LIVEVIEW_MARGIN)
    ask("EnableLiveview", CameraSelection="All", Enable=False)
    stalled.close(linger=0)
    healthy.close(linger=0)
    back = wait_for(lambda: rss(proc.pid) - before <= LIVEVIEW_MARGIN, 30)
    print("stalled subscriber gone: resident size %.1f MiB over the start" % ((rss(proc.pid) - before) / MiB))
    if HOLD:
        check("the resident size comes back once the stalled subscriber has left", back,
              "%.1f MiB" % ((rss(proc.pid) - before) / MiB))


def flood(ctx, endpoint, proc, clients, each, message, **dealer_options):
    """`clients` DEALERs send `each` requests apiece, their sequence numbers
    from 100, while a Pinger pings beside them until its event is set: the
    resident size before, the pinger and the clients."""
    before = rss(proc.pid)
    pinger = Pinger(ctx, endpoint, proc.pid, threading.Event())
    dealers = [dealer(ctx, endpoint, **dealer_options) for _ in range(clients)]
    pinger.start()
    for d in dealers:
        for n in range(each):
            d.send_string(json.dumps(message(100 + n)))
    return before, pinger, dealers


def size_back(proc, before, who, what):
    """The resident size back within LEFT_MARGIN of `before` in 30 s once the
    clients (`who`) have left: printed, and held as `what`."""
    left = time.monotonic()
    back = wait_for(lambda: rss(proc.pid) - before <= LEFT_MARGIN, 30)
    print("%s gone: resident size %.1f MiB over the start after %.1f s" %
          (who, (rss(proc.pid) - before) / MiB, time.monotonic() - left))
    if HOLD:
        check(what, back, "%.1f MiB" % ((rss(proc.pid) - before) / MiB))


def transfer_logs_done(path, count):
    return log_text(path).count('"msg_id": "TransferLog"') >= count


def many_dealers(ctx, endpoint, proc, log_path, console, bound_ms):
    grow_log(ctx, endpoint, log_path)
    # What the program says is read from its console, written at once: the
    # log file is flushed at most once a minute.
    log_path = console
    alone = dealer(ctx, endpoint)
    alone.send_string(json.dumps(request("TransferLog", 1, 7, NodeSelection="All")))
    first = json.loads(alone.recv_string()) if alone.poll(HANG_GUARD_S * 1000) else None
    check("a TransferLog read at once carries the log", first is not None and first.get("msg_result") is True)
    size = len(json.dumps(first)) if first else 0
    alone.close(linger=0)
    done_before = log_text(log_path).count('"msg_id": "TransferLog"')
    before, pinger, dealers = flood(ctx, endpoint, proc, DEALERS, TRANSFERS_EACH,
                                    lambda seq: request("TransferLog", seq, 7, NodeSelection="All"), rcvhwm=1)
    # Every TransferLog carried out (its reply logged, sent or withheld).
    check("every TransferLog is carried out",
          wait_for(lambda: transfer_logs_done(log_path, done_before + DEALERS * TRANSFERS_EACH), TRANSFERS_GUARD_S))
    pinger.done.set()
    pinger.join()
    grown = max(pinger.peak, rss(proc.pid)) - before
    print("%d clients x %d TransferLog (replies of %.1f MiB) unread: pings %s; resident size grew by %.1f MiB" %
          (DEALERS, TRANSFERS_EACH, size / MiB, pinger.summary(), grown / MiB))
    # Every ping is answered within the run's own bound. The logs go to the
    # grid one at a time, so a ping waits for one of them at most: it used to
    # wait for all of them, a minute and more.
    pinger.check("while many clients leave their log replies unread", bound_ms)
    held("many clients leaving their replies unread", grown, ALL_CLIENTS_BYTES + 64 * MiB)
    check("the program warns that all clients' long replies are withheld",
          log_text(log_path).count("replies to External API clients are waiting unread") >= 1)
    for d in dealers:
        d.close(linger=0)
    size_back(proc, before, "many clients", "the resident size comes back once the clients have left")


def short_requests(ctx, endpoint, console):
    log_path = console  # written at once, unlike the log file
    started = time.monotonic()
    # What the connection and the client's own queue take is little: the
    # replies wait in the program.
    d = ctx.socket(zmq.DEALER)
    d.setsockopt(zmq.LINGER, 0)
    d.setsockopt(zmq.RCVHWM, 1)
    d.setsockopt(zmq.RCVBUF, 4096)
    d.setsockopt(zmq.SNDHWM, 0)
    d.connect(endpoint)
    for n in range(SHORT_REQUESTS):
        d.send_string(json.dumps(request("NetworkPing", n, 3, NetworkTimestamp=n)))
    seqs = []
    marker = 10 ** 6
    markers_replied = set()
    answered = False
    # Replies come in order: once a request sent after all of them is
    # carried out, every reply there is has come. Not one refused as busy:
    # that refusal goes ahead of the replies to the client's earlier requests.
    for attempt in range(20):
        marker += 1
        d.send_string(json.dumps(request("NetworkPing", marker, 3, NetworkTimestamp=0)))
        while d.poll(10000):
            r = json.loads(d.recv_string())
            if r.get("msg_seq_num", 0) > 10 ** 6:
                markers_replied.add(r["msg_seq_num"])
            if r.get("msg_seq_num") == marker:
                answered = r.get("msg_result") is True
                break
            if r.get("msg_seq_num", 0) < SHORT_REQUESTS:
                seqs.append(r["msg_seq_num"])
        if answered:
            break
    check("a request sent after the client has read is answered", answered)
    def dropped_in_log():
        return sum(int(m) for m in re.findall(r"is served again, fewer of its replies waiting: (\d+) requests "
                                              r"were dropped meanwhile", log_text(log_path)))
    # The line that ends the episode is written before the marker's reply. A
    # marker sent while the client is still past its share is dropped too.
    markers_dropped = marker - 10 ** 6 - len(markers_replied)
    wait_for(lambda: len(seqs) + dropped_in_log() >= SHORT_REQUESTS + markers_dropped, 30)
    text = log_text(log_path)
    dropped = dropped_in_log()
    print("%d short requests before reading: %d replies, %d dropped as the log says" %
          (SHORT_REQUESTS, len(seqs), dropped))
    # A request past the client's share of waiting requests gets the busy
    # reply at once, ahead of the replies to its earlier ones: the order holds
    # among the others. Each request is answered once or dropped.
    check("each request gets one reply at most", len(seqs) == len(set(seqs)), "%d replies" % len(seqs))
    gap = next((i for i in range(UNREAD_REPLIES) if i not in set(seqs)), None)
    check("the first %d requests are all answered" % UNREAD_REPLIES, gap is None, "first missing: %s" % gap)
    # Once an episode: a client whose replies the connection took away may
    # be served again while it still sends, and fall behind again.
    if dropped:
        starts = text.count("its further requests are dropped unanswered")
        ends = len(re.findall(r"is served again, fewer of its replies waiting: \d+ requests were dropped", text))
        check("the program says once an episode that it drops the client's requests", starts == ends >= 1,
              "%d begun, %d ended" % (starts, ends))
        # An episode lasts a second at least in the log: a client that reads
        # while it sends crosses the bound hundreds of times a second.
        seconds = time.monotonic() - started
        check("the episodes are said once a second at most", starts <= seconds + 1,
              "%d in %.1f s" % (starts, seconds))
        named = re.findall(r"External API client (\S+) has \d+ replies unread", text)
        check("the client is named by its address and port",
              bool(named) and all(re.fullmatch(r"127\.0\.0\.1:\d+", n) for n in named), str(named[:3]))
    check("replies and dropped requests add up to the requests sent",
          len(seqs) + dropped == SHORT_REQUESTS + markers_dropped,
          "%d + %d (%d of them later requests)" % (len(seqs), dropped, markers_dropped))
    d.close(linger=0)


def add_photo_rows(data, count):
    """Photo rows as a camera's photos saved here leave them, written beside
    the running program: each some hundreds of bytes in a photo list."""
    db = sqlite3.connect(os.path.join(data, "quillon6_db.sqlite"), timeout=60)
    with db:
        db.executemany(
            "INSERT INTO photos (uuid, location, name, original_name, original_path, computed_name, session_name,"
            " date_captured, origin, extension, aperture, shutter_speed, iso, focal_length, filename, format,"
            " width, height, num_bytes, is_saved, batch_num, sequence_num, session_num)"
            " VALUES (?, 'Local Disk', ?, ?, ?, ?, 'Session of many photos', '2026-01-02 03:04:05', 'bounds test',"
            " 'jpg', 'f/8', '1/125', '100', '50mm', ?, 'JPEG', 6000, 4000, 12345678, 1, 1, ?, 1)",
            [("bounds-photo-%06d" % n, "IMG_%06d" % n, "IMG_%06d.JPG" % n, "/DCIM/100CANON/IMG_%06d.JPG" % n,
              "Session_of_many_photos_%06d" % n, "/photos/Session_of_many_photos_%06d.jpg" % n, n)
             for n in range(count)])
    db.close()


def read_every_reply(proc, before, dealers, count, size):
    """Reads the flood's `count` replies as they come: each client's (sequence
    number, result, size(reply)) in the order read, the largest resident size
    seen and the seconds taken."""
    poller = zmq.Poller()
    for d in dealers:
        poller.register(d, zmq.POLLIN)
    got = {d: [] for d in dealers}
    left = count
    peak = before
    start = time.monotonic()
    end = start + HANG_GUARD_S * 2
    while left > 0 and time.monotonic() < end:
        for d, _ in poller.poll(1000):
            r = json.loads(d.recv())
            got[d].append((r.get("msg_seq_num"), r.get("msg_result"), size(r)))
            left -= 1
        peak = max(peak, rss(proc.pid))
    return got, peak, time.monotonic() - start


def many_synchronise(ctx, endpoint, proc, data, bound_ms):
    add_photo_rows(data, PHOTO_ROWS)
    alone = dealer(ctx, endpoint)
    start = time.monotonic()
    alone.send_string(json.dumps(request("Synchronise", 1, 5)))
    first = json.loads(alone.recv()) if alone.poll(HANG_GUARD_S * 1000) else None
    own_ms = (time.monotonic() - start) * 1000
    alone.close(linger=0)
    rows = len(first.get("PhotoInfo", [])) if first else 0
    check("a Synchronise lists the photo rows", rows >= PHOTO_ROWS, "%d rows" % rows)
    size = len(json.dumps(first)) if first else 0
    before, pinger, dealers = flood(ctx, endpoint, proc, SYNC_CLIENTS, SYNC_EACH,
                                    lambda seq: request("Synchronise", seq, 5))
    got, peak, seconds = read_every_reply(proc, before, dealers, SYNC_CLIENTS * SYNC_EACH,
                                          lambda r: len(r.get("PhotoInfo", [])))
    pinger.done.set()
    pinger.join()
    grown = max(peak, pinger.peak) - before
    print("%d clients x %d Synchronise of %d rows (%.1f MiB, %.0f ms alone) in %.1f s: pings %s; resident size "
          "grew by %.1f MiB" % (SYNC_CLIENTS, SYNC_EACH, rows, size / MiB, own_ms, seconds, pinger.summary(),
                                grown / MiB))
    check("every Synchronise gets its list, in order",
          all([g[0] for g in got[d]] == list(range(100, 100 + SYNC_EACH)) and
              all(g[1] is True and g[2] >= PHOTO_ROWS for g in got[d]) for d in dealers),
          str([got[d][:2] for d in dealers[:2]]))
    pinger.check("while many clients read photo lists", bound_ms)
    for d in dealers:
        d.close(linger=0)
    if SANITIZED:
        # The sanitizer's allocator keeps freed memory aside: nothing to wait for.
        return
    size_back(proc, before, "photo list clients",
              "the resident size comes back within 30 s once the photo list clients have left")


def many_logs_read(ctx, endpoint, proc, log_path, bound_ms):
    grow_log(ctx, endpoint, log_path, FULL_LOG_BYTES)
    calm = Pinger(ctx, endpoint, proc.pid)
    calm.run()
    median_bound = max(MEDIAN_FLOOR_MS, 10 * statistics.median(t for t in calm.times if t is not None))
    alone = dealer(ctx, endpoint)
    start = time.monotonic()
    alone.send_string(json.dumps(request("TransferLog", 1, 7, NodeSelection="All")))
    first = json.loads(alone.recv()) if alone.poll(HANG_GUARD_S * 1000) else None
    own_ms = (time.monotonic() - start) * 1000
    alone.close(linger=0)
    carried = len(first.get("TransferData", "")) if first else 0
    check("a TransferLog carries the most a reply carries", carried == 4 * ((8 * MiB + 2) // 3), "%d" % carried)
    before, pinger, dealers = flood(ctx, endpoint, proc, LOG_CLIENTS, LOG_EACH,
                                    lambda seq: request("TransferLog", seq, 7, NodeSelection="All"))
    got, peak, seconds = read_every_reply(proc, before, dealers, LOG_CLIENTS * LOG_EACH,
                                          lambda r: len(r.get("TransferData", "")))
    pinger.done.set()
    pinger.join()
    print("%d clients x %d TransferLog read (replies of %.1f MiB, %.0f ms alone) in %.1f s: pings %s; resident size "
          "grew by %.1f MiB" % (LOG_CLIENTS, LOG_EACH, carried / MiB, own_ms, seconds, pinger.summary(),
                                (max(peak, pinger.peak) - before) / MiB))
    check("every TransferLog gets its log, in order",
          all([g[0] for g in got[d]] == list(range(100, 100 + LOG_EACH)) and
              all(g[1] is True and g[2] == carried for g in got[d]) for d in dealers),
          str([got[d][:2] for d in dealers[:2]]))
    pinger.check("while many clients read logs", bound_ms)
    if HOLD:
        median = statistics.median(t for t in pinger.times if t is not None)
        check("half the pings while many clients read logs take at most %.0f ms" % median_bound,
              median <= median_bound, pinger.summary())
    for d in dealers:
        d.close(linger=0)
    if not SANITIZED:
        size_back(proc, before, "log clients",
                  "the resident size comes back within 30 s once the log clients have left")


def bounds_checks(exe, root, out, runs):
    data, photos, _ = run_folders(root)
    samples = os.path.join(root, "samples")
    os.makedirs(samples)
    with open(os.path.join(samples, "sample_01.jpg"), "wb") as f:
        f.write(sample_jpeg())
    proc, _, server, publisher = start_api_run(exe, root, data, out, language="en", photoPath=photos,
                                               apiLiveviewConsumer=True)
    runs.append(proc)
    endpoint = "tcp://127.0.0.1:%d" % server
    log_path = os.path.join(data, "quillon6_log.txt")
    ctx = zmq.Context()
    client = Client(ctx, endpoint)
    seq = iter(range(1, 100000))

    def ask(msg_id, **params):
        _, r = client.ask(request(msg_id, next(seq), 0, **params))
        return r if r is not None else {}
    bound_ms = quiet(ctx, endpoint, proc.pid)
    short_requests(ctx, endpoint, out)
    many_synchronise(ctx, endpoint, proc, data, bound_ms)
    cameras_with_live_view(ask, samples)
    stalled_subscriber(ctx, ask, proc, publisher)
    ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue="0")
    many_dealers(ctx, endpoint, proc, log_path, out, bound_ms)
    many_logs_read(ctx, endpoint, proc, log_path, bound_ms)
    client.req.close(linger=0)
    ctx.destroy(linger=0)


def main():
    return program_main("bounds", bounds_checks, show=True)


if __name__ == "__main__":
    sys.exit(main())
