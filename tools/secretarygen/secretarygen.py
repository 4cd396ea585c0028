#!/usr/bin/env python3
"""Writes the secretaries' pictures and data, and the show-off scene's art, from the shared palette.

Run from the repository root: python3 tools/secretarygen/secretarygen.py
Output (committed):
  assets/secretaries/portrait_NN.svg  360x480, one per secretary (NN = type value 00..26)
  assets/secretaries/avatar_NN.svg    96x96 head-and-shoulders crop of the same drawing
  assets/secretaries/rival.svg        the show-off scene's rival, arms crossed
  assets/secretaries/gift_*.svg       the three gifts (handbag, supercar, villa), 128x128
  assets/icons/secretaries_entry.svg, assets/icons/showoff_entry.svg   entry buttons, 64x64
  assets/config/secretaries.json      names, picture paths, offline bonus and the dialogue lists

The three traits are drawn so they read at a glance:
  style    (YJ/CY/LL): long straight hair with glasses / side ponytail with a clip / short bob with a star pin
  clothing (LF/NP/JK): dark blazer with shirt and tie / pastel cardigan over a blouse / vest over a shirt with a bow
  figure   (TM/HL/GT): petite (large head, short) / balanced / tall and slender (small head, long torso)
"""
import json
import os
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
PALETTE = json.load(open(os.path.join(ROOT, "assets", "palette.json"), encoding="utf-8"))["colors"]
OUT = os.path.join(ROOT, "assets", "secretaries")
ICONS = os.path.join(ROOT, "assets", "icons")
CONFIG = os.path.join(ROOT, "assets", "config", "secretaries.json")

W, H = 360, 480
CX = 180

STYLES = ["YJ", "CY", "LL"]
CLOTHES = ["LF", "NP", "JK"]
FIGURES = ["TM", "HL", "GT"]

NAMES = [
    "林雅琪", "苏晓晴", "陈思雨", "王梦瑶", "赵可欣", "周雨桐", "吴佳怡", "郑书涵", "孙婉清",
    "李诗涵", "何欣妍", "高艺菲", "许若溪", "韩沐晴", "冯梓萱", "曹语嫣", "邓安琪", "彭小蝶",
    "谢雨萌", "唐甜甜", "宋可可", "罗朵朵", "梁小米", "叶乐乐", "方晴天", "夏果果", "白星星",
]

IDLE_LINES = [
    "老板,今天的报表整理好了!", "老板辛苦了,喝杯咖啡吧~", "新的合作方案发到您邮箱啦",
    "今天的行程我都安排好了!", "老板,公司的收益又涨了!", "会议室已经帮您订好了哦",
    "有我在,您安心赚钱吧!", "老板的眼光真是太准了!",
]
INTERACTION_LINES = [
    "谢谢老板的关心,今天也一起加油吧!", "和老板聊天真开心~", "老板送的花我很喜欢!",
    "有老板这样的上司真幸福!", "下班后一起去吃火锅吧?",
]

SKINS = ["#f8d9c0", "#efc39f", "#d9a27a"]
HAIRS = ["#2b2430", "#5a3a2a", "#8a5a36", "#3b2f4a", "#a0622d", "#1f1f26", "#6b4a3a", "#4a3426", "#7a4a2a"]
BACKS = ["#e3f0fb", "#e8f6ee", "#fdeee3"]
SUITS = ["#2f3b55", "#3a3340", "#6e2f3f"]
KNITS = ["#f6b8c8", "#a8dcc8", "#c9b8ec"]
VESTS = ["#3f6fb0", "#5a8a5a", "#b0563f"]


def c(name):
    return PALETTE[name]


def svg(w, h, body, view=None):
    box = view or f"0 0 {w} {h}"
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{box}">{body}</svg>\n'


def figure_of(figure):
    """Head radius, head centre y, shoulder y and half the shoulder width."""
    return [(58, 196, 300, 78), (52, 160, 258, 86), (46, 122, 214, 80)][figure]


