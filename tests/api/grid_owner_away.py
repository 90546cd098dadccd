#!/usr/bin/python3
"""Changes to another computer's photo while that computer is away.

Two headless runs as a grid on loopback (alpha on 127.0.0.1 with a simulated
camera, beta on 127.0.0.2, a short node timeout). Alpha takes a photo, beta
knows it; then alpha is killed (SIGKILL). On beta, a rating, a rename and a
Delete (with files) of alpha's photo, sent before beta has noticed alpha is
gone and after, fail naming alpha, and beta's row keeps what it had; once
alpha is back both rows agree and alpha keeps its file. Alpha comes back: beta's row was never
changed, so nothing is undone or announced; a rename and a rating through
beta now reply true only once alpha has taken them: alpha's row and file
and beta's row all have them.
The loopback interface gets 127.0.0.2 for the test's time when it lacks it;
skipped (exit code 77) when it cannot.

Usage: grid_owner_away.py <path to quillon>
"""
import json
import os
import re
import sys

from api_client import Client, check, query, read, run_env, start_run, wait_for
from grid_two_computers import two_computers_main

COLUMNS = "computed_name, rating"


def file_rating(path):
    found = re.search(rb"Rating(?:=\"|>)(\d)", read(path))
    return int(found.group(1)) if found else 0


def take_events(sock, kept):
    """Moves the events waiting on `sock` into `kept`."""
    while sock.poll(0):
        try:
            kept.append(json.loads(sock.recv()))
        except ValueError:
            continue
    return kept


def photo_events(sock, uuid, kept=None):
    """The PhotoUpdated events of the photo waiting on `sock` (and in `kept`)."""
    return [e for e in take_events(sock, kept if kept is not None else [])
            if e.get("msg_id") == "PhotoUpdated" and e.get("PhotoKey") == uuid]


