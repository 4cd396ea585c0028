#!/usr/bin/env python3
"""Writes the shops' row and entry icons (assets/icons/shops_*.svg) in the game's flat style:
a rounded tile in a palette colour with one simple symbol, colours from assets/palette.json."""
import json
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
P = json.loads((ROOT / "assets" / "palette.json").read_text())["colors"]
OUT = ROOT / "assets" / "icons"


def tile(color, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
            f'<rect x="4" y="8" width="88" height="84" rx="20" fill="{P["shadow"]}" opacity="0.25"/>'
            f'<rect x="4" y="4" width="88" height="84" rx="20" fill="{color}"/>{body}</svg>')


def building(x, y, w, h, color, rows, cols, roof=None):
    s = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="{color}"/>'
    if roof:
        s += f'<path d="M{x - 4} {y} L{x + w / 2} {y - 12} L{x + w + 4} {y} Z" fill="{roof}"/>'
    gw, gh = w / (cols * 2 + 1), h / (rows * 2 + 1)
    for r in range(rows):
        for c in range(cols):
            s += (f'<rect x="{x + gw * (2 * c + 1):.1f}" y="{y + gh * (2 * r + 1):.1f}" width="{gw:.1f}" '
                  f'height="{gh:.1f}" fill="{P["glass"]}"/>')
    return s


def coin(cx, cy, r):
    k = r / 28
    return (f'<circle cx="{cx}" cy="{cy + 2}" r="{r}" fill="{P["golddark"]}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{P["gold"]}"/>'
            f'<path d="M{cx - 10 * k:.1f} {cy - 12 * k:.1f} L{cx} {cy} L{cx + 10 * k:.1f} {cy - 12 * k:.1f} '
            f'M{cx} {cy} L{cx} {cy + 14 * k:.1f} M{cx - 8 * k:.1f} {cy + 2 * k:.1f} L{cx + 8 * k:.1f} {cy + 2 * k:.1f} '
            f'M{cx - 8 * k:.1f} {cy + 8 * k:.1f} L{cx + 8 * k:.1f} {cy + 8 * k:.1f}" fill="none" '
            f'stroke="{P["golddark"]}" stroke-width="{max(2.0, 4 * k):.1f}" stroke-linecap="round"/>')


def star(cx, cy, r, color):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{color}"/>'


def person(tie, hair, extra=""):
    return (f'<path d="M22 84 Q22 58 48 56 Q74 58 74 84 Z" fill="{P["car5"]}"/>'
            f'<path d="M42 57 L48 70 L54 57 Z" fill="{P["white"]}"/>'
            f'<path d="M46 60 L50 60 L52 76 L48 80 L44 76 Z" fill="{tie}"/>'
            f'<circle cx="48" cy="38" r="16" fill="#f2c9a0"/>'
            f'<path d="M32 36 Q34 18 48 20 Q62 18 64 36 Q58 26 48 27 Q38 26 32 36 Z" fill="{hair}"/>' + extra)


