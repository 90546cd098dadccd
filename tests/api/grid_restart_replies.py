#!/usr/bin/python3
"""Two computers of a grid, one killed and started again: replies name what was done.

A (127.0.0.1) has simulated cameras, B (127.0.0.2) none; pulls between them
happen only on request. Each round kills one computer (SIGKILL), starts it again
on its folders and, as soon as its node network is up,
- B killed: a Shoot of all cameras sent to A replies true, and A saves a photo
  of each camera (B holds no selected camera: its earlier run is not waited for);
- A killed: a Transfer of one of A's photos sent to B replies true once the
  pull is queued (its chunks belong to the pull, not to the request).
At the end B is killed for good: a rating of one of A's own photos sent to A
at once replies true (only the photo's computer has a say).
Skipped (exit code 77) when the loopback interface cannot take 127.0.0.2.

Usage: grid_restart_replies.py <path to quillon>
"""
import os
import subprocess
import sys

import zmq

from api_client import Client, check, failures, query, run_env, wait_for, wait_for_line
from grid_two_computers import Run, two_computers_main

CAMERAS = 2
ROUNDS = 5


class Computer(Run):
    """A computer of the grid that can be killed and started again."""

    def __init__(self, exe, root, name, address, port):
        super().__init__(exe, root, name, address, port)
        self.exe = exe
        self.runs = 1
        self.logs = [self.out]
        self.endpoint = self.client.req.getsockopt(zmq.LAST_ENDPOINT).decode() if self.client else None

    def restart(self):
        """Kills the run and starts it again; true once its node network takes
        messages (the other computer's still go to the session of the run that
        was killed until the two have spoken)."""
        self.proc.kill()
        self.proc.wait()
        self.runs += 1
        self.out = os.path.join(os.path.dirname(self.root), "%s-%d.txt" % (self.name, self.runs))
        self.logs.append(self.out)
        with open(self.out, "wb") as log:
            self.proc = subprocess.Popen([self.exe, "--cli", "--api"], stdout=log, stderr=subprocess.STDOUT,
                                         env=run_env(self.root))
        # A REQ socket whose peer died may wait for a reply for ever: a new one.
        self.client.req.close(linger=0)
        self.client = Client(self.ctx, self.endpoint)
        return wait_for_line(self.out, "waiting for GRID client connection on", self.proc)

    def log(self):
        return "".join(open(p, "rb").read().decode(errors="replace") for p in self.logs if os.path.exists(p))

    def log_paths(self):
        return self.logs


def saved(run):
    return query(run.db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1")[0][0]


def cameras_ready(a):
    return query(a.db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") == [(CAMERAS,)]


def restart_checks(exe, root, a, b):
    check("each run knows the other", wait_for(lambda: a.knows(b) and b.knows(a), 60))
    a.ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue=str(CAMERAS))
    a.ask("DetectCameras")
    check("A's cameras ready", wait_for(lambda: cameras_ready(a), 90))
    if failures:
        return
    for n in range(ROUNDS):
        check("B known again before round %d" % n, wait_for(lambda: a.knows(b) and b.knows(a), 60))
        wait_for(lambda: cameras_ready(a), 90)
        before = saved(a)
        check("B started again (round %d)" % n, b.restart())
        text, r = a.ask("Shoot", CameraSelection="All")
        check("Shoot All on A right after B came back replies true (round %d)" % n,
              r is not None and r["msg_result"] is True, text)
        check("A saved a photo of each camera (round %d)" % n,
              wait_for(lambda: saved(a) >= before + CAMERAS, 90), "%d of %d" % (saved(a) - before, CAMERAS))
    # B learns of A's photos from A's announcements.
    photos_a = {u for (u,) in query(a.db, "SELECT uuid FROM photos WHERE is_saved = 1")}
    known = wait_for(lambda: {u for (u,) in query(b.db, "SELECT uuid FROM photos")} >= photos_a, 60)
    check("B knows A's photos", known)
    for n, uuid in enumerate(sorted(photos_a)[:ROUNDS] if known else []):
        check("A known again before pull %d" % n, wait_for(lambda: a.knows(b) and b.knows(a), 60))
        check("A started again (pull %d)" % n, a.restart())
        text, r = b.ask("Transfer", PhotoSelection="Single", PhotoKey=uuid)
        check("Transfer on B right after A came back replies true (pull %d)" % n,
              r is not None and r["msg_result"] is True, text)
    # B killed for good: a rating of A's own photo is A's alone to give, and
    # B, which A still counts as Ready, is not waited for.
    if photos_a:
        uuid = sorted(photos_a)[0]
        b.proc.kill()
        b.proc.wait()
        text, r = a.ask("SetPhotoRating", PhotoSelection="Single", PhotoKey=uuid, PhotoRating=4)
        check("a rating of A's own photo right after B was killed replies true",
              r is not None and r["msg_result"] is True, text)
        check("A's row took the rating",
              query(a.db, "SELECT rating FROM photos WHERE uuid = '%s'" % uuid) == [(4,)])
    check("no assertion logged", "ASSERT" not in a.log() + b.log())


def main():
    return two_computers_main("grid_restart_replies", restart_checks, make_run=Computer)


if __name__ == "__main__":
    sys.exit(main())
