#!/usr/bin/python3
"""A photo's origin while the camera thread's channel grows, against a headless run.

The camera thread reads each request in place in its channel, and a large
request from another thread grows the channel by moving it to a new block and
freeing the old one. A Shoot that names its PhotoOrigin is followed at once,
from a second client, by a burst of large requests to the same camera thread
(each large enough to grow its channel) while the photo is still being taken.
The photo's row and its PhotoUpdated events must name that origin, and the
run must end cleanly: in the sanitizer build a kept reference into the freed
block is reported as a use after free and stops the program.

Usage: origin_channel_growth.py <path to quillon>
"""
import json
import os
import sys

import zmq

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from api_client import (Client, check, end_run, exit_code, failures, keep_logs, query, request, run_folders,  # noqa: E402
                        sample_jpeg, start_api_run, subscriber, test_folder, verdict, wait_for)

ORIGIN = "origin-of-the-shot-in-flight"
# Each grows the camera thread's channel again: a record over a quarter of
# the ring (1 MiB at first) makes it four times the record.
BURST = [300000, 700000, 1600000]


def main():
    exe, root, out = test_folder()
    proc = None
    try:
        data, photos, sim = run_folders(root)
        with open(os.path.join(sim, "shot.jpg"), "wb") as f:
            f.write(sample_jpeg())
        db = os.path.join(data, "quillon6_db.sqlite")
        proc, _, server, publisher = start_api_run(exe, root, data, out, language="en", photoPath=photos,
                                                   autoBackup=False)

        ctx = zmq.Context()
        sub = subscriber(ctx, publisher)
        a = Client(ctx, "tcp://127.0.0.1:%d" % server)
        b = Client(ctx, "tcp://127.0.0.1:%d" % server)
        seq = iter(range(1, 1000))
        events = []

        def take_events():
            while sub.poll(0):
                events.append(json.loads(sub.recv().decode()))

        for key, value in [("obcamera.test_photo_path", sim), ("obcamera.num_test_devices", "1")]:
            _, r = a.ask(request("SetConfig", next(seq), 0, ConfigKey=key, ConfigValue=value))
            check("SetConfig " + key, r is not None and r["msg_result"] is True, str(r))
        a.ask(request("DetectCameras", next(seq), 0))

        def ready():
            take_events()
            return query(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") == [(1,)]
        check("the camera is ready", wait_for(ready, 90))
        # The camera's own events while it was detected: the subscription stands.
        check("events arrive", wait_for(lambda: take_events() or len(events) > 0))

        a.req.send_string(json.dumps(request("Shoot", next(seq), 0, CameraSelection="All", PhotoOrigin=ORIGIN)))
        for size in BURST:
            _, r = b.ask(request("SetProperty", next(seq), 0, CameraSelection="All", CameraPropertyType="ISO",
                                 CameraPropertyValue="x" * size))
            check("the large request of %d bytes is answered" % size, r is not None, str(r)[:200])
        check("the Shoot is answered", a.req.poll(60000))
        if not failures:
            r = json.loads(a.req.recv().decode())
            check("the Shoot succeeds", r["msg_result"] is True, str(r))

        def saved():
            take_events()
            return query(db, "SELECT uuid, origin FROM photos WHERE is_saved = 1")
        check("the photo is saved", wait_for(lambda: len(saved()) == 1, 60))
        rows = saved()
        if rows:
            uuid, origin = rows[0]
            check("the photo's row names its origin", origin == ORIGIN, repr(origin))

            def told_now():
                take_events()
                return [e.get("PhotoOrigin") for e in events
                        if e.get("msg_id") == "PhotoUpdated" and e.get("PhotoKey") == uuid]
            # The row is written before its event is published: the event may still be on its way.
            wait_for(lambda: len(told_now()) > 0, 30)
            told = told_now()
            check("the photo's events name it", len(told) > 0 and all(o == ORIGIN for o in told), str(told))

        _, r = a.ask(request("Shutdown", next(seq), 0))
        check("Shutdown answered", r is not None and r["msg_result"] is True, str(r))
        code = exit_code(proc, 120)
        check("the run ends with 0", code == 0, str(code))
        ctx.destroy(linger=0)
        with open(out, "rb") as f:
            log = f.read().decode(errors="replace")
        check("no sanitizer report", "AddressSanitizer" not in log and "runtime error:" not in log)
        if failures:
            print(log[-6000:])
        keep_logs(failures, out)
    finally:
        end_run(proc, root)
    return verdict("origin while the channel grows")


if __name__ == "__main__":
    sys.exit(main())
