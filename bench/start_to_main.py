#!/usr/bin/env python3
"""The headless start of the real executable to the first frame of the game's scene, beside a bare
SDL2 program (anchor_bare_sdl_start) started in the same run: wall time and peak resident memory
of each process, over repeated starts taken in turns.

The game runs `richmerge --headless --time-step 1/60 --stop-in-scene MainScene`: the fixed time
step lets the loading scene's waits (the province lookup, offline here) pass in game time, so the
figure is the start's own work, not its timers. Three saves: a fresh one (no save), a later one
(the save a fresh start leaves after ten minutes of play) and the car-cap save of the screen
benches (143 cars, 34 areas). Prints one "ROW" line per figure (see bench/support/Figures.h).

Usage: bench/start_to_main.py [--runs N] [--build DIR]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def timed(command, env):
    """Runs `command`; answers (wall seconds, peak resident MB, its output)."""
    out = tempfile.TemporaryFile()
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=out, stderr=subprocess.STDOUT)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    out.seek(0)
    text = out.read().decode("utf-8", "replace")
    if process.returncode != 0:
        sys.exit(f"{command[0]} failed ({process.returncode}):\n{text[-2000:]}")
    return wall, usage.ru_maxrss / 1024.0, text


def spread(values):
    return min(values), statistics.median(values), max(values)


def row(figure, drew, anchor, anchor_median, goal, values, unit, decimals):
    low, mid, high = spread(values)
    ratio = mid / anchor_median if anchor_median > 0 else 0
    f = f"%.{decimals}f"
    print("\t".join(["ROW", figure, drew, anchor, (f % anchor_median) + " " + unit, goal, f % low, f % mid,
                     f % high, unit, ("%.4fx" if ratio < 0.1 else "%.2fx") % ratio]), flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build", "release"))
    args = parser.parse_args()
    game = os.path.join(args.build, "richmerge")
    anchor = os.path.join(args.build, "bench", "anchor_bare_sdl_start")
    screens = os.path.join(args.build, "bench", "bench_real_screens")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)

    work = tempfile.mkdtemp(prefix="richmerge-start-")
    try:
        later, late = os.path.join(work, "later"), os.path.join(work, "late")
        timed([game, "--headless", "--time-step", "0.05", "--frames", "12000", "--data-dir", later], env)
        timed([screens, "--write-late-save", late], env)
        saves = [("fresh save", None), ("later save (10 min played)", later), ("car-cap save", late)]

        def start(save):
            folder = os.path.join(work, "run")
            shutil.rmtree(folder, ignore_errors=True)
            if save:
                shutil.copytree(save, folder)
            wall, peak, log = timed([game, "--headless", "--time-step", str(1 / 60), "--stop-in-scene", "MainScene",
                                     "--data-dir", folder], env)
            if "Stopped after the first frame of MainScene" not in log:
                sys.exit("the game did not reach its scene:\n" + log[-2000:])
            return wall, peak

        anchor_wall, anchor_peak = [], []
        walls = {name: [] for name, _ in saves}
        peaks = {name: [] for name, _ in saves}
        for _ in range(args.runs):
            w, p, _ = timed([anchor], env)
            anchor_wall.append(w * 1000)
            anchor_peak.append(p)
            for name, save in saves:
                w, p = start(save)
                walls[name].append(w * 1000)
                peaks[name].append(p)
        aw, ap = statistics.median(anchor_wall), statistics.median(anchor_peak)
        for name, _ in saves:
            drew = f"richmerge --headless to the first frame of MainScene, {name}"
            row(f"start, {name}: wall", drew, "bare SDL2 program, 720x1280 software window, one frame", aw,
                "<= 100 ms", walls[name], "ms", 1)
            row(f"start, {name}: peak memory", drew, "bare SDL2 program, 720x1280 software window, one frame", ap,
                "<= 60 MB", peaks[name], "MB", 1)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
