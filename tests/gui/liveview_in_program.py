#!/usr/bin/python3
"""Live view in the real program on an X server (run under with_xvfb.sh and
with_openbox.sh), driven as an outside client would over the external API.

Two simulated cameras whose photo folder holds one magenta photo are turned
on and detected; live view is enabled on both. The first live-view pane
follows the active camera: grabs of the screen show the magenta picture, and
two grabs a second apart differ (new frames keep coming). (Dragging the AF
area is checked on the pane itself, frame by frame, in test_panel_liveview.)

Usage: liveview_in_program.py <quillon> [folder for the grabs]
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import zmq

MAGENTA = "#ff00ff"
failures = []


STARTED = time.monotonic()


def check(what, ok, detail=""):
    """Prints the outcome with the seconds since the start, which tell where
    a slow run spent its time."""
    print(("ok:   " if ok else "FAIL: ") + what + ("" if ok or detail == "" else " " + str(detail)) +
          " (%.1f s)" % (time.monotonic() - STARTED), flush=True)
    if not ok:
        failures.append(what)


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from free_ports import free_port  # noqa: E402


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, timeout=60).stdout.strip()


# A busy 2-core machine can run the program several times slower than a quiet
# one: every bound below is this many times what a quiet machine needs. It only
# lengthens a run that fails; a passing wait ends when its state is there.
SLACK = 3


def wait_for(what, timeout=60):
    """Polls `what` until it answers something true or `timeout` (times SLACK)
    seconds pass; returns its last answer."""
    end = time.monotonic() + timeout * SLACK
    value = what()
    while not value and time.monotonic() < end:
        time.sleep(0.5)
        value = what()
    return value


def grab(path):
    subprocess.run(["import", "-window", "root", path], check=True, timeout=60)


def magenta_box(path, left=0):
    """Pixels near magenta right of x = left: their count and bounding box
    (w, h, x, y) in screen pixels."""
    mask = ["convert", path, "-crop", "+%d+0" % left, "+repage", "-fuzz", "12%", "-fill", "black", "+opaque",
            MAGENTA, "-fill", "white", "-opaque", MAGENTA]
    count = float(run(*mask, "-format", "%[fx:mean*w*h]", "info:") or 0)
    box = run(*mask, "-format", "%@", "info:")
    m = re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", box)
    if not m:
        return count, None
    w, h, x, y = (int(v) for v in m.groups())
    return count, (w, h, x + left, y)


def differing_pixels(a, b):
    r = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True, timeout=60)
    try:
        return float(r.stderr.split()[0])
    except (IndexError, ValueError):
        return -1


class Client:
    """A REQ client of the program's API. A request waits for its reply for as
    long as the program runs (a loaded machine can take long to start it), up
    to `limit` seconds as a last bound."""

    def __init__(self, ctx, endpoint, running=lambda: True, limit=300):
        self.req = ctx.socket(zmq.REQ)
        self.req.setsockopt(zmq.LINGER, 0)
        self.req.connect(endpoint)
        self.seq = 0
        self.running, self.limit = running, limit

    def ask(self, msg_id, **params):
        self.seq += 1
        r = {"msg_type": "Request", "msg_id": msg_id, "msg_seq_num": self.seq, "msg_user_id": 1}
        r.update(params)
        self.req.send_string(json.dumps(r))
        end = time.monotonic() + self.limit
        while not self.req.poll(500):
            if not self.running():
                raise RuntimeError("the program ended before it answered " + msg_id)
            if time.monotonic() > end:
                raise RuntimeError("no reply to " + msg_id)
        return json.loads(self.req.recv().decode())


class Program:
    """The program with its external API in a home folder of its own, for a
    with-block: its photo folder holds a plain JPEG of each (name, colour),
    its options file the API's endpoints and `options`. start() turns on and
    detects simulated cameras. On leaving, the log's tail is printed when a
    check failed, a program still running is killed and the folder removed."""

    def __init__(self, exe, photos, options=None):
        self.exe, self.photo_colours, self.options = exe, photos, options or {}
        self.proc = None

    def __enter__(self):
        self.root = tempfile.mkdtemp()
        self.data = os.path.join(self.root, ".local", "share", "Quillon 6")
        self.photos = os.path.join(self.root, "photos")
        self.db = os.path.join(self.data, "quillon6_db.sqlite")
        self.log_path = os.path.join(self.root, "run.log")
        try:
            os.makedirs(self.data)
            os.makedirs(self.photos)
            for name, colour in self.photo_colours:
                subprocess.run(["convert", "-size", "600x400", "xc:" + colour, "-quality", "95",
                                os.path.join(self.photos, name)], check=True)
            server, publisher = free_port(), free_port()
            options = {"language": "en", "apiServerEndpoint": "tcp://127.0.0.1:%d" % server,
                       "apiPublisherEndpoint": "tcp://127.0.0.1:%d" % publisher}
            options.update(self.options)
            with open(os.path.join(self.data, "quillon6_options.json"), "w") as f:
                json.dump(options, f)
            env = dict(os.environ, HOME=self.root, QT_QPA_PLATFORM="xcb")
            for k in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"):
                env.pop(k, None)
            with open(self.log_path, "wb") as log:
                self.proc = subprocess.Popen([self.exe, "--api"], stdout=log, stderr=subprocess.STDOUT, env=env)
            self.client = Client(zmq.Context(), "tcp://127.0.0.1:%d" % server,
                                 lambda: self.proc is not None and self.proc.poll() is None)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def start(self, cameras):
        r = self.client.ask("SetConfig", ConfigKey="obcamera.test_photo_path", ConfigValue=self.photos)
        check("photo folder set", r.get("msg_result") is True, r)
        r = self.client.ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue=str(cameras))
        check("simulated cameras on", r.get("msg_result") is True, r)
        self.client.ask("DetectCameras")

    def shutdown(self):
        self.client.ask("Shutdown")
        self.proc.wait(timeout=60)
        self.proc = None

    def __exit__(self, *exc):
        if self.proc is not None:
            self.proc.kill()
            self.proc.wait()
        if failures and os.path.exists(self.log_path):
            with open(self.log_path, "rb") as f:
                sys.stdout.write(f.read().decode(errors="replace")[-4000:])
            # OB_TEST_LOGS=<folder> keeps the whole log of a failed run there.
            if os.environ.get("OB_TEST_LOGS"):
                os.makedirs(os.environ["OB_TEST_LOGS"], exist_ok=True)
                shutil.copy(self.log_path, tempfile.mkstemp(suffix=".log", dir=os.environ["OB_TEST_LOGS"])[1])
        shutil.rmtree(self.root, ignore_errors=True)
        return False


def window_geometry():
    """The main window's id and its (x, y, width, height) on the screen."""
    window = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quillon 6$").split("\n")[0]
    geometry = dict(line.split("=") for line in
                    run("xdotool", "getwindowgeometry", "--shell", window).split("\n") if "=" in line)
    return window, tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


