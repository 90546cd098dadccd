#!/usr/bin/env python3
"""Writes the program's three sounds as 16-bit mono WAV files.

Usage: make_sounds.py OUTPUT_FOLDER

photo.wav   a soft click when a photo arrives (short, quiet, no pitch to tire of)
barcode.wav a two-tone rising chime when a barcode is read
lost.wav    an insistent two-pitch alarm when a camera is lost; it repeats every
            3 s while the popup is open, so it stays well under that

The sounds are made from sines with smooth envelopes (no clicks at the edges)
and peak below full scale; the same input writes the same bytes every time.
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 44100


def envelope(i, n, attack, release):
    """Raised-cosine fade in and out, in samples."""
    gain = 1.0
    if i < attack:
        gain *= 0.5 - 0.5 * math.cos(math.pi * i / attack)
    if i >= n - release:
        gain *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / release)
    return gain


def bell(freq, seconds, decay, partials=((1.0, 1.0), (2.0, 0.25), (3.0, 0.08))):
    """A struck tone: a few harmonics dying away exponentially."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(a * math.sin(2 * math.pi * freq * k * t) for k, a in partials)
        out.append(v * math.exp(-t / decay) * envelope(i, n, int(0.004 * RATE), int(0.02 * RATE)))
    return out


def click():
    """A short knock: a low thump under a quickly fading high tick."""
    n = int(RATE * 0.045)
    out = []
    for i in range(n):
        t = i / RATE
        thump = math.sin(2 * math.pi * 180 * t) * math.exp(-t / 0.012)
        tick = math.sin(2 * math.pi * 2400 * t) * math.exp(-t / 0.003)
        out.append((0.7 * thump + 0.5 * tick) * envelope(i, n, int(0.0008 * RATE), int(0.01 * RATE)))
    return out


def chime():
    """Two notes a fifth apart (A5 then E6), the second ringing over the first."""
    first = bell(880.0, 0.35, 0.09)
    second = bell(1318.5, 0.45, 0.12)
    offset = int(0.11 * RATE)
    out = [0.0] * (offset + len(second))
    for i, v in enumerate(first):
        out[i] += v
    for i, v in enumerate(second):
        out[offset + i] += v
    return out


def alarm():
    """Three high-low beep pairs with rounded edges; odd harmonics give it an edge."""
    out = []
    for _ in range(3):
        for freq in (1046.5, 784.0):
            n = int(RATE * 0.14)
            for i in range(n):
                t = i / RATE
                v = sum(math.sin(2 * math.pi * freq * k * t) / k for k in (1, 3, 5))
                out.append(v * envelope(i, n, int(0.006 * RATE), int(0.012 * RATE)))
            out.extend([0.0] * int(RATE * 0.03))
        out.extend([0.0] * int(RATE * 0.08))
    return out


def write(path, samples, peak):
    """Scales the samples to the given peak (fraction of full scale)."""
    top = max(abs(v) for v in samples) or 1.0
    frames = b"".join(struct.pack("<h", int(round(v / top * peak * 32767))) for v in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: make_sounds.py OUTPUT_FOLDER\n")
        return 2
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    write(folder / "photo.wav", click(), 0.35)
    write(folder / "barcode.wav", chime(), 0.5)
    write(folder / "lost.wav", alarm(), 0.6)
    return 0


if __name__ == "__main__":
    sys.exit(main())
