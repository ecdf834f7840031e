#!/usr/bin/env python3
"""Writes the three short sound effects into resources/sounds/.

The sounds are synthesised, so the repository carries no third-party audio.
Run again after changing them: python3 tools/make-sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "sounds")


def write(name, samples):
    with wave.open(os.path.join(OUT, name), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 30000)) for s in samples))


def envelope(i, n, attack=0.01):
    t = i / RATE
    fade = min(1.0, t / attack) * (1 - i / n)
    return fade


def laser():
    # A falling sweep: the wrong-answer zap.
    n = int(RATE * 0.35)
    phase = 0.0
    for i in range(n):
        freq = 1800 - 1500 * i / n
        phase += 2 * math.pi * freq / RATE
        yield 0.6 * envelope(i, n) * (1 if math.sin(phase) > 0 else -1) * 0.5


def ok3():
    # Two rising chime notes: the right-answer sound.
    for freq, length in ((880, 0.12), (1320, 0.22)):
        n = int(RATE * length)
        for i in range(n):
            yield 0.6 * envelope(i, n) * math.sin(2 * math.pi * freq * i / RATE)


def applause():
    # Filtered noise bursts: a short round of clapping.
    rng = random.Random(7)
    n = int(RATE * 1.6)
    claps = sorted(rng.randrange(0, n - 2000) for _ in range(60))
    level = [0.0] * n
    for start in claps:
        for k in range(1500):
            level[start + k] += math.exp(-k / 250)
    last = 0.0
    for i in range(n):
        noise = rng.uniform(-1, 1)
        last = 0.6 * last + 0.4 * noise
        yield 0.35 * min(1.0, level[i]) * last * (1 - i / n) ** 0.5


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("Laser.wav", list(laser()))
    write("OK3.wav", list(ok3()))
    write("APPLAUSE LOOP.wav", list(applause()))
