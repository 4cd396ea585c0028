#!/usr/bin/env python3
"""Writes the game's flat-vector pictures from the shared palette.

Run from the repository root: python3 tools/artgen/artgen.py
Output: assets/sprites/*.svg (committed). Cars are seen from above, nose up, on a 64x128 canvas;
each grade has its own body shape and colour so grades are told apart at a glance.
"""
import json
import os
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
PALETTE = json.load(open(os.path.join(ROOT, "assets", "palette.json"), encoding="utf-8"))["colors"]
OUT = os.path.join(ROOT, "assets", "sprites")


def c(name):
    return PALETTE[name]


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


def wheels(xs, ys, w=9, h=18):
    return "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="{c("tyre")}"/>' for x in xs for y in ys)


def shadow(x, y, w, h, r):
    return f'<rect x="{x + 2}" y="{y + 4}" width="{w}" height="{h}" rx="{r}" fill="{c("shadow")}" fill-opacity="0.35"/>'


def path_shadow(d):
    return f'<path d="{d}" transform="translate(2 4)" fill="{c("shadow")}" fill-opacity="0.35"/>'


def glass(x, y, w, h, r=5):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{c("glass")}"/>'


def lights(y, xs=(14, 42), w=8):
    return "".join(f'<rect x="{x}" y="{y}" width="{w}" height="4" rx="2" fill="{c("light")}"/>' for x in xs)


SPORTS = "M20 8 L44 8 Q54 30 54 60 L54 108 Q54 118 44 118 L20 118 Q10 118 10 108 L10 60 Q10 30 20 8 Z"
SUPER = "M26 6 L38 6 Q58 40 58 70 L58 112 Q58 118 52 118 L12 118 Q6 118 6 112 L6 70 Q6 40 26 6 Z"
RACER = "M32 2 Q50 30 52 60 L60 104 L52 116 L12 116 L4 104 L12 60 Q14 30 32 2 Z"


def car(grade):
    """Body shapes grow from a small round hatchback to a winged golden racer."""
    if grade == 0:   # hatchback: short and round
        body = (wheels((8, 47), (30, 78)) + shadow(11, 24, 42, 80, 18)
                + f'<rect x="11" y="24" width="42" height="80" rx="18" fill="{c("car0")}"/>'
                + glass(16, 40, 32, 16) + glass(17, 80, 30, 12) + lights(26, (16, 40)))
    elif grade == 1:  # sedan: longer, with a boot
        body = (wheels((7, 48), (26, 84)) + shadow(10, 14, 44, 100, 12)
                + f'<rect x="10" y="14" width="44" height="100" rx="12" fill="{c("car1")}"/>'
                + glass(15, 36, 34, 18) + f'<rect x="15" y="58" width="34" height="26" rx="4" fill="{c("car1dark")}"/>'
                + glass(16, 86, 32, 10) + lights(16))
    elif grade == 2:  # pickup: cab in front, open bed behind
        body = (wheels((6, 49), (22, 88)) + shadow(9, 10, 46, 108, 8)
                + f'<rect x="9" y="10" width="46" height="108" rx="8" fill="{c("car2")}"/>'
                + glass(14, 26, 36, 14) + f'<rect x="13" y="60" width="38" height="52" rx="3" fill="{c("car2dark")}"/>'
                + f'<rect x="17" y="66" width="30" height="40" rx="2" fill="{c("wood")}"/>' + lights(12))
    elif grade == 3:  # SUV: wide and boxy with a roof rack
        body = (wheels((4, 51), (22, 86)) + shadow(8, 10, 48, 106, 10)
                + f'<rect x="8" y="10" width="48" height="106" rx="10" fill="{c("car3")}"/>'
                + glass(13, 28, 38, 16) + f'<rect x="14" y="50" width="36" height="44" rx="4" fill="{c("car3dark")}"/>'
                + "".join(f'<rect x="16" y="{y}" width="32" height="3" fill="{c("metal")}"/>' for y in (56, 66, 76, 86))
                + glass(14, 98, 36, 10) + lights(12))
    elif grade == 4:  # sports car: low, tapered nose, spoiler
        body = (wheels((7, 48), (24, 86)) + path_shadow(SPORTS)
                + f'<path d="{SPORTS}" fill="{c("car4")}"/>'
                + glass(17, 44, 30, 22, 8) + f'<rect x="29" y="8" width="6" height="36" fill="{c("white")}"/>'
                + f'<rect x="8" y="108" width="48" height="8" rx="3" fill="{c("car4dark")}"/>' + lights(12, (18, 38)))
    elif grade == 5:  # limousine: very long, dark, gold trim
        body = (wheels((7, 48), (10, 100)) + shadow(10, 2, 44, 124, 12)
                + f'<rect x="10" y="2" width="44" height="124" rx="12" fill="{c("car5")}"/>'
                + glass(15, 20, 34, 14) + f'<rect x="15" y="38" width="34" height="56" rx="4" fill="{c("car5dark")}"/>'
                + f'<rect x="12" y="36" width="2" height="60" fill="{c("gold")}"/><rect x="50" y="36" width="2" height="60" fill="{c("gold")}"/>'
                + glass(16, 98, 32, 12) + lights(4))
    elif grade == 6:  # supercar: wide wedge with side intakes and wing
        body = (wheels((3, 52), (26, 88)) + path_shadow(SUPER)
                + f'<path d="{SUPER}" fill="{c("car6")}"/>'
                + f'<path d="M22 46 L42 46 L46 74 L18 74 Z" fill="{c("glass")}"/>'
                + f'<path d="M6 80 L16 76 L16 96 L6 98 Z" fill="{c("car6dark")}"/><path d="M58 80 L48 76 L48 96 L58 98 Z" fill="{c("car6dark")}"/>'
                + f'<rect x="4" y="110" width="56" height="8" rx="3" fill="{c("car6dark")}"/>' + lights(14, (22, 36), 6))
    else:            # golden racer: arrow body, fins and an exhaust flame
        body = (f'<path d="M24 118 L32 128 L40 118 Z" fill="{c("flame")}"/>'
                + wheels((3, 52), (30, 90), 9, 16) + path_shadow(RACER)
                + f'<path d="{RACER}" fill="{c("gold")}"/>'
                + f'<path d="M32 30 Q42 48 42 66 L22 66 Q22 48 32 30 Z" fill="{c("glass")}"/>'
                + f'<path d="M32 70 L36 110 L28 110 Z" fill="{c("golddark")}"/>'
                + f'<circle cx="32" cy="86" r="6" fill="{c("white")}"/><path d="M32 81 L34 85 L38 86 L34 87 L32 91 L30 87 L26 86 L30 85 Z" fill="{c("gold")}"/>')
    return svg(64, 128, body)