def background(style, clothing):
    back = BACKS[style]
    body = f'<rect x="0" y="0" width="{W}" height="{H}" rx="26" fill="{back}"/>'
    # An office window and a potted plant; the plant swaps sides with the clothing for variety.
    body += (f'<rect x="24" y="34" width="110" height="130" rx="8" fill="{c("white")}"/>'
             f'<rect x="32" y="42" width="94" height="114" rx="4" fill="{c("glass")}"/>'
             f'<rect x="77" y="42" width="4" height="114" fill="{c("white")}"/>'
             f'<rect x="32" y="97" width="94" height="4" fill="{c("white")}"/>')
    px = 300 if clothing != 1 else 60
    body += (f'<rect x="{px - 18}" y="402" width="36" height="40" rx="6" fill="{c("wood")}"/>'
             f'<ellipse cx="{px - 12}" cy="388" rx="12" ry="22" fill="{c("car1")}"/>'
             f'<ellipse cx="{px + 12}" cy="384" rx="12" ry="24" fill="{c("car1dark")}"/>'
             f'<ellipse cx="{px}" cy="376" rx="10" ry="26" fill="{c("ui_green")}"/>')
    return body


def torso_path(sy, sw, bottom=H):
    l, r = CX - sw, CX + sw
    return (f"M{l} {bottom} L{l} {sy + 34} Q{l} {sy} {l + 34} {sy} L{r - 34} {sy} Q{r} {sy} {r} {sy + 34} "
            f"L{r} {bottom} Z")


def arms(sy, sw):
    """The inner edges of both sleeves, so the arms read against the body."""
    return "".join(f'<path d="M{CX + s * (sw - 30)} {sy + 56} L{CX + s * (sw - 28)} {H}" stroke="{c("shadow")}" '
                   f'stroke-opacity="0.22" stroke-width="4" fill="none"/>' for s in (-1, 1))


def clothes(clothing, variant, sy, sw):
    return clothes_only(clothing, variant, sy, sw) + arms(sy, sw)


