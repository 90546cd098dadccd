#!/usr/bin/python3
"""Photos pulled from another computer, from outside the program.

Two headless runs (`quillon --cli --api`) as a grid over loopback: alpha on
127.0.0.1, beta on 127.0.0.2, one network port, each with its own data
folder and one simulated camera, both saving into one download folder (as
two computers on a network share). Both name every photo "same" and shoot the
same picture, so their photos have equal names and bytes; their cameras have
the same make, model and serial number too, and each computer keeps its own
camera as its own.
1. Beta shoots its own photo B (same.jpg), alpha shoots A (a free name beside
   it). A Transfer of A sent to beta replies true and A is saved on beta in a
   file of its own, neither B's nor alpha's: no two rows of beta name one
   file, and B's and alpha's files keep their bytes. A Delete of A with its
   file on beta replies true and leaves B's row and file.
2. Alpha shoots D, pulled by beta into a file of its own. A rename of D on
   alpha leaves every row of both naming a file that is there. A CleanNode of
   beta sent to beta replies true and leaves alpha's file of D with its bytes,
   and alpha's row saying so.
3. Alpha shoots C and is killed (SIGKILL); a Transfer of C sent to beta at
   once (beta still counts alpha Ready) replies true. Alpha is started again
   on its folders, and C arrives on beta byte-identical.
The loopback interface gets 127.0.0.2 for the test's time when it lacks it;
skipped (exit code 77) when it cannot.

Usage: grid_pull.py <path to quillon>
"""
import os
import signal
import sys

from api_client import check, failures, query, read, sample_jpeg, wait_for
from grid_two_computers import Run, two_computers_main


def shared_folder_run(exe, root, name, address, port, **options):
    """A run whose download folder is the one both runs save into."""
    shared = os.path.join(root, "shared")
    os.makedirs(shared, exist_ok=True)
    return Run(exe, root, name, address, port, photoPath=shared, **options)


def own_cameras_ready(run, other):
    """Whether the run's own camera (not one of the other computer's) is Ready."""
    return query(run.db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready' AND (node_id IS NULL OR node_id NOT IN "
                 "(SELECT id FROM nodes WHERE address = '%s'))" % other.address) == [(1,)]


def camera_on(run, other):
    _, r = run.ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue="1")
    check(run.name + ": simulated camera on", r is not None and r["msg_result"] is True)
    run.ask("DetectCameras")
    check(run.name + ": camera ready", wait_for(lambda: own_cameras_ready(run, other), 90))


def shoot(run, other, known=True):
    """A photo of the run's camera, saved there (and, with `known`, known on
    `other` as on its computer's disk): its uuid (None when it did not come)."""
    before = {u for (u,) in query(run.db, "SELECT uuid FROM photos")}
    # A camera still downloading its last photo is busy: the shot waits for it.
    check(run.name + ": its own camera is ready to shoot", wait_for(lambda: own_cameras_ready(run, other), 90))
    text, r = run.ask("Shoot", CameraSelection="All")
    check(run.name + ": Shoot replies true", r is not None and r["msg_result"] is True, text)

    def new_saved():
        rows = query(run.db, "SELECT uuid FROM photos WHERE is_saved = 1")
        fresh = [u for (u,) in rows if u not in before]
        return fresh[0] if fresh else None
    if not wait_for(lambda: new_saved() is not None, 90):
        check(run.name + ": the photo is saved", False)
        return None
    uuid = new_saved()
    if known:
        seen = wait_for(lambda: query(other.db, "SELECT location FROM photos WHERE uuid = '%s'" % uuid)
                        == [("Local Disk",)], 60)
        check(other.name + " knows " + run.name + "'s photo on its disk", seen)
    return uuid


def saved_file(run, uuid):
    rows = query(run.db, "SELECT filename FROM photos WHERE uuid = '%s' AND is_saved = 1" % uuid)
    return rows[0][0] if rows else None


def shared_files(run):
    """Files that more than one row of the run names (but a Deleted row, whose
    file may have gone with it and its name been taken since)."""
    return query(run.db, "SELECT filename, COUNT(*) FROM photos WHERE filename != '' AND location != 'Deleted' "
                 "GROUP BY filename HAVING COUNT(*) > 1")


