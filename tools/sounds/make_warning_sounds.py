#!/usr/bin/env python3
"""Writes the three warning sounds shipped beside the program into resources/:
short tones, 22.05 kHz 16-bit mono WAV, each with a soft start and end."""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050

# name: list of (frequency Hz, seconds); 0 Hz is a pause.
SOUNDS = {
    "snd_collision.wav": [(880, 0.12), (0, 0.05), (880, 0.12)],
    "snd_capacity.wav": [(660, 0.25)],
    "snd_radius.wav": [(520, 0.12), (0, 0.04), (390, 0.16)],
}


def samples(parts):
    for freq, seconds in parts:
        n = int(RATE * seconds)
        ramp = int(RATE * 0.01)
        for i in range(n):
            if freq == 0:
                yield 0
                continue
            gain = min(1.0, i / ramp, (n - 1 - i) / ramp)
            yield int(0.45 * 32767 * gain * math.sin(2 * math.pi * freq * i / RATE))


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "resources"
    for name, parts in SOUNDS.items():
        with wave.open(str(out / name), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", s) for s in samples(parts)))


if __name__ == "__main__":
    main()
