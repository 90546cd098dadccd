#!/usr/bin/python3
"""Memory taken for a large photo is given back after it.

Starts `quillon --cli --api` with four simulated cameras, barcode
scanning on (with --measure also a run with it off) and the node network on. The cameras shoot a large
real-like photo (a 24 MP JPEG, then a 12 MP PNG, made here) and then crafted
pictures that expand far past their bytes (a palette PNG and a 1-bit PNG of
8192x8192, some KB each). After each round of shots, once every photo is
saved, the program's resident size comes back within 100 MB of where it was
before the round (polled, with a generous deadline); while the crafted ones
are taken it grows by at most 256 MB for each camera (each decode is
bounded), where before their bounds one decode alone took 573 MB, and the
log says the palette one was refused.

The transfer threads used to keep a large photo's decode, level and scan
buffers for the next photo, and the allocator what they freed: four cameras
shooting the 24 MP JPEG left the program 600 MB larger for good. And the
allocator settings the node network fixes for its frames once kept a photo's
blocks of up to 32 MB in each camera thread's heap: 150 MB after the 12 MP PNG.

Usage: photo_memory.py <path to quillon> [--measure] [--sanitized]
With --measure it prints the figures and asserts nothing about them. With
--sanitized (a program built with a sanitizer) it checks only that every
photo is saved: the sanitizer's allocator keeps freed memory aside.
"""
import os
import subprocess
import sys
import threading
import time
import zlib
import struct

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from api_client import (check, free_port, program_main, query, read, run_folders,  # noqa: E402
                        shut_down_run, start_asked_run, wait_for)

MiB = 1024 * 1024
CAMERAS = 4
SHOTS = 2  # shots of each camera in a round
BACK_BYTES = 100 * MiB  # resident size after a round, over where it was before
BOMB_BYTES = 256 * MiB  # a decode of a crafted picture; the cameras' photos are decoded at once
BACK_WAIT_S = 60  # the resident size comes back within this (a hang guard)

MEASURE = "--measure" in sys.argv
SANITIZED = "--sanitized" in sys.argv


def rss(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
    return 0


class PeakWatch(threading.Thread):
    """The program's largest resident size while a round goes on."""

    def __init__(self, pid):
        super().__init__()
        self.pid = pid
        self.peak = 0
        self.done = threading.Event()

    def run(self):
        while not self.done.is_set():
            self.peak = max(self.peak, rss(self.pid))
            self.done.wait(0.02)

    def stop(self):
        self.done.set()
        self.join()
        return self.peak


def png(width, height, depth, colour, rows, chunks=b""):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    head = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunks + chunk(b"IDAT", zlib.compress(rows, 6)) +
            chunk(b"IEND", b""))


def palette_png(side):
    """One colour, 8-bit palette with transparency: a few KB for side^2 pixels."""
    rows = (b"\x00" + b"\x00" * side) * side
    return png(side, side, 8, 3, rows, chunk_bytes(b"PLTE", b"\x10\x20\x30") + chunk_bytes(b"tRNS", b"\x80"))


