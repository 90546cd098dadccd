#!/usr/bin/python3
"""One client's requests cost the others nothing, against a headless run.

Starts `quillon --cli --api` with four simulated cameras whose photo is a
JPEG of some MB (a Shoot All takes a while), then, with pyzmq clients:
- texts past their field's bound are refused naming the field;
- a DEALER that sends a slow Shoot and then a NetworkPing gets the Shoot's
  reply first: a client's replies come in the order it sent its requests;
- a DEALER that queues more requests than its share behind a slow Shoot gets
  the busy reply for those past it, while another client's NetworkPing is
  answered as usual;
- a SIGTERM with many Shoots queued, each with an origin text of some MB, ends
  the run: the queued requests are neither carried out nor read first.
Every wait is a hang guard on an event, never a measure of speed.

Usage: api_client_shares.py <path to quillon>
"""
import json
import os
import shutil
import signal
import subprocess
import sys

import zmq

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from api_client import (check, exit_code, request, run_folders, show_and_end_run,  # noqa: E402
                        start_api_run, test_folder, verdict, wait_for)

CAMERAS = 4
HANG_GUARD_MS = 60000
BUSY = "too many requests are waiting for their replies: try again later"
# More than any one client's share (and more than the shares of all clients
# together used to be).
QUEUED = 1100
# Shoots queued when the run is stopped, the size of their origin text, and
# the hang guard of the stop: carried out one after another they would take
# far longer.
STOP_SHOOTS = 60
STOP_ORIGIN_BYTES = 2 * 1024 * 1024
STOP_GUARD_S = 20


def dealer(ctx, endpoint):
    s = ctx.socket(zmq.DEALER)
    s.setsockopt(zmq.LINGER, 0)
    s.connect(endpoint)
    return s


def req(ctx, endpoint):
    s = ctx.socket(zmq.REQ)
    s.setsockopt(zmq.LINGER, 0)
    s.connect(endpoint)
    return s


def send(s, message):
    s.send_string(json.dumps(message))


def reply(s):
    """The next reply on a socket; None when none came within the hang guard."""
    if not s.poll(HANG_GUARD_MS):
        return None
    return json.loads(s.recv_string())


def ask(s, message):
    send(s, message)
    return reply(s)


def texts(client):
    """Texts past their bound are refused naming the field; at the bound the
    same request is not refused for its length."""
    cases = [
        ("Shoot", "PhotoOrigin", 1024, {"CameraSelection": "All"}),
        ("RenameCamera", "CameraName", 256, {"CameraSelection": "All"}),
        ("SetCameraGroup", "CameraGroup", 256, {"CameraSelection": "All"}),
        ("SetOptions", "PhotoSessionName", 256, {}),
    ]
    for msg_id, field, bound, fields in cases:
        for size in (bound, bound + 1, 2 * 1024 * 1024):
            r = ask(client, request(msg_id, 5, 0, **dict(fields, **{field: "x" * size})))
            what = "%s %s of %d bytes" % (msg_id, field, size)
            if size <= bound:
                check(what + " is not refused for its length",
                      r is not None and "holds a text" not in r.get("msg_error", ""), str(r)[:300])
            else:
                check(what + " is refused naming the field",
                      r is not None and r["msg_result"] is False and
                      r.get("msg_error") == "%s holds a text of %d bytes (at most %d)" % (field, size, bound),
                      str(r)[:300])


def reply_order(ctx, endpoint):
    d = dealer(ctx, endpoint)
    send(d, request("Shoot", 1, 0, CameraSelection="All"))
    send(d, request("NetworkPing", 2, 0, NetworkTimestamp=5))
    send(d, request("NoSuchRequest", 3, 0))
    got = [reply(d) for _ in range(3)]
    order = [(r or {}).get("msg_id") for r in got]
    check("a DEALER's replies come in the order of its requests", order == ["Shoot", "NetworkPing", "NoSuchRequest"],
          str(order))
    check("its Shoot succeeds", got[0] is not None and got[0].get("msg_result") is True, str(got[0]))
    d.close(linger=0)