def clothes_only(clothing, variant, sy, sw):
    if clothing == 0:  # blazer, shirt and tie
        suit = SUITS[variant]
        body = f'<path d="{torso_path(sy, sw)}" fill="{suit}"/>'
        body += f'<path d="M{CX - 34} {sy} L{CX} {sy + 120} L{CX + 34} {sy} Z" fill="{c("white")}"/>'
        body += (f'<path d="M{CX - 36} {sy} L{CX - 6} {sy + 128} L{CX - 52} {sy + 60} Z" fill="{c("shadow")}" fill-opacity="0.45"/>'
                 f'<path d="M{CX + 36} {sy} L{CX + 6} {sy + 128} L{CX + 52} {sy + 60} Z" fill="{c("shadow")}" fill-opacity="0.45"/>')
        body += (f'<path d="M{CX - 8} {sy + 6} L{CX + 8} {sy + 6} L{CX + 5} {sy + 20} L{CX + 10} {sy + 86} '
                 f'L{CX} {sy + 100} L{CX - 10} {sy + 86} L{CX - 5} {sy + 20} Z" fill="{c("ui_accent")}"/>')
        body += "".join(f'<circle cx="{CX + 22}" cy="{sy + 150 + 34 * i}" r="6" fill="{c("gold")}"/>' for i in range(2))
        body += f'<rect x="{CX + sw - 54}" y="{sy + 64}" width="26" height="6" rx="3" fill="{c("white")}"/>'
    elif clothing == 1:  # cardigan over a blouse
        knit = KNITS[variant]
        body = f'<path d="{torso_path(sy, sw)}" fill="{knit}"/>'
        body += f'<rect x="{CX - 26}" y="{sy}" width="52" height="{H - sy}" fill="{c("white")}"/>'
        body += (f'<path d="M{CX - 30} {sy} Q{CX - 16} {sy + 26} {CX} {sy + 8} Q{CX + 16} {sy + 26} {CX + 30} {sy} Z" '
                 f'fill="{c("building1")}"/>')
        body += "".join(f'<circle cx="{CX + 34}" cy="{sy + 40 + 38 * i}" r="6" fill="{c("white")}" stroke="{c("shadow")}" '
                        f'stroke-opacity="0.3" stroke-width="2"/>' for i in range(5))
        body += "".join(f'<path d="M{CX - sw + 14} {sy + 60 + 24 * i} L{CX - 40} {sy + 60 + 24 * i}" stroke="{c("white")}" '
                        f'stroke-opacity="0.35" stroke-width="4"/>' for i in range(6))
    else:  # vest over a shirt with a bow and a name badge
        vest = VESTS[variant]
        body = f'<path d="{torso_path(sy, sw)}" fill="{c("white")}"/>'
        body += (f'<path d="M{CX - sw + 26} {H} L{CX - sw + 26} {sy + 40} Q{CX - sw + 30} {sy + 14} {CX - 30} {sy + 10} '
                 f'L{CX} {sy + 110} L{CX + 30} {sy + 10} Q{CX + sw - 30} {sy + 14} {CX + sw - 26} {sy + 40} '
                 f'L{CX + sw - 26} {H} Z" fill="{vest}"/>')
        body += (f'<path d="M{CX} {sy + 18} L{CX - 30} {sy + 4} L{CX - 30} {sy + 36} Z" fill="{c("car4")}"/>'
                 f'<path d="M{CX} {sy + 18} L{CX + 30} {sy + 4} L{CX + 30} {sy + 36} Z" fill="{c("car4")}"/>'
                 f'<circle cx="{CX}" cy="{sy + 18}" r="8" fill="{c("car4dark")}"/>')
        body += (f'<rect x="{CX - sw + 40}" y="{sy + 70}" width="40" height="22" rx="4" fill="{c("white")}"/>'
                 f'<rect x="{CX - sw + 46}" y="{sy + 78}" width="28" height="6" rx="3" fill="{c("window")}"/>')
        body += "".join(f'<circle cx="{CX}" cy="{sy + 140 + 30 * i}" r="5" fill="{c("gold")}"/>' for i in range(3))
    return body


def hair_back(style, hair, hx, hy, r, sy):
    if style == 0:  # long straight hair down to the shoulders and beyond
        return (f'<path d="M{hx - r * 1.15} {hy} Q{hx - r * 1.2} {hy - r * 1.3} {hx} {hy - r * 1.15} '
                f'Q{hx + r * 1.2} {hy - r * 1.3} {hx + r * 1.15} {hy} L{hx + r * 1.25} {sy + 90} '
                f'L{hx - r * 1.25} {sy + 90} Z" fill="{hair}"/>')
    if style == 1:  # a side ponytail with its tie
        return (f'<circle cx="{hx}" cy="{hy - r * 0.1}" r="{r * 1.12}" fill="{hair}"/>'
                f'<path d="M{hx + r * 0.9} {hy - r * 0.5} Q{hx + r * 2.1} {hy} {hx + r * 1.4} {hy + r * 1.9} '
                f'Q{hx + r * 1.2} {hy + r * 0.9} {hx + r * 0.8} {hy - r * 0.1} Z" fill="{hair}"/>'
                f'<circle cx="{hx + r * 1.02}" cy="{hy - r * 0.38}" r="{r * 0.16}" fill="{c("car6")}"/>')
    # a short rounded bob that ends at the chin
    return (f'<path d="M{hx - r * 1.2} {hy + r * 0.9} Q{hx - r * 1.35} {hy - r * 1.4} {hx} {hy - r * 1.2} '
            f'Q{hx + r * 1.35} {hy - r * 1.4} {hx + r * 1.2} {hy + r * 0.9} Z" fill="{hair}"/>')


