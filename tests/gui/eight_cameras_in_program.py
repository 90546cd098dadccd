#!/usr/bin/python3
"""Eight simulated cameras in the real program on an X server (run under
with_xvfb.sh and with_openbox.sh), driven as an outside client would over the
external API, and by the pointer and keys as a person would.

Eight simulated cameras whose photo folder holds a magenta and a cyan photo
are turned on and detected; the fifth is made the active camera and only it
runs live view, made from the magenta photo until it shoots. Checked on grabs
of the screen and in the database:
- the dashboard (photos off) shows eight tiles: seven in Ready green and one
  covered by the live picture;
- the live picture is in one tile only and in the first live-view pane;
- the camera's count of live-view frames keeps rising, and the
  pane's statistics box shows one too (read back with gocr from one of a few
  fresh grabs);
- a drag of the AF area in the pane reaches the camera as a move of its AF
  point by the drag in sensor pixels (the camera logs where its area went);
- once the camera has shot, its live view is made from the cyan photo: the
  new picture reaches both its tile and the pane;
- choosing the next aperture in the camera controls changes that camera's
  property row and no other camera's (read back with sqlite3).

Usage: eight_cameras_in_program.py <quillon> [file for the last grab]
"""
import os
import re
import shutil
import subprocess
import sys
import time

from liveview_in_program import (MAGENTA, Program, check, failures, grab, run, show_first_pane, wait_for,
                                 window_geometry)

CAMERAS = 8
LIVE = 4  # the camera with live view, in database order
CYAN = "#00ffff"
READY_GREEN = "rgb(26,128,26)"  # a Ready camera's tile
SENSOR_W, SENSOR_H = 6048, 4024  # the simulated cameras' sensor


def sql(db, query):
    try:
        return run("sqlite3", db, query)
    except subprocess.SubprocessError:
        return ""


def components(path, colour, fuzz, crop=None, min_area=100):
    """Boxes (w, h, x, y) of the connected areas of one colour, in screen pixels."""
    args = ["convert", path]
    if crop:
        args += ["-crop", "%dx%d+%d+%d" % crop, "+repage"]
    args += ["-fuzz", fuzz, "-fill", "black", "+opaque", colour, "-fill", "white", "-opaque", colour,
             "-define", "connected-components:verbose=true",
             "-define", "connected-components:area-threshold=%d" % min_area, "-connected-components", "8", "null:"]
    out = subprocess.run(args, capture_output=True, text=True, timeout=60).stdout
    left, top = (crop[2], crop[3]) if crop else (0, 0)
    boxes = []
    for m in re.finditer(r"^\s*\d+: (\d+)x(\d+)\+(\d+)\+(\d+) \S+ (\d+) (\S+)$", out, re.M):
        w, h, x, y, area = (int(v) for v in m.groups()[:5])
        if m.group(6) in ("srgb(255,255,255)", "gray(255)") and area >= min_area:
            boxes.append((w, h, x + left, y + top))
    return boxes


def statistics_rate(path, pane):
    """The rate the pane's statistics box shows, read by gocr; None when unread.
    The box sits in the pane's bottom-left corner, below a wide picture. gocr
    is given a PNM, which it reads by itself (a PNG it hands to netpbm)."""
    w, h, x, y = pane
    crop = os.path.splitext(path)[0] + ".stats.pnm"
    subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (200, 90, x, y + h - 30), "+repage",
                    "-colorspace", "Gray", "-negate", "-resize", "300%", "-threshold", "50%", crop],
                   check=True, timeout=60)
    text = subprocess.run(["gocr", "-i", crop], capture_output=True, text=True, timeout=60).stdout
    # gocr reads some of DejaVu's digits as letters now and then (1 as l).
    m = re.search(r"([0-9lIOoSZ]+) *fps", text)
    rate = int(m.group(1).translate(str.maketrans("lIOoSZ", "110052"))) if m else None
    return rate, text.strip()


