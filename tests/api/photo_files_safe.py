#!/usr/bin/python3
"""Photos and their backups through a full disk, from outside the program.

One run of `quillon --cli --api` with a simulated camera; its download and
backup folders fill up on purpose by a file size limit set on the running
program (prlimit, with SIGXFSZ ignored from its start), which makes every
write past the limit fail as a full disk would. Checked:
- SetPhotoRating while the photo cannot be rewritten fails, and the photo's
  file, its row and its folder stay as they were; once it can, file and row
  take the rating together;
- Backup with AutoBackup off (headless) copies the photo and replies true only
  once the copy is there; asked again after the backup folder changed, it
  copies into the new folder;
- a Backup that fails on a full disk replies false naming why, keeps the
  earlier backup of that name whole and leaves no other file; a copy cut short
  by an older run does not make the next backup fail;
- SetOptions refuses the download folder, or a link to it, as the backup folder;
- a rating that rewrites a backed-up photo leaves its backup no longer
  Complete, and the next Backup copies the rated file; without Overwrite the
  next one fails naming the earlier backup, which stays;
- after the download folder moved, SetOptions refuses the folder photos were
  saved into (or a link to it) as the backup folder, and the backup folder as
  the download folder;
- a Reshoot of a backed-up photo leaves its backup no longer Complete.

Usage: photo_files_safe.py <path to quillon>
"""
import filecmp
import json
import os
import resource
import signal
import sqlite3
import subprocess
import sys

import zmq

from api_client import (api_asker, check, end_run, one_camera_ready, query, read, run_folders, shut_down_run,
                        start_api_run, test_folder, verdict, wait_for)


def files_below(folder):
    found = []
    for where, _, files in os.walk(folder):
        found.extend(os.path.relpath(os.path.join(where, f), folder) for f in files)
    return sorted(found)


