#!/usr/bin/python3
"""New photos in the real program on an X server (run under with_xvfb.sh and
with_openbox.sh): every photo a round of F7 brings is drawn, in its camera's
dashboard tile, in the filmstrip and in the preview, never left blank.

Eight simulated cameras take their photos from a folder that holds one JPEG
of a few MB: a noisy picture of one colour, a new colour each round. After
each round of F7 (typed into the main window as a keyboard would) the test
waits until the database has every photo of the round saved, then grabs the
screen until the round's colour shows
- in all eight tiles of the dashboard (the middle dock group),
- in the preview (the left of the top row, the largest picture),
- in the filmstrip (the strip along the bottom) as the round's thumbnails,
or a minute has passed. A photo that stays a checkerboard fails its round.

Usage: photos_in_program.py <quillon> [folder for the last grab]
"""
import os
import shutil
import subprocess
import sys
import time

from eight_cameras_in_program import components, sql, wait_for
from liveview_in_program import Program, check, failures, grab, run, tab_row, window_geometry

CAMERAS = 8
CHECKER = "rgb(128,128,128)"  # the lighter square of the checkerboard a photo not drawn shows
# The default layout's places on a 1600 x 1000 screen, as fractions (x, y, w,
# h) of the main window: the dashboard's tiles, the preview (the same dock
# group, behind its tab), the filmstrip's pictures; the two tabs' centres.
DASH = (0.268, 0.159, 0.505, 0.49)
PREV = (0.268, 0.1, 0.505, 0.55)
STRIP = (0.304, 0.752, 0.694, 0.19)
DASH_TAB = (0.298, 0.672)
PREV_TAB = (0.354, 0.672)
# One colour a round, none of them the interface's own.
ROUNDS = [("magenta", "#ff00ff"), ("cyan", "#00ffff"), ("blue", "#2040ff")]


def write_photo(path, colour):
    """A 3000 x 2000 JPEG of `colour` with fine noise: some MB on disk, the
    colour itself once reduced for the screen."""
    subprocess.run(["convert", "-size", "3000x2000", "xc:" + colour, "-attenuate", "0.5", "+noise", "Gaussian",
                    "-quality", "95", path + ".tmp.jpg"], check=True, timeout=120)
    os.replace(path + ".tmp.jpg", path)
    return os.path.getsize(path)


