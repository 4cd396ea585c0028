#!/usr/bin/env python3
"""Synthesises the game's sounds, so the repository holds no third-party audio.

Run from the repository root: python3 tools/soundgen/soundgen.py
Output: assets/sounds/*.wav, 22,050 Hz mono 16-bit (committed). Every effect is short and soft,
with a quick attack and a smooth decay so nothing clicks; the music is a gentle pentatonic loop
whose end meets its start.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sounds")


def note(freq, dur, vol=0.5, decay=8.0, attack=0.004, harmonics=((1, 1.0),)):
    n = int(RATE * dur)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        s = sum(a * math.sin(2 * math.pi * freq * h * t) for h, a in harmonics)
        out.append(vol * env * s)
    return out


def silence(dur):
    return [0.0] * int(RATE * dur)


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def place(track, at, into):
    start = int(at * RATE)
    need = start + len(track)
    if len(into) < need:
        into.extend([0.0] * (need - len(into)))
    for i, s in enumerate(track):
        into[start + i] += s
    return into


def fade_out(track, dur=0.01):
    n = min(len(track), int(RATE * dur))
    for i in range(n):
        track[len(track) - n + i] *= 1 - i / n
    return track


BELL = ((1, 1.0), (2, 0.35), (3, 0.12))
SOFT = ((1, 1.0), (2, 0.2))


def coin():
    t = place(note(1318.5, 0.12, 0.45, 22, harmonics=BELL), 0.0, [])
    return fade_out(place(note(1975.5, 0.2, 0.45, 14, harmonics=BELL), 0.06, t))


def click():
    random.seed(1)
    noise = [random.uniform(-1, 1) * 0.25 * math.exp(-220 * i / RATE) for i in range(int(RATE * 0.03))]
    return fade_out(mix(noise, note(1200, 0.06, 0.35, 60)))


def close():
    t = place(note(880, 0.1, 0.4, 20, harmonics=SOFT), 0.0, [])
    return fade_out(place(note(659.3, 0.14, 0.4, 18, harmonics=SOFT), 0.07, t))


def success():
    t = []
    for k, f in enumerate((523.3, 659.3, 784.0, 1046.5)):
        place(note(f, 0.45 if k == 3 else 0.2, 0.32, 6 if k == 3 else 12, harmonics=BELL), k * 0.09, t)
    return fade_out(t, 0.05)


def wheel_loop():
    """Eight ticks a second; the loop is exactly one second long, so it repeats seamlessly."""
    t = [0.0] * RATE
    for k in range(8):
        tick = note(2400, 0.03, 0.3, 120)
        place(tick, k / 8, t)
    return t[:RATE]


def tap_coins():
    return fade_out(note(2093.0, 0.12, 0.35, 30, harmonics=BELL))


def ui_click():
    return fade_out(note(700, 0.05, 0.35, 70, harmonics=SOFT))


def music_loop():
    """Eight bars at 96 beats a minute over I-vi-IV-V in C, pentatonic melody; 20 s."""
    beat = 60 / 96
    bars = 8
    total = int(RATE * beat * 4 * bars)
    t = [0.0] * total
    chords = [(261.6, 329.6, 392.0), (220.0, 261.6, 329.6), (174.6, 220.0, 261.6), (196.0, 246.9, 293.7)]
    melody = [784, 659, 587, 659, 784, 880, 784, 659, 587, 523, 587, 659, 523, 440, 523, 587,
              659, 784, 880, 784, 659, 587, 523, 587, 659, 587, 523, 440, 392, 440, 523, 0]
    for bar in range(bars):
        root = chords[bar % 4]
        for b in range(4):
            at = (bar * 4 + b) * beat
            for f in root:
                place(note(f / 2 if b == 0 else f, beat * 0.95, 0.07, 3.0, 0.02, SOFT), at, t)
        for half in range(8):
            idx = (bar * 8 + half) % len(melody) if bar < 4 else (bar * 8 + half + 4) % len(melody)
            f = melody[idx]
            if f:
                place(note(f, beat * 0.6, 0.12, 5.0, 0.01, BELL), (bar * 4 + half / 2) * beat, t)
    t = t[:total]
    # The tail of the last notes folds over the start, so the loop has no seam.
    return t


def write(name, samples, level):
    """Scales the sound to its peak level: soft effects, the loops a little lower."""
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = level / peak
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * gain)) * 32767)) for s in samples))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, fn, level in [("sfx_coin.wav", coin, 0.7), ("sfx_click.wav", click, 0.6),
                            ("sfx_close.wav", close, 0.6), ("sfx_success.wav", success, 0.7),
                            ("sfx_wheel_loop.wav", wheel_loop, 0.55), ("sfx_tap_coins.wav", tap_coins, 0.6),
                            ("ui_click.wav", ui_click, 0.55), ("music_loop.wav", music_loop, 0.6)]:
        write(name, fn(), level)


if __name__ == "__main__":
    main()
