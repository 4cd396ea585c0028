#!/usr/bin/env python3
"""Bakes every SVG picture of the given asset folders into a PNG beside it, with the
richmerge-svg2png tool of a build (build/release by default; RICH_SVG2PNG names another).
The game reads only the PNGs; the SVGs stay as the generators' sources. Each asset generator
runs this on the folders it writes; run it by hand after editing an SVG:

    python3 tools/svg2png/bake.py assets/icons assets/sprites
"""
import glob
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Pictures for people, not for the game.
NOT_BAKED = {"preview.svg"}
# Pictures that one screen shows much smaller than their full size get a copy baked at that size
# too, so that screen decodes and scales no more pixels than it shows: the scratch-card shop's
# tiles (252x362 design pixels) of the cards played at full size.
SMALLER_COPIES = {f"lottery_card{k}.svg": [(f"lottery_card{k}_tile.png", 252, 362)] for k in range(1, 5)}


def converter():
    tool = os.environ.get("RICH_SVG2PNG") or os.path.join(ROOT, "build", "release", "tools", "richmerge-svg2png")
    if not os.access(tool, os.X_OK):
        subprocess.run(["cmake", "--build", "--preset", "release", "-j4", "--target", "richmerge-svg2png"],
                       cwd=ROOT, check=True)
    return tool


def bake(folders, only=None):
    tool = converter()
    count = 0
    for folder in folders:
        for svg in sorted(glob.glob(os.path.join(folder, "**", "*.svg"), recursive=True)):
            name = os.path.basename(svg)
            if name in NOT_BAKED or (only and name not in only):
                continue
            subprocess.run([tool, svg, svg[:-4] + ".png"], check=True)
            count += 1
            for copy, width, height in SMALLER_COPIES.get(name, []):
                subprocess.run([tool, "--size", f"{width}x{height}", svg, os.path.join(os.path.dirname(svg), copy)],
                               check=True)
                count += 1
    return count


if __name__ == "__main__":
    folders = sys.argv[1:] or [os.path.join(ROOT, "assets", d)
                               for d in ("sprites", "icons", "lottery", "secretaries", "map")]
    print("baked", bake(folders), "pictures")
