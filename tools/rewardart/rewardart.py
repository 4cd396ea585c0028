#!/usr/bin/env python3
"""Draws the sign-in's and the wheel's pictures as flat SVG in the game's palette.

Run from the repository root: python3 tools/rewardart/rewardart.py
Writes assets/icons/reward_*.svg (64x64 icons) and assets/icons/wheel_disc.svg (the wheel,
slot i centred at i x 30 degrees clockwise from the top) and wheel_pointer.svg.
"""
import json
import math
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PALETTE = json.load(open(os.path.join(ROOT, "assets", "palette.json")))["colors"]
OUT = os.path.join(ROOT, "assets", "icons")


def svg(size, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">{body}</svg>\n')


def coin(cx, cy, r):
    p = PALETTE
    return (f'<circle cx="{cx}" cy="{cy + 2}" r="{r}" fill="{p["golddark"]}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{p["gold"]}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.68:.1f}" fill="none" stroke="{p["golddark"]}" stroke-width="2"/>')


def icon_money():
    return svg(64, coin(22, 40, 14) + coin(42, 40, 14) + coin(32, 24, 14))


def icon_secretary(star):
    p = PALETTE
    body = (f'<circle cx="32" cy="32" r="30" fill="{p["area4"]}"/>'
            f'<path d="M12 60 Q32 36 52 60 Z" fill="{p["shadow"]}"/>'
            f'<path d="M27 44 L32 52 L37 44 Z" fill="{p["white"]}"/>'
            f'<circle cx="32" cy="26" r="11" fill="#f3c9a5"/>'
            f'<path d="M20 26 Q20 12 32 12 Q44 12 44 26 Q40 18 32 18 Q24 18 20 26 Z" fill="{p["wood"]}"/>')
    if star:
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = 9 if i % 2 == 0 else 4
            pts.append(f"{50 + rr * math.cos(a):.1f},{14 + rr * math.sin(a):.1f}")
        body += f'<polygon points="{" ".join(pts)}" fill="{p["gold"]}" stroke="{p["golddark"]}" stroke-width="1.5"/>'
    return svg(64, body)


def icon_autotap():
    p = PALETTE
    return svg(64, (f'<circle cx="32" cy="32" r="30" fill="{p["area2"]}"/>'
                    f'<circle cx="30" cy="22" r="10" fill="none" stroke="{p["white"]}" stroke-width="3"/>'
                    f'<rect x="25" y="20" width="10" height="30" rx="5" fill="{p["white"]}"/>'
                    f'<rect x="25" y="34" width="22" height="18" rx="7" fill="{p["white"]}"/>'))


def icon_gift():
    p = PALETTE
    return svg(64, (f'<rect x="10" y="26" width="44" height="30" rx="4" fill="{p["roof"]}"/>'
                    f'<rect x="7" y="18" width="50" height="12" rx="3" fill="{p["flame"]}"/>'
                    f'<rect x="28" y="18" width="8" height="38" fill="{p["gold"]}"/>'
                    f'<path d="M32 18 Q20 4 16 14 Q18 20 32 18 Q46 20 48 14 Q44 4 32 18 Z" fill="{p["gold"]}"/>'))


def icon_double():
    p = PALETTE
    return svg(64, (f'<circle cx="32" cy="32" r="30" fill="{p["ui_green"]}"/>'
                    f'<path d="M14 24 L28 42 M28 24 L14 42" stroke="{p["white"]}" stroke-width="5" '
                    f'stroke-linecap="round"/>'
                    f'<path d="M34 26 Q35 18 42 18 Q50 18 50 25 Q50 31 35 44 L51 44" fill="none" '
                    f'stroke="{p["white"]}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'))


def icon_asset():
    p = PALETTE
    return svg(64, (f'<rect x="14" y="14" width="24" height="44" fill="{p["building2"]}"/>'
                    f'<rect x="36" y="28" width="16" height="30" fill="{p["building1"]}"/>'
                    + "".join(f'<rect x="{18 + 9 * (i % 2)}" y="{19 + 9 * (i // 2)}" width="6" height="5" '
                              f'fill="{p["window"]}"/>' for i in range(8))
                    + f'<rect x="8" y="56" width="50" height="4" fill="{p["shadow"]}"/>'))


def icon_connector():
    p = PALETTE
    return svg(64, (f'<circle cx="32" cy="32" r="30" fill="{p["ui_accent"]}"/>'
                    f'<rect x="28" y="16" width="8" height="32" rx="3" fill="{p["white"]}"/>'
                    f'<rect x="16" y="28" width="32" height="8" rx="3" fill="{p["white"]}"/>'))


def icon_none():
    p = PALETTE
    return svg(64, (f'<circle cx="32" cy="32" r="26" fill="{p["metal"]}"/>'
                    f'<path d="M22 32 Q32 22 42 32" fill="none" stroke="{p["white"]}" stroke-width="4" '
                    f'stroke-linecap="round"/>'))


def icon_calendar():
    p = PALETTE
    return svg(64, (f'<rect x="8" y="12" width="48" height="44" rx="6" fill="{p["white"]}"/>'
                    f'<rect x="8" y="12" width="48" height="14" rx="6" fill="{p["roof"]}"/>'
                    f'<rect x="18" y="6" width="5" height="12" rx="2" fill="{p["shadow"]}"/>'
                    f'<rect x="41" y="6" width="5" height="12" rx="2" fill="{p["shadow"]}"/>'
                    f'<path d="M20 40 L29 48 L45 32" fill="none" stroke="{p["ui_green"]}" stroke-width="5" '
                    f'stroke-linecap="round" stroke-linejoin="round"/>'))


def icon_wheel_entry():
    p = PALETTE
    colours = [p["area1"], p["roof"], p["area2"], p["ui_green"]]
    body = ""
    for i in range(8):
        a0, a1 = math.radians(i * 45 - 90), math.radians(i * 45 - 45)
        body += (f'<path d="M32 32 L{32 + 28 * math.cos(a0):.1f} {32 + 28 * math.sin(a0):.1f} '
                 f'A28 28 0 0 1 {32 + 28 * math.cos(a1):.1f} {32 + 28 * math.sin(a1):.1f} Z" '
                 f'fill="{colours[i % 4]}"/>')
    body += f'<circle cx="32" cy="32" r="28" fill="none" stroke="{p["golddark"]}" stroke-width="3"/>'
    body += f'<circle cx="32" cy="32" r="6" fill="{p["gold"]}"/>'
    return svg(64, body)


def wheel_disc():
    """Twelve wedges; wedge i is centred at i x 30 degrees clockwise from the top, so a wheel
    turned counter-clockwise by i x 30 degrees shows slot i under the pointer at the top."""
    p = PALETTE
    size, c, r = 512, 256, 240
    colours = [p["area1"], p["area5"], p["area3"], p["area0"], p["area4"], p["area2"]]
    body = f'<circle cx="{c}" cy="{c + 6}" r="{r + 10}" fill="{p["shadow"]}" opacity="0.35"/>'
    body += f'<circle cx="{c}" cy="{c}" r="{r + 10}" fill="{p["golddark"]}"/>'
    for i in range(12):
        # Screen angle of the wedge's centre: top is -90 degrees, clockwise is positive in SVG.
        mid = -90 + i * 30
        a0, a1 = math.radians(mid - 15), math.radians(mid + 15)
        body += (f'<path d="M{c} {c} L{c + r * math.cos(a0):.1f} {c + r * math.sin(a0):.1f} '
                 f'A{r} {r} 0 0 1 {c + r * math.cos(a1):.1f} {c + r * math.sin(a1):.1f} Z" '
                 f'fill="{colours[i % 6]}" stroke="{p["white"]}" stroke-width="3"/>')
    for i in range(24):
        a = math.radians(i * 15)
        body += f'<circle cx="{c + (r + 4) * math.cos(a):.1f}" cy="{c + (r + 4) * math.sin(a):.1f}" r="4" fill="{p["light"]}"/>'
    body += f'<circle cx="{c}" cy="{c}" r="40" fill="{p["gold"]}" stroke="{p["golddark"]}" stroke-width="6"/>'
    return svg(size, body)


def wheel_pointer():
    p = PALETTE
    return svg(64, (f'<path d="M12 6 L52 6 L32 58 Z" fill="{p["roof"]}" stroke="{p["white"]}" stroke-width="4" '
                    f'stroke-linejoin="round"/><circle cx="32" cy="18" r="6" fill="{p["white"]}"/>'))


def avatar_default():
    p = PALETTE
    return svg(64, (f'<circle cx="32" cy="32" r="32" fill="{p["metal"]}"/>'
                    f'<circle cx="32" cy="25" r="12" fill="{p["white"]}"/>'
                    f'<path d="M10 58 Q32 30 54 58 Z" fill="{p["white"]}"/>'))


def medal(fill, dark, number):
    p = PALETTE
    digits = {1: 'M29 22 L34 18 L34 44', 2: 'M26 24 Q27 18 32 18 Q38 18 38 24 Q38 29 26 42 L39 42',
              3: 'M26 20 L38 20 L31 29 Q39 29 39 36 Q39 43 32 43 Q27 43 25 39'}
    return svg(64, (f'<path d="M18 2 L28 24 L36 24 L26 2 Z" fill="{p["roof"]}"/>'
                    f'<path d="M46 2 L36 24 L28 24 L38 2 Z" fill="{p["area2"]}"/>'
                    f'<circle cx="32" cy="38" r="22" fill="{dark}"/><circle cx="32" cy="36" r="20" fill="{fill}"/>'
                    f'<g transform="translate(0 5)"><path d="{digits[number]}" fill="none" stroke="{p["white"]}" '
                    f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/></g>'))


def icon_trophy():
    p = PALETTE
    return svg(64, (f'<path d="M18 8 L46 8 L44 30 Q32 42 20 30 Z" fill="{p["gold"]}"/>'
                    f'<path d="M18 12 Q6 12 8 22 Q10 30 20 30" fill="none" stroke="{p["golddark"]}" stroke-width="4"/>'
                    f'<path d="M46 12 Q58 12 56 22 Q54 30 44 30" fill="none" stroke="{p["golddark"]}" stroke-width="4"/>'
                    f'<rect x="28" y="36" width="8" height="12" fill="{p["golddark"]}"/>'
                    f'<rect x="18" y="48" width="28" height="8" rx="3" fill="{p["wood"]}"/>'))


def icon_record(recording):
    p = PALETTE
    inner = (f'<rect x="24" y="24" width="16" height="16" rx="3" fill="{p["white"]}"/>' if recording
             else f'<circle cx="32" cy="32" r="10" fill="{p["white"]}"/>')
    return svg(64, (f'<circle cx="32" cy="32" r="30" fill="{p["roof"]}"/>'
                    f'<circle cx="32" cy="32" r="22" fill="none" stroke="{p["white"]}" stroke-width="4"/>' + inner))


def icon_tools():
    p = PALETTE
    return svg(64, (f'<circle cx="32" cy="32" r="30" fill="{p["metal"]}"/>'
                    f'<path d="M20 44 L38 26" stroke="{p["shadow"]}" stroke-width="7" stroke-linecap="round"/>'
                    f'<circle cx="42" cy="22" r="9" fill="none" stroke="{p["shadow"]}" stroke-width="5"/>'))


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "reward_money": icon_money(), "reward_secretary": icon_secretary(False),
        "reward_secretary_star": icon_secretary(True), "reward_autotap": icon_autotap(),
        "reward_gift": icon_gift(), "reward_double": icon_double(), "reward_asset": icon_asset(),
        "reward_connector": icon_connector(), "reward_none": icon_none(),
        "entry_signin": icon_calendar(), "entry_wheel": icon_wheel_entry(),
        "wheel_disc": wheel_disc(), "wheel_pointer": wheel_pointer(),
        "avatar_default": avatar_default(), "entry_rank": icon_trophy(),
        "entry_record": icon_record(False), "entry_record_on": icon_record(True), "entry_tools": icon_tools(),
        "medal_1": medal(PALETTE["gold"], PALETTE["golddark"], 1),
        "medal_2": medal(PALETTE["metal"], "#8a94a3", 2),
        "medal_3": medal("#d08a4e", PALETTE["wood"], 3),
    }
    for name, text in pictures.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)
    # The game reads PNGs only: bake the SVGs just written.
    subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "svg2png", "bake.py"), OUT], check=True)


if __name__ == "__main__":
    main()