def away_checks(exe, root, a, b):
    found = wait_for(lambda: a.knows(b) and b.knows(a), 60)
    check("each run knows the other by its name", found)
    if not found:
        return
    a.ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue="1")
    a.ask("DetectCameras")
    check("A's camera ready", wait_for(lambda: query(a.db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'")
                                       == [(1,)], 90))
    _, r = a.ask("Shoot", CameraSelection="All")
    check("Shoot on A", r is not None and r["msg_result"] is True)
    saved = []
    wait_for(lambda: saved.extend(query(a.db, "SELECT uuid, filename FROM photos WHERE is_saved = 1")) or saved, 90)
    if not saved:
        check("A saved the photo", False)
        return
    uuid, filename = saved[0]

    def row(run):
        found = query(run.db, "SELECT %s FROM photos WHERE uuid = '%s'" % (COLUMNS, uuid))
        return found[0] if found else None

    check("B knows A's photo", wait_for(lambda: row(b) == row(a), 60), "%s vs %s" % (row(b), row(a)))
    before = row(b)

    a.proc.kill()
    a.proc.wait()
    a.client.req.close(linger=0)
    a.client = None

    def location(run):
        found = query(run.db, "SELECT location FROM photos WHERE uuid = '%s'" % uuid)
        return found[0][0] if found else None

    where = location(b)

    def refused(what, msg_id, **params):
        text, r = b.ask(msg_id, PhotoSelection="Single", PhotoKey=uuid, **params)
        check("%s: fails" % what, r is not None and r["msg_result"] is False, text)
        check("%s: names A" % what, r is not None and ("127.0.0.1" in r.get("msg_error", "") or
                                                       "alpha" in r.get("msg_error", "")), text)
        check("%s: B's row unchanged" % what, row(b) == before and location(b) == where,
              "%s %s vs %s %s" % (row(b), location(b), before, where))

    # Right away, B still counts A as Ready: the requests wait for A's answer.
    refused("a rating before B noticed", "SetPhotoRating", PhotoRating=3)
    refused("a rename before B noticed", "RenamePhoto", PhotoComputedName="Away")
    refused("a delete before B noticed", "Delete", DeleteFiles=True)
    noticed = wait_for(lambda: not b.knows(a), 60)
    check("B notices A is gone", noticed)
    refused("a rating while A is away", "SetPhotoRating", PhotoRating=3)
    refused("a rename while A is away", "RenamePhoto", PhotoComputedName="Away")
    refused("a delete while A is away", "Delete", DeleteFiles=True)
    # A's camera renamed and regrouped on B while A is away: kept on B.
    camera = query(b.db, "SELECT uuid FROM cameras")[0][0]
    text, r = b.ask("RenameCamera", CameraSelection="Single", CameraKey=camera, CameraName="Far")
    check("a camera rename while A is away", r is not None and r["msg_result"] is True, text)
    text, r = b.ask("SetCameraGroup", CameraSelection="Single", CameraKey=camera, CameraGroup="Left")
    check("a camera group while A is away", r is not None and r["msg_result"] is True, text)

    events = []
    photo_events(b.events, uuid, events)
    del events[:]
    a.out = a.out + ".again"
    a.proc, listening = start_run(exe, run_env(a.root), a.out)
    check("A listens again", listening)
    if not listening:
        return
    a.client = Client(a.ctx, "tcp://127.0.0.1:%d" % a.server)
    check("each run knows the other again", wait_for(lambda: a.knows(b) and b.knows(a), 60))
    # Both are up: whatever A's records bring, B's row had nothing to undo.
    wait_for(lambda: row(a) is not None, 30)
    check("B's row is as before", row(b) == before, "%s vs %s" % (row(b), before))
    check("A and B agree the photo is not deleted, and A keeps its file",
          location(a) == location(b) == where and where != "Deleted" and os.path.exists(filename),
          "%s %s %s" % (location(a), location(b), where))
    undone = [e for e in photo_events(b.events, uuid, events)
              if e.get("PhotoComputedName") == "Away" or e.get("PhotoRating") == 3]
    check("no event announces the refused changes", not undone, json.dumps(undone)[:300])
    # A finds its camera again: every announcement of it on B on the way has
    # the name and group given on B, and none says Absent.
    a.ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue="1")
    a.ask("DetectCameras")

    def camera_row(run):
        return query(run.db, "SELECT c.status, m.name, m.group_name FROM cameras c JOIN camera_metadata m "
                     "ON m.camera_id = c.id WHERE c.uuid = '%s'" % camera)

    back = wait_for(lambda: camera_row(b) == [("Ready", "Far", "Left")] and camera_row(a) == camera_row(b), 90)
    check("A's camera is back under B's name and group", back, "%s vs %s" % (camera_row(b), camera_row(a)))
    seen = [e for e in take_events(b.events, events)
            if e.get("msg_id") == "CameraUpdated" and e.get("CameraKey") == camera]
    wrong = [e for e in seen if e.get("CameraName", "Far") != "Far" or e.get("CameraGroup", "Left") != "Left" or
             e.get("CameraStatus") == "Absent"]
    check("no camera event on B shows the old name, group or Absent", seen and not wrong,
          json.dumps(wrong or seen)[:400])

    # With A back, a change through B replies true once A has taken it.
    text, r = b.ask("RenamePhoto", PhotoSelection="Single", PhotoKey=uuid, PhotoComputedName="Back")
    check("a rename through B replies true", r is not None and r["msg_result"] is True, text)
    renamed = query(a.db, "SELECT filename FROM photos WHERE uuid = '%s'" % uuid)
    check("A's row and file took the name", row(a) is not None and row(a)[0] == "Back" and renamed and
          os.path.basename(renamed[0][0]) == "Back.jpg" and os.path.exists(renamed[0][0]), "%s %s" % (row(a), renamed))
    check("B's row took the name", row(b) is not None and row(b)[0] == "Back", str(row(b)))
    text, r = b.ask("SetPhotoRating", PhotoSelection="Single", PhotoKey=uuid, PhotoRating=2)
    check("a rating through B replies true", r is not None and r["msg_result"] is True, text)
    check("A's row and file took the rating", row(a) is not None and row(a)[1] == 2 and renamed and
          file_rating(renamed[0][0]) == 2, str(row(a)))
    check("B's row took the rating", row(b) is not None and row(b)[1] == 2, str(row(b)))
    check("no assertion logged", "ASSERT" not in a.log() + b.log())


def main():
    return two_computers_main("grid_owner_away", away_checks, nodeTimeout=5)


if __name__ == "__main__":
    sys.exit(main())