def drawn_rate(path, pane, attempts=5):
    """The first rate above 0 read from the statistics box over a few fresh
    grabs: one grab can catch the box between frames, and OCR misreads now
    and then. Returns (rate or None, the texts read)."""
    texts = []
    for attempt in range(attempts):
        shot = "%s.%d.png" % (os.path.splitext(path)[0], attempt)
        grab(shot)
        rate, text = statistics_rate(shot, pane)
        texts.append(text)
        if rate:
            return rate, texts
    return None, texts


def pictures(path, colour, tiles_right, tiles_bottom):
    """The areas of one colour in the dashboard's tiles and right of them (the
    pane), largest first."""
    found = sorted(components(path, colour, "12%", min_area=400), key=lambda b: -b[0] * b[1])
    return ([b for b in found if b[2] < tiles_right and b[3] < tiles_bottom],
            [b for b in found if b[2] >= tiles_right])


def main():
    exe = sys.argv[1]
    keep = sys.argv[2] if len(sys.argv) > 2 else None
    options = {"liveview": [{"showStatistics": True}], "dashboard": {"photoReviewTime": 0, "showPhotos": False}}
    with Program(exe, [("a.jpg", MAGENTA), ("b.jpg", CYAN)], options) as program:
        program.start(CAMERAS)
        client, db, root, log_path = program.client, program.db, program.root, program.log_path
        ready = wait_for(lambda: sql(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") == str(CAMERAS), 90)
        check("eight cameras ready", ready)
        ids = sql(db, "SELECT id FROM cameras ORDER BY id").split()
        if len(ids) != CAMERAS:
            raise RuntimeError("cameras in the database: %s" % ids)
        live_id = ids[LIVE]
        key = sql(db, "SELECT uuid FROM cameras WHERE id = %s" % live_id)
        r = client.ask("SetActiveCamera", CameraKey=key)
        check("the live camera is the active camera", r.get("msg_result") is True, r)

        def live_frames():
            client.ask("EnableLiveview", CameraSelection="Single", CameraKey=key, Enable=True)
            return sql(db, "SELECT id FROM cameras WHERE liveview_is_enabled = 1 AND liveview_num_frames > 0")
        check("only the chosen camera runs live view", wait_for(live_frames, 90) == live_id,
              sql(db, "SELECT id, liveview_is_enabled, liveview_num_frames FROM cameras"))

        show_first_pane(0.672)
        # Showing the pane widens the window.
        window, (wx, wy, ww, wh) = window_geometry()
        first = os.path.join(root, "a.png")

        # The dashboard is the middle dock group; the pane is right of it.
        # Without photos a tile is its status colour, unless live view covers it.
        # The pane starts drawing once its tab is in front: grabs until it does.
        def on_screen():
            grab(first)
            ready = components(first, READY_GREEN, "3%", min_area=2000)
            tiles_right = max((x + w for w, h, x, y in ready), default=wx + ww // 2)
            tiles_bottom = max((y + h for w, h, x, y in ready), default=wy + wh // 2)
            in_tiles, in_pane = pictures(first, MAGENTA, tiles_right, tiles_bottom)
            seen = (ready, tiles_right, tiles_bottom, in_tiles, in_pane)
            whole = len(ready) == CAMERAS - 1 and len(in_tiles) == 1 and in_pane and in_pane[0][0] > 200
            return seen, whole
        seen = wait_for(lambda: (lambda r: r[0] if r[1] else None)(on_screen()), 60) or on_screen()[0]
        ready, tiles_right, tiles_bottom, in_tiles, in_pane = seen
        check("the dashboard shows eight tiles, seven Ready and the live one",
              len(ready) == CAMERAS - 1 and len(in_tiles) == 1, (ready, in_tiles))
        check("the live picture is in one tile", len(in_tiles) == 1, in_tiles)
        check("the live picture is in the pane", len(in_pane) >= 1 and in_pane[0][0] > 200, in_pane)
        pane = in_pane[0] if in_pane else None
        # The rate as the program keeps it (its count of frames received keeps
        # rising), then as the pane draws it.
        frames = "SELECT liveview_num_frames FROM cameras WHERE id = %s" % live_id
        start = sql(db, frames)
        later = wait_for(lambda: (lambda v: v if v.isdigit() and start.isdigit() and int(v) > int(start) else None)(
            sql(db, frames)), 30)
        check("the program counts live-view frames at a rate above 0 fps", later is not None, (start, sql(db, frames)))
        if pane:
            rate, texts = drawn_rate(first, pane)
            check("the pane's statistics show a rate above 0 fps", rate is not None and rate > 0, texts)

        if pane:
            # The AF area sits in the middle of the picture: drag it 40 pixels
            # right, in steps, as a hand would.
            w, h, x, y = pane
            cx, cy = x + w // 2, y + h // 2
            run("xdotool", "mousemove", "--sync", str(cx), str(cy))
            time.sleep(0.3)
            run("xdotool", "mousedown", "1")
            for step in range(1, 5):
                run("xdotool", "mousemove", "--sync", str(cx + 10 * step), str(cy))
                time.sleep(0.1)
            run("xdotool", "mouseup", "1")
            want = SENSOR_W // 2 + int(40 * SENSOR_W / w)

            def moved():
                with open(log_path, "rb") as f:
                    m = re.search(rb"SIMULATE AF area moved to (\d+), (\d+)", f.read())
                return (int(m.group(1)), int(m.group(2))) if m else None
            at = wait_for(moved, 20)
            check("the drag reached the camera in sensor pixels",
                  at is not None and abs(at[0] - want) <= 12 and at[1] == SENSOR_H // 2, (at, want))
            run("xdotool", "mousemove", "--sync", str(wx + 10), str(wy + 10))

        # A shot moves the camera's live view on to the next photo, the cyan one.
        r = client.ask("Shoot", CameraSelection="Single", CameraKey=key)
        check("the live camera shoots", r.get("msg_result") is True, r)
        shot = os.path.join(root, "b.png")

        def cyan_in_both():
            grab(shot)
            tiles, right = pictures(shot, CYAN, tiles_right, tiles_bottom)
            return (tiles, right) if len(tiles) == 1 and right and right[0][0] > 200 else None
        moved_on = wait_for(cyan_in_both, 30)
        check("the new live picture reaches its tile and the pane", moved_on is not None,
              pictures(shot, CYAN, tiles_right, tiles_bottom))
        if moved_on and in_tiles:
            # Busy while it shoots, the camera's tile sorts apart; Ready again
            # (a tick after the database says so), it is back in its place.
            old_tile = in_tiles[0]

            def back_in_place():
                found = cyan_in_both()
                tile = found[0][0] if found else None
                near = tile and abs(tile[2] - old_tile[2]) < 20 and abs(tile[3] - old_tile[3]) < 20
                return tile if near else None
            check("in the same tile once the camera is Ready again", wait_for(back_in_place, 20) is not None,
                  (pictures(shot, CYAN, tiles_right, tiles_bottom)[0], old_tile))

        # The camera controls' aperture box, in the left dock group of the
        # default layout: the next entry of its list.
        apertures = "SELECT camera_id || '=' || value FROM camera_properties WHERE property_type = 'Aperture' " \
                    "ORDER BY camera_id"
        before = sql(db, apertures).split()
        run("xdotool", "mousemove", "--sync", str(wx + 167), str(wy + 227))
        time.sleep(0.3)
        run("xdotool", "click", "1")
        time.sleep(0.8)
        run("xdotool", "key", "--delay", "150", "Down", "Return")
        expected = [row if row.split("=")[0] != live_id else live_id + "=8" for row in before]
        after = wait_for(lambda: (lambda rows: rows if rows == expected else None)(sql(db, apertures).split()), 20)
        check("the new aperture reached the live camera's row and no other", after is not None,
              (before, sql(db, apertures).split()))

        last = os.path.join(root, "c.png")
        time.sleep(1)
        grab(last)
        if keep:
            shutil.copy(last, keep)
        program.shutdown()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
