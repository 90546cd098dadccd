#!/usr/bin/python3
"""An outside program driving a headless run over the external API.

Starts `quillon --cli --api` in a temporary home whose options put the API on
two free loopback ports, then talks to it with pyzmq as any client would:
requests and replies on the REQ/REP pair, events on the PUB socket.

Usage: api_client.py <path to quillon> [--bench N]
With --bench it only times N sequential SetConfig round trips and prints them.
"""
import base64
import json
import os
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time

import zmq

FALLBACK = ('{ "msg_type": "Reply", "msg_id": 0, "msg_seq_num": 0, "msg_result": false, '
            '"msg_error": "the request could not be handled" }')
failures = []


def check(what, ok, detail=""):
    if not ok:
        failures.append(what)
        print("FAIL: %s %s" % (what, detail))


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from free_ports import free_port  # noqa: E402  (re-exported to the program tests)


def wait_for_line(path, text, proc, seconds=60):
    """Hang guard only: the run logs the line once it is listening."""
    end = time.monotonic() + seconds
    while time.monotonic() < end and proc.poll() is None:
        with open(path, "rb") as f:
            if text.encode() in f.read():
                return True
        time.sleep(0.05)
    return False


LISTENING = "opened External API req/rep server on:"


def test_folder():
    """The program under test (the first argument), a new temporary folder
    for its runs and the file in it its run writes its output to."""
    root = tempfile.mkdtemp()
    return sys.argv[1], root, os.path.join(root, "out.txt")


def run_env(root):
    """The environment of a run whose home and data folders lie under `root`."""
    env = dict(os.environ, HOME=root, XDG_DATA_HOME=os.path.join(root, "data"), QT_QPA_PLATFORM="offscreen")
    env.pop("XDG_RUNTIME_DIR", None)
    # ThreadSanitizer cannot see libzmq's own hand-off between its threads.
    if env.get("OB_TSAN_SUPPRESSIONS"):
        env["TSAN_OPTIONS"] = (env.get("TSAN_OPTIONS", "") + " suppressions=" + env["OB_TSAN_SUPPRESSIONS"]).strip()
    return env


def run_folders(root, photos="photos"):
    """Makes a run's data folder, photo folder and simulated cameras' folder."""
    folders = (os.path.join(root, "data", "Quillon 6"), os.path.join(root, photos), os.path.join(root, "sim"))
    for folder in folders:
        os.makedirs(folder)
    return folders


def write_options(data, server, publisher, **options):
    """The run's options file in its data folder: the API on the two loopback
    ports, and the other options given."""
    options.update({"apiServerEndpoint": "tcp://127.0.0.1:%d" % server,
                    "apiPublisherEndpoint": "tcp://127.0.0.1:%d" % publisher})
    with open(os.path.join(data, "quillon6_options.json"), "w") as f:
        json.dump(options, f)


def start_run(exe, env, out, seconds=60, **popen):
    """Starts `quillon --cli --api` with its output in `out`: the process, and
    whether its API listens (within `seconds`, a hang guard only)."""
    with open(out, "wb") as log:
        proc = subprocess.Popen([exe, "--cli", "--api"], stdout=log, stderr=subprocess.STDOUT, env=env, **popen)
    return proc, wait_for_line(out, LISTENING, proc, seconds)


def start_api_run(exe, root, data, out, popen=None, **options):
    """Writes the run's options (the API on two free loopback ports, and the
    options given) and starts it: the process, whether its API listens (a
    check fails when not), its server port and its publisher port."""
    server, publisher = free_port(), free_port()
    write_options(data, server, publisher, **options)
    proc, listening = start_run(exe, run_env(root), out, **(popen or {}))
    check("server listening", listening, "" if listening else log_end(out))
    return proc, listening, server, publisher


def start_asked_run(exe, root, data, out, runs, **options):
    """Starts a run as start_api_run does, its process put in `runs` (for
    program_main to end), and a client of its API: (proc, ctx, client, ask),
    or None when its API does not listen."""
    proc, listening, server, _ = start_api_run(exe, root, data, out, **options)
    runs.append(proc)
    if not listening:
        return None
    ctx = zmq.Context()
    client, ask = api_asker(ctx, server)
    return proc, ctx, client, ask


def api_asker(ctx, server):
    """A client of the run's API and ask(msg_id, **params), which numbers its
    requests from 1 and gives the reply ({} for none)."""
    client = Client(ctx, "tcp://127.0.0.1:%d" % server)
    seq = iter(range(1, 1000))

    def ask(msg_id, **params):
        _, r = client.ask(request(msg_id, next(seq), 0, **params))
        return r if r is not None else {}
    return client, ask


def shut_down_run(ask, client, ctx, proc, out):
    """Asks the run to shut down and closes the client: the run ends with 0
    and logged no assertion. Keeps the logs when any check failed."""
    check("Shutdown", ask("Shutdown").get("msg_result") is True)
    client.req.close(linger=0)
    ctx.term()
    code = exit_code(proc, 120)
    check("the run ends with 0", code == 0, str(code))
    check("no assertion logged", "ASSERT" not in read(out).decode(errors="replace"))
    keep_logs(failures, out)


def show_log(out):
    """Keeps the run's log and shows its end when a check failed."""
    keep_logs(failures, out)
    if failures and os.path.exists(out):
        with open(out, "rb") as f:
            print(f.read().decode(errors="replace")[-3000:])


def show_and_end_run(proc, root, out):
    """Keeps the run's log and shows its end when a check failed, then ends it."""
    show_log(out)
    end_run(proc, root)


def program_main(name, test, show=False):
    """A program test's main: test(exe, root, out, runs) in a new temporary
    folder, with `runs` the list it puts its runs' processes in. At the end
    (with `show`, after show_log) each run still going is killed and the folder
    removed. The exit code: 1 when a check failed."""
    exe, root, out = test_folder()
    runs = []
    try:
        test(exe, root, out, runs)
    finally:
        if show:
            show_log(out)
        for proc in runs:
            end_run(proc, root)
        end_run(None, root)
    return verdict(name)


