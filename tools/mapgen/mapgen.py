#!/usr/bin/env python3
"""Writes the game's map asset from the prepared province outlines.

Run once from the repository root; its output under assets/map/ is committed:
    python3 tools/mapgen/mapgen.py OUTLINES assets/map

OUTLINES is the folder of prepared province outlines (provinces.json, neighbours.json) that
assets/map/README.md describes.

World units are the outlines' own plane: x = (lon - 105) * cos(35 deg), y = lat - 35, y north.
Every area gets a fill and a border picture (white, tinted by the game at run time), its cities at
their real positions, city links inside the area and to the nearest city of each neighbouring
area, and the lock sign at the province's label point. ChooseIt lists, one per province index,
start at the home province and take the others in breadth-first order over the neighbour graph.
"""
import json
import math
import os
import sys
from collections import deque

sys.path.insert(0, os.path.dirname(__file__))
from cities import CITIES  # noqa: E402

COS35 = math.cos(math.radians(35.0))
PIXELS_PER_UNIT = 48          # the pictures' resolution; the renderer scales them to the zoom
BORDER_WIDTH = 0.07           # in world units
PICTURE_MARGIN = 0.1          # room for the border's stroke around the fill
MIN_CITY_SPACING = 0.3        # keeps every road at two segments or more, even in the small provinces
MAX_ROAD = 20.0               # well under the car's road buffer limit of 25.5 units
PALETTE_SIZE = 6
FICTIONAL_INDEX = 34
DEFAULT_INDEX = 28


def project(lon, lat):
    return ((lon - 105.0) * COS35, lat - 35.0)


