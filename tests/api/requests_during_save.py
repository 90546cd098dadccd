#!/usr/bin/python3
"""Requests on a photo whose file is being saved, from outside the program.

One run of `quillon --cli --api` with one simulated camera whose sample is
large (about 30 MB), so that its download takes a while. Right after each
Shoot, while the new photo's row says it is on the camera and not saved, one
request is sent on it: a rating, a rename, a Delete with and without files.
Once the download has ended, the reply is held against the row and the file:
- a rating replies true, and the row and the saved file both keep it;
- a rename that replies true has its row and file under the new name, one
  that replies false has both under the old one;
- a Delete that replies true leaves the row Deleted and no file of it saved
  (unless asked to keep it), one that replies false leaves the row and its
  saved file as they were, and a Delete after the save then deletes both.
At the end every row still says what it said after its save. A CleanNode
while a photo downloads fails and changes nothing; one that replies true
leaves no row and no file behind, also once the download has ended.

Usage: requests_during_save.py <path to quillon>
"""
import json
import os
import re
import sys

from api_client import (check, files_below, one_camera_ready, program_main, query, read, run_folders, sample_jpeg,
                        shut_down_run, start_asked_run, wait_for)

# A download of this size takes long enough for a request to meet it.
SAMPLE_BYTES = 30 * 1024 * 1024
COLUMNS = "uuid, location, is_saved, filename, computed_name, rating"


def file_rating(path):
    """The rating the file's metadata carries (0 without one)."""
    found = re.search(rb"Rating(?:=\"|>)(\d)", read(path))
    return int(found.group(1)) if found else 0


