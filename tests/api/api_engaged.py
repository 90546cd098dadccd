#!/usr/bin/python3
"""Requests for cameras engaged on a trigger latch, against a headless run.

An engaged camera waits on its latch thread until a release or a cancel, and
only a later request brings either. A request that acts on it (Disconnect
All, here) must not wait for it: it fails at once naming the engagement, and
another client is served meanwhile. Once the latch is cancelled the same
request succeeds. A timed release keeps the cameras of its later latches
engaged until their turn, and a cancel takes them off; releases and cancels
are carried out whatever an engagement before them did, and a computer with
no camera waiting says so in its log.

Usage: api_engaged.py <path to quillon>
"""
import json
import os
import sys
import tempfile

import zmq

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from api_client import check, end_run, exit_code, failures, free_port, keep_logs, request, run_env, sample_jpeg, saved_rows, start_run, wait_for, wait_for_line, write_options  # noqa: E402

HANG_GUARD_MS = 60000


class Client:
    def __init__(self, ctx, endpoint):
        self.ctx = ctx
        self.endpoint = endpoint
        self.open()

    def open(self):
        self.req = self.ctx.socket(zmq.REQ)
        self.req.setsockopt(zmq.LINGER, 0)
        self.req.connect(self.endpoint)

    def send(self, message):
        self.req.send_string(json.dumps(message))

    def reply(self, what):
        """The reply to the request sent last; None when none came (the hang)."""
        if not self.req.poll(HANG_GUARD_MS):
            check("%s answered" % what, False, "no reply in %d s" % (HANG_GUARD_MS // 1000))
            # A REQ socket sends nothing more before its reply: a new one goes on.
            self.req.close(linger=0)
            self.open()
            return None
        return json.loads(self.req.recv_string())

    def ask(self, message):
        self.send(message)
        return self.reply(message["msg_id"])


def ping_while(a, b, message, what):
    """Sends `message` on client a and a NetworkPing on client b at once: b is
    answered whatever a waits for. Returns a's reply."""
    a.send(message)
    b.send(request("NetworkPing", 900, 0, NetworkTimestamp=1234))
    ping = b.reply("NetworkPing beside " + what)
    check("another client's NetworkPing is answered beside " + what,
          ping is not None and ping["msg_result"] is True and ping["NetworkTimestamp"] == 1234, str(ping))
    return a.reply(what)


def main():
    exe = sys.argv[1]
    root = tempfile.mkdtemp()
    out = os.path.join(root, "out.txt")
    proc = None
    try:
        data = os.path.join(root, "data", "Quillon 6")
        os.makedirs(data)
        server, publisher = free_port(), free_port()
        write_options(data, server, publisher)
        proc, listening = start_run(exe, run_env(root), out)
        check("server listening", listening)

        ctx = zmq.Context()
        a = Client(ctx, "tcp://127.0.0.1:%d" % server)
        b = Client(ctx, "tcp://127.0.0.1:%d" % server)
        samples = os.path.join(root, "samples")
        os.makedirs(samples)
        with open(os.path.join(samples, "sample_01.jpg"), "wb") as f:
            f.write(sample_jpeg())
        a.ask(request("SetConfig", 1, 0, ConfigKey="obcamera.test_photo_path", ConfigValue=samples))
        a.ask(request("SetConfig", 2, 0, ConfigKey="obcamera.num_test_devices", ConfigValue="4"))

        def cameras():
            r = a.ask(request("GetCamera", 3, 0, CameraSelection="All"))
            return (r or {}).get("CameraInfo", [])

        def all_ready():
            found = cameras()
            return len(found) == 4 and all(c.get("CameraStatus") == "Ready" for c in found)
        check("the four simulated cameras are ready", wait_for(all_ready))

        def disconnect_after_cancel(cancel, what):
            """The cancelled latch gives the cameras back a moment later: until
            then the Disconnect still fails naming the engagement."""
            r = a.ask(cancel)
            check(what + " succeeds", r is not None and r["msg_result"] is True, str(r))
            last = []

            def disconnected():
                r = a.ask(request("Disconnect", 30, 0, CameraSelection="All"))
                last[:] = [r]
                if r is not None and not r["msg_result"]:
                    check("until the cameras are back the failure names the engagement",
                          "camera engaged on trigger latch" in r.get("msg_error", ""), str(r))
                return r is not None and r["msg_result"] is True
            check("Disconnect All succeeds once the cameras are back after " + what, wait_for(disconnected),
                  str(last))
            r = a.ask(request("Connect", 31, 0, CameraSelection="All"))
            check("Connect All after " + what, r is not None and r["msg_result"] is True, str(r))
            check("every camera ready again after " + what, wait_for(all_ready))

        # A latch of every camera, then Disconnect All.
        r = a.ask(request("EngageLatch", 10, 0, CameraSelection="All", CameraLatchIndex=3))
        check("EngageLatch All 3 succeeds", r is not None and r["msg_result"] is True, str(r))
        r = ping_while(a, b, request("Disconnect", 11, 0, CameraSelection="All"), "Disconnect All on latch 3")
        check("Disconnect All of engaged cameras fails naming the latch",
              r is not None and r["msg_result"] is False and
              r.get("msg_error", "").startswith("camera engaged on trigger latch 3 (release or cancel the latch first): "),
              str(r))
        for msg_id, fields in [("SetShutterButton", {"CameraSelection": "All", "CameraShutterButton": "Off"}),
                               ("Shoot", {"CameraSelection": "All"})]:
            r = ping_while(a, b, request(msg_id, 12, 0, **fields), msg_id + " on latch 3")
            check("%s of engaged cameras fails naming the latch" % msg_id,
                  r is not None and r["msg_result"] is False and "camera engaged on trigger latch 3" in
                  r.get("msg_error", ""), str(r))
        disconnect_after_cancel(request("CancelLatch", 13, 0, CameraLatchIndex=3), "CancelLatch 3")

        # A timed release: every camera on latch 0 by its trigger index.
        r = a.ask(request("SetCameraTriggerIndex", 20, 0, CameraSelection="All", CameraTriggerIndex=0))
        check("SetCameraTriggerIndex All 0 succeeds", r is not None and r["msg_result"] is True, str(r))
        r = a.ask(request("EngageTrigger", 21, 0, CameraSelection="All"))
        check("EngageTrigger All succeeds", r is not None and r["msg_result"] is True, str(r))
        r = ping_while(a, b, request("Disconnect", 22, 0, CameraSelection="All"), "Disconnect All on the trigger")
        check("Disconnect All of triggered cameras fails naming the latch",
              r is not None and r["msg_result"] is False and
              r.get("msg_error", "").startswith("camera engaged on trigger latch 0 "), str(r))
        disconnect_after_cancel(request("CancelTrigger", 23, 0), "CancelTrigger")

        # A timed release 10 s apart on latches 0, 1, 2 and 99: the first goes
        # at once, the others are scheduled and stay engaged until a cancel
        # takes them off.
        keys = sorted(c["CameraKey"] for c in cameras())
        for n, (key, index) in enumerate(zip(keys, [0, 1, 2, 99])):
            r = a.ask(request("SetCameraTriggerIndex", 50 + n, 0, CameraSelection="Single", CameraKey=key,
                              CameraTriggerIndex=index))
            check("SetCameraTriggerIndex %d succeeds" % index, r is not None and r["msg_result"] is True, str(r))
        r = a.ask(request("EngageTrigger", 60, 0, CameraSelection="All"))
        check("EngageTrigger All on latches 0, 1, 2, 99 succeeds", r is not None and r["msg_result"] is True, str(r))
        r = a.ask(request("ReleaseTrigger", 61, 0, CameraTriggerInterval=10000))
        check("ReleaseTrigger 10000 succeeds", r is not None and r["msg_result"] is True, str(r))
        r = a.ask(request("Disconnect", 62, 0, CameraSelection="Single", CameraKey=keys[3]))
        check("Disconnect of the camera on latch 99 fails while it is scheduled",
              r is not None and r["msg_result"] is False and
              r.get("msg_error", "").startswith("camera engaged on trigger latch 99 "), str(r))
        r = a.ask(request("CancelTrigger", 63, 0))
        check("CancelTrigger after a timed release succeeds", r is not None and r["msg_result"] is True, str(r))
        r = a.ask(request("Disconnect", 64, 0, CameraSelection="Single", CameraKey=keys[3]))
        check("Disconnect of the camera of latch 99 succeeds once cancelled",
              r is not None and r["msg_result"] is True, str(r))
        r = a.ask(request("Connect", 65, 0, CameraSelection="Single", CameraKey=keys[3]))
        check("Connect of the camera of latch 99 again", r is not None and r["msg_result"] is True, str(r))
        check("every camera ready again after the timed release", wait_for(all_ready))
        # The camera on latch 0 took its photo (latch 0 goes with the release
        # itself): until the photo is saved it may still be away on its
        # download thread, and an engagement of every camera leaves out a
        # camera that is away.
        check("the timed release's photo is saved", wait_for(lambda: saved_rows(data) == 1))

        # A second engagement of engaged cameras fails and engages nothing: a
        # release of its latch is carried out, with a warning.
        r = a.ask(request("EngageLatch", 70, 0, CameraSelection="All", CameraLatchIndex=5))
        check("EngageLatch All 5 succeeds", r is not None and r["msg_result"] is True, str(r))
        r = a.ask(request("EngageLatch", 71, 0, CameraSelection="All", CameraLatchIndex=3))
        check("EngageLatch All 3 of cameras on latch 5 fails naming it",
              r is not None and r["msg_result"] is False and
              "camera engaged on trigger latch 5" in r.get("msg_error", ""), str(r))
        r = a.ask(request("ReleaseLatch", 72, 0, CameraLatchIndex=3))
        check("ReleaseLatch 3 with no camera on it succeeds", r is not None and r["msg_result"] is True, str(r))
        check("ReleaseLatch 3 says in the log that no camera was waiting",
              wait_for_line(out, "releasing trigger latch 3: no camera was waiting", proc))
        disconnect_after_cancel(request("CancelLatch", 73, 0, CameraLatchIndex=5), "CancelLatch 5")

        r = a.ask(request("Shutdown", 40, 0))
        check("Shutdown answered", r is not None and r["msg_result"] is True, str(r))
        code = exit_code(proc, 60)
        check("the run ends with 0 after Shutdown", code == 0, str(code))
        ctx.destroy(linger=0)
        if failures:
            with open(out, "rb") as f:
                print(f.read().decode(errors="replace")[-4000:])
    finally:
        keep_logs(failures, out)
        end_run(proc, root)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
