#!/usr/bin/python3
"""A crash between a photo's file and its row loses no photo.

Each run starts `quillon --cli --api` with four simulated cameras, sends Shoot
and kills the program (SIGKILL) once N photos are saved: at the N-th
"photo saved in ... ms to:" line, logged once the file is in place.
In the first run another connection holds the database's write lock from
before the Shoot, so no row of a photo can commit before the kill: the worst
moment for a crash. In the second nothing holds it, and the kill falls
wherever the N-th save puts it. After each kill
- every photo the log says was removed from a camera has its row, and the
  row's file is on disk (a photo without a row stays on its camera; its file,
  when it was saved, stays in the photo folder);
- no assertion was logged.
The program then starts again on the same folders: it starts cleanly, looks
for the photos whose rows still say Camera on their cameras (the relink), and
leaves every file of the killed runs where it is.

The numbering survives the kills: the options file, which holds the next
sequence and batch numbers, is only written at a clean stop (or when a number
is set), so after a kill the next photos must still get numbers after those
the rows already hold, never numbers given before. A number set back by the
user holds across a kill too: a run sets both numbers to 1, shoots and is
killed; the run after it numbers on from the set-back photos. Numbers given
by photos whose rows are gone are not given again either: a run shoots,
cleans and is killed, the next one numbers on after it, deletes its photos
and is killed, and the one after that still keeps numbers after them.
The restarted run's clean stop saves the next numbers after every number a
photo row took.

Usage: crash_after_save.py <path to quillon>
"""
import json
import os
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile

import zmq

from api_client import Client, check, end_run, failures, free_port, keep_logs, query, read, request, run_env, start_run, verdict, wait_for, write_options

CAMERAS = 4
SAVED = 2  # photos saved before the kill
SAVED_LINE = re.compile(rb"photo saved in [0-9.]+ ms to: ")
REMOVED = re.compile(r"(\S+)\] photo removed from camera: (.+?)\r?$", re.M)


def files_in(folder):
    found = set()
    for parent, _, files in os.walk(folder):
        found.update(os.path.realpath(os.path.join(parent, f)) for f in files)
    return found