def exit_code(proc, seconds):
    """The run's exit code, or None when it is still going after `seconds` (a hang guard)."""
    try:
        return proc.wait(seconds)
    except subprocess.TimeoutExpired:
        return None


def end_run(proc, root):
    """Kills a run still going and removes its folders: the end of every test."""
    if proc is not None and proc.poll() is None:
        proc.kill()
        proc.wait()
    shutil.rmtree(root, ignore_errors=True)


def verdict(name):
    """Says how many checks failed: the test's exit code."""
    print("%s: %d failed checks" % (name, len(failures)))
    return 1 if failures else 0


def keep_logs(failed, *paths):
    """Copies the runs' logs where OB_TEST_LOGS says, when a check failed."""
    target = os.environ.get("OB_TEST_LOGS")
    if not failed or not target:
        return
    os.makedirs(target, exist_ok=True)
    for path in paths:
        if os.path.exists(path):
            shutil.copy(path, tempfile.mkstemp(suffix=".log", dir=target)[1])


class Client:
    def __init__(self, ctx, endpoint):
        self.req = ctx.socket(zmq.REQ)
        self.req.setsockopt(zmq.LINGER, 0)
        self.req.connect(endpoint)

    def frames(self, *frames):
        self.req.send_multipart([f if isinstance(f, bytes) else f.encode() for f in frames])
        if not self.req.poll(30000):  # hang guard
            raise RuntimeError("no reply")
        return self.req.recv().decode()

    def ask(self, message):
        text = self.frames(message if isinstance(message, (bytes, str)) else json.dumps(message))
        try:
            return text, json.loads(text)
        except ValueError:
            return text, None


def subscriber(ctx, port):
    """A SUB socket on the run's event publisher, taking every event."""
    sub = ctx.socket(zmq.SUB)
    sub.setsockopt(zmq.LINGER, 0)
    sub.setsockopt(zmq.SUBSCRIBE, b"")
    sub.connect("tcp://127.0.0.1:%d" % port)
    return sub


def zmq_event(monitor):
    """The event number of one socket-monitor message."""
    frames = monitor.recv_multipart()
    return int.from_bytes(frames[0][:2], "little")


def request(msg_id, seq, user, **params):
    r = {"msg_type": "Request", "msg_id": msg_id, "msg_seq_num": seq, "msg_user_id": user}
    r.update(params)
    return r


BENCH_REQUESTS = 0


def wait_for(condition, seconds=60):
    """Hang guard only: polls until the condition holds."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def query(db, sql):
    """Rows of a read-only query of the database file; none when it cannot be read yet."""
    try:
        con = sqlite3.connect("file:%s?mode=ro" % db, uri=True, timeout=10)
        try:
            return con.execute(sql).fetchall()
        finally:
            con.close()
    except sqlite3.Error:
        return []


def read(path):
    with open(path, "rb") as f:
        return f.read()


def log_end(path, lines=30):
    """The last lines of a run's output, to say why a check on it failed."""
    try:
        return "\n" + "\n".join(read(path).decode(errors="replace").splitlines()[-lines:])
    except OSError:
        return ""


def sample_jpeg():
    """The demo script's sample picture."""
    demo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "demo.py")
    with open(demo) as f:
        text = f.read()
    start = text.index('SAMPLE_JPEG = base64.b64decode("""') + len('SAMPLE_JPEG = base64.b64decode("""')
    return base64.b64decode(text[start:text.index('""")', start)])


def files_below(folder):
    """Every file below the folder (its path), in order."""
    found = []
    for where, _, files in os.walk(folder):
        found.extend(os.path.join(where, f) for f in files)
    return sorted(found)