def point_in_ring(x, y, ring):
    inside = False
    n = len(ring)
    for i in range(n):
        x1, y1 = ring[i]
        x2, y2 = ring[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            xc = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if x < xc:
                inside = not inside
    return inside


def inside_province(x, y, polygons):
    return any(point_in_ring(x, y, ring) for ring in polygons)


def bounds_of(polygons):
    xs = [p[0] for ring in polygons for p in ring]
    ys = [p[1] for ring in polygons for p in ring]
    return min(xs), min(ys), max(xs), max(ys)


def place_cities(province):
    """Projects the cities; one that falls outside the simplified outline is pulled towards the
    label point until it is inside, and cities are kept MIN_CITY_SPACING apart."""
    label = (province["x"], province["y"])
    placed = []
    for name, lon, lat in CITIES[province["index"]]:
        x, y = project(lon, lat)
        for _ in range(20):
            if inside_province(x, y, province["polygons"]):
                break
            x, y = x + (label[0] - x) * 0.15, y + (label[1] - y) * 0.15
        for other in placed:
            dx, dy = x - other["x"], y - other["y"]
            d = math.hypot(dx, dy)
            if d < MIN_CITY_SPACING:
                if d < 1e-6:
                    dx, dy, d = 1.0, 0.0, 1.0
                x = other["x"] + dx / d * MIN_CITY_SPACING
                y = other["y"] + dy / d * MIN_CITY_SPACING
        placed.append({"name": name, "x": round(x, 4), "y": round(y, 4)})
    return placed


def distance(a, b):
    return math.hypot(a["x"] - b["x"], a["y"] - b["y"])


def link_inside(cities):
    """A minimum spanning tree plus every further pair closer than the tree's longest edge."""
    n = len(cities)
    in_tree = {0}
    edges = set()
    longest = 0.0
    while len(in_tree) < n:
        best = None
        for i in in_tree:
            for j in range(n):
                if j in in_tree:
                    continue
                d = distance(cities[i], cities[j])
                if best is None or d < best[0]:
                    best = (d, i, j)
        d, i, j = best
        edges.add((min(i, j), max(i, j)))
        longest = max(longest, d)
        in_tree.add(j)
    for i in range(n):
        for j in range(i + 1, n):
            if distance(cities[i], cities[j]) <= longest:
                edges.add((i, j))
    return edges


def road_offsets(index, city_index):
    """Six unit directions, turned a little per city, so roads bend differently everywhere."""
    turn = ((index * 7 + city_index * 3) % 12) * 5.0
    out = []
    for k in range(6):
        a = math.radians(turn + k * 60.0)
        out.append([round(math.cos(a), 4), round(math.sin(a), 4)])
    return out


def colour_areas(neighbours):
    """Greedy colouring in order of falling degree, so no two neighbours share a palette entry."""
    order = sorted(range(len(neighbours)), key=lambda i: -len(neighbours[i]))
    colour = {}
    for i in order:
        used = {colour[j] for j in neighbours[i] if j in colour}
        colour[i] = next(c for c in range(PALETTE_SIZE) if c not in used)
    return [colour[i] for i in range(len(neighbours))]


def breadth_first(home, neighbours):
    seen = [home]
    queue = deque([home])
    while queue:
        a = queue.popleft()
        for b in sorted(neighbours[a]):
            if b not in seen:
                seen.append(b)
                queue.append(b)
    for a in range(len(neighbours)):  # an area without a land or sea link still belongs to the map
        if a not in seen:
            seen.append(a)
    return seen


def svg_path(polygons, origin_x, top_y):
    parts = []
    for ring in polygons:
        pts = [f"{(x - origin_x) * PIXELS_PER_UNIT:.1f},{(top_y - y) * PIXELS_PER_UNIT:.1f}" for x, y in ring]
        parts.append("M" + " L".join(pts) + " Z")
    return " ".join(parts)


def write_pictures(province, out_dir):
    minx, miny, maxx, maxy = bounds_of(province["polygons"])
    ox, oy = minx - PICTURE_MARGIN, miny - PICTURE_MARGIN
    top = maxy + PICTURE_MARGIN
    w = (maxx - minx + 2 * PICTURE_MARGIN) * PIXELS_PER_UNIT
    h = (maxy - miny + 2 * PICTURE_MARGIN) * PIXELS_PER_UNIT
    d = svg_path(province["polygons"], ox, top)
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}" viewBox="0 0 {w:.1f} {h:.1f}">'
    stem = f"{province['index']:02d}"
    with open(os.path.join(out_dir, f"{stem}_fill.svg"), "w", encoding="utf-8") as f:
        f.write(f'{head}<path d="{d}" fill="#ffffff" fill-rule="evenodd"/></svg>\n')
    stroke = BORDER_WIDTH * PIXELS_PER_UNIT
    with open(os.path.join(out_dir, f"{stem}_border.svg"), "w", encoding="utf-8") as f:
        f.write(f'{head}<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{stroke:.1f}" '
                f'stroke-linejoin="round"/></svg>\n')
    return {"fill": f"areas/{stem}_fill.png", "border": f"areas/{stem}_border.png",
            "origin": [round(ox, 4), round(oy, 4)],
            "size": [round(w / PIXELS_PER_UNIT, 4), round(h / PIXELS_PER_UNIT, 4)]}