def one_row_one_file(alpha, beta, picture):
    camera_on(beta, alpha)
    own = shoot(beta, alpha, known=False)
    camera_on(alpha, beta)
    pulled = shoot(alpha, beta)
    if own is None or pulled is None:
        return
    own_file = saved_file(beta, own)
    check("beta's own photo is saved as same.jpg", own_file is not None and
          os.path.basename(own_file).lower() == "same.jpg", str(own_file))
    text, r = beta.ask("Transfer", PhotoSelection="Single", PhotoKey=pulled)
    check("Transfer on beta replies true", r is not None and r["msg_result"] is True, text)
    check("alpha's photo is saved on beta", wait_for(lambda: saved_file(beta, pulled) is not None, 60))
    pulled_file = saved_file(beta, pulled)
    alpha_file = saved_file(alpha, pulled)
    check("the pulled photo has a file of its own, neither beta's photo's nor alpha's",
          pulled_file is not None and pulled_file not in (own_file, alpha_file),
          "%s, %s and %s" % (pulled_file, own_file, alpha_file))
    check("alpha's file keeps its bytes", alpha_file is not None and read(alpha_file) == picture)
    check("no two rows of beta name one file", shared_files(beta) == [], str(shared_files(beta)))
    check("the pulled file has the photo's bytes", pulled_file is not None and os.path.exists(pulled_file)
          and read(pulled_file) == picture)
    text, r = beta.ask("Delete", PhotoSelection="Single", PhotoKey=pulled, DeleteFiles=True)
    check("Delete of the pulled photo on beta replies true", r is not None and r["msg_result"] is True, text)
    check("beta's own photo keeps its row", query(beta.db, "SELECT is_saved, location FROM photos WHERE uuid = '%s'"
                                                  % own) == [(1, "Local Disk")])
    check("beta's own photo keeps its file", own_file is not None and os.path.exists(own_file)
          and read(own_file) == picture)


def missing_files(run):
    """Files that rows of the run name as saved but are not there."""
    return [f for (f,) in query(run.db, "SELECT filename FROM photos WHERE is_saved = 1 AND location != 'Deleted'")
            if not os.path.exists(f)]


def shared_folder_clean(alpha, beta, picture):
    photo = shoot(alpha, beta)
    if photo is None:
        return
    alpha_file = saved_file(alpha, photo)
    text, r = beta.ask("Transfer", PhotoSelection="Single", PhotoKey=photo)
    check("Transfer of D on beta replies true", r is not None and r["msg_result"] is True, text)
    check("D is saved on beta", wait_for(lambda: saved_file(beta, photo) is not None, 60))
    check("D has a file of its own on beta", saved_file(beta, photo) not in (None, alpha_file),
          "%s and %s" % (saved_file(beta, photo), alpha_file))
    text, r = alpha.ask("RenamePhoto", PhotoSelection="Single", PhotoKey=photo, PhotoComputedName="renamed")
    check("RenamePhoto of D on alpha replies true", r is not None and r["msg_result"] is True, text)
    renamed = wait_for(lambda: query(beta.db, "SELECT computed_name FROM photos WHERE uuid = '%s'" % photo)
                       == [("renamed",)], 60)
    check("beta's row of D takes the new name", renamed)
    check("after the rename no row of alpha names a missing file", missing_files(alpha) == [], str(missing_files(alpha)))
    check("after the rename no row of beta names a missing file", missing_files(beta) == [], str(missing_files(beta)))
    alpha_file = saved_file(alpha, photo)
    text, r = beta.ask("CleanNode", NodeSelection="Single", NodeKey=beta.address)
    check("CleanNode of beta sent to beta replies true", r is not None and r["msg_result"] is True, text)
    check("alpha's file of D is there with its bytes after beta's clean",
          alpha_file is not None and os.path.exists(alpha_file) and read(alpha_file) == picture, str(alpha_file))
    check("alpha's row of D still says its file is on its disk",
          query(alpha.db, "SELECT is_saved, location FROM photos WHERE uuid = '%s'" % photo) == [(1, "Local Disk")])
    check("after beta's clean no row of alpha names a missing file", missing_files(alpha) == [],
          str(missing_files(alpha)))


def pull_while_alpha_dies(alpha, beta, picture):
    photo = shoot(alpha, beta)
    if photo is None:
        return
    alpha_file = saved_file(alpha, photo)
    check("alpha's photo has the picture's bytes", alpha_file is not None and read(alpha_file) == picture)
    alpha.proc.send_signal(signal.SIGKILL)
    alpha.proc.wait()
    # At once: beta has not noticed yet.
    still_ready = query(beta.db, "SELECT status FROM nodes WHERE address = '%s'" % alpha.address)
    text, r = beta.ask("Transfer", PhotoSelection="Single", PhotoKey=photo)
    check("Transfer on beta while alpha is just gone replies true", r is not None and r["msg_result"] is True, text)
    print("alpha's status on beta when the Transfer was sent: %s" % still_ready)
    check("alpha starts again", alpha.restart())
    arrived = wait_for(lambda: saved_file(beta, photo) is not None, 120)
    check("the photo arrives on beta once alpha is back", arrived)
    pulled_file = saved_file(beta, photo)
    check("it arrives byte-identical", pulled_file is not None and read(pulled_file) == picture)
    check("no two rows of beta name one file", shared_files(beta) == [], str(shared_files(beta)))


def pull_checks(exe, root, alpha, beta):
    picture = sample_jpeg()
    found = wait_for(lambda: alpha.knows(beta) and beta.knows(alpha), 60)
    check("each run knows the other", found)
    if not found:
        return
    one_row_one_file(alpha, beta, picture)
    if not failures:
        shared_folder_clean(alpha, beta, picture)
    if not failures:
        pull_while_alpha_dies(alpha, beta, picture)
    check("no assertion logged", "ASSERT" not in alpha.log() + beta.log())


def main():
    return two_computers_main("grid_pull", pull_checks, make_run=shared_folder_run, show_logs=True,
                              filenameExpression="same")


if __name__ == "__main__":
    sys.exit(main())
