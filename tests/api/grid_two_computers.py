#!/usr/bin/python3
"""Two computers of a grid on one machine: cameras found later reach the other.

Starts two headless runs (`quillon --cli --api`) as a grid over loopback: A on
127.0.0.1, B on 127.0.0.2, the same network port, broadcast discovery, each
with its own data and photo folders. Once each knows the other, A's simulated
cameras are turned on. Then
- B lists A's cameras, each with its make, model and serial number, and its
  API published a CameraUpdated naming them;
- a Shoot of all cameras sent to B replies true, and A saves the photos;
- a Shoot of one of A's cameras sent to B replies true;
- A's first camera moves to B (A's table is not told): a Shoot of all
  cameras sent to A replies true, and B takes its photo once.
The loopback interface gets 127.0.0.2 for the test's time when it lacks it
(removed again at the end); skipped (exit code 77) when it cannot (not root,
no `ip` command).

Usage: grid_two_computers.py <path to quillon>
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import zmq

from api_client import (Client, check, end_run, failures, free_port, keep_logs, query, read, request, run_env,
                        run_folders, sample_jpeg, start_run, subscriber, verdict, wait_for, write_options)

CAMERAS = 2
SKIP = 77


def lo_has(address):
    out = subprocess.run(["ip", "-4", "-o", "addr", "show", "dev", "lo"], capture_output=True, text=True).stdout
    return (" %s/" % address) in out


class SecondLoopback:
    """127.0.0.2 on the loopback interface for the test's time: the program
    takes only an address that an interface holds, and Linux's lo holds only
    127.0.0.1. Added when missing (root, `ip`), removed again when added here.
    `why` says what stops it otherwise."""

    ADDRESS = "127.0.0.2"

    def __init__(self):
        self.added = False
        self.why = ""
        if shutil.which("ip") is None:
            self.why = "no ip command to give the loopback interface a second address"
        elif lo_has(self.ADDRESS):
            pass
        elif subprocess.run(["ip", "addr", "add", self.ADDRESS + "/8", "dev", "lo"], capture_output=True).returncode:
            self.why = "the loopback interface cannot take a second address here (needs root)"
        else:
            self.added = True

    def remove(self):
        if self.added:
            subprocess.run(["ip", "addr", "del", self.ADDRESS + "/8", "dev", "lo"], capture_output=True)
            self.added = False


class Run:
    """One computer of the grid, its folders under `root`."""

    def __init__(self, exe, root, name, address, port, **options):
        self.exe = exe
        self.name = name
        self.root = os.path.join(root, name)
        self.data, self.photos, self.sim = run_folders(self.root)
        with open(os.path.join(self.sim, "shot.jpg"), "wb") as f:
            f.write(sample_jpeg())
        self.db = os.path.join(self.data, "quillon6_db.sqlite")
        self.out = os.path.join(root, name + ".txt")
        self.address = address
        self.server, self.publisher = free_port(), free_port()
        publisher = self.publisher
        values = dict(language="en", photoPath=self.photos, applicationName=name, enableNetwork=True,
                      networkAddress=address, networkPort=port, networkDiscoveryMode="Broadcast",
                      networkTransferMode="None")
        values.update(options)
        write_options(self.data, self.server, publisher, **values)
        self.ctx = zmq.Context()
        self.events = subscriber(self.ctx, publisher)
        self.client = None
        self.seq = iter(range(1, 100000))
        self.proc, listening = start_run(exe, run_env(self.root), self.out)
        if listening:
            self.client = Client(self.ctx, "tcp://127.0.0.1:%d" % self.server)
            self.ask("SetConfig", ConfigKey="obcamera.test_photo_path", ConfigValue=self.sim)

    def restart(self):
        """Starts the run again on its folders (after it was killed): whether
        its API listens. Its output goes on in a file of its own."""
        if self.client is not None:
            self.client.req.close(linger=0)
        self.client = None
        self.out = self.out[:-len(".txt")] + "_again.txt"
        self.proc, listening = start_run(self.exe, run_env(self.root), self.out)
        if listening:
            self.client = Client(self.ctx, "tcp://127.0.0.1:%d" % self.server)
            self.ask("SetConfig", ConfigKey="obcamera.test_photo_path", ConfigValue=self.sim)
        return listening

    def ask(self, msg_id, **params):
        return self.client.ask(request(msg_id, next(self.seq), 0, **params))

    def cameras(self):
        """Key, make, model and serial of every camera the run's API lists."""
        text, r = self.ask("GetCamera", CameraSelection="All")
        found = []
        for c in (r or {}).get("CameraInfo", []) or []:
            found.append((c.get("CameraKey"), c.get("CameraMake", ""), c.get("CameraModel", ""),
                          c.get("CameraSerialNumber", "")))
        return sorted(found)

    def knows(self, other):
        """The run has the other computer's node, Ready, with its name."""
        return query(self.db, "SELECT COUNT(*) FROM nodes WHERE address = '%s' AND status = 'Ready' AND name = '%s'"
                     % (other.address, other.name)) == [(1,)]

    def log(self):
        return read(self.out).decode(errors="replace")

    def log_paths(self):
        """The files the run's output went to that are kept when a check failed."""
        return [self.out]

    def end(self):
        if self.client is not None:
            self.client.req.close(linger=0)
        self.events.close(linger=0)
        self.ctx.term()