def main(src, out):
    provinces = json.load(open(os.path.join(src, "provinces.json"), encoding="utf-8"))
    neighbours = json.load(open(os.path.join(src, "neighbours.json"), encoding="utf-8"))["neighbours"]
    provinces.sort(key=lambda p: p["index"])
    os.makedirs(os.path.join(out, "areas"), exist_ok=True)
    palette = colour_areas(neighbours)

    areas = []
    for p in provinces:
        cities = place_cities(p)
        for ci, c in enumerate(cities):
            c["links"] = []
            c["roadCurveOffsets"] = road_offsets(p["index"], ci)
            c["building"] = 0 if ci == 0 else 1 + (p["index"] + ci) % 3
        for i, j in sorted(link_inside(cities)):
            cities[i]["links"].append([p["index"], j])
            cities[j]["links"].append([p["index"], i])
        area = {"index": p["index"], "name": p["name"], "colorPaletteNumber": palette[p["index"]],
                "lock": [p["x"], p["y"]], "bounds": [round(v, 4) for v in bounds_of(p["polygons"])],
                "neighbours": sorted(neighbours[p["index"]]), "cities": cities}
        area.update(write_pictures(p, os.path.join(out, "areas")))
        areas.append(area)

    for a in areas:  # the nearest pair of cities links each pair of neighbouring areas, both ways
        for b_index in a["neighbours"]:
            if b_index < a["index"]:
                continue
            b = areas[b_index]
            best = min(((distance(ca, cb), i, j) for i, ca in enumerate(a["cities"])
                        for j, cb in enumerate(b["cities"])))
            d, i, j = best
            if d > MAX_ROAD:
                raise SystemExit(f"road {a['name']}-{b['name']} is {d:.2f} units long")
            a["cities"][i]["links"].append([b["index"], j])
            b["cities"][j]["links"].append([a["index"], i])

    choose = [breadth_first(home, neighbours) for home in range(len(areas))]
    choose.append(list(choose[DEFAULT_INDEX]))  # the fictional province has no land of its own
    all_b = [a["bounds"] for a in areas]
    camera = [round(min(b[0] for b in all_b) - 1, 2), round(min(b[1] for b in all_b) - 1, 2),
              round(max(b[2] for b in all_b) + 1, 2), round(max(b[3] for b in all_b) + 1, 2)]
    asset = {
        "about": "Generated by tools/mapgen/mapgen.py from the prepared province outlines; do not edit.",
        "pixelsPerUnit": PIXELS_PER_UNIT,
        "paletteSize": PALETTE_SIZE,
        "cameraBounds": camera,
        "areas": areas,
        "chooseIt": [{"names": (areas[i]["name"] if i < len(areas) else "神秘圣地"), "childAreas": lst}
                     for i, lst in enumerate(choose)],
    }
    with open(os.path.join(out, "map.json"), "w", encoding="utf-8") as f:
        json.dump(asset, f, ensure_ascii=False, indent=1)
        f.write("\n")
    write_preview(areas, camera, os.path.join(out, "preview.svg"))
    # The game reads PNGs only: bake the SVGs just written.
    subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "svg2png", "bake.py"), os.path.join(out, "areas")], check=True)


def write_preview(areas, camera, path):
    scale = 20
    w = (camera[2] - camera[0]) * scale
    h = (camera[3] - camera[1]) * scale
    colours = ["#7fc8a9", "#f6c85f", "#6f9fd8", "#f08a5d", "#b88bd6", "#9ad0ec"]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}">',
           f'<rect width="{w:.0f}" height="{h:.0f}" fill="#20344f"/>']
    provinces = json.load(open(os.path.join(sys.argv[1], "provinces.json"), encoding="utf-8"))
    for p in sorted(provinces, key=lambda q: q["index"]):
        a = areas[p["index"]]
        for ring in p["polygons"]:
            pts = " ".join(f"{(x - camera[0]) * scale:.1f},{(camera[3] - y) * scale:.1f}" for x, y in ring)
            out.append(f'<polygon points="{pts}" fill="{colours[a["colorPaletteNumber"]]}" stroke="#ffffff" stroke-width="1"/>')
    for a in areas:
        for c in a["cities"]:
            for ai, ci in c["links"]:
                o = areas[ai]["cities"][ci]
                out.append(f'<line x1="{(c["x"] - camera[0]) * scale:.1f}" y1="{(camera[3] - c["y"]) * scale:.1f}" '
                           f'x2="{(o["x"] - camera[0]) * scale:.1f}" y2="{(camera[3] - o["y"]) * scale:.1f}" '
                           f'stroke="#333333" stroke-width="1.5"/>')
    for a in areas:
        for c in a["cities"]:
            out.append(f'<circle cx="{(c["x"] - camera[0]) * scale:.1f}" cy="{(camera[3] - c["y"]) * scale:.1f}" r="3" fill="#d7263d"/>')
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: mapgen.py <prepared map folder> <output folder>")
    main(sys.argv[1], sys.argv[2])
