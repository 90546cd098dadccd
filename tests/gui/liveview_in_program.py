#!/usr/bin/python3
"""Live view in the real program on an X server (run under xvfb-run and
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
import socket
import subprocess
import sys
import tempfile
import time

import zmq

MAGENTA = "#ff00ff"
failures = []


def check(what, ok, detail=""):
    print(("ok:   " if ok else "FAIL: ") + what + ("" if ok or not detail else " " + str(detail)))
    if not ok:
        failures.append(what)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, timeout=60).stdout.strip()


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
    def __init__(self, ctx, endpoint):
        self.req = ctx.socket(zmq.REQ)
        self.req.setsockopt(zmq.LINGER, 0)
        self.req.connect(endpoint)
        self.seq = 0

    def ask(self, msg_id, **params):
        self.seq += 1
        r = {"msg_type": "Request", "msg_id": msg_id, "msg_seq_num": self.seq, "msg_user_id": 1}
        r.update(params)
        self.req.send_string(json.dumps(r))
        if not self.req.poll(30000):
            raise RuntimeError("no reply to " + msg_id)
        return json.loads(self.req.recv().decode())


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
    root = tempfile.mkdtemp()
    proc = None
    try:
        data = os.path.join(root, ".local", "share", "Quillon 6")
        photos = os.path.join(root, "photos")
        os.makedirs(data)
        os.makedirs(photos)
        subprocess.run(["convert", "-size", "600x400", "xc:" + MAGENTA, "-quality", "95",
                        os.path.join(photos, "a.jpg")], check=True)
        server, publisher = free_port(), free_port()
        with open(os.path.join(data, "quillon6_options.json"), "w") as f:
            json.dump({"language": "en", "apiServerEndpoint": "tcp://127.0.0.1:%d" % server,
                       "apiPublisherEndpoint": "tcp://127.0.0.1:%d" % publisher}, f)
        env = dict(os.environ, HOME=root, QT_QPA_PLATFORM="xcb")
        for k in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"):
            env.pop(k, None)
        log_path = os.path.join(root, "run.log")
        log = open(log_path, "wb")
        proc = subprocess.Popen([exe, "--api"], stdout=log, stderr=subprocess.STDOUT, env=env)

        client = Client(zmq.Context(), "tcp://127.0.0.1:%d" % server)
        r = client.ask("SetConfig", ConfigKey="obcamera.test_photo_path", ConfigValue=photos)
        check("photo folder set", r.get("msg_result") is True, r)
        r = client.ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue="2")
        check("simulated cameras on", r.get("msg_result") is True, r)
        client.ask("DetectCameras")
        db = os.path.join(data, "quillon6_db.sqlite")
        end = time.monotonic() + 90
        while time.monotonic() < end and cameras_in_liveview(db) < 2:
            client.ask("EnableLiveview", CameraSelection="All", Enable=True)
            time.sleep(1)
        check("both cameras in live view with frames", cameras_in_liveview(db) == 2)

        window = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quillon 6$").split("\n")[0]
        run("xdotool", "windowactivate", "--sync", window)
        # The first live-view pane shares its dock group with the first loupe,
        # which is in front: its tab sits below the loupe, right of the loupe's
        # tab, at this place of the default layout (the window as openbox
        # places it on a 1600 x 1000 screen).
        geometry = dict(line.split("=") for line in
                        run("xdotool", "getwindowgeometry", "--shell", window).split("\n") if "=" in line)
        wx, wy, ww, wh = (int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        run("xdotool", "mousemove", "--sync", str(wx + ww - 150), str(wy + int(wh * 0.682)))
        time.sleep(0.3)
        run("xdotool", "click", "1")
        run("xdotool", "mousemove", "--sync", str(wx + 10), str(wy + 10))
        time.sleep(3)
        first, second = os.path.join(root, "a.png"), os.path.join(root, "b.png")
        grab(first)
        time.sleep(1)
        grab(second)
        if keep:
            shutil.copy(second, keep)
        # The dashboard's tiles show the same live pictures; the pane is the
        # dock group right of it.
        count, box = magenta_box(second, wx + int(ww * 0.72))
        check("the live picture is on screen", count > 20000, count)
        check("frames keep coming", differing_pixels(first, second) > 0)

        client.ask("Shutdown")
        proc.wait(timeout=60)
        proc = None
    finally:
        if proc is not None:
            proc.kill()
            proc.wait()
        if failures:
            with open(os.path.join(root, "run.log"), "rb") as f:
                sys.stdout.write(f.read().decode(errors="replace")[-4000:])
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