def one_camera_ready(ask, db, sim):
    """Turns on one simulated camera, shooting the pictures in `sim`, and
    checks that the run has it Ready."""
    ask("SetConfig", ConfigKey="obcamera.test_photo_path", ConfigValue=sim)
    ask("SetConfig", ConfigKey="obcamera.num_test_devices", ConfigValue="1")
    ask("DetectCameras")
    check("camera ready", wait_for(lambda: query(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") ==
                                   [(1,)], 90))


def photo_rows(data):
    with sqlite3.connect("file:%s?mode=ro" % os.path.join(data, "quillon6_db.sqlite"), uri=True) as db:
        return db.execute("SELECT COUNT(*) FROM photos").fetchone()[0]


def saved_rows(data):
    with sqlite3.connect("file:%s?mode=ro" % os.path.join(data, "quillon6_db.sqlite"), uri=True) as db:
        return db.execute("SELECT COUNT(*) FROM photos WHERE is_saved = 1").fetchone()[0]


def reply_checks(client, key, cameras_ready, data, num_cameras):
    """Requests that would do nothing fail saying why; msg_type is a request's or absent."""
    def fails(what, message, error):
        text, r = client.ask(message)
        check(what, r is not None and r["msg_result"] is False and r.get("msg_error") == error, text)

    def succeeds(what, message):
        text, r = client.ask(message)
        check(what, r is not None and r["msg_result"] is True, text)

    fails("SetNetworkMode with a mode that is no mode",
          request("SetNetworkMode", 60, 61, NodeSelection="All", NodeNetworkMode="Boss"),
          "unknown network mode: Boss")
    # Only "msg_type": "Request" is answered here; any other or none goes to
    # the grid as a request.
    saved_before = saved_rows(data)
    succeeds("a Shoot that says it is an event is carried out as a request",
             dict(request("Shoot", 62, 63, CameraSelection="All"), msg_type="Event"))
    # A camera is away on its download thread until its photo is saved, and an
    # engagement below would fail on a camera that is away.
    check("the Shoot's photos are saved", wait_for(lambda: saved_rows(data) == saved_before + num_cameras))
    fails("SetActiveCamera without msg_type goes to the grid",
          {"msg_id": "SetActiveCamera", "msg_seq_num": 64, "CameraKey": key},
          "not a request this computer's grid carries out: SetActiveCamera")
    fails("SetActiveCamera as a Request is handled here",
          dict(request("SetActiveCamera", 64, 0), CameraKey=key),
          "there is no camera panel when the app runs without its GUI")
    # Only the trigger engaged: a latch no camera waits on is still released
    # (a computer with no camera on it says so in its log), and so is a
    # second cancel.
    succeeds("trigger index 3", request("SetCameraTriggerIndex", 65, 66, CameraSelection="All", CameraTriggerIndex=3))
    succeeds("EngageTrigger All", request("EngageTrigger", 67, 68, CameraSelection="All"))
    succeeds("ReleaseLatch 50 with only the trigger engaged", request("ReleaseLatch", 69, 70, CameraLatchIndex=50))
    succeeds("CancelTrigger", request("CancelTrigger", 71, 72))
    succeeds("CancelTrigger of nothing", request("CancelTrigger", 73, 74))
    check("the cameras are back from the trigger", wait_for(cameras_ready))
    # A camera without a session: nothing to stop, set or close.
    succeeds("Disconnect of a connected camera", request("Disconnect", 75, 76, CameraSelection="Single", CameraKey=key))
    not_connected = "camera not connected: " + key
    fails("PowerZoomStop of a disconnected camera",
          request("PowerZoomStop", 77, 78, CameraSelection="Single", CameraKey=key), not_connected)
    fails("LiveviewFPS of a disconnected camera",
          request("LiveviewFPS", 79, 80, CameraSelection="Single", CameraKey=key, CameraLiveviewFPS=10), not_connected)
    fails("Disconnect of a disconnected camera",
          request("Disconnect", 81, 82, CameraSelection="Single", CameraKey=key), not_connected)
    succeeds("Connect again", request("Connect", 83, 84, CameraSelection="Single", CameraKey=key))
    check("every camera is ready after the session checks", wait_for(cameras_ready))


def clean_checks(client, root, data, key):
    """Cleaning this computer deletes only what the program wrote, and never
    a download folder that holds the program's data."""
    text, r = client.ask(request("SetOptions", 51, 52, DownloadPath="relative/dir"))
    check("a relative download folder is refused", r is not None and r["msg_result"] is False and
          r["msg_error"] == "invalid value for DownloadPath: expected an absolute folder", text)

    # A folder of the user's: the program's photo goes, the user's files stay.
    folder = os.path.join(root, "shoot")
    os.makedirs(os.path.join(folder, ".ssh"))
    mine = [os.path.join(folder, "precious.txt"), os.path.join(folder, ".ssh", "id_x")]
    for path in mine:
        with open(path, "w") as f:
            f.write("mine")
    text, r = client.ask(request("SetOptions", 53, 54, DownloadPath=folder))
    check("an absolute download folder is taken", r is not None and r["msg_result"] is True, text)
    saved_before = saved_rows(data)
    text, r = client.ask(request("Shoot", 55, 56, CameraSelection="Single", CameraKey=key))
    check("the shot is taken", r is not None and r["msg_result"] is True, text)

    def photos():
        return [os.path.join(d, n) for d, _, names in os.walk(folder) for n in names
                if n.lower().endswith((".jpg", ".nef", ".arw", ".cr3", ".raf"))]
    check("the shot landed in the folder", wait_for(lambda: len(photos()) > 0), str(os.listdir(folder)))
    check("the shot has its row", wait_for(lambda: saved_rows(data) > saved_before))
    shot = photos()
    text, r = client.ask(request("CleanNode", 57, 58, NodeSelection="All"))
    check("CleanNode of this computer succeeds", r is not None and r["msg_result"] is True, text)
    check("the program's photo is gone", wait_for(lambda: not any(os.path.exists(p) for p in shot)), str(shot))
    for path in mine:
        check("the user's file is kept: " + path, os.path.exists(path))
    check("the photos rows are gone", photo_rows(data) == 0, str(photo_rows(data)))

    # The data folder as the download folder: the clean is refused, and the
    # catalogue, its journal files, the log and the lock stay.
    client.ask(request("Shoot", 59, 60, CameraSelection="Single", CameraKey=key))
    check("a photo row to keep", wait_for(lambda: photo_rows(data) > 0))
    text, r = client.ask(request("SetOptions", 61, 62, DownloadPath=data))
    check("the data folder is taken as a download folder", r is not None and r["msg_result"] is True, text)
    before = sorted(os.listdir(data))
    text, r = client.ask(request("CleanNode", 63, 64, NodeSelection="All"))
    check("CleanNode of the data folder fails naming why", r is not None and r["msg_result"] is False and
          "refused to clean download folder, the download folder holds the data folder" in r.get("msg_error", ""),
          text)
    for name in ["quillon6_db.sqlite", "quillon6_db.sqlite-wal", "quillon6_db.sqlite-shm", "quillon6_log.txt"]:
        check("kept in the data folder: " + name, name in os.listdir(data), str(before))
    check("nothing in the data folder went", set(before) <= set(os.listdir(data)), str(before))
    check("the photos rows are kept", photo_rows(data) > 0)
    text, r = client.ask(request("SetOptions", 65, 66, DownloadPath=folder))
    check("the user's folder is taken back", r is not None and r["msg_result"] is True, text)


def newest_saved_photo(data, after_id):
    """The uuid, id and file of the first photo saved after `after_id`, or None."""
    with sqlite3.connect("file:%s?mode=ro" % os.path.join(data, "quillon6_db.sqlite"), uri=True) as db:
        row = db.execute("SELECT uuid, id, filename FROM photos WHERE id > ? AND is_saved = 1 AND filename != '' "
                         "ORDER BY id LIMIT 1", (after_id,)).fetchone()
    return row if row is not None and os.path.exists(row[2]) else None


def last_photo_id(data):
    with sqlite3.connect("file:%s?mode=ro" % os.path.join(data, "quillon6_db.sqlite"), uri=True) as db:
        return db.execute("SELECT COALESCE(MAX(id), 0) FROM photos").fetchone()[0]


def photo_location(data, uuid, column="location"):
    """The photo's location, or another column of its row; None without a row."""
    with sqlite3.connect("file:%s?mode=ro" % os.path.join(data, "quillon6_db.sqlite"), uri=True) as db:
        row = db.execute("SELECT %s FROM photos WHERE uuid = ?" % column, (uuid,)).fetchone()
    return row[0] if row is not None else None


def numbered_asker(client, start):
    """ask(msg_id, **params) -> (text, reply), its requests numbered from `start` on."""
    seq = [start]

    def ask(msg_id, **params):
        seq[0] += 2
        return client.ask(request(msg_id, seq[0], seq[0] + 1, **params))
    return ask


def shoot_one(ask, data, key):
    """One shot of the camera: its photo's uuid, id and file once saved, or None."""
    before = last_photo_id(data)
    ask("Shoot", CameraSelection="Single", CameraKey=key)
    found = []
    wait_for(lambda: found.append(newest_saved_photo(data, before)) or found[-1] is not None)
    return found[-1]


class Undeletable:
    """A file this run's program cannot delete while held: its folder made
    read-only, or for root, whom that does not stop, the file immutable."""

    def __init__(self, path):
        self.path, self.folder, self.held = path, os.path.dirname(path), False
        if os.geteuid() != 0:
            os.chmod(self.folder, 0o555)
            self.held = True
        elif shutil.which("chattr"):
            self.held = subprocess.run(["chattr", "+i", path], capture_output=True).returncode == 0

    def release(self):
        if self.held and os.geteuid() != 0:
            os.chmod(self.folder, 0o755)
        elif self.held:
            subprocess.run(["chattr", "-i", self.path], capture_output=True)
        self.held = False


def delete_checks(client, root, data, key, folder):
    """Deleting a photo or cleaning takes one regular file inside the download
    folder, links resolved, never a folder; a file kept on purpose stays; a
    row goes only with its file, and the replies say what happened."""
    ask = numbered_asker(client, 300)

    def shoot():
        return shoot_one(ask, data, key)

    outside = os.path.join(root, "outside")
    os.makedirs(outside)

    # Kept on purpose: DeleteFiles false leaves the file, and a clean too.
    kept = shoot()
    check("a photo to keep", kept is not None)
    text, r = ask("Delete", PhotoSelection="Single", PhotoKey=kept[0], DeleteFiles=False)
    check("Delete without files succeeds", r is not None and r["msg_result"] is True, text)
    check("its file stays", os.path.exists(kept[2]))
    text, r = ask("Delete", PhotoSelection="Single", PhotoKey=kept[0], DeleteFiles=True)
    check("a later Delete with files fails naming the photo whose file is kept",
          r is not None and r["msg_result"] is False and r.get("msg_error") == "already deleted, its file kept: " + kept[0],
          text)
    check("the kept file still stays", os.path.exists(kept[2]))

    # A row leading out of the download folder through a linked folder.
    linked = shoot()
    check("a photo to lead outside", linked is not None)
    escaped = os.path.join(outside, "escaped.jpg")
    os.rename(linked[2], escaped)
    os.symlink(outside, os.path.join(folder, "linked"))
    with sqlite3.connect(os.path.join(data, "quillon6_db.sqlite")) as db:
        db.execute("UPDATE photos SET filename = ? WHERE uuid = ?",
                   (os.path.join(folder, "linked", "escaped.jpg"), linked[0]))
    text, r = ask("Delete", PhotoSelection="Single", PhotoKey=linked[0], DeleteFiles=True)
    check("Delete through a link out of the folder fails naming why", r is not None and r["msg_result"] is False and
          r.get("msg_error", "").startswith("card copy deleted, file kept: outside the download folders"), text)
    check("the file outside stays", os.path.exists(escaped))
    check("its photo stays", photo_location(data, linked[0]) == "Local Disk", str(photo_location(data, linked[0])))

    # A row naming a folder.
    named = shoot()
    check("a photo to turn into a folder", named is not None)
    os.remove(named[2])
    os.makedirs(named[2])
    inner = os.path.join(named[2], "inner.txt")
    with open(inner, "w") as f:
        f.write("mine")
    text, r = ask("Delete", PhotoSelection="Single", PhotoKey=named[0], DeleteFiles=True)
    check("Delete of a row naming a folder fails naming why", r is not None and r["msg_result"] is False and
          "not a regular file" in r.get("msg_error", ""), text)
    check("the folder and its file stay", os.path.exists(inner))
    # Nor is it renamed: the row keeps the name of what stands at its path.
    names = [photo_location(data, named[0], c) for c in ("name", "computed_name")]
    text, r = ask("RenamePhoto", PhotoSelection="Single", PhotoKey=named[0], PhotoComputedName="renamed.jpg")
    check("RenamePhoto of a row naming a folder fails naming why", r is not None and r["msg_result"] is False and
          "photo not renamed: the photo's file here is not a regular file" in r.get("msg_error", ""), text)
    check("the row keeps its names", [photo_location(data, named[0], c) for c in ("name", "computed_name")] == names,
          str(names))
    check("the folder keeps its name", os.path.exists(inner) and not os.path.exists(os.path.join(folder, "renamed.jpg")))

    # A clean that cannot delete one file keeps that photo and says so.
    stuck = shoot()
    check("a photo to hold", stuck is not None)
    hold = Undeletable(stuck[2]) if stuck is not None else None
    if hold is not None and hold.held:
        text, r = ask("CleanNode", NodeSelection="All")
        hold.release()
        check("a clean that could not delete a file fails naming it", r is not None and r["msg_result"] is False and
              stuck[2] in r.get("msg_error", ""), text)
        check("that photo's row stays alone", photo_rows(data) == 1 and photo_location(data, stuck[0]) == "Local Disk",
              str(photo_rows(data)))
        check("and its file", os.path.exists(stuck[2]))
        check("the kept file survives the clean", os.path.exists(kept[2]))
        check("nothing outside went", os.path.exists(escaped) and os.path.exists(inner))
        # No camera holds it any more: its Delete is the file and the row.
        text, r = ask("Delete", PhotoSelection="Single", PhotoKey=stuck[0], DeleteFiles=True)
        check("Delete after a clean succeeds", r is not None and r["msg_result"] is True, text)
        check("and takes the file", not os.path.exists(stuck[2]))
        check("and marks the row", photo_location(data, stuck[0]) == "Deleted", str(photo_location(data, stuck[0])))
    check("the link made on purpose stays", os.path.islink(os.path.join(folder, "linked")))
    if os.path.lexists(os.path.join(folder, "linked")):
        os.remove(os.path.join(folder, "linked"))

    # The root is no download folder: nothing below it is the program's.
    text, r = ask("SetOptions", DownloadPath="/")
    check("the root is refused as the download folder", r is not None and r["msg_result"] is False, text)


def earlier_folder_checks(client, root, data, key, folder):
    """Photos shot before the download folder changed are still the program's
    to rate, rename and delete; a Download of several names the photos no
    computer holds."""
    ask = numbered_asker(client, 500)

    def shoot():
        return shoot_one(ask, data, key)

    first, second = shoot(), shoot()
    check("two photos in the first folder", first is not None and second is not None and
          first[2].startswith(folder + "/") and second[2].startswith(folder + "/"), str((first, second)))
    if first is None or second is None:
        return
    text, r = ask("SetOptions", DownloadPath=os.path.join(root, "job2"))
    check("the download folder changes", r is not None and r["msg_result"] is True, text)
    text, r = ask("SetPhotoRating", PhotoSelection="Single", PhotoKey=first[0], PhotoRating=4)
    check("an earlier photo is rated", r is not None and r["msg_result"] is True, text)
    check("in its file and its row", b"Rating" in read(first[2]) and photo_location(data, first[0], "rating") == 4)
    text, r = ask("RenamePhoto", PhotoSelection="Single", PhotoKey=first[0], PhotoComputedName="Earlier")
    renamed = photo_location(data, first[0], "filename")
    check("an earlier photo is renamed where it is", r is not None and r["msg_result"] is True and
          renamed == os.path.join(folder, "Earlier" + os.path.splitext(first[2])[1]) and os.path.exists(renamed),
          text + " " + str(renamed))
    text, r = ask("Delete", PhotoSelection="Single", PhotoKey=first[0], DeleteFiles=True)
    check("an earlier photo is deleted with its file", r is not None and r["msg_result"] is True and
          not os.path.exists(renamed or first[2]), text)
    text, r = ask("Delete", PhotoSelection="Single", PhotoKey=second[0], DeleteFiles=False)
    check("a photo deleted keeping its file", r is not None and r["msg_result"] is True, text)
    text, r = ask("Download", PhotoSelection="Multiple", PhotoKeys=[second[0], "no-such-photo"])
    check("a Download of photos no computer holds fails naming them", r is not None and r["msg_result"] is False and
          r.get("msg_error") == "not downloaded, no computer holds these photos: no-such-photo, " + second[0], text)
    text, r = ask("SetOptions", DownloadPath=folder)
    check("the download folder changes back", r is not None and r["msg_result"] is True, text)


def restart_keeps_lookalikes(exe, env, root, data, server):
    """A file in the download folder only named like a transfer file of the
    program's is the user's: the start, which clears the program's own
    leftovers, leaves it."""
    folder = os.path.join(root, "shoot")
    lookalike = os.path.join(folder, "IMG_1.jpg.0b1c2d3e-4f50-1172-8394-a5b6c7d8e9f0.transfer.tmp")
    with open(lookalike, "w") as f:
        f.write("mine")
    options = os.path.join(data, "quillon6_options.json")
    with open(options, encoding="utf-8-sig") as f:
        values = json.load(f)
    values["photoPath"] = folder
    with open(options, "w") as f:
        json.dump(values, f)
    out = os.path.join(root, "out-again.txt")
    proc = None
    try:
        proc, listening = start_run(exe, env, out)
        check("the second run listens", listening)
        check("the second run took the download folder",
              wait_for_line(out, "download folder updated", proc), folder)
        ctx = zmq.Context()
        client = Client(ctx, "tcp://127.0.0.1:%d" % server)
        client.ask(request("Shutdown", 1, 2))
        proc.wait(60)
        ctx.destroy(linger=0)
        check("a file named like a transfer file stays", os.path.exists(lookalike))
    finally:
        if proc is not None and proc.poll() is None:
            proc.send_signal(signal.SIGKILL)
            proc.wait()


def main():
    global BENCH_REQUESTS
    exe = sys.argv[1]
    if len(sys.argv) > 3 and sys.argv[2] == "--bench":
        BENCH_REQUESTS = int(sys.argv[3])
    root = tempfile.mkdtemp()
    proc = None
    try:
        data = os.path.join(root, "data", "Quillon 6")
        os.makedirs(data)
        server, publisher = free_port(), free_port()
        # Numbers outside their ranges, one beyond 32 bits, and a text of
        # megabytes, as a damaged or hand-edited file may hold them.
        def damaged_options():
            write_options(data, server, publisher, sequenceNum=-99, nodeTimeout=-1, networkPort=4294967297,
                          loupe=[{"centerX": 1e308}], noticeID="n" * (4 << 20), sessionNum="12",
                          filmstrip={"filterBatchNum": "x"})
        damaged_options()
        options_size = os.path.getsize(os.path.join(data, "quillon6_options.json"))
        env = run_env(root)

        # The API's address held by another program: a run asked for the API
        # on its command line ends with a failure and says why, instead of
        # running without it while clients talk to the other program.
        if not BENCH_REQUESTS:
            with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as holder:
                holder.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
                holder.bind(("127.0.0.1", server))
                holder.listen(1)
                taken = subprocess.run([exe, "--cli", "--api"], capture_output=True, env=env, timeout=120)
            stderr = taken.stderr.decode(errors="replace")
            check("a taken API address ends the run with a failure", taken.returncode == 1, str(taken.returncode))
            check("and says so on stderr", "the External API could not be opened on tcp://127.0.0.1:%d: "
                  "Address already in use" % server in stderr, stderr[-2000:])
            damaged_options()  # as the run below is to find it
        out = os.path.join(root, "out.txt")
        proc, listening = start_run(exe, env, out)
        check("server listening", listening)

        ctx = zmq.Context()
        sub = subscriber(ctx, publisher)
        client = Client(ctx, "tcp://127.0.0.1:%d" % server)

        # A subscription takes effect a moment after the connect: a request
        # that changes nothing is answered once the subscriber is in place.
        text, r = client.ask(request("SetConfig", 1, 2, ConfigKey="ob.resource_cache", ConfigValue="5"))
        check("SetConfig answered", r is not None and r["msg_result"] is True and r["msg_id"] == "SetConfig", text)
        check("SetConfig carries the client's numbers", r is not None and r["msg_seq_num"] == 1 and
              r["msg_user_id"] == 2, text)
        time.sleep(0.5)

        if BENCH_REQUESTS:
            # Sequential round trips, as a script would send them (bench_app).
            start = time.monotonic()
            ok = 0
            for i in range(BENCH_REQUESTS):
                _, r = client.ask(request("SetConfig", 100 + i, 0, ConfigKey="ob.resource_cache", ConfigValue="5"))
                ok += 1 if r is not None and r["msg_result"] is True else 0
            elapsed = time.monotonic() - start
            print("BENCH requests %d ok %d seconds %.6f" % (BENCH_REQUESTS, ok, elapsed))
            client.ask(request("Shutdown", 19, 20))
            proc.wait(timeout=60)
            return 0 if ok == BENCH_REQUESTS else 1

        # No camera yet on any computer: a shot of every camera did nothing,
        # and the reply says so.
        text, r = client.ask(request("Shoot", 25, 26, CameraSelection="All"))
        check("Shoot All without cameras fails naming why", r is not None and r["msg_result"] is False and
              r.get("msg_error") == "no camera took part" and r["msg_seq_num"] == 25, text)
        text, r = client.ask(request("Download", 27, 28, PhotoSelection="Single", PhotoKey="no-such-photo"))
        check("Download of an unknown photo fails naming it", r is not None and r["msg_result"] is False and
              r.get("msg_error") == "unknown photo: no-such-photo", text)

        # The simulated cameras' photos are the demo's sample picture, set
        # before they come up: every capture of the run has a photo to read.
        samples = os.path.join(root, "samples")
        os.makedirs(samples)
        with open(os.path.join(samples, "sample_01.jpg"), "wb") as f:
            f.write(sample_jpeg())
        client.ask(request("SetConfig", 50, 50, ConfigKey="obcamera.test_photo_path", ConfigValue=samples))

        # Simulated cameras: their arrival reaches the subscriber as events.
        text, r = client.ask(request("SetConfig", 3, 4, ConfigKey="obcamera.num_test_devices", ConfigValue="2"))
        check("simulated cameras turned on", r is not None and r["msg_result"] is True, text)
        events = []
        keys = set()
        end = time.monotonic() + 60
        while len(keys) < 2 and time.monotonic() < end:
            if sub.poll(500):
                line = sub.recv().decode()
                check("event is one compact line", "\n" not in line, line[:200])
                e = json.loads(line)
                events.append(e)
                if e.get("msg_id") == "CameraUpdated" and "CameraKey" in e:
                    keys.add(e["CameraKey"])
        check("both simulated cameras published", len(keys) == 2, str(keys))
        check("events are Events", all(e.get("msg_type") == "Event" for e in events))

        text, r = client.ask(request("DetectCameras", 5, 6))
        check("DetectCameras replied", r is not None and r["msg_type"] == "Reply" and r["msg_id"] == "DetectCameras" and
              r["msg_seq_num"] == 5 and r["msg_user_id"] == 6, text)
        key = sorted(keys)[0] if keys else "Nikon|Z 6 II|TEST_0_0_linux"
        text, r = client.ask(request("Shoot", 7, 8, CameraSelection="Single", CameraKey=key))
        check("Shoot replied", r is not None and r["msg_id"] == "Shoot" and r["msg_seq_num"] == 7 and
              r["msg_user_id"] == 8, text)
        # The checks below want the camera idle again: its photo saved.
        check("the shot's photo is saved", wait_for(lambda: saved_rows(data) > 0))
        text, r = client.ask(request("GetCamera", 9, 10, CameraSelection="Single", CameraKey=key))
        check("GetCamera replied", r is not None and r["msg_id"] == "GetCamera" and r["msg_seq_num"] == 9 and
              r["msg_user_id"] == 10, text)

        # Connect on a camera that is connected already (the first one
        # connects it, when the run did not): the reply says why it failed.
        client.ask(request("Connect", 31, 32, CameraSelection="Single", CameraKey=key))
        text, r = client.ask(request("Connect", 33, 34, CameraSelection="Single", CameraKey=key))
        check("Connect of a connected camera fails naming why", r is not None and r["msg_result"] is False and
              r.get("msg_error") == "camera already connected: " + key, text)

        # A number outside its field's range fails naming the range, before
        # anything is sent to a camera or stored.
        for msg_id, fields, error in [
                ("ReleaseTrigger", {"CameraTriggerInterval": 1000000},
                 "CameraTriggerInterval out of range: 1000000 (0 to 999999)"),
                ("SetSequenceNum", {"PhotoSequenceNum": 0}, "PhotoSequenceNum out of range: 0 (1 to 99999999)"),
                ("SetBatchNum", {"PhotoBatchNum": 100000000}, "PhotoBatchNum out of range: 100000000 (1 to 99999999)"),
                ("ReleaseLatch", {"CameraLatchIndex": 100}, "CameraLatchIndex out of range: 100 (0 to 99)")]:
            text, r = client.ask(request(msg_id, 35, 36, **fields))
            check("%s %r fails naming the range" % (msg_id, fields), r is not None and r["msg_result"] is False and
                  r.get("msg_error") == error, text)

        # Requests that would act on nothing fail: with every camera
        # disconnected, an engagement or an import. A release goes to the
        # cameras whatever was engaged.
        text, r = client.ask(request("ReleaseLatch", 37, 38, CameraLatchIndex=7))
        check("ReleaseLatch of a latch nobody engaged is carried out", r is not None and r["msg_result"] is True,
              text)
        text, r = client.ask(request("Disconnect", 39, 40, CameraSelection="All"))
        check("Disconnect All answered", r is not None and r["msg_result"] is True, text)
        for msg_id, fields in [("ImportPhotos", {}), ("EngageLatch", {"CameraLatchIndex": 7}),
                               ("EngageTrigger", {})]:
            text, r = client.ask(request(msg_id, 41, 42, CameraSelection="All", **fields))
            check("%s All with every camera disconnected fails" % msg_id, r is not None and
                  r["msg_result"] is False and r.get("msg_error") == "no camera took part", text)
        text, r = client.ask(request("ReleaseLatch", 43, 44, CameraLatchIndex=7))
        check("ReleaseLatch after an engagement of nothing is carried out",
              r is not None and r["msg_result"] is True, text)
        text, r = client.ask(request("Connect", 45, 46, CameraSelection="All"))
        check("Connect All after the disconnection", r is not None and r["msg_result"] is True, text)

        def all_ready():
            _, r = client.ask(request("GetCamera", 45, 46, CameraSelection="All"))
            cameras = (r or {}).get("CameraInfo", [])
            return len(cameras) == 2 and all(c.get("CameraStatus") == "Ready" for c in cameras)
        check("every camera is ready again after the reconnection", wait_for(all_ready))
        reply_checks(client, key, all_ready, data, 2)

        # A misspelt field is ignored, and the log says so once.
        for seq in (47, 49):
            text, r = client.ask(request("GetCamera", seq, seq + 1, CameraSelection="All", CameraKeyz="x"))
            check("a request with an unknown field is carried out", r is not None and r["msg_result"] is True, text)

        clean_checks(client, root, data, key)
        delete_checks(client, root, data, key, os.path.join(root, "shoot"))
        earlier_folder_checks(client, root, data, key, os.path.join(root, "shoot"))

        # Text that is not UTF-8 is refused before it can reach a name, and a
        # number past its parameter's type is refused naming the parameter.
        text, r = client.ask(b'{"msg_type": "Request", "msg_id": "RenameCamera", "CameraSelection": "Single", '
                             b'"CameraKey": "' + key.encode() + b'", "CameraName": "\xff\xfe name \xc0\xaf"}')
        check("a name that is not UTF-8 refused", r is not None and r["msg_result"] is False and
              r["msg_error"] == "request is not valid UTF-8 text", text)
        for params in [{"CameraTriggerIndex": 4294967297}, {"CameraTriggerIndex": 2 ** 64 + 1},
                       {"CameraTriggerIndex": 2147483648}, {"CameraTriggerIndex": 2.5}]:
            text, r = client.ask(request("SetCameraTriggerIndex", 37, 38, CameraSelection="All", **params))
            check("trigger index %r refused" % params, r is not None and r["msg_result"] is False and
                  r["msg_error"] == "invalid value for CameraTriggerIndex: expected a whole number from "
                                    "-2147483648 to 2147483647", text)
        # A line break in a name is logged escaped, never as a line of its own.
        forged = "[00:00:00.000      App    Error: 0] FORGED LINE"
        text, r = client.ask(request("RenameCamera", 39, 40, CameraSelection="Single", CameraKey=key,
                                     CameraName="x\n" + forged))
        check("a name with a line break is taken", r is not None and r["msg_result"] is True, text)
        # An unknown msg_id of 800 KB comes back cut.
        text, r = client.ask(request("x" * 800000, 41, 42))
        check("an unknown msg_id is echoed cut", r is not None and len(text) < 1024 and
              r["msg_id"] == "x" * 256 + " ... (800000 bytes)", text[:200])

        text, r = client.ask("{")
        check("'{' rejected", r is not None and r == {"msg_type": "Reply", "msg_id": "", "msg_seq_num": 0,
                                                       "msg_user_id": 0, "msg_result": False,
                                                       "msg_error": "request is not valid JSON"}, text)
        text, r = client.ask(request("NoSuchMessage", 11, 12))
        check("unknown msg_id echoed", r is not None and r["msg_id"] == "NoSuchMessage" and r["msg_seq_num"] == 11 and
              r["msg_error"] == "missing or unknown msg_id" and r["msg_result"] is False, text)
        for value, error in [(-5, "invalid value for NodeTimeout: expected a whole number of 0 or more"),
                             (2.5, "invalid value for NodeTimeout: expected a whole number of 0 or more")]:
            text, r = client.ask(request("SetOptions", 13, 14, NodeTimeout=value))
            check("SetOptions NodeTimeout %r refused" % value,
                  r is not None and r["msg_result"] is False and r["msg_error"] == error, text)
        text, r = client.ask(request("SetOptions", 15, 16, NoSuchOption=True))
        check("SetOptions unknown option refused", r is not None and r["msg_result"] is False and
              r["msg_error"] == "unknown option: NoSuchOption", text)

        # A number its type allows but its range does not: the run takes the
        # default, in the options it passes on as well as in its own.
        text, r = client.ask(request("SetOptions", 41, 42, NodeTimeout=0, DefaultLiveviewFPS=31))
        check("SetOptions NodeTimeout 0 answered", r is not None and r["msg_result"] is True, text)
        published = None
        end = time.monotonic() + 30  # hang guard
        while published is None and time.monotonic() < end:
            if sub.poll(500):
                e = json.loads(sub.recv().decode())
                if e.get("msg_id") == "OptionsUpdated" and e.get("DefaultLiveviewFPS") == 31:
                    published = e
        check("the options passed on hold the default node timeout", published is not None and
              published.get("NodeTimeout") == 20, str(published)[:400])

        # A client that floods the server with garbage, one frame of the
        # largest request (3 MiB) among it: every frame is answered, and the log keeps at most a line
        # a second of it, each cut to a few kilobytes.
        time.sleep(1.1)  # the rejections above were this client's too: its next one is reported
        client.ask(request("SetConfig", 23, 24, ConfigKey="ob.resource_cache", ConfigValue="6"))
        start = time.monotonic()
        big = b"\xc3\xa9" * (3 << 19)
        answered = 0
        for i in range(300):
            # The first is reported: its text, forged header and all, after
            # the line's own words, with its control characters escaped.
            frame = b"garbage\n" + forged.encode() + b"\x1b[31m\x07\r" if i == 0 else b"garbage %d" % i
            text, r = client.ask(big if i == 150 else frame)
            answered += 1 if r is not None and r["msg_error"] == "request is not valid JSON" else 0
        elapsed = time.monotonic() - start
        check("every garbage frame answered", answered == 300, str(answered))
        time.sleep(1.1)  # the client's next rejection is reported again
        text, r = client.ask(request("SetConfig", 21, 22, ConfigKey="ob.resource_cache", ConfigValue="5"))

        # A key of 800 KB: refused naming its field, and kept nowhere.
        text, r = client.ask(request("SetConfig", 25, 26, ConfigKey="k" * 800000, ConfigValue="v"))
        check("SetConfig with a huge unknown key refused", r is not None and r["msg_result"] is False and
              r["msg_error"] == "ConfigKey holds a text of 800000 bytes (at most 256)", text[:200])
        # That refusal took this sender's one rejection line of the second: the
        # empty frame below has a line of its own only in a later second.
        refused_at = time.monotonic()

        # A frame over the cap of 3.25 MiB: ZeroMQ cuts the client off without a
        # reply (the socket monitor says when), and the server serves others.
        over = ctx.socket(zmq.REQ)
        over.setsockopt(zmq.LINGER, 0)
        monitor = over.get_monitor_socket(zmq.EVENT_CONNECTED | zmq.EVENT_DISCONNECTED)
        over.connect("tcp://127.0.0.1:%d" % server)
        events = []
        while zmq.EVENT_CONNECTED not in events and monitor.poll(30000):  # hang guard
            events.append(zmq_event(monitor))
        over.send(b"x" * ((13 << 18) + 1))
        while zmq.EVENT_DISCONNECTED not in events and monitor.poll(30000):  # hang guard
            events.append(zmq_event(monitor))
        check("a frame over the cap cuts the client off", zmq.EVENT_DISCONNECTED in events, str(events))
        check("and gets no reply", not over.poll(0))
        over.disable_monitor()
        monitor.close(linger=0)
        over.close(linger=0)

        time.sleep(max(0.0, 1.1 - (time.monotonic() - refused_at)))
        check("0-byte frame gets the fallback reply", client.frames(b"") == FALLBACK)
        check("several frames get the fallback reply", client.frames(b'{"msg_id": "Shutdown"}', b"") == FALLBACK)
        text, r = client.ask(request("SetConfig", 17, 18, ConfigKey="ob.resource_cache", ConfigValue="5"))
        check("server keeps serving", r is not None and r["msg_result"] is True and r["msg_seq_num"] == 17, text)

        text, r = client.ask(request("Shutdown", 19, 20))
        check("Shutdown answered", r is not None and r["msg_result"] is True and r["msg_id"] == "Shutdown", text)
        code = exit_code(proc, 60)
        check("the run ends with 0 after Shutdown", code == 0, str(code))
        restart_keeps_lookalikes(exe, env, root, data, server)
        with open(out, "rb") as f:
            everything = f.read()
        log = everything.decode(errors="replace")
        # What the flood added: from where it began to the request after it.
        begin = everything.find(b"set config[ob.resource_cache]: 6")
        flood = everything[begin:everything.find(b"set config[ob.resource_cache]: 5", begin)]
        flood = flood.decode(errors="replace")
        lines = flood.count("received invalid API request")
        check("garbage logged at most once a second", 1 <= lines <= int(elapsed) + 2,
              "%d lines in %.1f s" % (lines, elapsed))
        check("the log grew by kilobytes, not megabytes", len(flood) < 64 * 1024, str(len(flood)))
        for line in ["set config[obcamera.num_test_devices]: 2", "request to shutdown application",
                     "received an empty External API request", "closed External API"]:
            check("log has: " + line, line in log)
        check("no network warning for loopback", "open to the network" not in log)
        check("the unknown field is named once", log.count("API request GetCamera: unknown field ignored: CameraKeyz") == 1,
              str(log.count("unknown field ignored")))
        longest = max(len(line) for line in everything.split(b"\n"))
        check("no line of the log is longer than 64 KB", longest <= 65600, str(longest))
        check("no forged log line", not any(line.startswith(b"[00:00:00.000") for line in everything.split(b"\n")))
        check("the name with a line break is logged escaped", "to: x\\n" + forged in log)
        check("the huge unknown key is set nowhere", "set config[kkk" not in log)
        check("a frame that is no JSON is logged escaped after the line's words",
              any(line.startswith("[") and "received invalid API request" in line and
                  line.endswith(": garbage\\n" + forged + "\\x1B[31m\\x07\\r") for line in log.split("\n")))
        check("no escape, bell or carriage return reaches the log",
              not any(c in everything for c in (b"\x1b", b"\x07", b"\r")))
        check("the options file is logged cut", " ... (%d bytes)" % options_size in log)
        for key in ["sequenceNum: -99 ", "nodeTimeout: -1 ", "networkPort: 4294967297 ", "loupe[0].centerX: ",
                    "sessionNum: text where a number belongs, using 1",
                    "filmstrip.filterBatchNum: text where a number belongs, using -1"]:
            check("options range warning for " + key, ("option " + key) in log)
        check("the node timeout of 0 is named once", log.count("option nodeTimeout: 0 is outside 5 to 300") == 1,
              str(log.count("option nodeTimeout: 0 ")))
        ctx.destroy(linger=0)
        if failures:
            print(log[-4000:])
    finally:
        end_run(proc, root)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