def face(style, skin, hx, hy, r):
    body = (f'<circle cx="{hx - r * 0.98}" cy="{hy + r * 0.1}" r="{r * 0.16}" fill="{skin}"/>'
            f'<circle cx="{hx + r * 0.98}" cy="{hy + r * 0.1}" r="{r * 0.16}" fill="{skin}"/>'
            f'<ellipse cx="{hx}" cy="{hy}" rx="{r}" ry="{r * 1.08}" fill="{skin}"/>')
    for s in (-1, 1):
        ex = hx + s * r * 0.38
        ey = hy + r * 0.12
        body += (f'<ellipse cx="{ex}" cy="{ey}" rx="{r * 0.1}" ry="{r * 0.14}" fill="{c("shadow")}"/>'
                 f'<circle cx="{ex + r * 0.03}" cy="{ey - r * 0.05}" r="{r * 0.04}" fill="{c("white")}"/>'
                 f'<ellipse cx="{hx + s * r * 0.58}" cy="{hy + r * 0.42}" rx="{r * 0.14}" ry="{r * 0.08}" '
                 f'fill="{c("car4")}" fill-opacity="0.3"/>')
    if style == 2:  # a wide open smile
        body += (f'<path d="M{hx - r * 0.24} {hy + r * 0.48} Q{hx} {hy + r * 0.86} {hx + r * 0.24} {hy + r * 0.48} Z" '
                 f'fill="{c("car4dark")}"/>')
    else:
        body += (f'<path d="M{hx - r * 0.2} {hy + r * 0.52} Q{hx} {hy + r * 0.7} {hx + r * 0.2} {hy + r * 0.52}" '
                 f'fill="none" stroke="{c("car4dark")}" stroke-width="{max(2, r * 0.06):.1f}" stroke-linecap="round"/>')
    return body


def hair_front(style, hair, hx, hy, r):
    if style == 0:  # side-parted fringe and thin glasses
        body = (f'<path d="M{hx - r * 1.02} {hy - r * 0.1} Q{hx - r * 0.9} {hy - r * 1.2} {hx + r * 0.2} {hy - r * 1.12} '
                f'Q{hx - r * 0.2} {hy - r * 0.6} {hx - r * 1.02} {hy - r * 0.1} Z" fill="{hair}"/>'
                f'<path d="M{hx + r * 0.1} {hy - r * 1.12} Q{hx + r * 1.1} {hy - r * 1.0} {hx + r * 1.04} {hy - r * 0.05} '
                f'Q{hx + r * 0.8} {hy - r * 0.7} {hx + r * 0.1} {hy - r * 1.12} Z" fill="{hair}"/>')
        for s in (-1, 1):
            body += (f'<rect x="{hx + s * r * 0.38 - r * 0.24}" y="{hy - r * 0.06}" width="{r * 0.48}" height="{r * 0.36}" '
                     f'rx="{r * 0.1}" fill="none" stroke="{c("shadow")}" stroke-width="{max(2, r * 0.06):.1f}"/>')
        body += (f'<path d="M{hx - r * 0.14} {hy + r * 0.08} L{hx + r * 0.14} {hy + r * 0.08}" stroke="{c("shadow")}" '
                 f'stroke-width="{max(2, r * 0.05):.1f}"/>')
        return body
    if style == 1:  # a swept fringe held by a clip
        return (f'<path d="M{hx - r * 1.04} {hy - r * 0.05} Q{hx - r * 0.8} {hy - r * 1.3} {hx + r * 0.9} {hy - r * 0.95} '
                f'Q{hx + r * 0.2} {hy - r * 0.85} {hx - r * 0.2} {hy - r * 0.35} Q{hx - r * 0.7} {hy - r * 0.45} '
                f'{hx - r * 1.04} {hy - r * 0.05} Z" fill="{hair}"/>'
                f'<rect x="{hx - r * 0.75}" y="{hy - r * 0.82}" width="{r * 0.42}" height="{r * 0.14}" rx="{r * 0.07}" '
                f'transform="rotate(-20 {hx - r * 0.54} {hy - r * 0.75})" fill="{c("ui_accent")}"/>')
    # straight-cut bangs and a star pin
    sx, sy = hx + r * 0.62, hy - r * 0.7
    star = " ".join(f"{sx + (r * 0.22 if i % 2 == 0 else r * 0.1) * cos:.1f},{sy + (r * 0.22 if i % 2 == 0 else r * 0.1) * sin:.1f}"
                    for i, (cos, sin) in enumerate(_star_dirs()))
    return (f'<path d="M{hx - r * 1.06} {hy - r * 0.15} Q{hx - r * 1.05} {hy - r * 1.25} {hx} {hy - r * 1.18} '
            f'Q{hx + r * 1.05} {hy - r * 1.25} {hx + r * 1.06} {hy - r * 0.15} L{hx + r * 0.9} {hy - r * 0.4} '
            f'L{hx - r * 0.9} {hy - r * 0.4} Z" fill="{hair}"/>'
            f'<polygon points="{star}" fill="{c("gold")}"/>')


