#!/usr/bin/python3
"""Idle CPU of the real program, measured from outside as an operator's
machine would see it: the share of one core that the process used over a
window of wall-clock time, read from /proc/<pid>/stat, against `sleep` (the
baseline: a process that does nothing) in the same run.

- window: `quillon -r scripts/demo.py` (eight simulated cameras, one photo
  each) on the X display this runs on (under scripts/with_xvfb.sh and
  tests/gui/with_openbox.sh), measured once the demo's photos are saved and
  the program has settled; then again with the main window minimised;
- headless: `quillon --cli -r scripts/demo.py` (the same eight simulated
  cameras and round, no window), measured once the photos are saved and the
  program has settled; then `quillon --cli` with no cameras, the lighter case.

Each in a home folder of its own. Prints one line per figure.

Figures (RelWithDebInfo, 8 cores shared with builds at a load of 25 to 35,
Xvfb with llvmpipe, 30 s each): window 98.9 % of a core before the display
panels drew only what changed, 3.7 % after; minimised 3.9 % either way (Qt
paints nothing there); headless 3.6 to 3.9 % before the grid stopped looking
for the next backup at every tick, 3.2 to 3.6 % after, nearly all of it the
main and camera threads waking about 60 times a second each, which costs
more the busier the machine (about 1 % on a quiet one); 0.65 to 1.15 % (load
17 to 20, 20 s each) once both wait 100 ms while nothing runs, against 2.75 to
3.80 % for the program before that, alternating in the same runs.
Headless with the demo's eight cameras after their round (taskset -c 6,7,
load average 58 to 61, 10 s): 4.20 % against 1.00 % with no cameras and 0.00 %
for sleep in the same run: the camera thread's 16 ms pass and a tick held at
16 ms by the cameras' kept live-view frames. Once quiet simulated cameras
share one wake-up per 100 ms poll and the tick sleeps a second after the last
frame (load 40 to 48, 10 s, old and new alternating): 0.9, 1.3, 0.9 % against
2.7, 3.0, 3.0 % before.

Usage: idle_window.py <quillon> <demo.py> [--headless] [seconds, default 30]
  (--headless: only the headless figures, no display needed)
  bash scripts/with_xvfb.sh 1600x1000x24 bash tests/gui/with_openbox.sh \\
      python3 bench/idle_window.py build/app/quillon scripts/demo.py
"""
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User plus system time of the process (all its threads) so far."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def share_of_a_core(pid, seconds):
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100.0 * (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start)


class Home:
    """A home folder with the options file the program reads first."""

    def __enter__(self):
        self.root = tempfile.mkdtemp(prefix="quillon_idle_")
        self.data = os.path.join(self.root, ".local", "share", "Quillon 6")
        os.makedirs(self.data)
        with open(os.path.join(self.data, "quillon6_options.json"), "w") as f:
            json.dump({"language": "en"}, f)
        # TMPDIR: whatever a run leaves there goes with the home folder.
        self.env = dict(os.environ, HOME=self.root, TMPDIR=self.root)
        for k in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"):
            self.env.pop(k, None)
        self.proc = None
        return self

    def start(self, *args):
        self.log = open(os.path.join(self.root, "run.log"), "wb")
        self.proc = subprocess.Popen(list(args), stdout=self.log, stderr=subprocess.STDOUT, env=self.env)
        return self.proc

    def wait_for_photos(self, count):
        end = time.monotonic() + 120
        while self.saved_photos() < count and time.monotonic() < end and self.proc.poll() is None:
            time.sleep(0.5)
        return self.saved_photos() >= count

    def saved_photos(self):
        try:
            db = sqlite3.connect(os.path.join(self.data, "quillon6_db.sqlite"), timeout=5)
            return db.execute("SELECT COUNT(*) FROM photos WHERE is_saved = 1").fetchone()[0]
        except sqlite3.Error:
            return 0

    def __exit__(self, *exc):
        if self.proc is not None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=60)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
            self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)
        return False


def main():
    args = sys.argv[1:]
    headless_only = "--headless" in args
    args = [a for a in args if a != "--headless"]
    exe, demo = args[0], args[1]
    seconds = float(args[2]) if len(args) > 2 else 30.0
    settle = 5.0

    sleeper = subprocess.Popen(["sleep", str(seconds + 5)])
    print("baseline sleep: %.2f %% of a core" % share_of_a_core(sleeper.pid, min(seconds, 5.0)))
    sleeper.kill()
    sleeper.wait()

    if headless_only:
        return headless(exe, demo, seconds, settle)

    with Home() as home:
        proc = home.start(exe, "-r", demo)
        if not home.wait_for_photos(8):
            print("window: the demo's photos did not arrive")
            return 1
        time.sleep(settle)
        print("window, 8 idle cameras: %.2f %% of a core over %.0f s" % (share_of_a_core(proc.pid, seconds), seconds))
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quillon 6$"],
                                capture_output=True, text=True).stdout.split()
        if window:
            subprocess.run(["xdotool", "windowminimize", "--sync", window[0]], timeout=30)
            time.sleep(settle)
            print("window minimised: %.2f %% of a core over %.0f s" % (share_of_a_core(proc.pid, seconds), seconds))

    return headless(exe, demo, seconds, settle)


def headless(exe, demo, seconds, settle):
    with Home() as home:
        proc = home.start(exe, "--cli", "-r", demo)
        if not home.wait_for_photos(8):
            print("headless: the demo's photos did not arrive")
            return 1
        time.sleep(settle)
        print("headless (--cli), 8 idle cameras: %.2f %% of a core over %.0f s" %
              (share_of_a_core(proc.pid, seconds), seconds))
    with Home() as home:
        proc = home.start(exe, "--cli")
        time.sleep(settle * 2)
        if proc.poll() is not None:
            print("headless: the program ended (%d)" % proc.returncode)
            return 1
        print("headless (--cli), no cameras: %.2f %% of a core over %.0f s" % (share_of_a_core(proc.pid, seconds),
                                                                             seconds))
    return 0


if __name__ == "__main__":
    sys.exit(main())