class Run:
    """One start of the program on the folders under `root`."""

    def __init__(self, exe, root, sim, name):
        self.name = name
        self.data = os.path.join(root, "data", "Quillon 6")
        self.photos = os.path.join(root, "out")
        self.db = os.path.join(self.data, "quillon6_db.sqlite")
        self.out = os.path.join(root, "run%d.txt" % len([f for f in os.listdir(root) if f.startswith("run")]))
        os.makedirs(self.data, exist_ok=True)
        os.makedirs(self.photos, exist_ok=True)
        server = free_port()
        write_options(self.data, server, free_port(), language="en", photoPath=self.photos)
        # The rows this run adds: the simulated cameras number their files
        # anew at each start, so a camera and file name may repeat.
        self.first_id = (query(self.db, "SELECT COALESCE(MAX(id), 0) FROM photos") or [(0,)])[0][0] + 1
        self.ctx = zmq.Context()
        self.client = None
        self.seq = iter(range(1, 1000))
        self.proc, listening = start_run(exe, run_env(root), self.out)
        if not listening:
            check(name + ": server listening", False)
            return
        self.client = Client(self.ctx, "tcp://127.0.0.1:%d" % server)
        _, r = self.ask("SetConfig", ConfigKey="obcamera.test_photo_path", ConfigValue=sim)
        check(name + ": photo folder set", r is not None and r["msg_result"] is True)
        _, r = self.ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue=str(CAMERAS))
        check(name + ": simulated cameras on", r is not None and r["msg_result"] is True)
        self.ask("DetectCameras")
        ready = wait_for(lambda: query(self.db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") ==
                           [(CAMERAS,)], 90)
        check(name + ": cameras ready", ready)

    def ask(self, msg_id, **params):
        return self.client.ask(request(msg_id, next(self.seq), 0, **params))

    def log(self):
        return read(self.out).decode(errors="replace")

    def hashed(self):
        return len(SAVED_LINE.findall(read(self.out)))

    def end(self, sig):
        if self.proc.poll() is None:
            self.proc.send_signal(sig)
        try:
            code = self.proc.wait(120)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            code = self.proc.wait()
        if self.client is not None:
            self.client.req.close(linger=0)
        self.ctx.term()
        return code

    def check_removed(self):
        """Every photo removed from a camera has its row naming a file on disk."""
        rows = query(self.db, "SELECT c.serial_number, p.original_path, p.filename FROM photos p "
                              "JOIN cameras c ON p.camera_id = c.id WHERE p.id >= %d" % self.first_id)
        by_camera = {(serial, path): f for serial, path, f in rows}
        removed = REMOVED.findall(self.log())
        lost = [r for r in removed if not by_camera.get(r) or not os.path.isfile(by_camera[r])]
        check(self.name + ": every photo removed from a camera has its row and its file", not lost,
              "%d removed, without row or file: %s" % (len(removed), lost[:4]))
        check(self.name + ": no assertion logged", "ASSERT" not in self.log())
        return removed, rows


def killed_run(exe, root, sim, name, lock):
    run = Run(exe, root, sim, name)
    if run.client is None:
        run.end(signal.SIGKILL)
        return set()
    holder = None
    if lock:
        holder = sqlite3.connect(run.db, timeout=10, isolation_level=None)
        holder.execute("BEGIN IMMEDIATE")
    run.client.req.send_string(json.dumps(request("Shoot", next(run.seq), 0, CameraSelection="All")))
    saved = wait_for(lambda: run.hashed() >= SAVED, 90)
    check(name + ": %d photos saved" % SAVED, saved)
    code = run.end(signal.SIGKILL)
    check(name + ": killed", code == -signal.SIGKILL, str(code))
    if holder is not None:
        holder.rollback()
        holder.close()
    removed, rows = run.check_removed()
    left = files_in(run.photos)
    print("%s: %d files, %d photo rows, %d removed from cameras" % (name, len(left), len(rows), len(removed)))
    return left


def numbers(db, where):
    return query(db, "SELECT sequence_num, batch_num, computed_name FROM photos WHERE sequence_num > 0 AND " + where)


def shoot_and_wait(run, name):
    """Shoot with every camera; the rows the shot added once all are saved."""
    after = query(run.db, "SELECT COALESCE(MAX(id), 0) FROM photos")[0][0]
    # The photos a kill left on the cameras may still be on their way: a
    # Shoot fails while a camera is busy on that download, or answers late
    # while it comes back ("camera not answering"): it is asked again until
    # one is taken.
    replies = []

    def shot():
        replies.append(run.ask("Shoot", CameraSelection="All")[1])
        return replies[-1] is not None and replies[-1]["msg_result"] is True

    check(name + ": Shoot answered", wait_for(shot, 90), str(replies[-1:]))
    saved = wait_for(lambda: query(run.db, "SELECT COUNT(*) FROM photos WHERE id > %d AND is_saved = 1 "
                                           "AND sequence_num > 0" % after)[0][0] >= CAMERAS, 90)
    check(name + ": %d photos saved" % CAMERAS, saved)
    return "id > %d" % after


def check_numbers_new(name, earlier, added, floor_rows=None):
    """The photos just added took numbers after `floor_rows` (default: every
    earlier row) and none of the earlier computed names."""
    floor_rows = earlier if floor_rows is None else floor_rows
    if not earlier or not added:
        check(name + ": photos numbered before and after", False, "%d before, %d after" % (len(earlier), len(added)))
        return
    top_sequence = max(r[0] for r in floor_rows)
    top_batch = max(r[1] for r in floor_rows)
    check(name + ": sequence numbers after %d" % top_sequence, min(r[0] for r in added) > top_sequence,
          str(sorted(r[0] for r in added)))
    check(name + ": batch numbers after %d" % top_batch, min(r[1] for r in added) > top_batch,
          str(sorted(r[1] for r in added)))
    names = {r[2] for r in earlier}
    check(name + ": no computed name given again", not names & {r[2] for r in added},
          str(sorted(names & {r[2] for r in added})))


def set_back_and_killed(exe, root, sim, name):
    """Both numbers set back to 1, a Shoot, a kill once the photos are saved:
    the rows of the set-back photos."""
    run = Run(exe, root, sim, name)
    if run.client is None:
        run.end(signal.SIGKILL)
        return []
    for msg_id, key in (("SetSequenceNum", "PhotoSequenceNum"), ("SetBatchNum", "PhotoBatchNum")):
        _, r = run.ask(msg_id, **{key: 1})
        check(name + ": " + msg_id + " answered", r is not None and r["msg_result"] is True)
    where = shoot_and_wait(run, name)
    code = run.end(signal.SIGKILL)
    check(name + ": killed", code == -signal.SIGKILL, str(code))
    rows = numbers(run.db, where)
    check(name + ": the set numbers were taken", rows and min(r[0] for r in rows) == 1 and
          min(r[1] for r in rows) == 1, str(rows))
    return rows


def numbered_after_kill(exe, root, sim, name, floor_rows):
    """A start after a kill: a Shoot numbers on after `floor_rows`."""
    run = Run(exe, root, sim, name)
    if run.client is None:
        run.end(signal.SIGKILL)
        return
    added = numbers(run.db, shoot_and_wait(run, name))
    check_numbers_new(name, floor_rows, added)
    if floor_rows and added:
        # Right after the set-back photos, not after the higher numbers before.
        check(name + ": the numbers set back hold", min(r[0] for r in added) == max(r[0] for r in floor_rows) + 1
              and min(r[1] for r in added) == max(r[1] for r in floor_rows) + 1,
              "%s after %s" % (sorted(r[:2] for r in added), sorted(r[:2] for r in floor_rows)))
    code = run.end(signal.SIGTERM)
    check(name + ": the run ends with 0", code == 0, str(code))


def top_numbers(db):
    """The highest sequence and batch numbers the photo rows hold."""
    rows = query(db, "SELECT COALESCE(MAX(sequence_num), 0), COALESCE(MAX(batch_num), 0) FROM photos")
    return rows[0] if rows else (0, 0)


def asked_until_true(run, name, msg_id, **params):
    """A request asked again while a camera is still busy on the photos just
    saved (CleanNode and Delete then fail, changing nothing)."""
    replies = []

    def taken():
        replies.append(run.ask(msg_id, **params)[1])
        return replies[-1] is not None and replies[-1]["msg_result"] is True

    check(name + ": " + msg_id + " replies true", wait_for(taken, 90), str(replies[-1:]))


def removed_and_killed(exe, root, sim, name, floor, remove):
    """A start after a kill: a Shoot numbers on after `floor` (the numbers
    given before); then `remove` takes the photo rows away (a CleanNode now,
    or a Delete whose rows the next start drops) and the run is killed.
    The highest numbers given, which no row keeps any more."""
    run = Run(exe, root, sim, name)
    if run.client is None:
        run.end(signal.SIGKILL)
        return floor
    added = numbers(run.db, shoot_and_wait(run, name))
    if floor is not None and added:
        check(name + ": sequence numbers after %d" % floor[0], min(r[0] for r in added) > floor[0],
              str(sorted(r[0] for r in added)))
        check(name + ": batch numbers after %d" % floor[1], min(r[1] for r in added) > floor[1],
              str(sorted(r[1] for r in added)))
    top = top_numbers(run.db)
    remove(run)
    code = run.end(signal.SIGKILL)
    check(name + ": killed", code == -signal.SIGKILL, str(code))
    return top


def clean(name):
    def removal(run):
        asked_until_true(run, name, "CleanNode", NodeSelection="All")
        check(name + ": no photo row left", query(run.db, "SELECT COUNT(*) FROM photos") == [(0,)])
    return removal


def delete_all(name):
    def removal(run):
        asked_until_true(run, name, "Delete", PhotoSelection="All", DeleteFiles=True)
        check(name + ": every row Deleted",
              query(run.db, "SELECT COUNT(*) FROM photos WHERE location != 'Deleted'") == [(0,)])
    return removal


def numbering_kept(exe, root, sim, name, floor):
    """A start after a kill that removed the rows, then a clean stop: the next
    numbers it keeps come after `floor`."""
    run = Run(exe, root, sim, name)
    code = run.end(signal.SIGTERM)
    check(name + ": the run ends with 0", code == 0, str(code))
    with open(os.path.join(root, "data", "Quillon 6", "quillon6_options.json"), encoding="utf-8-sig") as f:
        got = option_values(json.load(f), ("sequenceNum", "batchNum"), {})
    check(name + ": the next sequence number comes after %d" % floor[0], got.get("sequenceNum", 0) > floor[0],
          str(got))
    check(name + ": the next batch number comes after %d" % floor[1], got.get("batchNum", 0) > floor[1], str(got))


def option_values(node, keys, found):
    """Every value of `keys` anywhere in the options file's tree."""
    if isinstance(node, dict):
        for k, v in node.items():
            if k in keys and isinstance(v, int):
                found.setdefault(k, v)
            option_values(v, keys, found)
    elif isinstance(node, list):
        for v in node:
            option_values(v, keys, found)
    return found


def check_numbering(root, db, name):
    """The next numbers in the options file come after every number a photo
    row took."""
    rows = query(db, "SELECT MAX(sequence_num), MAX(batch_num) FROM photos WHERE sequence_num > 0")
    top_sequence, top_batch = rows[0] if rows and rows[0][0] is not None else (0, 0)
    check(name + ": photos numbered", top_sequence > 0, str(rows))
    with open(os.path.join(root, "data", "Quillon 6", "quillon6_options.json"), encoding="utf-8-sig") as f:
        got = option_values(json.load(f), ("sequenceNum", "batchNum"), {})
    check(name + ": the next sequence number comes after %d" % top_sequence,
          got.get("sequenceNum", 0) > top_sequence, str(got))
    check(name + ": the next batch number comes after %d" % top_batch, got.get("batchNum", 0) > top_batch, str(got))


def restarted_run(exe, root, sim, name, earlier):
    db = os.path.join(root, "data", "Quillon 6", "quillon6_db.sqlite")
    on_cameras = query(db, "SELECT COUNT(*) FROM photos WHERE location = 'Camera'")
    run = Run(exe, root, sim, name)
    if run.client is None:
        run.end(signal.SIGKILL)
        return
    # The photos whose rows say Camera are looked for on their cameras.
    if on_cameras and on_cameras[0][0] > 0:
        relinked = wait_for(lambda: "relink: " in run.log(), 90)
        check(name + ": the photos left on the cameras are looked for", relinked)
    # New photos take numbers no earlier photo has.
    before = numbers(db, "1")
    added = numbers(db, shoot_and_wait(run, name))
    if before:
        check_numbers_new(name, before, added)
    else:
        # On a loaded machine the kills may fall before any row commits; the
        # set-back runs below number through a kill in any case.
        print("%s: the killed runs left no numbered row" % name)
    code = run.end(signal.SIGTERM)
    check(name + ": the run ends with 0", code == 0, str(code))
    check(name + ": no assertion logged", "ASSERT" not in run.log())
    check_numbering(root, db, name)
    check(name + ": the killed runs' files are all still there", earlier <= files_in(run.photos),
          str(sorted(earlier - files_in(run.photos))[:4]))


def main():
    exe = sys.argv[1]
    root = tempfile.mkdtemp()
    try:
        sim = os.path.join(root, "sim")
        os.makedirs(sim)
        # A megabyte of noise: each transfer takes a few tens of ms.
        subprocess.run(["convert", "-size", "800x600", "xc:gray", "-attenuate", "0.5", "+noise", "Gaussian",
                        "-quality", "95", os.path.join(sim, "shot.jpg")], check=True, timeout=120)
        left = killed_run(exe, root, sim, "killed with the rows held back", True)
        left |= killed_run(exe, root, sim, "killed after %d saves" % SAVED, False)
        restarted_run(exe, root, sim, "restarted", left)
        set_back = set_back_and_killed(exe, root, sim, "numbers set back, killed")
        numbered_after_kill(exe, root, sim, "restarted after the set-back", set_back)
        # Numbers given by photos whose rows are gone: a clean before the kill,
        # or photos deleted before it (their rows dropped at the next start).
        top = removed_and_killed(exe, root, sim, "shot, cleaned, killed", None, clean("cleaned"))
        top = removed_and_killed(exe, root, sim, "restarted after the clean; shot, deleted, killed", top,
                                 delete_all("deleted"))
        numbering_kept(exe, root, sim, "restarted after the deleted photos", top)
        keep_logs(failures, *[os.path.join(root, f) for f in os.listdir(root) if f.endswith(".txt")])
    finally:
        end_run(None, root)
    return verdict("crash after a save")


if __name__ == "__main__":
    sys.exit(main())