def main():
    exe, root, out = test_folder()
    proc = None
    try:
        data, out_folder, sim = run_folders(root, "out")
        # Noise keeps the JPEG large, well past the limit set below.
        subprocess.run(["convert", "-size", "1600x1200", "xc:gray", "-attenuate", "0.5", "+noise", "Gaussian",
                        "-quality", "95", os.path.join(sim, "shot.jpg")], check=True, timeout=120)
        db = os.path.join(data, "quillon6_db.sqlite")
        # A write past the file size limit then fails with EFBIG instead of
        # ending the program.
        proc, listening, server, _ = start_api_run(
            exe, root, data, out, popen={"preexec_fn": lambda: signal.signal(signal.SIGXFSZ, signal.SIG_IGN)},
            language="en", photoPath=out_folder, autoBackup=False)
        if not listening:
            return 1
        ctx = zmq.Context()
        client, ask = api_asker(ctx, server)

        def full_disk(on, limit=0):
            # The database's journal is written under the same limit: emptied
            # first, the few pages a request writes stay below it, and only
            # the photo's or the backup's copy meets the full disk.
            if on:
                con = sqlite3.connect(db, timeout=10)
                try:
                    con.execute("PRAGMA wal_checkpoint(TRUNCATE)").fetchall()
                finally:
                    con.close()
            soft = limit if on else resource.RLIM_INFINITY
            resource.prlimit(proc.pid, resource.RLIMIT_FSIZE, (soft, resource.RLIM_INFINITY))

        one_camera_ready(ask, db, sim)
        check("Shoot", ask("Shoot", CameraSelection="All").get("msg_result") is True)
        check("photo saved", wait_for(lambda: query(db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1 AND "
                                                        "location = 'Local Disk'") == [(1,)], 90))
        # The camera thread's last word on the photo is its removal from the camera,
        # once the row and the flushed file are kept; the ratings below come after it.
        def removed():
            with open(out, "rb") as f:
                return b"photo removed from camera" in f.read()
        check("photo removed from its camera", wait_for(removed, 90))
        rows = query(db, "SELECT uuid, filename, computed_name, num_bytes, rating FROM photos")
        if len(rows) != 1:
            check("one photo row", False, str(rows))
            return 1
        key, filename, computed, size, rating = rows[0]
        photo = read(filename)
        check("the row has the file's size", size == len(photo), "%s vs %d" % (size, len(photo)))
        limit = len(photo) // 2

        # --- a rating the disk cannot take -------------------------------------------
        full_disk(True, limit)
        r = ask("SetPhotoRating", PhotoSelection="Single", PhotoKey=key, PhotoRating=5)
        full_disk(False)
        check("a rating on a full disk fails", r.get("msg_result") is False, json.dumps(r)[:300])
        check("and names why", "could not be rewritten" in r.get("msg_error", json.dumps(r)), json.dumps(r)[:300])
        check("the photo is as it was", read(filename) == photo)
        check("its row is as it was", query(db, "SELECT rating, num_bytes FROM photos") == [(rating, size)],
              str(query(db, "SELECT rating, num_bytes FROM photos")))
        check("no other file in the photo folder", files_below(out_folder) == [os.path.relpath(filename, out_folder)],
              str(files_below(out_folder)))
        r = ask("SetPhotoRating", PhotoSelection="Single", PhotoKey=key, PhotoRating=5)
        check("the rating is taken once the disk has room", r.get("msg_result") is True, json.dumps(r)[:300])
        rated = read(filename)
        check("file and row take it together",
              query(db, "SELECT rating, num_bytes FROM photos") == [(5, len(rated))] and b"Rating" in rated,
              str(query(db, "SELECT rating, num_bytes FROM photos")))

        # --- Backup, headless, with AutoBackup off ---------------------------------------
        backups = [os.path.join(root, "backup%d" % i) for i in range(4)]

        def backup_in(folder, **options):
            r = ask("SetOptions", BackupPath=folder, **options)
            check("options for %s" % folder, r.get("msg_result") is True, json.dumps(r)[:300])
            return ask("Backup", PhotoSelection="Single", PhotoKey=key)

        r = backup_in(backups[0])
        check("Backup replies true", r.get("msg_result") is True, json.dumps(r)[:300])
        # The backup's name inside the folder: the file's path below the download folder.
        copied = files_below(backups[0])
        check("one file in the backup folder, named as below the download folder",
              copied == [os.path.relpath(filename, out_folder)], str(copied))
        computed = copied[0] if copied else computed
        target = os.path.join(backups[0], computed)
        check("once the whole copy is there", os.path.exists(target) and filecmp.cmp(target, filename, False))
        check("and the row says Complete", wait_for(lambda: query(db, "SELECT backup_status FROM photos") ==
                                                    [("Complete",)], 30))
        r = backup_in(backups[1])
        target = os.path.join(backups[1], computed)
        check("a photo backed up before is copied into the new folder",
              r.get("msg_result") is True and os.path.exists(target) and filecmp.cmp(target, filename, False),
              json.dumps(r)[:300])

        # --- a backup on a full disk -----------------------------------------------------------
        earlier = b"an earlier photo's backup under this name"
        target = os.path.join(backups[2], computed)
        os.makedirs(os.path.dirname(target))
        with open(target, "wb") as f:
            f.write(earlier)
        full_disk(True, limit)
        r = backup_in(backups[2], OverwriteBackup=True)
        full_disk(False)
        check("a backup on a full disk fails", r.get("msg_result") is False, json.dumps(r)[:300])
        check("naming why", "copy failed" in json.dumps(r), json.dumps(r)[:300])
        check("the earlier backup is whole", read(target) == earlier)
        check("and nothing else is left", files_below(backups[2]) == [computed], str(files_below(backups[2])))
        check("the row says Failed", query(db, "SELECT backup_status FROM photos") == [("Failed",)])
        # A copy cut short by an older run is no reason to skip the backup.
        target = os.path.join(backups[3], computed)
        os.makedirs(os.path.dirname(target))
        with open(target, "wb") as f:
            f.write(rated[:len(rated) // 3])
        r = backup_in(backups[3], OverwriteBackup=False)
        check("a cut-off copy is replaced", r.get("msg_result") is True and read(target) == rated, json.dumps(r)[:300])

        # --- a backup folder where the photos are -----------------------------------------------
        linked = os.path.join(root, "to-download")
        os.symlink(out_folder, linked)
        for what, folder in (("the download folder", out_folder), ("a link to it", linked)):
            r = ask("SetOptions", BackupPath=folder)
            check("SetOptions refuses %s as the backup folder, naming the field" % what,
                  r.get("msg_result") is False and "BackupPath" in r.get("msg_error", ""), json.dumps(r)[:300])
        r = ask("Backup", PhotoSelection="Single", PhotoKey=key)
        check("the backup folder stays as it was", r.get("msg_result") is True and read(target) == rated,
              json.dumps(r)[:300])

        # --- a rating after the backup ------------------------------------------------------
        check("the photo is backed up", query(db, "SELECT backup_status FROM photos") == [("Complete",)])
        r = ask("SetPhotoRating", PhotoSelection="Single", PhotoKey=key, PhotoRating=2)
        rerated = read(filename)
        check("a rating after the backup rewrites the photo", r.get("msg_result") is True and rerated != rated,
              json.dumps(r)[:300])
        check("and the backup, with the bytes from before, is no longer Complete",
              query(db, "SELECT backup_status FROM photos") == [("None",)],
              str(query(db, "SELECT backup_status FROM photos")))
        r = backup_in(backups[3], OverwriteBackup=True)
        check("backed up again, with the rating", r.get("msg_result") is True and read(target) == rerated and
              query(db, "SELECT backup_status FROM photos") == [("Complete",)], json.dumps(r)[:300])

        # --- a rated photo's next backup without Overwrite ---------------------------------
        r = ask("SetPhotoRating", PhotoSelection="Single", PhotoKey=key, PhotoRating=4)
        rated_again = read(filename)
        check("rated once more", r.get("msg_result") is True and rated_again != rerated, json.dumps(r)[:300])
        r = backup_in(backups[3], OverwriteBackup=False)
        check("without Overwrite its next backup fails, naming its earlier backup",
              r.get("msg_result") is False and computed in r.get("msg_error", ""), json.dumps(r)[:300])
        check("which stays as it was", read(target) == rerated)

        # --- folders photos were saved into are no backup folders -------------------------------
        second = os.path.join(root, "second")
        r = ask("SetOptions", DownloadPath=second)
        check("a second download folder", r.get("msg_result") is True, json.dumps(r)[:300])
        ask("SetSequenceNum", PhotoSequenceNum=1)
        check("Shoot into it", ask("Shoot", CameraSelection="All").get("msg_result") is True)
        check("its photo saved", wait_for(lambda: query(db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1 AND "
                                                            "filename LIKE '%s/%%'" % second) == [(1,)], 90))
        other = query(db, "SELECT uuid, filename FROM photos WHERE filename LIKE '%s/%%'" % second)
        check("under the first photo's name",
              len(other) == 1 and os.path.relpath(other[0][1], second) == os.path.relpath(filename, out_folder),
              str(other))
        linked_first = os.path.join(root, "to-first")
        os.symlink(out_folder, linked_first)
        for what, folder in (("the first download folder", out_folder), ("a link to it", linked_first)):
            r = ask("SetOptions", BackupPath=folder, OverwriteBackup=True)
            check("SetOptions refuses %s as the backup folder, naming the field" % what,
                  r.get("msg_result") is False and "BackupPath" in r.get("msg_error", "") and
                  "saved photos into" in r.get("msg_error", ""), json.dumps(r)[:300])
        r = ask("SetOptions", DownloadPath=backups[3])
        check("SetOptions refuses the backup folder as the download folder, naming the field",
              r.get("msg_result") is False and "DownloadPath" in r.get("msg_error", ""), json.dumps(r)[:300])
        if len(other) == 1:
            r = ask("Backup", PhotoSelection="Single", PhotoKey=other[0][0])
            check("the second photo's backup leaves the first one's earlier backup of that name",
                  r.get("msg_result") is False and read(target) == rerated, json.dumps(r)[:300])
        check("the first photo's file is its own", read(filename) == rated_again)

        # --- a Reshoot after the backup ------------------------------------------------------
        r = backup_in(backups[3], OverwriteBackup=True)
        check("the first photo backed up again", r.get("msg_result") is True and
              query(db, "SELECT backup_status FROM photos WHERE uuid = '%s'" % key) == [("Complete",)],
              json.dumps(r)[:300])
        hash_before = query(db, "SELECT hash FROM photos WHERE uuid = '%s'" % key)
        check("Reshoot", ask("Reshoot", PhotoSelection="Single", PhotoKey=key).get("msg_result") is True)
        check("the re-shot photo has another file", wait_for(
            lambda: query(db, "SELECT hash FROM photos WHERE uuid = '%s'" % key) not in ([], hash_before), 90))
        check("and its backup, with the bytes from before, is no longer Complete",
              query(db, "SELECT backup_status FROM photos WHERE uuid = '%s'" % key) == [("None",)],
              str(query(db, "SELECT backup_status, filename FROM photos WHERE uuid = '%s'" % key)))

        print("photo %d bytes, rated %d bytes; backups: %s" % (len(photo), len(rated),
                                                               [files_below(b) for b in backups]))
        shut_down_run(ask, client, ctx, proc, out)
        proc = None
    finally:
        end_run(proc, root)
    return verdict("photo files through a full disk")


if __name__ == "__main__":
    sys.exit(main())
