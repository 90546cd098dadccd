#!/usr/bin/python3
"""Generated requests from several API clients at once against a headless run.

Starts `quillon --cli --api` in a temporary home with simulated cameras, then
several clients (one thread and one REQ socket each) send a bounded number of
generated requests between them: every kind of request, valid and not,
selections of every mode, texts of every length (now and then one large
enough to grow the camera thread's channel), and camera reopens after a
failed ImportPhotos (a session closed, or every camera gone and detected
again). A subscriber reads every event meanwhile. At the end it asks for a
Shutdown and reports the figures, the exit code and whatever the log holds of
sanitizer reports and assertions; it fails (exit 1) on any of them.

Meant for the sanitizer build's program (build-asan/app/quillon). Seeded, so
a run can be repeated.

Usage: apistress.py <path to quillon> [--requests N] [--clients C]
                    [--cameras K] [--seed S] [--keep]
"""
import argparse
import collections
import json
import os
import random
import subprocess
import sys
import tempfile
import threading
import time

import zmq

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "api"))
from api_client import end_run, free_port, query, request, run_env, sample_jpeg, start_run, subscriber, wait_for, write_options  # noqa: E402

HANG_GUARD_MS = 60000
PROPERTIES = ["Aperture", "ShutterSpeed", "ISO", "Exposure", "Quality", "ProgramMode", "MeteringMode", "FocusMode",
              "DriveMode", "WhiteBalance", "ColourTemperature", "Storage", "MirrorLockup", "PixelShiftMode",
              "ControlMode", "NoSuchProperty"]
REPORTS = ["AddressSanitizer", "LeakSanitizer", "runtime error:", "ASSERT"]


class Run:
    """What the clients share: the run's database, the keys they learn, the figures."""

    def __init__(self, db, cameras, seed):
        self.db = db
        self.cameras = cameras
        self.lock = threading.Lock()
        self.camera_keys = []
        self.photo_keys = []
        self.sent = collections.Counter()
        self.ok = collections.Counter()
        self.failed = collections.Counter()
        self.unanswered = collections.Counter()
        self.largest = 0
        self.large = 0
        self.reopens = 0
        self.rng = random.Random(seed)

    def refresh(self):
        cams = [r[0] for r in query(self.db, "SELECT uuid FROM cameras")]
        photos = [r[0] for r in query(self.db, "SELECT uuid FROM photos ORDER BY id DESC LIMIT 200")]
        with self.lock:
            if cams:
                self.camera_keys = cams
            if photos:
                self.photo_keys = photos

    def keys(self):
        with self.lock:
            return list(self.camera_keys), list(self.photo_keys)


def text(rng, large=False):
    """A text of any kind: short, long, non-ASCII, or (large) hundreds of kilobytes."""
    if large:
        return rng.choice("xyz") * rng.choice([300000, 700000, 1600000, 3500000])
    kind = rng.randrange(6)
    if kind == 0:
        return ""
    if kind == 1:
        return "origin-%d" % rng.randrange(1000000)
    if kind == 2:
        return "\u00e9t\u00e9 \u65e5\u672c \U0001f4f7 %d" % rng.randrange(1000)
    if kind == 3:
        return "n" * rng.randrange(1, 5000)
    if kind == 4:
        return "line\nwith\ttabs\x01 and \"quotes\" %d" % rng.randrange(100)
    return "".join(rng.choice("abcdefghijklmnopqrstuvwxyz_-.") for _ in range(rng.randrange(1, 64)))


def camera_selection(rng, cams):
    mode = rng.randrange(10)
    if mode < 4 or not cams:
        return {"CameraSelection": "All"}
    if mode < 7:
        return {"CameraSelection": "Single", "CameraKey": rng.choice(cams) if rng.random() < 0.9 else "no-such-camera"}
    if mode < 9:
        return {"CameraSelection": "Multiple", "CameraKeys": rng.sample(cams, rng.randrange(1, len(cams) + 1)) * rng.choice([1, 1, 3])}
    return {"CameraSelection": "Group", "CameraGroup": rng.choice(["front", "back", "none"])}