def save_checks(exe, root, out, runs):
    data, out_folder, sim = run_folders(root, "out")
    sample = sample_jpeg()
    sample += b"\0" * (SAMPLE_BYTES - len(sample))
    with open(os.path.join(sim, "sample.jpg"), "wb") as f:
        f.write(sample)
    db = os.path.join(data, "quillon6_db.sqlite")
    started = start_asked_run(exe, root, data, out, runs, language="en", photoPath=out_folder, autoBackup=False)
    if started is None:
        return
    proc, ctx, client, ask = started

    def row(uuid):
        found = query(db, "SELECT %s FROM photos WHERE uuid = '%s'" % (COLUMNS, uuid))
        return found[0] if found else None

    def unsaved_shot():
        """A new photo's uuid while its row is on the camera and not saved."""
        before = query(db, "SELECT COALESCE(MAX(id), 0) FROM photos")[0][0]
        check("Shoot", ask("Shoot", CameraSelection="All").get("msg_result") is True)
        found = []
        wait_for(lambda: found.extend(query(db, "SELECT uuid FROM photos WHERE id > %d AND location = 'Camera' "
                                                "AND is_saved = 0" % before)) or found, 60)
        return found[0][0] if found else None

    def download_ended(uuid):
        # Saved, or gone for good (deleted from the card before its download).
        return wait_for(lambda: row(uuid) is not None and (row(uuid)[2] == 1 or row(uuid)[1] == "Deleted") and
                        not [f for f in os.listdir(out_folder) if f.endswith(".tmp")], 90)

    one_camera_ready(ask, db, sim)

    # Each request: (name, API request, its parameters). A request that met the
    # photo already saved says nothing and is sent again on a new shot.
    cases = [
        ("rating", "SetPhotoRating", {"PhotoRating": 4}),
        ("rename", "RenamePhoto", {"PhotoComputedName": "Renamed"}),
        ("delete with files", "Delete", {"DeleteFiles": True}),
        ("delete keeping files", "Delete", {"DeleteFiles": False}),
    ]
    kept = {}
    for name, msg_id, params in cases:
        for _ in range(3):
            uuid = unsaved_shot()
            if uuid is None:
                check("%s: a shot not saved yet" % name, False)
                break
            met = row(uuid)
            r = ask(msg_id, PhotoSelection="Single", PhotoKey=uuid, **params)
            check("%s: the download ends" % name, download_ended(uuid))
            if met is not None and met[2] == 0:
                break
            print("%s: the photo was saved before the request, again" % name)
        else:
            check("%s: a request that meets the download" % name, False)
            continue
        ok = r.get("msg_result")
        now = row(uuid)
        if now is None:
            check("%s: the photo keeps a row" % name, False)
            continue
        detail = "%s -> %s" % (json.dumps(r)[:300], now)
        _, location, saved, filename, computed, rating = now
        has_file = bool(filename) and os.path.exists(filename)
        if msg_id == "SetPhotoRating":
            check("rating: replies true", ok is True, detail)
            check("rating: the row keeps it", rating == 4, detail)
            check("rating: the saved file carries it", has_file and file_rating(filename) == 4, detail)
            check("rating: the file is whole otherwise", has_file and len(read(filename)) >= len(sample), detail)
        elif msg_id == "RenamePhoto":
            check("rename: replies", ok in (True, False), detail)
            expected = "Renamed" if ok else computed
            check("rename: the row's name is what the reply says", computed == expected, detail)
            check("rename: the saved file has the row's name",
                  has_file and os.path.basename(filename) == expected + ".jpg" and read(filename) == sample, detail)
        else:
            files = params["DeleteFiles"]
            if ok:
                check("%s: replied true, the row is Deleted" % name, location == "Deleted", detail)
                check("%s: replied true, no file saved unless kept" % name,
                      not has_file if files else True, detail)
            else:
                check("%s: replied false, the row is as it was" % name,
                      location == "Local Disk" and saved == 1 and has_file and read(filename) == sample, detail)
                r = ask("Delete", PhotoSelection="Single", PhotoKey=uuid, DeleteFiles=files)
                now = row(uuid)
                check("%s: a Delete after the save replies true" % name, r.get("msg_result") is True,
                      json.dumps(r)[:300])
                check("%s: and deletes row and file as asked" % name,
                      now[1] == "Deleted" and os.path.exists(filename) != files, str(now))
        kept[uuid] = row(uuid)

    # The camera thread's later records of each photo changed none of them.
    for uuid, then in kept.items():
        check("later records keep %s" % then[4], row(uuid) == then, "%s vs %s" % (row(uuid), then))
    named = [r[0] for r in query(db, "SELECT filename FROM photos WHERE filename != ''")]
    check("every file in the folder has a row", all(f in named for f in files_below(out_folder)),
          "%s vs %s" % (files_below(out_folder), named))

    # A clean of this computer while a photo downloads fails changing nothing,
    # or (the photo saved first) empties the folder and the rows for good. A
    # refusal is tried again on new shots: a clean that went through must last.
    for _ in range(3):
        uuid = unsaved_shot()
        if uuid is None:
            check("clean: a shot not saved yet", False)
            break
        r = ask("CleanNode", NodeSelection="All")
        check("clean: the download ends", wait_for(
            lambda: query(db, "SELECT status FROM cameras") == [("Ready",)] and
            (row(uuid) is None or row(uuid)[2] == 1 or row(uuid)[1] == "Deleted") and
            not [f for f in os.listdir(out_folder) if f.endswith(".tmp")], 90))
        now = row(uuid)
        detail = "%s -> %s" % (json.dumps(r)[:300], now)
        print("clean during a download: replied %s" % r.get("msg_result"))
        if r.get("msg_result") is True:
            check("clean: replied true, no row names a file", not [n for n in query(
                db, "SELECT filename FROM photos WHERE filename != '' AND location != 'Deleted'")], detail)
            check("clean: replied true, the folder stays empty", not files_below(out_folder), detail)
            break
        check("clean: replied false, the photo is saved whole", now is not None and now[2] == 1 and
              os.path.exists(now[3]) and read(now[3]) == sample, detail)
        check("clean: replied false, the other photos are kept",
              all(row(u) == then for u, then in kept.items()), detail)
        kept[uuid] = now

    shut_down_run(ask, client, ctx, proc, out)
    runs.remove(proc)


def main():
    return program_main("requests during a save", save_checks, show=True)


if __name__ == "__main__":
    sys.exit(main())
