#!/usr/bin/python3
"""Photos whose names repeat never replace each other, from outside the program.

Two runs of `quillon --cli --api`, each with its own data folder, save into one
download folder: the first with eight simulated cameras, the second with four.
Both name every photo "same" (SetOptions FilenameExpression), and each round
shoots with both at once, so many saves choose the same free name at the same
moment, within a run and across the two. After three rounds:
- every saved row of both runs names a file of its own, and the file is there
  with the row's size;
- the download folder holds exactly those files (no temporary left), and as
  many different contents as the rows have different hashes;
- no assertion was logged.

Usage: same_name_photos.py <path to quillon>
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile

import zmq

from api_client import Client, check, end_run, failures, free_port, keep_logs, query, read, request, run_env, start_run, wait_for, write_options

ROUNDS = 3


class Run:
    """One program on its own data folder, saving into `photos`."""

    def __init__(self, exe, root, name, cameras, photos, sim):
        self.name = name
        self.cameras = cameras
        home = os.path.join(root, name)
        self.data = os.path.join(home, "data", "Quillon 6")
        self.db = os.path.join(self.data, "quillon6_db.sqlite")
        self.out = os.path.join(root, name + ".txt")
        os.makedirs(self.data)
        server = free_port()
        write_options(self.data, server, free_port(), language="en", photoPath=photos)
        self.ctx = zmq.Context()
        self.client = None
        self.seq = iter(range(1, 1000))
        self.proc, listening = start_run(exe, run_env(home), self.out)
        check(name + ": server listening", listening)
        if not listening:
            return
        self.client = Client(self.ctx, "tcp://127.0.0.1:%d" % server)
        for msg_id, params in (("SetConfig", {"ConfigKey": "obcamera.test_photo_path", "ConfigValue": sim}),
                               ("SetConfig", {"ConfigKey": "obcamera.num_test_devices", "ConfigValue": str(cameras)}),
                               ("SetOptions", {"FilenameExpression": "same"})):
            _, r = self.ask(msg_id, **params)
            check(name + ": " + msg_id, r is not None and r["msg_result"] is True, str(r))
        self.ask("DetectCameras")
        ready = wait_for(lambda: self.count("FROM cameras WHERE status = 'Ready'") == cameras, 90)
        check(name + ": cameras ready", ready)

    def ask(self, msg_id, **params):
        return self.client.ask(request(msg_id, next(self.seq), 0, **params))

    def count(self, where):
        rows = query(self.db, "SELECT COUNT(*) " + where)
        return rows[0][0] if rows else -1

    def saved(self):
        return query(self.db, "SELECT filename, num_bytes, hash FROM photos WHERE is_saved = 1")

    def end(self):
        if self.proc.poll() is None:
            self.proc.terminate()
        try:
            self.proc.wait(120)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        if self.client is not None:
            self.client.req.close(linger=0)
        self.ctx.term()
        check(self.name + ": no assertion logged", b"ASSERT" not in read(self.out))


def main():
    exe = sys.argv[1]
    root = tempfile.mkdtemp()
    runs = []
    try:
        sim = os.path.join(root, "sim")
        photos = os.path.join(root, "out")
        os.makedirs(sim)
        os.makedirs(photos)
        subprocess.run(["convert", "-size", "400x300", "xc:gray", "-attenuate", "0.5", "+noise", "Gaussian",
                        "-quality", "95", os.path.join(sim, "shot.jpg")], check=True, timeout=120)
        runs = [Run(exe, root, "eight", 8, photos, sim), Run(exe, root, "four", 4, photos, sim)]
        if all(r.client is not None for r in runs):
            for n in range(1, ROUNDS + 1):
                # Both requests go out before either reply is read.
                for r in runs:
                    r.client.req.send_string(json.dumps(request("Shoot", next(r.seq), 0, CameraSelection="All")))
                for r in runs:
                    check("%s: round %d replied" % (r.name, n), r.client.req.poll(60000) != 0)
                    r.client.req.recv()
                for r in runs:
                    done = wait_for(lambda: len(r.saved()) >= n * r.cameras, 90)
                    check("%s: round %d saved" % (r.name, n), done, "%d rows" % len(r.saved()))
            rows = [row for r in runs for row in r.saved()]
            names = [f for f, _, _ in rows]
            check("every saved photo has a file of its own", len(set(names)) == len(names),
                  "%d rows, %d files named" % (len(names), len(set(names))))
            wrong = [f for f, size, _ in rows if not os.path.isfile(f) or os.path.getsize(f) != size]
            check("every file is there with its row's size", not wrong, str(wrong[:4]))
            on_disk = sorted(os.path.join(photos, f) for f in os.listdir(photos))
            check("the folder holds exactly the rows' files", on_disk == sorted(names),
                  str(sorted(set(on_disk) ^ set(names))[:4]))
            contents = {hashlib.sha256(read(f)).hexdigest() for f in on_disk}
            check("as many contents as the rows have hashes", len(contents) == len({h for _, _, h in rows}),
                  "%d contents, %d hashes" % (len(contents), len({h for _, _, h in rows})))
            print("%d photos of %d cameras in %d files" % (len(rows), sum(r.cameras for r in runs), len(on_disk)))
        for r in runs:
            r.end()
        keep_logs(failures, *[r.out for r in runs])
    finally:
        for r in runs:
            if r.proc.poll() is None:
                r.proc.kill()
                r.proc.wait()
        end_run(None, root)
    print("photos of one name: %d failed checks" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