def photo_selection(rng, photos):
    mode = rng.randrange(10)
    if mode < 6 and photos:
        return {"PhotoSelection": "Single", "PhotoKey": rng.choice(photos) if rng.random() < 0.9 else "no-such-photo"}
    if mode < 9 and photos:
        return {"PhotoSelection": "Multiple", "PhotoKeys": rng.sample(photos, min(len(photos), rng.randrange(1, 6)))}
    return {"PhotoSelection": "All"}


def generate(rng, cams, photos):
    """One request as (name, message): a dict, or bytes sent as they are."""
    large = rng.random() < 0.05
    s = camera_selection(rng, cams)
    # Shoots the most: each leaves photos whose records the other requests
    # then reach.
    kind = 0 if rng.random() < 0.15 else rng.randrange(40)
    if kind == 0:
        return "Shoot", dict(s, PhotoOrigin=text(rng, large))
    if kind == 1:
        return "Shoot", dict(s, PhotoOrigin=text(rng), BulbTimer=rng.choice([-1, 0, 50]))
    if kind == 2:
        return "SetProperty", dict(s, CameraPropertyType=rng.choice(PROPERTIES), CameraPropertyValue=text(rng, large))
    if kind == 3:
        return "IncrementProperty", dict(s, CameraPropertyType=rng.choice(PROPERTIES),
                                         CameraPropertyStep=rng.choice([-3, -1, 1, 2, 2 ** 40]))
    if kind == 4:
        return "GetCamera", s
    if kind == 5:
        return "Autofocus", s
    if kind == 6:
        return "Identify", s
    if kind == 7:
        return "RenamePhoto", dict(photo_selection(rng, photos), PhotoComputedName=text(rng, large))
    if kind == 8:
        return "Reshoot", photo_selection(rng, photos)
    if kind == 9:
        return "Download", photo_selection(rng, photos)
    if kind == 10:
        return "Delete", dict(photo_selection(rng, photos), DeleteFiles=rng.random() < 0.5)
    if kind == 11:
        return "SetPhotoRating", dict(photo_selection(rng, photos), PhotoRating=rng.choice([0, 3, 5, 9]))
    if kind == 12:
        return "RenameCamera", dict(s, CameraName=text(rng, large))
    if kind == 13:
        return "SetCameraGroup", dict(s, CameraGroup=rng.choice(["front", "back", text(rng, large)]))
    if kind == 14:
        return "SetCameraOrientation", dict(s, CameraOrientation=rng.choice(["Landscape", "Portrait", "Upside"]))
    if kind == 15:
        return "LiveviewFPS", dict(s, CameraLiveviewFPS=rng.choice([0, 5, 30, 99]))
    if kind == 16:
        return "EnableLiveview", dict(s, Enable=rng.random() < 0.5)
    if kind == 17:
        return "SetShutterButton", dict(s, CameraShutterButton=rng.choice(["Off", "Half", "Full", "Sideways"]))
    if kind == 18:
        return "PowerZoomDirection", dict(s, CameraPowerZoomDirection=rng.choice(["TeleSlow", "WideFast", "Nowhere"]))
    if kind == 19:
        return "PowerZoomStop", s
    if kind == 20:
        return "CheckClocks", s
    if kind == 21:
        return "SyncClocks", dict(s, CameraDateTimeOffset=rng.choice([0, 1000, -5000]))
    if kind == 22:
        return "SetOptions", {"AutoImport": rng.random() < 0.5, "AutoScanBarcode": rng.random() < 0.3,
                              "AddMetadataToPhotos": rng.random() < 0.3}
    if kind == 23:
        return "SetSequenceNum", {"PhotoSequenceNum": rng.randrange(1, 5000)}
    if kind == 24:
        return "NetworkPing", {"NetworkTimestamp": rng.randrange(1 << 30)}
    if kind == 25:
        return "Synchronise", {}
    if kind == 26:
        return "ImportPhotos", s
    if kind == 27:
        return "Connect", s
    if kind == 28:
        return "EngageLatch", dict(s, CameraLatchIndex=rng.randrange(4))
    if kind == 29:
        return "ReleaseLatch", {"CameraLatchIndex": rng.randrange(4)}
    if kind in (30, 31):
        return "CancelLatch", {"CameraLatchIndex": rng.randrange(4)}
    if kind == 32:
        return "CancelTrigger", {}
    if kind == 33:
        return "SetCameraTriggerIndex", dict(s, CameraTriggerIndex=rng.choice([-1, 0, 1, 2]))
    if kind == 34:
        return "LiveviewFocus", dict(s, CameraLiveviewFocusStep=rng.choice(["NearSmall", "FarLarge", "Sideways"]))
    if kind == 35:
        return "LiveviewPosition", dict(s, CameraLiveviewPositionX=rng.randrange(-10, 7000),
                                        CameraLiveviewPositionY=rng.randrange(-10, 5000))
    if kind == 36:
        return "junk", rng.choice([b"{", b"\xff\xfe", b"[]", b'{"msg_id": "NoSuchRequest"}',
                                   b'{"msg_id": "Shoot", "CameraSelection": 5}'])
    if kind == 37:
        return "GetCamera", {"CameraSelection": "Nonsense"}
    if kind == 38:
        return "SetBatchNum", {"PhotoBatchNum": rng.randrange(1, 500)}
    return "Disconnect", s


