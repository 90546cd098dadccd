#!/usr/bin/python3
"""Runs the client example of docs/api.md against a real headless run.

Starts `quillon --cli --api` in a temporary home whose options put the API on
two free loopback ports, turns on three simulated cameras over generated
JPEGs, then runs the documented example (the first python block after
"## Example", as a reader would copy it) with those endpoints. Passes when the
example exits 0 having reported every camera's saved photo, and each file it
names exists.

Usage: api_example_run.py <path to quillon> <path to docs/api.md>
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import zmq

from api_client import free_port, log_end, run_env, start_run, write_options

CAMERAS = 3


def documented_example(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    section = text.split("\n## Example\n", 1)
    if len(section) != 2:
        raise SystemExit("FAIL: %s has no Example section" % path)
    block = re.search(r"```python\n(.*?)```", section[1], re.S)
    if block is None:
        raise SystemExit("FAIL: the Example section has no python block")
    return block.group(1)


def ask(sock, msg_id, **fields):
    message = {"msg_type": "Request", "msg_id": msg_id}
    message.update(fields)
    sock.send_string(json.dumps(message))
    if not sock.poll(60000):  # hang guard
        raise SystemExit("FAIL: no reply to %s" % msg_id)
    return json.loads(sock.recv_string())


def main():
    exe, doc = sys.argv[1], sys.argv[2]
    example = documented_example(doc)
    root = tempfile.mkdtemp()
    proc = None
    try:
        data = os.path.join(root, "data", "Quillon 6")
        photos = os.path.join(root, "photos")
        os.makedirs(data)
        os.makedirs(photos)
        for i, colour in enumerate(("red", "green", "blue")):
            subprocess.run(["convert", "-size", "320x240", "xc:" + colour, os.path.join(photos, "p%d.jpg" % i)],
                           check=True)
        server, publisher = free_port(), free_port()
        server_ep, publisher_ep = "tcp://127.0.0.1:%d" % server, "tcp://127.0.0.1:%d" % publisher
        write_options(data, server, publisher)
        out = os.path.join(root, "out.txt")
        proc, listening = start_run(exe, run_env(root), out, seconds=120)
        if not listening:
            raise SystemExit("FAIL: the API did not open" + log_end(out))

        context = zmq.Context()
        sock = context.socket(zmq.REQ)
        sock.setsockopt(zmq.LINGER, 0)
        sock.connect(server_ep)
        events = context.socket(zmq.SUB)
        events.setsockopt(zmq.LINGER, 0)
        events.setsockopt(zmq.SUBSCRIBE, b"")
        events.connect(publisher_ep)
        for key, value in (("obcamera.test_photo_path", photos), ("obcamera.num_test_devices", str(CAMERAS))):
            if not ask(sock, "SetConfig", ConfigKey=key, ConfigValue=value)["msg_result"]:
                raise SystemExit("FAIL: SetConfig %s" % key)
        # The cameras are plugged in before the example starts, as a reader's
        # would be: wait for them to come up (each camera event, and the state
        # asked again whenever none arrives, covers events missed before the
        # subscription took).
        end = time.monotonic() + 120  # hang guard
        ready = 0
        while ready < CAMERAS and time.monotonic() < end:
            if events.poll(500):
                events.recv()
            cameras = ask(sock, "GetCamera", CameraSelection="All").get("CameraInfo", [])
            ready = sum(1 for c in cameras if c.get("CameraStatus") == "Ready")
        if ready < CAMERAS:
            raise SystemExit("FAIL: only %d of %d simulated cameras came up" % (ready, CAMERAS))
        events.close()

        script = os.path.join(root, "api_example.py")
        with open(script, "w", encoding="utf-8") as f:
            f.write(example)
        run = subprocess.run([sys.executable, script, server_ep, publisher_ep], capture_output=True, text=True,
                             timeout=300)
        print(run.stdout, end="")
        print(run.stderr, end="", file=sys.stderr)
        failures = []
        if run.returncode != 0:
            failures.append("the example exited with %d" % run.returncode)
        if "cameras ready: %d" % CAMERAS not in run.stdout:
            failures.append("the example did not see %d ready cameras" % CAMERAS)
        if "photos saved: %d" % CAMERAS not in run.stdout:
            failures.append("the example did not report %d saved photos" % CAMERAS)
        paths = re.findall(r"^[^\n]*: (/[^\n]+)$", run.stdout, re.M)
        missing = [p for p in paths if not os.path.isfile(p)]
        if len(paths) != CAMERAS or missing:
            failures.append("saved files %r, missing %r" % (paths, missing))

        ask(sock, "Shutdown")
        proc.wait(timeout=60)
        for f in failures:
            print("FAIL: %s" % f)
        if failures:
            with open(out, "rb") as log:
                sys.stdout.write(log.read()[-20000:].decode("utf-8", "replace"))
            return 1
        print("the documented example ran against the program")
        return 0
    finally:
        if proc is not None and proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(timeout=30)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
