#!/usr/bin/python3
"""A round whose photos never arrive, in the real program on an X server (run
under with_xvfb.sh and with_openbox.sh), driven over the external API.

Four simulated cameras shoot once with their photo folder in place: four
photos arrive and no tile is marked. The folder is then moved away and they
shoot again: each camera announces a photo it cannot describe, counts a failed
download (read back with sqlite3) and logs it at the Error level, and the
dashboard (photos off, so the tiles are in their status colours) outlines the
four tiles in red. With the folder back, the next round arrives (the failed
round's photos arrive late or are given up) and the marks
go.

Usage: failed_round_in_program.py <quillon> [file for the grab of the failed round]
"""
import os
import shutil
import subprocess
import sys

from eight_cameras_in_program import sql
from liveview_in_program import Program, check, failures, grab, wait_for

CAMERAS = 4
FAILED_RED = "#ff4040"  # the outline of a camera that did not deliver


def red_outlines(path):
    """Boxes (w, h) of the connected red areas at least a small tile large:
    the outlines, not the tags."""
    args = ["convert", path, "-fuzz", "6%", "-fill", "black", "+opaque", FAILED_RED, "-fill", "white", "-opaque",
            FAILED_RED, "-define", "connected-components:verbose=true", "-define",
            "connected-components:area-threshold=50", "-connected-components", "8", "null:"]
    out = subprocess.run(args, capture_output=True, text=True, timeout=60).stdout
    boxes = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) < 4 or not parts[0].endswith(":") or parts[-1] not in ("srgb(255,255,255)", "gray(255)"):
            continue
        w, h = (int(v) for v in parts[1].split("+")[0].split("x"))
        if w >= 100 and h >= 60:
            boxes.append((w, h))
    return boxes


def main():
    exe = sys.argv[1]
    keep = sys.argv[2] if len(sys.argv) > 2 else None
    options = {"dashboard": {"showPhotos": False, "photoReviewTime": 0}}
    with Program(exe, [("a.jpg", "#808080")], options) as program:
        program.start(CAMERAS)
        client, db = program.client, program.db
        ready = wait_for(lambda: sql(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") == str(CAMERAS), 90)
        check("four cameras ready", ready)
        saved = "SELECT COUNT(*) FROM photos WHERE is_saved = 1"
        failed = "SELECT COUNT(*) FROM cameras WHERE num_downloads_failed > 0"

        client.ask("Shoot", CameraSelection="All")
        check("the first round arrives", wait_for(lambda: sql(db, saved) == str(CAMERAS), 60), sql(db, saved))
        first = os.path.join(program.root, "first.png")
        grab(first)
        check("no tile marked after a whole round", red_outlines(first) == [], red_outlines(first))

        moved = program.photos + ".moved"
        os.rename(program.photos, moved)
        client.ask("Shoot", CameraSelection="All")
        check("every camera counts a failed download",
              wait_for(lambda: sql(db, failed) == str(CAMERAS), 60), sql(db, failed))
        check("no photo arrived", sql(db, saved) == str(CAMERAS), sql(db, saved))
        with open(program.log_path, "rb") as f:
            log = f.read().decode(errors="replace")
        errors = [line for line in log.splitlines() if "failed to read the new photo" in line and "Error" in line]
        check("one Error line per camera", len(errors) == CAMERAS, len(errors))
        bad = os.path.join(program.root, "failed.png")
        # The marks follow the cameras rows at the next frame.
        outlines = wait_for(lambda: grab(bad) or len(red_outlines(bad)) == CAMERAS, 20)
        check("four tiles outlined in red", outlines, red_outlines(bad))
        if keep:
            shutil.copy(bad, keep)

        os.rename(moved, program.photos)
        # After a failed capture the cameras are busy for a moment (their
        # transports are opened again): as an operator would, shoot each camera
        # once it takes it. A Shoot of all of them while one is still busy
        # triggers the others and answers false, so it is never repeated whole:
        # the round is one photo a camera.
        keys = sql(db, "SELECT uuid FROM cameras").splitlines()
        waiting = set(keys)

        def shot():
            for key in sorted(waiting):
                if sql(db, "SELECT status FROM cameras WHERE uuid = '%s'" % key.replace("'", "''")) != "Ready":
                    continue
                if client.ask("Shoot", CameraSelection="Single", CameraKey=key).get("msg_result") is True:
                    waiting.discard(key)
            return not waiting
        check("the cameras take the next round", len(keys) == CAMERAS and wait_for(shot, 60), sorted(waiting))

        # The failed round's photos wait on the cards and are tried again at the
        # next polls: each either arrives late or is given up ("left on the card")
        # after a few tries, whichever comes first. Either way nothing is counted
        # twice, and the round is there when the two together make up every photo.
        def given_up():
            with open(program.log_path, "rb") as f:
                return f.read().decode(errors="replace").count("left on the card after")

        def next_round():
            count = int(sql(db, saved) or 0)
            return count + given_up() == 3 * CAMERAS
        check("the next round arrives", wait_for(next_round, 60), (sql(db, saved), given_up()))
        good = os.path.join(program.root, "good.png")
        cleared = wait_for(lambda: grab(good) or red_outlines(good) == [], 20)
        check("the marks went with the photos", cleared, red_outlines(good))
        program.shutdown()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