def shares(ctx, endpoint):
    d = dealer(ctx, endpoint)
    other = req(ctx, endpoint)
    send(d, request("Shoot", 1, 0, CameraSelection="All"))
    for n in range(QUEUED):
        send(d, request("CheckClocks", 10 + n, 0, CameraSelection="All"))
    # The first busy reply: the DEALER's requests up to it have been read.
    first = None
    received = []
    while first is None:
        r = reply(d)
        if r is None:
            break
        received.append(r)
        if r.get("msg_error") == BUSY:
            first = r
    check("a DEALER past its share gets the busy reply", first is not None,
          "%d replies, none busy" % len(received))
    ping = ask(other, request("NetworkPing", 77, 0, NetworkTimestamp=1234))
    check("another client's NetworkPing is answered while the DEALER's share is full",
          ping is not None and ping["msg_result"] is True and ping.get("NetworkTimestamp") == 1234, str(ping))
    # Every request of the DEALER is answered, each exactly once.
    while len(received) < QUEUED + 1:
        r = reply(d)
        if r is None:
            break
        received.append(r)
    check("every request of the DEALER is answered", len(received) == QUEUED + 1,
          "%d of %d" % (len(received), QUEUED + 1))
    served = [r["msg_seq_num"] for r in received if r.get("msg_error") != BUSY]
    check("the DEALER's requests within its share are carried out in its order", served == sorted(served),
          str(served[:20]))
    d.close(linger=0)
    other.close(linger=0)


def stop_under_load(ctx, endpoint, proc):
    """Many Shoots queued by one client, each with an origin text of some MB,
    as a client that copies a large text into its requests would: the first
    reply comes, then SIGTERM; the run must end without carrying out (or even
    reading) the rest first."""
    d = dealer(ctx, endpoint)
    origin = "o" * STOP_ORIGIN_BYTES
    for n in range(STOP_SHOOTS):
        send(d, request("Shoot", 100 + n, 0, CameraSelection="All", PhotoOrigin=origin))
    first = reply(d)
    check("the first of the queued Shoots is answered", first is not None)
    proc.send_signal(signal.SIGTERM)
    code = exit_code(proc, STOP_GUARD_S)
    check("a SIGTERM with %d Shoots queued ends the run (hang guard %d s)" % (STOP_SHOOTS, STOP_GUARD_S),
          code == 0, str(code))
    d.close(linger=0)


def main():
    exe, root, out = test_folder()
    proc = None
    try:
        data, photos, sim = run_folders(root)
        # Noise keeps the JPEG large: each download takes a while.
        subprocess.run(["convert", "-size", "2400x1600", "xc:gray", "-attenuate", "0.5", "+noise", "Gaussian",
                        "-quality", "95", os.path.join(sim, "shot.jpg")], check=True, timeout=120)
        proc, _, server, _ = start_api_run(exe, root, data, out, language="en", photoPath=photos)
        endpoint = "tcp://127.0.0.1:%d" % server
        ctx = zmq.Context()
        client = req(ctx, endpoint)
        ask(client, request("SetConfig", 1, 0, ConfigKey="obcamera.test_photo_path", ConfigValue=sim))
        ask(client, request("SetConfig", 2, 0, ConfigKey="obcamera.num_test_devices", ConfigValue=str(CAMERAS)))

        def ready():
            r = ask(client, request("GetCamera", 3, 0, CameraSelection="All"))
            found = (r or {}).get("CameraInfo", [])
            return len(found) == CAMERAS and all(c.get("CameraStatus") == "Ready" for c in found)
        check("the simulated cameras are ready", wait_for(ready, 90))

        texts(client)
        reply_order(ctx, endpoint)
        shares(ctx, endpoint)
        stop_under_load(ctx, endpoint, proc)
        ctx.destroy(linger=0)
    finally:
        show_and_end_run(proc, root, out)
    return verdict("client shares")


if __name__ == "__main__":
    sys.exit(main())