def bilevel_png(side):
    rows = (b"\x00" + b"\x00" * (side // 8)) * side
    return png(side, side, 1, 0, rows)


def noisy_png(width, height):
    """RGB with a sensor's low bits of noise: its Deflate bytes hold its
    pixels as a photo's do (a smooth picture would be refused as a bomb)."""
    noise = os.urandom(1 << 20).translate(bytes(96 + (b & 31) for b in range(256)))
    span = len(noise) - width * 3
    rows = b"".join(b"\x00" + noise[(y * 7919) % span:(y * 7919) % span + width * 3] for y in range(height))
    return png(width, height, 8, 2, rows)


def chunk_bytes(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def samples(folder):
    """Large real-like photos, and crafted pictures: (name, path, what the
    log says of it or None)."""
    made = []
    jpeg = os.path.join(folder, "large.jpg")
    subprocess.run(["convert", "-size", "6000x4000", "gradient:#204060-#e0c0a0", "-attenuate", "0.2", "+noise",
                    "Uniform", "-quality", "90", jpeg], check=True, timeout=300)
    made.append(("24 MP JPEG", jpeg, None))
    large_png = os.path.join(folder, "large.png")
    with open(large_png, "wb") as f:
        f.write(noisy_png(4000, 3000))
    made.append(("12 MP PNG", large_png, None))
    # Refused by its bound; decoded within it.
    for name, data, said in [("palette PNG", palette_png(8192),
                               "picture of 8192x8192 pixels decodes to more memory than its bytes can hold"),
                              ("1-bit PNG", bilevel_png(8192), "")]:
        path = os.path.join(folder, name.replace(" ", "_") + ".png")
        with open(path, "wb") as f:
            f.write(data)
        made.append((name, path, said))
    return made


def shoot_round(ask, proc, db, sim, sample, label):
    """The cameras shoot `sample` SHOTS times each; the resident sizes before,
    at peak and once back (or at the deadline)."""
    for name in os.listdir(sim):
        os.remove(os.path.join(sim, name))
    os.link(sample, os.path.join(sim, "shot" + os.path.splitext(sample)[1]))
    saved = query(db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1")[0][0]
    before = rss(proc.pid)
    watch = PeakWatch(proc.pid)
    watch.start()
    for _ in range(SHOTS):
        r = ask("Shoot", CameraSelection="All")
        check(label + ": Shoot", r.get("msg_result") is True, str(r)[:200])
        saved += CAMERAS
        check(label + ": the photos are saved",
              wait_for(lambda: query(db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1") == [(saved,)], 120))
        # The next shot once every camera is ready again.
        wait_for(lambda: query(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") == [(CAMERAS,)], 60)
    start = time.monotonic()
    back = wait_for(lambda: rss(proc.pid) <= before + BACK_BYTES, BACK_WAIT_S) if not (MEASURE or SANITIZED) \
        else False
    if MEASURE:
        time.sleep(30)  # the figure the fault names: 30 s after the photos are saved
    after = rss(proc.pid)
    peak = max(watch.stop(), after)
    print("%s: before %.0f MiB, peak %.0f MiB, after %.0f MiB (%.1f s)" %
          (label, before / MiB, peak / MiB, after / MiB, time.monotonic() - start))
    return before, peak, after, back


def run(exe, root, out, runs, scan, made):
    data, photos, sim = run_folders(root, "photos-scan" if scan else "photos")
    os.rmdir(sim)
    os.makedirs(sim)
    # The node network on (bound on loopback, finding no other computer): what
    # it sets up for peers' frames of megabytes must not keep photos' memory.
    started = start_asked_run(exe, root, data, out, runs, language="en", photoPath=photos, autoScanBarcode=scan,
                              enableNetwork=True, networkAddress="127.0.0.1", networkPort=free_port(),
                              networkDiscoveryMode="Manual", networkTransferMode="None")
    if started is None:
        return
    proc, ctx, client, ask = started
    db = os.path.join(data, "quillon6_db.sqlite")
    os.link(made[0][1], os.path.join(sim, "shot.jpg"))
    check("photo folder set", ask("SetConfig", ConfigKey="obcamera.test_photo_path", ConfigValue=sim)
          .get("msg_result") is True)
    check("simulated cameras on", ask("SetConfig", ConfigKey="obcamera.num_test_devices",
                                      ConfigValue=str(CAMERAS)).get("msg_result") is True)
    ask("DetectCameras")
    check("cameras ready", wait_for(lambda: query(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") ==
                                    [(CAMERAS,)], 90))
    check("the node network is bound", "waiting for GRID client connection on" in read(out).decode(errors="replace"))
    mode = "scanning on" if scan else "scanning off"
    for name, path, said in made:
        label = "%s, %s" % (name, mode)
        before, peak, after, back = shoot_round(ask, proc, db, sim, path, label)
        if MEASURE or SANITIZED:
            continue
        check(label + ": the resident size comes back within %d MiB" % (BACK_BYTES // MiB), back,
              "before %.0f MiB, after %.0f MiB" % (before / MiB, after / MiB))
        if said is not None:
            check(label + ": the log says so", said in read(out).decode(errors="replace"), said)
            check(label + ": the resident size stays within %d MiB a camera" % (BOMB_BYTES // MiB),
                  peak - before <= CAMERAS * BOMB_BYTES, "before %.0f MiB, peak %.0f MiB" % (before / MiB, peak / MiB))
    shut_down_run(ask, client, ctx, proc, out)


def both(exe, root, out, runs):
    folder = os.path.join(root, "made")
    os.makedirs(folder)
    made = samples(folder)
    # Without scanning a headless run decodes no photo: measured only.
    for scan in ((False, True) if MEASURE else (True,)):
        one = os.path.join(root, "scan" if scan else "plain")
        os.makedirs(one)
        run(exe, one, os.path.join(one, "out.txt"), runs, scan, made)


def main():
    return program_main("photo memory", both, show=True)


if __name__ == "__main__":
    sys.exit(main())