def _star_dirs():
    import math
    return [(math.cos(math.radians(-90 + 36 * i)), math.sin(math.radians(-90 + 36 * i))) for i in range(10)]


def secretary_body(value, with_background=True):
    style, clothing, figure = value // 9, value // 3 % 3, value % 3
    r, hy, sy, sw = figure_of(figure)
    skin = SKINS[(value * 2 + figure) % 3]
    hair = HAIRS[value % len(HAIRS)]
    variant = (value + style) % 3
    body = background(style, clothing) if with_background else ""
    body += hair_back(style, hair, CX, hy, r, sy)
    body += f'<rect x="{CX - r * 0.28}" y="{hy + r * 0.7}" width="{r * 0.56}" height="{sy - hy - r * 0.6}" fill="{skin}"/>'
    body += clothes(clothing, variant, sy, sw)
    body += face(style, skin, CX, hy, r)
    body += hair_front(style, hair, CX, hy, r)
    return body, (r, hy)


def portrait(value):
    body, _ = secretary_body(value)
    return svg(W, H, body)


def avatar(value):
    body, (r, hy) = secretary_body(value)
    side = r * 3.3
    return svg(96, 96, body, view=f"{CX - side / 2:.1f} {hy - side * 0.45:.1f} {side:.1f} {side:.1f}")