def building(variant):
    """City buildings seen from the front, standing on their base line."""
    base = f'<ellipse cx="48" cy="92" rx="40" ry="6" fill="{c("shadow")}" fill-opacity="0.35"/>'
    win = lambda x, y, w=6, h=6: f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{c("window")}"/>'
    if variant == 0:  # the capital: a tall tower between two blocks
        body = (base + f'<rect x="12" y="46" width="22" height="46" fill="{c("building1")}"/>'
                + f'<rect x="62" y="52" width="22" height="40" fill="{c("building1")}"/>'
                + f'<rect x="36" y="14" width="24" height="78" fill="{c("building0")}"/>'
                + f'<path d="M36 14 L48 2 L60 14 Z" fill="{c("roof")}"/>'
                + "".join(win(41 + dx, y) for y in range(22, 86, 12) for dx in (0, 9))
                + "".join(win(17 + dx, y, 5, 5) for y in range(52, 88, 10) for dx in (0, 8))
                + "".join(win(67 + dx, y, 5, 5) for y in range(58, 88, 10) for dx in (0, 8)))
    elif variant == 1:  # two towers
        body = (base + f'<rect x="18" y="30" width="26" height="62" fill="{c("building2")}"/>'
                + f'<rect x="50" y="42" width="28" height="50" fill="{c("building0")}"/>'
                + "".join(win(23 + dx, y) for y in range(36, 86, 11) for dx in (0, 10))
                + "".join(win(55 + dx, y) for y in range(48, 86, 11) for dx in (0, 10)))
    elif variant == 2:  # houses with red roofs
        body = (base + f'<rect x="14" y="58" width="30" height="34" fill="{c("building3")}"/>'
                + f'<path d="M10 60 L29 42 L48 60 Z" fill="{c("roof")}"/>'
                + f'<rect x="50" y="54" width="32" height="38" fill="{c("building1")}"/>'
                + f'<path d="M46 56 L66 36 L86 56 Z" fill="{c("roof")}"/>'
                + win(20, 66, 7, 7) + win(31, 66, 7, 7) + win(57, 64, 7, 7) + win(69, 64, 7, 7)
                + f'<rect x="25" y="78" width="8" height="14" fill="{c("wood")}"/>')
    else:  # a pagoda
        body = (base + f'<rect x="34" y="62" width="28" height="30" fill="{c("building3")}"/>'
                + f'<path d="M22 64 L48 52 L74 64 Z" fill="{c("roof")}"/>'
                + f'<rect x="38" y="38" width="20" height="16" fill="{c("building3")}"/>'
                + f'<path d="M28 40 L48 28 L68 40 Z" fill="{c("roof")}"/>'
                + f'<path d="M36 22 L48 10 L60 22 Z" fill="{c("roof")}"/>'
                + f'<rect x="44" y="74" width="8" height="18" fill="{c("wood")}"/>')
    return svg(96, 96, body)


def lock():
    body = (f'<circle cx="48" cy="48" r="44" fill="{c("shadow")}" fill-opacity="0.45"/>'
            f'<path d="M30 44 L30 32 Q30 14 48 14 Q66 14 66 32 L66 44" fill="none" stroke="{c("metal")}" stroke-width="9"/>'
            f'<rect x="22" y="42" width="52" height="40" rx="8" fill="{c("gold")}"/>'
            f'<circle cx="48" cy="58" r="6" fill="{c("golddark")}"/><rect x="45" y="60" width="6" height="12" rx="2" fill="{c("golddark")}"/>')
    return svg(96, 96, body)


def coin():
    body = (f'<circle cx="32" cy="32" r="30" fill="{c("golddark")}"/><circle cx="32" cy="30" r="28" fill="{c("gold")}"/>'
            f'<circle cx="32" cy="30" r="20" fill="none" stroke="{c("golddark")}" stroke-width="3"/>'
            f'<path d="M22 18 L32 30 L42 18 M32 30 L32 44 M24 32 L40 32 M24 38 L40 38" fill="none" stroke="{c("golddark")}" stroke-width="4" stroke-linecap="round"/>')
    return svg(64, 64, body)


def dot():
    return svg(16, 16, f'<circle cx="8" cy="8" r="7" fill="{c("white")}"/>')


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {f"car_{g}.svg": car(g) for g in range(8)}
    files.update({f"building_{v}.svg": building(v) for v in range(4)})
    files.update({"lock.svg": lock(), "coin.svg": coin(), "dot.svg": dot()})
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(text)
    # The game reads PNGs only: bake the SVGs just written.
    subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "svg2png", "bake.py"), OUT], check=True)


if __name__ == "__main__":
    main()