def saved(db):
    out = sql(db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1")
    return int(out) if out.isdigit() else 0


def areas(path, colour, region):
    """Boxes (w, h, x, y) of the colour inside region (x, y, w, h), largest first."""
    x, y, w, h = region
    found = components(path, colour, "20%", crop=(w, h, x, y), min_area=150)
    return sorted(found, key=lambda b: -b[0] * b[1])


def checkerboards(path, region):
    """Areas of a checkerboard in the region: its lighter squares, which touch
    at their corners, make one area at least two squares wide and high (the
    grey bars of the interface are thinner)."""
    x, y, w, h = region
    found = components(path, CHECKER, "1%", crop=(w, h, x, y), min_area=150)
    return [b for b in found if b[0] >= 30 and b[1] >= 30]


def main():
    exe = sys.argv[1]
    keep = sys.argv[2] if len(sys.argv) > 2 else None
    with Program(exe, []) as program:
        db, root = program.db, program.root
        photo = os.path.join(program.photos, "shot.jpg")
        size = write_photo(photo, ROUNDS[0][1])
        program.start(CAMERAS)
        ready = wait_for(lambda: sql(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") == str(CAMERAS), 90)
        check("eight cameras ready", ready)
        window, (wx, wy, ww, wh) = window_geometry()
        print("main window: %dx%d at %d, %d" % (ww, wh, wx, wy))
        for _ in range(40):
            run("xdotool", "windowactivate", "--sync", window)
            if run("xdotool", "getactivewindow") == window:
                break
            time.sleep(0.25)
        # The default layout's places, as fractions of the window.
        dashboard = (wx + int(ww * DASH[0]), wy + int(wh * DASH[1]), int(ww * DASH[2]), int(wh * DASH[3]))
        preview = (wx + int(ww * PREV[0]), wy + int(wh * PREV[1]), int(ww * PREV[2]), int(wh * PREV[3]))
        strip = (wx + int(ww * STRIP[0]), wy + int(wh * STRIP[1]), int(ww * STRIP[2]), int(wh * STRIP[3]))
        shot = os.path.join(root, "screen.png")

        tabs = {}

        def click(at):
            """Clicks the middle group's Dashboard (the first) or Preview (the
            second) tab: tabs keep whole titles from the group's left edge, so
            both are measured once, beside the Dashboard's current tab on a
            grab, while the Dashboard is in front as the run starts."""
            y = wy + int(wh * at[1])
            if not tabs:
                grab(shot)
                # Right of the camera controls: the middle group's tabs.
                row, runs = tab_row(shot, y, int(wh * 0.08), wx + ww * 0.2)
                if runs:
                    tabs["y"] = row
                    tabs["dash"], tabs["prev"] = (runs[0][0] + runs[0][1]) // 2, runs[0][1] + 30
            x = wx + int(ww * at[0])
            if tabs:
                x, y = tabs["prev"] if at is PREV_TAB else tabs["dash"], tabs["y"]
            run("xdotool", "mousemove", "--sync", str(x), str(y))
            time.sleep(0.3)
            run("xdotool", "click", "1")
            time.sleep(0.3)
            run("xdotool", "mousemove", "--sync", str(wx + 5), str(wy + 5))
        expected = 0
        for index, (name, colour) in enumerate(ROUNDS):
            if index > 0:
                size = write_photo(photo, colour)
            expected += CAMERAS
            run("xdotool", "key", "F7")
            check("round %d (%s, %.1f MB): the photos are saved" % (index + 1, name, size / 1e6),
                  wait_for(lambda: saved(db) >= expected, 120), saved(db))

            # The strip to its end, where the new photos are: the wheel over it.
            run("xdotool", "mousemove", "--sync", str(strip[0] + strip[2] // 2), str(strip[1] + strip[3] // 2))
            run("xdotool", "click", "--repeat", "60", "--delay", "10", "5")
            run("xdotool", "mousemove", "--sync", str(wx + 5), str(wy + 5))

            def drawn_in(region, count, least_width=0):
                def look():
                    grab(shot)
                    found, blank = areas(shot, colour, region), checkerboards(shot, region)
                    wide = found and found[0][0] > least_width
                    return (found, blank) if len(found) >= count and wide and not blank else None
                return look
            tiles = wait_for(drawn_in(dashboard, CAMERAS), 60) or (areas(shot, colour, dashboard),
                                                                    checkerboards(shot, dashboard))
            check("round %d: every tile shows its new photo" % (index + 1), len(tiles[0]) >= CAMERAS and not tiles[1],
                  tiles)
            # Four or five thumbnails fit the strip; at its end all are new.
            thumbs = wait_for(drawn_in(strip, 4), 60) or (areas(shot, colour, strip), checkerboards(shot, strip))
            check("round %d: the filmstrip shows the new photos" % (index + 1), len(thumbs[0]) >= 4 and not thumbs[1],
                  thumbs)
            if failures and keep:
                shutil.copy(shot, keep)
            click(PREV_TAB)
            # The dashboard's tiles, still in front until the click is taken,
            # are of the same colour: only a picture wider than a third of the
            # pane is the preview's.
            # A click lost on a busy machine is given again.
            big = wait_for(drawn_in(preview, 1, preview[2] // 3), 20)
            if not big:
                click(PREV_TAB)
                big = wait_for(drawn_in(preview, 1, preview[2] // 3), 40)
            big = big or (areas(shot, colour, preview), checkerboards(shot, preview))
            check("round %d: the preview shows the newest photo" % (index + 1),
                  bool(big[0]) and big[0][0][0] > preview[2] // 3 and not big[1], big)
            click(DASH_TAB)
        if keep and not failures:
            shutil.copy(shot, keep)
        program.shutdown()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