def rival():
    """小美: wavy red-brown hair, sunglasses on her head, a red dress and crossed arms."""
    r, hy, sy, sw = 52, 150, 250, 90
    skin, hair = SKINS[0], "#8a3a2a"
    body = f'<rect x="0" y="0" width="{W}" height="{H}" rx="26" fill="#fbe3ea"/>'
    body += "".join(f'<circle cx="{40 + 70 * i}" cy="{60 + 30 * (i % 2)}" r="6" fill="{c("gold")}" fill-opacity="0.6"/>' for i in range(5))
    body += (f'<path d="M{CX - r * 1.3} {sy + 60} Q{CX - r * 1.5} {hy - r * 1.5} {CX} {hy - r * 1.2} '
             f'Q{CX + r * 1.5} {hy - r * 1.5} {CX + r * 1.3} {sy + 60} Q{CX} {sy + 20} {CX - r * 1.3} {sy + 60} Z" fill="{hair}"/>')
    body += f'<rect x="{CX - r * 0.28}" y="{hy + r * 0.7}" width="{r * 0.56}" height="{sy - hy - r * 0.6}" fill="{skin}"/>'
    body += f'<path d="{torso_path(sy, sw)}" fill="{c("car4")}"/>'
    body += f'<path d="M{CX - 40} {sy} Q{CX} {sy + 40} {CX + 40} {sy} Z" fill="{skin}"/>'
    body += f'<circle cx="{CX}" cy="{sy + 34}" r="7" fill="{c("gold")}"/>'
    # crossed arms
    body += (f'<rect x="{CX - sw + 4}" y="{sy + 120}" width="{sw * 2 - 8}" height="44" rx="22" fill="{c("car4dark")}"/>'
             f'<circle cx="{CX - sw + 30}" cy="{sy + 142}" r="16" fill="{skin}"/>'
             f'<circle cx="{CX + sw - 30}" cy="{sy + 142}" r="16" fill="{skin}"/>')
    body += f'<ellipse cx="{CX}" cy="{hy}" rx="{r}" ry="{r * 1.08}" fill="{skin}"/>'
    for s in (-1, 1):
        ex, ey = CX + s * r * 0.38, hy + r * 0.15
        # raised, annoyed brows and half-closed eyes
        body += (f'<path d="M{ex - r * 0.18} {ey - r * 0.26 - s * r * 0.0} L{ex + r * 0.18} {ey - r * 0.18 - s * r * 0.1}" '
                 f'stroke="{c("shadow")}" stroke-width="4" stroke-linecap="round" transform="scale(1 1)"/>'
                 f'<path d="M{ex - r * 0.12} {ey} Q{ex} {ey + r * 0.1} {ex + r * 0.12} {ey}" fill="none" stroke="{c("shadow")}" '
                 f'stroke-width="4" stroke-linecap="round"/>'
                 f'<ellipse cx="{CX + s * r * 0.6}" cy="{hy + r * 0.45}" rx="{r * 0.14}" ry="{r * 0.08}" fill="{c("car4")}" fill-opacity="0.35"/>')
    body += (f'<path d="M{CX - r * 0.18} {hy + r * 0.62} Q{CX} {hy + r * 0.5} {CX + r * 0.18} {hy + r * 0.62}" fill="none" '
             f'stroke="{c("car4dark")}" stroke-width="4" stroke-linecap="round"/>')
    # sunglasses pushed up into the hair
    body += (f'<rect x="{CX - r * 0.7}" y="{hy - r * 0.98}" width="{r * 0.6}" height="{r * 0.3}" rx="{r * 0.12}" fill="{c("shadow")}"/>'
             f'<rect x="{CX + r * 0.1}" y="{hy - r * 0.98}" width="{r * 0.6}" height="{r * 0.3}" rx="{r * 0.12}" fill="{c("shadow")}"/>'
             f'<rect x="{CX - r * 0.12}" y="{hy - r * 0.9}" width="{r * 0.24}" height="{r * 0.08}" fill="{c("shadow")}"/>')
    # an anger puff beside her head
    body += (f'<g transform="translate(262 92)"><path d="M-14 -4 L-4 -4 L-4 -14 M4 -14 L4 -4 L14 -4 M14 4 L4 4 L4 14 '
             f'M-4 14 L-4 4 L-14 4" fill="none" stroke="{c("car4")}" stroke-width="5" stroke-linecap="round"/></g>')
    return svg(W, H, body)


def gift_bag():
    return svg(128, 128, (f'<rect x="0" y="0" width="128" height="128" rx="24" fill="#fdeef2"/>'
                          f'<path d="M44 46 Q44 20 64 20 Q84 20 84 46" fill="none" stroke="{c("golddark")}" stroke-width="8"/>'
                          f'<path d="M24 46 L104 46 L96 110 L32 110 Z" fill="#d9467a"/>'
                          f'<rect x="54" y="60" width="20" height="14" rx="4" fill="{c("gold")}"/>'))


