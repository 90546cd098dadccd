#!/usr/bin/python3
"""A Reshoot after a rename, from outside the program.

One run of `quillon --cli --api` with one simulated camera that keeps its
photos on the card and on the disk; every shot of it has bytes of its own.
The photo's old name is taken by another photo before the Reshoot, in both
ways it can be:
- a second rename gives another photo the re-shot photo's old name;
- with the file name expression "same", a later shot takes the freed name.
After each Reshoot every photo keeps its own bytes under its own row, the
re-shot photo's new bytes are in the file its row named, no file in the
download folder is left without a row and no two rows name one file.
A photo deleted, with or without its files, is not re-shot: the Reshoot
fails naming it, no new file comes and its row stays as it was.
Then the camera goes away: a rename of a photo no camera holds any more
renames file and row and replies true.

Usage: reshoot_after_rename.py <path to quillon>
"""
import json
import os
import sys

from api_client import (check, files_below, one_camera_ready, program_main, query, read, run_folders, sample_jpeg,
                        shut_down_run, start_asked_run, wait_for)


def reshoot_checks(exe, root, out, runs):
    data, out_folder, sim = run_folders(root, "out")
    # Shots take the files in turn: eight of them, each with bytes of its
    # own (a tail after the picture's end), tell the run's shots apart.
    sources = []
    for i in range(8):
        sources.append(sample_jpeg() + (b"shot %d " % i) * (i + 1))
        with open(os.path.join(sim, "s%d.jpg" % i), "wb") as f:
            f.write(sources[-1])
    db = os.path.join(data, "quillon6_db.sqlite")
    started = start_asked_run(exe, root, data, out, runs, language="en", photoPath=out_folder, autoBackup=False,
                              defaultStorage="Both")
    if started is None:
        return
    proc, ctx, client, ask = started

    def row(uuid):
        found = query(db, "SELECT filename, num_bytes FROM photos WHERE uuid = '%s'" % uuid)
        return found[0] if found else (None, None)

    def shoot():
        before = query(db, "SELECT COALESCE(MAX(id), 0) FROM photos")[0][0]
        check("Shoot", ask("Shoot", CameraSelection="All").get("msg_result") is True)
        found = []
        wait_for(lambda: found.extend(query(db, "SELECT uuid, filename FROM photos WHERE id > %d AND "
                                                "is_saved = 1 AND filename != ''" % before)) or found, 60)
        if not found or not os.path.exists(found[0][1]):
            check("photo saved", False, str(found))
            return None
        return found[0][0]

    def rename(uuid, name):
        r = ask("RenamePhoto", PhotoSelection="Single", PhotoKey=uuid, PhotoComputedName=name)
        check("RenamePhoto to %s replies true" % name, r.get("msg_result") is True, json.dumps(r)[:300])
        return row(uuid)[0]

    def reshoot(uuid, own):
        earlier = row(uuid)[0]
        r = ask("Reshoot", PhotoSelection="Single", PhotoKey=uuid)
        check("Reshoot replies true", r.get("msg_result") is True, json.dumps(r)[:300])
        # The reply comes once the new file is saved; the row follows it.
        wait_for(lambda: row(uuid)[0] is not None and os.path.exists(row(uuid)[0]) and
                 read(row(uuid)[0]) != own[uuid] and row(uuid)[1] == len(read(row(uuid)[0])), 60)
        filename = row(uuid)[0]
        check("the new shot is in the file its row named", filename == earlier, "%s, was %s" % (filename, earlier))
        new = read(filename) if filename and os.path.exists(filename) else b""
        check("with the new shot's bytes", new in sources and new not in own.values(),
              "source %s" % (sources.index(new) if new in sources else None))
        own[uuid] = new

    def holds(what, own):
        rows = query(db, "SELECT uuid, filename, num_bytes FROM photos WHERE location != 'Deleted'")
        named = [r[1] for r in rows]
        check("%s: no two rows name one file" % what, len(named) == len(set(named)), str(named))
        # A photo deleted without its files leaves its file to the user.
        kept = [r[0] for r in query(db, "SELECT filename FROM photos WHERE location = 'Deleted'")
                if r[0] and os.path.exists(r[0])]
        files = files_below(out_folder)
        check("%s: every file has a row" % what, sorted(set(named) | set(kept)) == files,
              "%s vs %s" % (files, named))
        for uuid, filename, size in rows:
            bytes_ = read(filename) if os.path.exists(filename) else b""
            check("%s: %s keeps its own bytes" % (what, os.path.basename(filename)),
                  uuid in own and bytes_ == own[uuid] and size == len(bytes_))

    one_camera_ready(ask, db, sim)
    own = {}

    # --- a second rename onto the old name --------------------------------------------
    p1, p2 = shoot(), shoot()
    if p1 is None or p2 is None:
        return
    own[p1], own[p2] = read(row(p1)[0]), read(row(p2)[0])
    old1 = row(p1)[0]
    rename(p1, "Renamed")
    taken = rename(p2, os.path.splitext(os.path.basename(old1))[0])
    check("the other photo has the old name", taken == old1, "%s vs %s" % (taken, old1))
    reshoot(p1, own)
    holds("renamed onto", own)

    # --- a later shot takes the old name -----------------------------------------------
    r = ask("SetOptions", FilenameExpression="same")
    check("SetOptions FilenameExpression", r.get("msg_result") is True, json.dumps(r)[:300])
    p3 = shoot()
    if p3 is None:
        return
    own[p3] = read(row(p3)[0])
    old3 = row(p3)[0]
    rename(p3, "Moved")
    p4 = shoot()
    if p4 is None:
        return
    own[p4] = read(row(p4)[0])
    check("the later shot has the old name", row(p4)[0] == old3, "%s vs %s" % (row(p4)[0], old3))
    reshoot(p3, own)
    holds("shot onto", own)

    # --- a Reshoot of a deleted photo ----------------------------------------------------
    # Deleted with or without its files (its card copy goes either way), the
    # photo is not taken again: the Reshoot fails naming it, no new file comes
    # and its row stays as it was. It used to reply true and give the Deleted
    # row a new file. The Shoot after it shows the camera did nothing else.
    for files in (False, True):
        what = "a Reshoot after a Delete with files %s" % files
        p = shoot()
        if p is None:
            return
        own[p] = read(row(p)[0])
        r = ask("Delete", PhotoSelection="Single", PhotoKey=p, DeleteFiles=files)
        check("%s: the Delete replies true" % what, r.get("msg_result") is True, json.dumps(r)[:300])
        deleted_row = query(db, "SELECT * FROM photos WHERE uuid = '%s'" % p)
        before = files_below(out_folder)
        r = ask("Reshoot", PhotoSelection="Single", PhotoKey=p)
        check("%s fails" % what, r.get("msg_result") is False, json.dumps(r)[:300])
        check("%s: naming the photo" % what,
              r.get("msg_error") == "the photo is no longer on its camera: %s" % p, json.dumps(r)[:300])
        after = shoot()
        if after is None:
            return
        own[after] = read(row(after)[0])
        check("%s: its row as it was" % what,
              query(db, "SELECT * FROM photos WHERE uuid = '%s'" % p) == deleted_row)
        check("%s: no new file but the next shot's" % what,
              files_below(out_folder) == sorted(before + [row(after)[0]]),
              "%s, was %s" % (files_below(out_folder), before))
    holds("a deleted photo not re-shot", own)

    # --- a rename of a photo no camera holds -------------------------------------------
    ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue="0")
    ask("DetectCameras")
    check("camera gone", wait_for(lambda: query(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") ==
                                  [(0,)], 60))
    before = row(p4)[0]
    r = ask("RenamePhoto", PhotoSelection="Single", PhotoKey=p4, PhotoComputedName="Unheld")
    after = row(p4)[0]
    check("a rename of a photo no camera holds replies true", r.get("msg_result") is True, json.dumps(r)[:300])
    check("after its file and row took the name",
          after == os.path.join(os.path.dirname(before), "Unheld.jpg") and os.path.exists(after) and
          not os.path.exists(before) and read(after) == own[p4], "%s, was %s" % (after, before))
    holds("renamed without its camera", own)

    shut_down_run(ask, client, ctx, proc, out)
    runs.remove(proc)


def main():
    return program_main("reshoot after a rename", reshoot_checks)


if __name__ == "__main__":
    sys.exit(main())