class Client(threading.Thread):
    def __init__(self, run, ctx, endpoint, count, index):
        super().__init__(daemon=True)
        self.run_, self.ctx, self.endpoint, self.count = run, ctx, endpoint, count
        self.rng = random.Random(run.rng.randrange(1 << 30) + index)
        self.seq = index * 1000000
        self.open()

    def open(self):
        self.req = self.ctx.socket(zmq.REQ)
        self.req.setsockopt(zmq.LINGER, 0)
        self.req.connect(self.endpoint)

    def ask(self, name, message):
        """Sends one request; its reply as a dict, {} for one that is no JSON, None for none."""
        r = self.run_
        self.seq += 1
        if isinstance(message, dict):
            payload = json.dumps(request(name, self.seq, self.seq % 7, **message)).encode()
        else:
            payload = message
        with r.lock:
            r.sent[name] += 1
            r.largest = max(r.largest, len(payload))
            r.large += 1 if len(payload) > 262144 else 0
        self.req.send(payload)
        if not self.req.poll(HANG_GUARD_MS):
            with r.lock:
                r.unanswered[name] += 1
            self.req.close(linger=0)
            self.open()
            return None
        try:
            reply = json.loads(self.req.recv().decode())
        except ValueError:
            reply = {}
        with r.lock:
            (r.ok if reply.get("msg_result") is True else r.failed)[name] += 1
        return reply

    def reopen(self, cams):
        """A camera's session closed, its ImportPhotos failing, then opened again;
        or (now and then) every camera gone, ImportPhotos failing, and all back."""
        r = self.run_
        with r.lock:
            r.reopens += 1
        if cams and self.rng.random() < 0.7:
            single = {"CameraSelection": "Single", "CameraKey": self.rng.choice(cams)}
            self.ask("Disconnect", single)
            self.ask("ImportPhotos", single)
            self.ask("Connect", single)
            self.ask("ImportPhotos", single)
            return
        self.ask("SetConfig", {"ConfigKey": "obcamera.num_test_devices", "ConfigValue": "0"})
        self.ask("DetectCameras", {})
        self.ask("ImportPhotos", {"CameraSelection": "All"})
        self.ask("SetConfig", {"ConfigKey": "obcamera.num_test_devices", "ConfigValue": str(r.cameras)})
        self.ask("DetectCameras", {})

    def run(self):
        done = 0
        while done < self.count:
            if done % 25 == 0:
                self.run_.refresh()
            cams, photos = self.run_.keys()
            if self.rng.random() < 0.01:
                self.reopen(cams)
                done += 5
                continue
            name, message = generate(self.rng, cams, photos)
            self.ask(name, message)
            done += 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("exe")
    parser.add_argument("--requests", type=int, default=3400)
    parser.add_argument("--clients", type=int, default=4)
    parser.add_argument("--cameras", type=int, default=4)
    parser.add_argument("--seed", type=int, default=88)
    parser.add_argument("--keep", action="store_true", help="keep the run's folder (its log and database)")
    args = parser.parse_args()
    root = tempfile.mkdtemp(prefix="apistress.")
    proc = None
    start = time.monotonic()
    try:
        data = os.path.join(root, "data", "Quillon 6")
        photos = os.path.join(root, "photos")
        backups = os.path.join(root, "backups")
        sim = os.path.join(root, "sim")
        for folder in (data, photos, backups, sim):
            os.makedirs(folder)
        for i in range(3):
            with open(os.path.join(sim, "shot_%d.jpg" % i), "wb") as f:
                f.write(sample_jpeg())
        server, publisher = free_port(), free_port()
        write_options(data, server, publisher, language="en", photoPath=photos, backupPath=backups)
        db = os.path.join(data, "quillon6_db.sqlite")
        out = os.path.join(root, "out.txt")
        asserts = os.path.join(root, "asserts.txt")
        proc, listening = start_run(args.exe, dict(run_env(root), QUILLON_ASSERT_FILE=asserts), out, 120)
        if not listening:
            print("the run did not listen")
            return 1
        ctx = zmq.Context()
        run = Run(db, args.cameras, args.seed)
        setup = Client(run, ctx, "tcp://127.0.0.1:%d" % server, 0, 99)
        setup.ask("SetConfig", {"ConfigKey": "obcamera.test_photo_path", "ConfigValue": sim})
        setup.ask("SetConfig", {"ConfigKey": "obcamera.num_test_devices", "ConfigValue": str(args.cameras)})
        setup.ask("DetectCameras", {})
        wait_for(lambda: query(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") == [(args.cameras,)], 120)
        run.refresh()

        sub = subscriber(ctx, publisher)
        events = collections.Counter()
        stop = threading.Event()

        def listen():
            while not stop.is_set():
                if sub.poll(200):
                    try:
                        events[json.loads(sub.recv().decode()).get("msg_id", "?")] += 1
                    except ValueError:
                        events["not JSON"] += 1

        listener = threading.Thread(target=listen, daemon=True)
        listener.start()
        share = args.requests // args.clients
        clients = [Client(run, ctx, "tcp://127.0.0.1:%d" % server, share, i) for i in range(args.clients)]
        for c in clients:
            c.start()
        for c in clients:
            c.join()
        # Every latch and the trigger let go, so the Shutdown waits for nothing.
        setup.ask("CancelTrigger", {})
        for latch in range(4):
            setup.ask("CancelLatch", {"CameraLatchIndex": latch})
        rows = query(db, "SELECT COUNT(*), COUNT(DISTINCT origin) FROM photos")
        setup.ask("Shutdown", {})
        try:
            code = proc.wait(300)
        except subprocess.TimeoutExpired:
            code = None
        stop.set()
        listener.join()
        ctx.destroy(linger=0)
        with open(out, "rb") as f:
            log = f.read().decode(errors="replace")
        reports = {word: log.count(word) for word in REPORTS}
        if os.path.exists(asserts):
            with open(asserts, "rb") as f:
                reports["assertion file lines"] = len(f.read().splitlines())

        total = sum(run.sent.values())
        print("requests: %d from %d clients (+ set-up), %d answered true, %d false, %d unanswered" %
              (total, args.clients, sum(run.ok.values()), sum(run.failed.values()), sum(run.unanswered.values())))
        print("large requests (over 256 KiB): %d, largest %d bytes; camera reopens: %d" %
              (run.large, run.largest, run.reopens))
        print("by kind: " + ", ".join("%s %d" % kv for kv in sorted(run.sent.items())))
        if run.unanswered:
            print("unanswered: " + ", ".join("%s %d" % kv for kv in sorted(run.unanswered.items())))
        print("events: %d (%s)" % (sum(events.values()), ", ".join("%s %d" % kv for kv in sorted(events.items()))))
        print("photo rows (and distinct origins): %s" % (str(rows[0]) if rows else "unread"))
        print("exit code: %s; log: %s; %.0f s" % (code, ", ".join("%s %d" % kv for kv in reports.items()),
                                                   time.monotonic() - start))
        bad = code != 0 or any(reports.values()) or run.unanswered
        if bad:
            for line in log.splitlines():
                if any(word in line for word in REPORTS):
                    print(line[:400])
        return 1 if bad else 0
    finally:
        if args.keep:
            print("kept: " + root)
            if proc is not None and proc.poll() is None:
                proc.kill()
        else:
            end_run(proc, root)


if __name__ == "__main__":
    sys.exit(main())