def gift_car():
    return svg(128, 128, (f'<rect x="0" y="0" width="128" height="128" rx="24" fill="#eef3fd"/>'
                          f'<path d="M12 84 L20 64 Q40 58 52 46 L84 46 Q98 58 112 66 L116 84 Z" fill="{c("car4")}"/>'
                          f'<path d="M56 52 L82 52 L92 64 L48 64 Z" fill="{c("glass")}"/>'
                          f'<circle cx="38" cy="88" r="12" fill="{c("tyre")}"/><circle cx="94" cy="88" r="12" fill="{c("tyre")}"/>'
                          f'<circle cx="38" cy="88" r="5" fill="{c("metal")}"/><circle cx="94" cy="88" r="5" fill="{c("metal")}"/>'
                          f'<rect x="104" y="70" width="10" height="5" rx="2" fill="{c("light")}"/>'))


def gift_villa():
    return svg(128, 128, (f'<rect x="0" y="0" width="128" height="128" rx="24" fill="#eef8ef"/>'
                          f'<rect x="18" y="58" width="92" height="52" fill="{c("building3")}"/>'
                          f'<path d="M10 62 L64 22 L118 62 Z" fill="{c("roof")}"/>'
                          f'<rect x="54" y="80" width="20" height="30" rx="3" fill="{c("wood")}"/>'
                          f'<rect x="28" y="70" width="18" height="16" rx="2" fill="{c("window")}"/>'
                          f'<rect x="82" y="70" width="18" height="16" rx="2" fill="{c("window")}"/>'
                          f'<rect x="10" y="108" width="108" height="8" rx="4" fill="{c("ui_green")}"/>'))


def entry_secretaries():
    body, (r, hy) = secretary_body(0, with_background=False)
    side = r * 3.0
    return svg(64, 64, body, view=f"{CX - side / 2:.1f} {hy - side * 0.45:.1f} {side:.1f} {side:.1f}")


def entry_showoff():
    return svg(64, 64, (f'<path d="M8 46 L12 18 L24 32 L32 12 L40 32 L52 18 L56 46 Z" fill="{c("gold")}"/>'
                        f'<rect x="8" y="46" width="48" height="8" rx="3" fill="{c("golddark")}"/>'
                        f'<circle cx="32" cy="38" r="5" fill="{c("car4")}"/>'
                        f'<circle cx="20" cy="40" r="3" fill="{c("glass")}"/><circle cx="44" cy="40" r="3" fill="{c("glass")}"/>'))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    rows = []
    for value in range(27):
        write(os.path.join(OUT, f"portrait_{value:02d}.svg"), portrait(value))
        write(os.path.join(OUT, f"avatar_{value:02d}.svg"), avatar(value))
        rows.append({
            "ItemsName_str": NAMES[value],
            "ItemsIcon_spr": f"secretaries/portrait_{value:02d}.png",
            "ItemCost_int": 0,
            "ItemValueAdded_int": 0,
            "UpgradeItemValueAdded": 0,
            "ItemsShowAvatarspr": f"secretaries/avatar_{value:02d}.png",
            "offlineNums": [0.05, 0.06, 0.07][value // 9],
        })
    write(os.path.join(OUT, "rival.svg"), rival())
    write(os.path.join(OUT, "gift_bag.svg"), gift_bag())
    write(os.path.join(OUT, "gift_car.svg"), gift_car())
    write(os.path.join(OUT, "gift_villa.svg"), gift_villa())
    write(os.path.join(ICONS, "secretaries_entry.svg"), entry_secretaries())
    write(os.path.join(ICONS, "showoff_entry.svg"), entry_showoff())
    config = {
        "SecretaryName_str": "秘书",
        "SecretaryCoding_str": "Secretary_",
        "MySecretaryItems": rows,
        "SecretaryDialogue": IDLE_LINES,
        "QMHDSecretaryDialogue": INTERACTION_LINES,
    }
    write(CONFIG, json.dumps(config, ensure_ascii=False, indent=2) + "\n")
    # The game reads PNGs only: bake the SVGs just written.
    subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "svg2png", "bake.py"), OUT, ICONS], check=True)


if __name__ == "__main__":
    main()
