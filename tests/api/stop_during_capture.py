#!/usr/bin/python3
"""A stop while photos are on their way: nothing taken from a camera is lost.

Each run starts `quillon --cli --api` with four simulated cameras whose photo
is a JPEG of some MB (a download of a few hundred ms), sends Shoot for all of
them and, once the first photo is announced on the event socket, stops the
program at an offset from that moment: by SIGTERM, by SIGHUP (the terminal of
the run closed), or by the API's Shutdown request. A run started with SIGHUP
ignored (as nohup starts it) is sent SIGHUP at that moment too: it keeps
running and answers a ping, and SIGTERM then stops it. Whatever the moment, after
the run has ended
- the run ended with 0, logged no assertion and stopped cleanly: the options
  saved and the database closed,
- every file in the photo folder has its row in the database,
- every photo the log says was removed from a camera has its row, and the
  row's file is on disk.
The offsets only vary where the stop falls; every check holds for any of them.

Usage: stop_during_capture.py <path to quillon>
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import zmq

from api_client import Client, check, end_run, exit_code, failures, free_port, keep_logs, query, request, run_env, start_run, subscriber, wait_for, write_options

CAMERAS = 4
# (how the run is stopped, seconds after the first announced photo)
STOPS = [("SIGTERM", 0.0), ("SIGTERM", 0.05), ("SIGTERM", 0.15), ("SIGHUP", 0.05), ("Shutdown", 0.05),
         ("SIGHUP ignored", 0.05)]
SIGNALS = {"SIGTERM": signal.SIGTERM, "SIGHUP": signal.SIGHUP}
REMOVED = re.compile(r"(\S+)\] photo removed from camera: (.+?)\r?$", re.M)


def one_run(exe, photo, how, offset):
    root = tempfile.mkdtemp()
    proc = None
    name = "%s at +%.2f s" % (how, offset)
    try:
        data = os.path.join(root, "data", "Quillon 6")
        out_folder = os.path.join(root, "out")
        os.makedirs(data)
        os.makedirs(out_folder)
        sim = os.path.join(root, "sim")
        os.makedirs(sim)
        shutil.copy(photo, os.path.join(sim, "shot.jpg"))
        server, publisher = free_port(), free_port()
        write_options(data, server, publisher, language="en", photoPath=out_folder)
        out = os.path.join(root, "out.txt")
        db = os.path.join(data, "quillon6_db.sqlite")
        # SIGHUP handled by default, as from a terminal (this test may itself
        # run with it ignored), or ignored as nohup leaves it.
        hup = signal.SIG_IGN if how == "SIGHUP ignored" else signal.SIG_DFL
        proc, listening = start_run(exe, run_env(root), out, preexec_fn=lambda: signal.signal(signal.SIGHUP, hup))
        if not listening:
            check(name + ": server listening", False)
            return

        ctx = zmq.Context()
        sub = subscriber(ctx, publisher)
        client = Client(ctx, "tcp://127.0.0.1:%d" % server)
        seq = iter(range(1, 1000))
        _, r = client.ask(request("SetConfig", next(seq), 0, ConfigKey="obcamera.test_photo_path", ConfigValue=sim))
        check(name + ": photo folder set", r is not None and r["msg_result"] is True)
        _, r = client.ask(request("SetConfig", next(seq), 0, ConfigKey="obcamera.num_test_devices",
                                  ConfigValue=str(CAMERAS)))
        check(name + ": simulated cameras on", r is not None and r["msg_result"] is True)
        client.ask(request("DetectCameras", next(seq), 0))
        ready = wait_for(lambda: query(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") ==
                           [(CAMERAS,)], 90)
        check(name + ": cameras ready", ready)

        # Shoot without waiting for its reply; the first photo announced is
        # the moment the stop is measured from.
        client.req.send_string(json.dumps(request("Shoot", next(seq), 0, CameraSelection="All")))
        announced = False
        end = time.monotonic() + 60  # hang guard
        while not announced and time.monotonic() < end:
            if sub.poll(500):
                e = json.loads(sub.recv().decode())
                announced = e.get("msg_id") == "PhotoUpdated"
        check(name + ": a photo announced", announced)
        if offset > 0:
            time.sleep(offset)  # where the stop falls, not a wait for anything
        if how in SIGNALS:
            proc.send_signal(SIGNALS[how])
        elif how == "SIGHUP ignored":
            proc.send_signal(signal.SIGHUP)
            if client.req.poll(60000):  # the Shoot's reply first (a REQ socket alternates)
                client.req.recv()
            pinger = Client(ctx, "tcp://127.0.0.1:%d" % server)
            try:
                _, r = pinger.ask(request("NetworkPing", next(seq), 0, NetworkTimestamp=1))
            except RuntimeError:  # no reply: the run has ended
                r = None
            check(name + ": the run goes on after SIGHUP", r is not None and proc.poll() is None)
            pinger.req.close(linger=0)
            proc.send_signal(signal.SIGTERM)
        else:
            if client.req.poll(30000):  # the Shoot's reply first (a REQ socket alternates)
                client.req.recv()
            stopper = Client(ctx, "tcp://127.0.0.1:%d" % server)
            _, r = stopper.ask(request("Shutdown", next(seq), 0))
            check(name + ": Shutdown answered", r is not None and r["msg_result"] is True)
            stopper.req.close(linger=0)
        code = exit_code(proc, 120)
        proc = None
        client.req.close(linger=0)
        sub.close(linger=0)
        ctx.term()
        check(name + ": the run ends with 0", code == 0, str(code))

        with open(out, "rb") as f:
            log = f.read().decode(errors="replace")
        check(name + ": no assertion logged", "ASSERT" not in log)
        for line in ("options saved to: ", "database closed"):
            check(name + ": a clean stop logs " + line.strip(": "), line in log)
        rows = query(db, "SELECT c.serial_number, p.original_path, p.filename FROM photos p "
                         "JOIN cameras c ON p.camera_id = c.id")
        recorded = {os.path.realpath(f) for _, _, f in rows if f}
        on_disk = set()
        for folder, _, files in os.walk(out_folder):
            on_disk.update(os.path.realpath(os.path.join(folder, f)) for f in files)
        check(name + ": every file in the photo folder has its row", on_disk <= recorded,
              "%d files, %d rows; without a row: %s" % (len(on_disk), len(recorded), sorted(on_disk - recorded)[:4]))
        by_camera = {(serial, path): f for serial, path, f in rows}
        removed = REMOVED.findall(log)
        kept = [(s, p) for s, p in removed if by_camera.get((s, p)) and os.path.exists(by_camera[(s, p)])]
        check(name + ": every photo removed from a camera has its row and its file", len(kept) == len(removed),
              "%d removed, %d kept: %s" % (len(removed), len(kept), sorted(set(removed) - set(kept))[:4]))
        print("%s: %d files, %d rows, %d removed from cameras" % (name, len(on_disk), len(rows), len(removed)))
        keep_logs(failures, out)
    finally:
        end_run(proc, root)


def main():
    exe = sys.argv[1]
    work = tempfile.mkdtemp()
    try:
        # Noise keeps the JPEG large: each download takes a few hundred ms.
        photo = os.path.join(work, "shot.jpg")
        subprocess.run(["convert", "-size", "2400x1600", "xc:gray", "-attenuate", "0.5", "+noise", "Gaussian",
                        "-quality", "95", photo], check=True, timeout=120)
        for how, offset in STOPS:
            one_run(exe, photo, how, offset)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("stops during a capture: %d runs, %d failed checks" % (len(STOPS), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