INCOME = [
    ("stall", P["area1"], f'<rect x="20" y="46" width="56" height="30" rx="4" fill="{P["wood"]}"/>'
     f'<path d="M16 46 L24 26 L72 26 L80 46 Z" fill="{P["roof"]}"/><path d="M32 26 L30 46 M48 26 L48 46 M64 26 L66 46" '
     f'stroke="{P["white"]}" stroke-width="4"/><circle cx="48" cy="60" r="8" fill="{P["light"]}"/>'),
    ("tea", P["area5"], f'<path d="M30 30 L66 30 L60 80 L36 80 Z" fill="{P["white"]}"/>'
     f'<path d="M33 46 L63 46 L60 78 L36 78 Z" fill="{P["wood"]}"/><rect x="26" y="24" width="44" height="8" rx="3" fill="{P["ui_accent"]}"/>'
     f'<path d="M52 24 L58 10" stroke="{P["roof"]}" stroke-width="4"/><circle cx="42" cy="70" r="3" fill="{P["car5"]}"/>'
     f'<circle cx="52" cy="66" r="3" fill="{P["car5"]}"/><circle cx="47" cy="74" r="3" fill="{P["car5"]}"/>'),
    ("store", P["area0"], building(20, 34, 56, 44, P["building0"], 1, 2) +
     f'<rect x="16" y="24" width="64" height="14" rx="4" fill="{P["ui_green"]}"/><rect x="42" y="58" width="12" height="20" fill="{P["window"]}"/>'),
    ("netcafe", P["area2"], f'<rect x="18" y="22" width="60" height="40" rx="5" fill="{P["car5"]}"/>'
     f'<rect x="23" y="27" width="50" height="30" rx="2" fill="{P["glass"]}"/><rect x="42" y="62" width="12" height="10" fill="{P["metal"]}"/>'
     f'<rect x="30" y="72" width="36" height="6" rx="3" fill="{P["metal"]}"/><path d="M32 48 L42 38 L50 46 L62 34" stroke="{P["ui_green"]}" stroke-width="4" fill="none"/>'),
    ("hotpot", P["area3"], f'<ellipse cx="48" cy="56" rx="32" ry="20" fill="{P["metal"]}"/><ellipse cx="48" cy="50" rx="28" ry="12" fill="{P["roof"]}"/>'
     f'<path d="M48 38 L48 62" stroke="{P["light"]}" stroke-width="3"/><path d="M34 30 Q30 22 36 16 M48 30 Q44 22 50 14 M62 30 Q58 22 64 16" stroke="{P["white"]}" stroke-width="3" fill="none"/>'),
    ("market", P["area4"], f'<path d="M18 30 L26 30 L34 64 L70 64 L76 40 L30 40" stroke="{P["car5"]}" stroke-width="5" fill="none" stroke-linejoin="round"/>'
     f'<rect x="34" y="42" width="12" height="18" fill="{P["ui_green"]}"/><rect x="48" y="46" width="12" height="14" fill="{P["ui_accent"]}"/>'
     f'<circle cx="38" cy="74" r="6" fill="{P["tyre"]}"/><circle cx="66" cy="74" r="6" fill="{P["tyre"]}"/>'),
    ("cinema", P["area1"], f'<rect x="18" y="34" width="60" height="40" rx="4" fill="{P["car5"]}"/>'
     f'<path d="M18 34 L78 22 L78 30 L18 42 Z" fill="{P["white"]}"/><path d="M30 31 L36 29 M46 28 L52 26 M62 25 L68 24" stroke="{P["car5"]}" stroke-width="5"/>'
     f'<path d="M42 46 L58 54 L42 62 Z" fill="{P["gold"]}"/>'),
    ("hotel", P["area2"], building(28, 24, 40, 60, P["building3"], 4, 2) + f'<rect x="22" y="14" width="52" height="12" rx="3" fill="{P["gold"]}"/>'
     "".join(star(30 + 9 * i, 20, 5, P["roof"]) for i in range(5))),
    ("mall", P["area0"], building(12, 40, 72, 40, P["building1"], 2, 4) + f'<path d="M12 40 Q48 14 84 40 Z" fill="{P["ui_accent"]}"/>'),
    ("tech", P["area4"], f'<path d="M48 12 Q66 30 62 60 L34 60 Q30 30 48 12 Z" fill="{P["white"]}"/>'
     f'<circle cx="48" cy="36" r="7" fill="{P["glass"]}"/><path d="M34 52 L24 68 L36 64 Z M62 52 L72 68 L60 64 Z" fill="{P["roof"]}"/>'
     f'<path d="M40 62 L48 84 L56 62 Z" fill="{P["flame"]}"/>'),
]

STAFF = [
    ("intern", P["area5"], person(P["ui_green"], P["car5"])),
    ("sales", P["area1"], person(P["roof"], P["wood"])),
    ("accountant", P["area0"], person(P["window"], P["car5"],
                                     f'<rect x="36" y="34" width="10" height="7" rx="2" fill="none" stroke="{P["car5"]}" stroke-width="2"/>'
                                     f'<rect x="50" y="34" width="10" height="7" rx="2" fill="none" stroke="{P["car5"]}" stroke-width="2"/>')),
    ("coder", P["area2"], person(P["car3"], P["car5"], f'<path d="M30 40 Q30 18 48 18 Q66 18 66 40" stroke="{P["tyre"]}" stroke-width="4" fill="none"/>'
                                                      f'<rect x="26" y="36" width="8" height="12" rx="3" fill="{P["tyre"]}"/><rect x="62" y="36" width="8" height="12" rx="3" fill="{P["tyre"]}"/>')),
    ("manager", P["area3"], person(P["car6"], P["car5"])),
    ("director", P["area4"], person(P["gold"], P["metal"])),
    ("vp", P["area1"], person(P["car4"], P["car5"], f'<path d="M30 20 L36 8 L42 16 L48 6 L54 16 L60 8 L66 20 Z" fill="{P["gold"]}"/>')),
    ("ceo", P["area2"], person(P["gold"], P["car5"], f'<path d="M28 22 L34 6 L42 16 L48 2 L54 16 L62 6 L68 22 Z" fill="{P["gold"]}"/>'
                                                    f'<circle cx="48" cy="12" r="3" fill="{P["roof"]}"/>')),
]