def two_computers_main(name, checks, make_run=Run, show_logs=False, **options):
    """A two-computer test's main: alpha on 127.0.0.1 and beta on 127.0.0.2,
    both made by make_run with the options given, on one network port and in
    a new temporary folder; checks(exe, root, alpha, beta) once both listen.
    At the end each run's logs are kept when a check failed (with `show_logs`
    their ends shown too), each run is ended, the folder removed and the
    second address taken back. The exit code: SKIP where the loopback
    interface cannot take the second address, else 1 when a check failed."""
    exe = sys.argv[1]
    loopback = SecondLoopback()
    if loopback.why:
        print("SKIP: two computers of one machine need two addresses: " + loopback.why)
        return SKIP
    root = tempfile.mkdtemp(prefix=name + "_")
    port = free_port()
    runs = []
    try:
        runs.append(make_run(exe, root, "alpha", "127.0.0.1", port, **options))
        runs.append(make_run(exe, root, "beta", SecondLoopback.ADDRESS, port, **options))
        check("both runs listen", all(run.client is not None for run in runs))
        if not failures:
            checks(exe, root, *runs)
    finally:
        for run in runs:
            keep_logs(bool(failures), *run.log_paths())
            if show_logs and failures:
                print("--- %s log end ---\n%s" % (run.name, run.log()[-4000:]))
            run.end()
            end_run(run.proc, run.root)
        end_run(None, root)
        loopback.remove()
    return verdict(name)


def camera_events(sock):
    """Keys of the cameras named (with a model) by the CameraUpdated events waiting on `sock`."""
    keys = set()
    while sock.poll(0):
        try:
            event = json.loads(sock.recv())
        except ValueError:
            continue
        if event.get("msg_id") == "CameraUpdated" and event.get("CameraModel"):
            keys.add(event.get("CameraKey"))
    return keys


def two_computer_checks(exe, root, a, b):
    found = wait_for(lambda: a.knows(b) and b.knows(a), 60)
    check("each run knows the other by its name", found)
    if not found:
        return
    # Only now: the cameras are new to A after B joined.
    _, r = a.ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue=str(CAMERAS))
    check("A's simulated cameras on", r is not None and r["msg_result"] is True)
    a.ask("DetectCameras")
    check("A's cameras ready", wait_for(lambda: query(a.db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'")
                                        == [(CAMERAS,)], 90))
    on_a = a.cameras()
    check("A lists its cameras with make, model and serial",
          len(on_a) == CAMERAS and all(make and model and serial for _, make, model, serial in on_a), str(on_a))
    listed = wait_for(lambda: b.cameras() == on_a, 60)
    check("B lists A's cameras with make, model and serial", listed, "%s vs %s" % (b.cameras(), on_a))
    # The events travel on their own socket: they may come after the reply that listed the cameras.
    named = set()
    keys = {k for k, _, _, _ in on_a}
    wait_for(lambda: named.update(camera_events(b.events)) or keys <= named, 30)
    check("B's API published CameraUpdated naming each of A's cameras with its model", keys <= named, str(named))
    if listed:
        before = query(a.db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1")[0][0]
        text, r = b.ask("Shoot", CameraSelection="All")
        check("Shoot All sent to B replies true", r is not None and r["msg_result"] is True, text)
        check("A saved a photo of each camera",
              wait_for(lambda: query(a.db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1")[0][0]
                       >= before + CAMERAS, 90))
        # A camera still downloading its photo is busy: the next shot waits for it.
        wait_for(lambda: query(a.db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") == [(CAMERAS,)], 90)
        text, r = b.ask("Shoot", CameraSelection="Single", CameraKey=on_a[0][0])
        check("Shoot of one of A's cameras sent to B replies true", r is not None and r["msg_result"] is True, text)
        moved_camera_checks(a, b, on_a[0][0])
    check("no assertion logged", "ASSERT" not in a.log() + b.log())


def moved_camera_checks(a, b, key):
    """A's first camera moves to B: B finds a camera of the same make, model
    and serial while A still holds it (A keeps its own camera's state), then A
    lets its cameras go. A's table knows the camera nowhere; a Shoot of all
    cameras sent to A is carried out by B, and A's reply says so."""
    def status(run):
        return query(run.db, "SELECT status FROM cameras WHERE uuid = '%s'" % key)

    wait_for(lambda: query(a.db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") == [(CAMERAS,)], 90)
    b.ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue="1")
    b.ask("DetectCameras")
    check("B holds the moved camera", wait_for(lambda: query(
        b.db, "SELECT c.status FROM cameras c JOIN nodes n ON n.id = c.node_id "
        "WHERE c.uuid = '%s' AND n.address = 'local'" % key) == [("Ready",)], 90), str(status(b)))
    a.ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue="0")
    a.ask("DetectCameras")
    check("A let its cameras go", wait_for(lambda: query(
        a.db, "SELECT COUNT(*) FROM cameras c JOIN nodes n ON n.id = c.node_id WHERE n.address = 'local'")
        == [(0,)], 90))
    before = query(b.db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1")[0][0]
    text, r = a.ask("Shoot", CameraSelection="All")
    check("Shoot All sent to A while B holds the moved camera replies true",
          r is not None and r["msg_result"] is True, text)
    check("B saved a photo", wait_for(lambda: query(b.db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1")[0][0]
                                      >= before + 1, 90))
    wait_for(lambda: status(b) == [("Ready",)], 90)
    check("B's camera took the photo once",
          query(b.db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1")[0][0] == before + 1)


def main():
    return two_computers_main("grid_two_computers", two_computer_checks)


if __name__ == "__main__":
    sys.exit(main())