SELECTED_TAB = (52, 48, 105)  # the current tab of a dock group


def band(path, top, rows):
    """Rows top .. top + rows - 1 of a grab as lists of (r, g, b), read in one
    pass over the file (a loaded machine takes seconds for each read)."""
    top = max(0, top)
    ppm = subprocess.run(["convert", path, "-crop", "x%d+0+%d" % (rows, top), "+repage", "-depth", "8", "ppm:-"],
                         capture_output=True, timeout=60).stdout
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    if not m:
        return {}
    width, height = int(m.group(1)), int(m.group(2))
    pixels = ppm[m.end():]
    return {top + row: [tuple(pixels[(row * width + x) * 3:(row * width + x) * 3 + 3]) for x in range(width)]
            for row in range(height)}


def selected_tab_runs(pixels):
    """(start, end) x ranges of the current-tab colour along one row of pixels."""
    runs, start, last = [], None, None
    for x, rgb in enumerate(pixels):
        near = all(abs(a - b) <= 12 for a, b in zip(rgb, SELECTED_TAB))
        if near and start is None:
            start = x
        if not near and start is not None:
            runs.append((start, last))
            start = None
        last = x
    if start is not None:
        runs.append((start, last))
    return [r for r in runs if r[1] - r[0] >= 20]


def tab_row(path, y, height, left=0):
    """The dock groups' tab row near screen row y on a grab: (row, runs of the
    current tabs right of `left`), or (None, []). The window's size follows its
    panels' least sizes, so the row is looked for over `height` pixels above
    and below y; the first rows that show a current tab are one row of tabs,
    and the middle one of them crosses its tabs whole or through their titles."""
    pixels = band(path, y - height, 2 * height)
    rows = []
    for dy in range(-height, height, 2):
        if rows and dy - rows[-1][0] > 6:
            break
        if y + dy not in pixels:
            continue
        runs = [r for r in selected_tab_runs(pixels[y + dy]) if r[0] > left]
        if runs:
            rows.append((dy, runs))
    if not rows:
        return None, []
    # A row through the titles' letters may break a tab up: the widest runs.
    dy = rows[len(rows) // 2][0]
    runs = max((r for _, r in rows), key=lambda r: sum(b - a for a, b in r))
    return y + dy, runs


def show_first_pane(tab_height):
    """Brings the first live-view pane to the front and returns the window's id
    and geometry. The pane shares its dock group with the first loupe, which is
    in front: its tab sits below the loupe, right of the loupe's tab, near
    `tab_height` of the window's height in the default layout (the window as
    openbox places it on a 1600 x 1000 screen). The pointer is then moved off
    the panels; callers wait for what the pane shows."""
    window, (wx, wy, ww, wh) = window_geometry()
    run("xdotool", "windowactivate", "--sync", window)
    # The group's tabs keep their titles whole from its left edge: the pane's
    # tab follows the loupe's, the rightmost current tab on that row.
    y = wy + int(wh * tab_height)
    shot = os.path.join(tempfile.gettempdir(), "ob_tabs_%d.png" % os.getpid())
    grab(shot)
    row, runs = tab_row(shot, y, int(wh * 0.08))
    os.remove(shot)
    x = runs[-1][1] + 40 if runs else wx + ww - 150
    y = row if row is not None else y
    run("xdotool", "mousemove", "--sync", str(x), str(y))
    time.sleep(0.3)
    run("xdotool", "click", "1")
    run("xdotool", "mousemove", "--sync", str(wx + 10), str(wy + 10))
    return window, (wx, wy, ww, wh)


def cameras_in_liveview(db):
    try:
        out = run("sqlite3", db, "SELECT COUNT(*) FROM cameras WHERE liveview_is_enabled = 1 "
                  "AND liveview_num_frames > 0")
        return int(out or 0)
    except (ValueError, subprocess.SubprocessError):
        return 0


def main():
    exe = sys.argv[1]
    keep = sys.argv[2] if len(sys.argv) > 2 else None
    with Program(exe, [("a.jpg", MAGENTA)]) as program:
        program.start(2)
        client, db = program.client, program.db
        end = time.monotonic() + 90 * SLACK
        while time.monotonic() < end and cameras_in_liveview(db) < 2:
            client.ask("EnableLiveview", CameraSelection="All", Enable=True)
            time.sleep(1)
        check("both cameras in live view with frames", cameras_in_liveview(db) == 2)

        window, (wx, wy, ww, wh) = show_first_pane(0.682)
        first, second = os.path.join(program.root, "a.png"), os.path.join(program.root, "b.png")

        # The dashboard's tiles show the same live pictures; the pane is the
        # dock group right of it.
        def live_picture():
            grab(first)
            count, _ = magenta_box(first, wx + int(ww * 0.72))
            return count if count > 20000 else None
        check("the live picture is on screen", wait_for(live_picture, 60) is not None,
              magenta_box(first, wx + int(ww * 0.72))[0])

        def new_frame():
            grab(second)
            return differing_pixels(first, second) > 0
        check("frames keep coming", wait_for(new_frame, 30))
        if keep:
            shutil.copy(second, keep)
        program.shutdown()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