ASSETS = [
    ("shop", P["area0"], building(22, 38, 52, 40, P["building3"], 1, 2, P["roof"])),
    ("office", P["area2"], building(30, 18, 36, 62, P["building1"], 5, 2)),
    ("trucks", P["area1"], f'<rect x="14" y="34" width="44" height="30" rx="3" fill="{P["ui_accent"]}"/>'
     f'<path d="M58 42 L72 42 L82 54 L82 64 L58 64 Z" fill="{P["car3"]}"/><rect x="62" y="45" width="10" height="8" fill="{P["glass"]}"/>'
     f'<circle cx="28" cy="68" r="7" fill="{P["tyre"]}"/><circle cx="70" cy="68" r="7" fill="{P["tyre"]}"/>'),
    ("brand", P["area3"], f'<rect x="26" y="14" width="5" height="68" fill="{P["metal"]}"/>'
     f'<path d="M31 16 L74 16 L66 30 L74 44 L31 44 Z" fill="{P["roof"]}"/><circle cx="48" cy="30" r="7" fill="{P["gold"]}"/>'),
    ("industry", P["area4"], f'<path d="M12 80 L12 44 L30 54 L30 44 L48 54 L48 44 L66 54 L66 24 L80 24 L80 80 Z" fill="{P["building2"]}"/>'
     f'<rect x="20" y="62" width="10" height="8" fill="{P["light"]}"/><rect x="40" y="62" width="10" height="8" fill="{P["light"]}"/>'
     f'<circle cx="74" cy="16" r="6" fill="{P["white"]}" opacity="0.8"/>'),
    ("jet", P["area5"], f'<path d="M14 52 Q48 40 84 44 Q88 48 84 52 Q48 58 14 52 Z" fill="{P["white"]}"/>'
     f'<path d="M44 48 L30 24 L38 24 L60 47 Z M44 53 L32 74 L40 74 L60 52 Z" fill="{P["window"]}"/><path d="M14 52 L10 36 L20 38 L24 48 Z" fill="{P["roof"]}"/>'),
    ("yacht", P["area2"], f'<path d="M12 58 L84 58 L74 74 L20 74 Z" fill="{P["white"]}"/><path d="M26 58 L34 44 L66 44 L74 58 Z" fill="{P["building1"]}"/>'
     f'<rect x="38" y="48" width="24" height="6" fill="{P["glass"]}"/><path d="M10 80 Q22 74 34 80 T58 80 T86 80" stroke="{P["white"]}" stroke-width="3" fill="none"/>'),
    ("tower", P["area1"], building(36, 20, 24, 64, P["window"], 6, 1) + f'<path d="M36 20 L48 6 L60 20 Z" fill="{P["metal"]}"/>'
     + building(16, 50, 18, 34, P["building1"], 3, 1) + building(62, 44, 18, 40, P["building2"], 3, 1)),
    ("shares", P["area0"], f'<rect x="18" y="58" width="12" height="22" fill="{P["ui_green"]}"/><rect x="36" y="46" width="12" height="34" fill="{P["ui_green"]}"/>'
     f'<rect x="54" y="34" width="12" height="46" fill="{P["ui_green"]}"/><path d="M18 44 L40 30 L52 36 L78 14" stroke="{P["roof"]}" stroke-width="5" fill="none" stroke-linecap="round"/>'
     f'<path d="M66 14 L80 12 L78 26 Z" fill="{P["roof"]}"/>'),
]

ENTRIES = [
    ("entry_upgrade", P["ui_accent"], f'<path d="M48 14 L74 44 L58 44 L58 78 L38 78 L38 44 L22 44 Z" fill="{P["white"]}"/>'),
    ("entry_income", P["ui_green"], coin(38, 56, 18) + coin(60, 40, 18)),
    ("entry_staff", P["area2"], person(P["roof"], P["car5"])),
    ("entry_assets", P["area4"], building(30, 20, 36, 62, P["building0"], 5, 2)),
    ("entry_gift", P["area5"], f'<rect x="20" y="40" width="56" height="40" rx="4" fill="{P["gold"]}"/><rect x="16" y="30" width="64" height="14" rx="4" fill="{P["light"]}"/>'
     f'<rect x="43" y="30" width="10" height="50" fill="{P["roof"]}"/><path d="M48 30 Q30 10 26 24 Q28 32 48 30 Q66 32 70 24 Q66 10 48 30 Z" fill="{P["roof"]}"/>'),
    ("offline", P["window"], f'<circle cx="48" cy="48" r="28" fill="{P["white"]}"/><path d="M48 28 L48 48 L62 56" stroke="{P["car5"]}" stroke-width="6" fill="none" stroke-linecap="round"/>'
     f'<path d="M70 16 Q60 22 66 32 Q76 34 80 24 Q72 28 70 16 Z" fill="{P["light"]}"/>'),
]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for group, items in (("income", INCOME), ("staff", STAFF), ("asset", ASSETS), ("", ENTRIES)):
        for name, color, body in items:
            stem = f"shops_{group}_{name}" if group else f"shops_{name}"
            (OUT / f"{stem}.svg").write_text(tile(color, body) + "\n")
    # The game reads PNGs only: bake the SVGs just written.
    subprocess.run([sys.executable, str(ROOT / "tools" / "svg2png" / "bake.py"), str(OUT)], check=True)


if __name__ == "__main__":
    main()
