"""The collections scene: its five pages' frames and panels, the twelve bugs, leaves
and nuts, bones of two skeletons and bottle caps, and their small versions lying in
the yard (collectables_small.png)."""
import math

from PIL import Image

import things as T
from artlib import (Canvas, Rand, darker, ellipse, fill, hgrad, lighter, mix, poly, rgrad, rrect, seed_of,
                    star, stroke, text_mid, vgrad)
from registry import recipe

INSECTS = ["fly", "pincherbug", "scorpion", "redbug", "greybeetle", "ladybug", "butterfly", "cricket",
           "dragonfly", "leafbug", "spider", "greenbug"]
LEAF_KIND = {1: "oak", 2: "maple", 3: "red_maple", 4: "ginkgo", 5: "walnut", 6: "birch", 7: "twig", 8: "acorn",
             9: "holly", 10: "pinecone", 11: "chestnut", 12: "golden"}
# page order of the leaves page: the files leaf6, leaf1, leaf7, ... as the scene lists them
LEAF_PAGE = [6, 1, 7, 8, 10, 5, 11, 2, 4, 12, 3, 9]
LEAVES = [LEAF_KIND[n] for n in LEAF_PAGE]


# --- bugs ---------------------------------------------------------------------------

def _legs(ctx, cx, cy, r, n=3, spread=0.9, c="ink", wdt=None):
    wdt = wdt or max(1.0, r / 7)
    for k in range(n):
        a = (k - (n - 1) / 2) * spread / max(1, n - 1) * 2
        for s in (-1, 1):
            ctx.move_to(cx + s * r * 0.4, cy + a * r * 0.5)
            ctx.line_to(cx + s * r * 1.05, cy + a * r * 0.7 - r * 0.1)
            ctx.line_to(cx + s * r * 1.3, cy + a * r * 1.0 + r * 0.25)
    stroke(ctx, c, wdt)


def _wing(ctx, cx, cy, rx, ry, ang, c, a=0.6):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(ang)
    ellipse(ctx, rx, 0, rx, ry)
    ctx.restore()
    ctx.set_source_rgba(*c, a) if isinstance(c, tuple) else None
    if not isinstance(c, tuple):
        from artlib import col
        ctx.set_source_rgba(*col(c, a))
    ctx.fill_preserve()
    stroke(ctx, T.LINE, max(0.8, rx / 14), 0.8)


def bug(ctx, cx, cy, r, kind):
    """A bug seen from above, about 2.6 r wide, centred on (cx, cy)."""
    if kind == "fly":
        _legs(ctx, cx, cy, r * 0.8)
        _wing(ctx, cx, cy - r * 0.1, r * 0.7, r * 0.3, -0.5, (0.85, 0.92, 1.0), 0.7)
        _wing(ctx, cx, cy - r * 0.1, r * 0.7, r * 0.3, math.pi + 0.5, (0.85, 0.92, 1.0), 0.7)
        ellipse(ctx, cx, cy + r * 0.2, r * 0.35, r * 0.55)
        T.body(ctx, "grey_dk", cy - r * 0.3, cy + r * 0.8, max(1, r / 10))
        for s in (-1, 1):
            ellipse(ctx, cx + s * r * 0.2, cy - r * 0.45, r * 0.2, r * 0.2)
            T.flat(ctx, "red_dk", max(0.8, r / 14))
    elif kind in ("pincherbug", "redbug", "greybeetle", "greenbug", "leafbug"):
        c = {"pincherbug": "brown", "redbug": "red", "greybeetle": "grey", "greenbug": "green", "leafbug": "leaf"}[kind]
        _legs(ctx, cx, cy, r)
        if kind == "pincherbug":
            for s in (-1, 1):
                ctx.move_to(cx + s * r * 0.15, cy + r * 0.8)
                ctx.curve_to(cx + s * r * 0.5, cy + r * 1.2, cx + s * r * 0.2, cy + r * 1.4, cx, cy + r * 1.35)
                stroke(ctx, "brown_dk", max(1.5, r / 5))
        if kind == "leafbug":
            T.leaf(ctx, cx, cy + r * 0.9, r * 1.8, -math.pi / 2, "leaf")
        else:
            ellipse(ctx, cx, cy + r * 0.15, r * 0.55, r * (0.75 if kind != "pincherbug" else 0.95))
            T.body(ctx, c, cy - r * 0.6, cy + r * 0.9, max(1, r / 10))
            ctx.move_to(cx, cy - r * 0.55)
            ctx.line_to(cx, cy + r * 0.85)
            stroke(ctx, darker(c, 0.5), max(0.8, r / 12))
        ellipse(ctx, cx, cy - r * 0.7, r * 0.3, r * 0.22)
        T.flat(ctx, darker(c, 0.4), max(0.8, r / 12))
        for s in (-1, 1):
            ctx.move_to(cx + s * r * 0.1, cy - r * 0.85)
            ctx.line_to(cx + s * r * 0.45, cy - r * 1.3)
        stroke(ctx, T.LINE, max(0.8, r / 12))
    elif kind == "ladybug":
        _legs(ctx, cx, cy, r * 0.9)
        ellipse(ctx, cx, cy + r * 0.1, r * 0.7, r * 0.75)
        T.body(ctx, "red", cy - r * 0.65, cy + r * 0.85, max(1, r / 10))
        ctx.move_to(cx, cy - r * 0.6)
        ctx.line_to(cx, cy + r * 0.85)
        stroke(ctx, "ink", max(0.8, r / 12))
        for px, py in ((-0.35, -0.1), (0.35, -0.1), (-0.3, 0.4), (0.3, 0.4), (0, 0.15)):
            ellipse(ctx, cx + px * r, cy + py * r, r * 0.12, r * 0.12)
            fill(ctx, "ink")
        ellipse(ctx, cx, cy - r * 0.7, r * 0.32, r * 0.2)
        fill(ctx, "ink")
    elif kind == "butterfly":
        for s in (-1, 1):
            ellipse(ctx, cx + s * r * 0.55, cy - r * 0.3, r * 0.55, r * 0.5)
            T.body(ctx, "orange", cy - r * 0.8, cy + r * 0.2, max(1, r / 10))
            ellipse(ctx, cx + s * r * 0.45, cy + r * 0.45, r * 0.38, r * 0.35)
            T.body(ctx, "yellow", cy + r * 0.1, cy + r * 0.8, max(1, r / 10))
            ellipse(ctx, cx + s * r * 0.6, cy - r * 0.35, r * 0.15, r * 0.15)
            fill(ctx, "ink")
        rrect(ctx, cx - r * 0.08, cy - r * 0.7, r * 0.16, r * 1.4, r * 0.08)
        fill(ctx, "ink")
    elif kind == "cricket":
        for s in (-1, 1):
            ctx.move_to(cx + s * r * 0.2, cy + r * 0.3)
            ctx.line_to(cx + s * r * 0.9, cy - r * 0.2)
            ctx.line_to(cx + s * r * 1.1, cy + r * 1.0)
        stroke(ctx, "green_dk", max(1.2, r / 7))
        ellipse(ctx, cx, cy + r * 0.1, r * 0.3, r * 0.85)
        T.body(ctx, "green", cy - r * 0.75, cy + r * 0.95, max(1, r / 10))
        for s in (-1, 1):
            ctx.move_to(cx + s * r * 0.1, cy - r * 0.7)
            ctx.curve_to(cx + s * r * 0.5, cy - r * 1.3, cx + s * r * 0.9, cy - r * 1.2, cx + s * r * 1.1, cy - r * 1.0)
        stroke(ctx, T.LINE, max(0.8, r / 14))
    elif kind == "dragonfly":
        for s in (-1, 1):
            for k, dy in enumerate((-0.35, 0.0)):
                _wing(ctx, cx, cy + dy * r, r * 0.65, r * 0.16, 0.15 * (k * 2 - 1) + (0 if s > 0 else math.pi), (0.8, 0.95, 1.0), 0.7)
        rrect(ctx, cx - r * 0.09, cy - r * 0.5, r * 0.18, r * 1.5, r * 0.09)
        T.body(ctx, "blue", cy - r * 0.5, cy + r, max(0.8, r / 14))
        for s in (-1, 1):
            ellipse(ctx, cx + s * r * 0.12, cy - r * 0.58, r * 0.13, r * 0.13)
            T.flat(ctx, "green", max(0.8, r / 14))
    elif kind == "scorpion":
        _legs(ctx, cx, cy + r * 0.1, r * 0.9, 4, 1.1, "brown_dk")
        for s in (-1, 1):
            ctx.move_to(cx + s * r * 0.2, cy - r * 0.4)
            ctx.line_to(cx + s * r * 0.7, cy - r * 0.9)
            stroke(ctx, "brown_dk", max(1.5, r / 6))
            ellipse(ctx, cx + s * r * 0.78, cy - r * 1.0, r * 0.2, r * 0.14)
            T.flat(ctx, "brown", max(0.8, r / 12))
        ellipse(ctx, cx, cy, r * 0.38, r * 0.6)
        T.body(ctx, "brown", cy - r * 0.6, cy + r * 0.6, max(1, r / 10))
        ctx.move_to(cx, cy + r * 0.55)
        ctx.curve_to(cx + r * 0.1, cy + r * 1.2, cx + r * 0.9, cy + r * 1.1, cx + r * 0.7, cy + r * 0.5)
        stroke(ctx, "brown_dk", max(2, r / 4))
        ellipse(ctx, cx + r * 0.68, cy + r * 0.45, r * 0.1, r * 0.1)
        fill(ctx, "red_dk")
    elif kind == "spider":
        T.spider(ctx, cx, cy, r * 0.8, (0.15, 0.12, 0.12))
        ellipse(ctx, cx, cy + r * 0.25, r * 0.18, r * 0.18)
        fill(ctx, "red")


# --- leaves, nuts and twigs -----------------------------------------------------------

def _lobed_leaf(ctx, cx, cy, s, c, lobes=5, depth=0.3, ang=0.0):
    pts = []
    n = lobes * 8
    for i in range(n + 1):
        t = i / n
        a = -math.pi / 2 + (t - 0.5) * math.pi * 1.6
        rr = s * (1 - depth * (0.5 + 0.5 * math.cos(t * lobes * 2 * math.pi)))
        pts.append((rr * math.cos(a), rr * math.sin(a) * 1.05))
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(ang)
    ctx.move_to(0, s * 0.25)
    for p in pts:
        ctx.line_to(p[0], p[1])
    ctx.close_path()
    ctx.restore()
    T.body(ctx, c, cy - s, cy + s, max(1, s / 25))
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(ang)
    ctx.move_to(0, s * 0.6)
    ctx.line_to(0, -s * 0.8)
    for k in (-1, 1):
        ctx.move_to(0, 0)
        ctx.line_to(k * s * 0.5, -s * 0.5)
    ctx.restore()
    stroke(ctx, darker(c, 0.35), max(1, s / 25))


def _maple(ctx, cx, cy, s, c):
    pts = []
    for i in range(15):
        a = -math.pi / 2 + (i - 7) * math.pi / 9
        rr = s if i % 2 == 0 else s * 0.45
        if i in (0, 14):
            rr = s * 0.5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    poly(ctx, [(cx, cy + s * 0.2)] + pts)
    T.body(ctx, c, cy - s, cy + s * 0.3, max(1, s / 25))
    ctx.move_to(cx, cy + s * 0.7)
    ctx.line_to(cx, cy - s * 0.6)
    stroke(ctx, darker(c, 0.4), max(1.2, s / 20))


def leaf_item(ctx, x, y, w, h, kind):
    cx, cy, s = x + w / 2, y + h / 2, min(w, h) * 0.42
    if kind == "oak":
        _lobed_leaf(ctx, cx, cy, s, (0.55, 0.62, 0.2), 4, 0.25, 0.3)
    elif kind == "birch":
        T.leaf(ctx, cx - s * 0.9, cy + s * 0.4, s * 1.9, -0.5, "yellow")
    elif kind == "maple":
        _maple(ctx, cx, cy, s, "orange")
    elif kind == "red_maple":
        _maple(ctx, cx, cy, s, "red")
    elif kind == "golden":
        _lobed_leaf(ctx, cx, cy, s, "gold", 3, 0.2, -0.4)
        for px, py in ((-0.5, -0.5), (0.6, -0.3), (0.3, 0.6)):
            star(ctx, cx + px * s, cy + py * s, s * 0.16, s * 0.06, 4)
            fill(ctx, "white")
    elif kind == "ginkgo":
        ctx.move_to(cx, cy + s * 0.8)
        ctx.line_to(cx, cy + s * 0.1)
        stroke(ctx, "green_dk", max(1.5, s / 15))
        ctx.move_to(cx, cy + s * 0.1)
        ctx.arc(cx, cy + s * 0.1, s, -math.pi * 0.85, -math.pi * 0.15)
        ctx.close_path()
        T.body(ctx, (0.9, 0.8, 0.25), cy - s, cy + s * 0.1, max(1, s / 25))
    elif kind == "holly":
        pts = []
        for i in range(13):
            t = i / 12
            px = cx + (t - 0.5) * s * 1.8
            off = s * (0.45 if i % 2 == 0 else 0.3) * math.sin(t * math.pi)
            pts.append((px, cy - off))
        for i in range(12, -1, -1):
            t = i / 12
            px = cx + (t - 0.5) * s * 1.8
            off = s * (0.45 if i % 2 == 0 else 0.3) * math.sin(t * math.pi)
            pts.append((px, cy + off))
        poly(ctx, pts)
        T.body(ctx, "green_dk", cy - s * 0.5, cy + s * 0.5, max(1, s / 25))
        for px in (-0.1, 0.1, 0.0):
            ellipse(ctx, cx + px * s * 2, cy + s * 0.5 + (0.1 if px == 0 else 0) * s, s * 0.15, s * 0.15)
            T.flat(ctx, "red", max(0.8, s / 30))
    elif kind == "twig":
        ctx.move_to(cx - s, cy + s * 0.6)
        ctx.line_to(cx + s, cy - s * 0.6)
        ctx.move_to(cx - s * 0.1, cy + s * 0.05)
        ctx.line_to(cx - s * 0.3, cy - s * 0.6)
        ctx.move_to(cx + s * 0.4, cy - s * 0.25)
        ctx.line_to(cx + s * 0.8, cy + s * 0.1)
        stroke(ctx, T.LINE, max(4, s / 6))
        ctx.move_to(cx - s, cy + s * 0.6)
        ctx.line_to(cx + s, cy - s * 0.6)
        ctx.move_to(cx - s * 0.1, cy + s * 0.05)
        ctx.line_to(cx - s * 0.3, cy - s * 0.6)
        ctx.move_to(cx + s * 0.4, cy - s * 0.25)
        ctx.line_to(cx + s * 0.8, cy + s * 0.1)
        stroke(ctx, "brown", max(2.5, s / 9))
        T.leaf(ctx, cx - s * 0.3, cy - s * 0.6, s * 0.5, -1.2, "leaf")
    elif kind == "acorn":
        ellipse(ctx, cx, cy + s * 0.2, s * 0.5, s * 0.65)
        T.body(ctx, (0.75, 0.5, 0.2), cy - s * 0.4, cy + s * 0.85, max(1, s / 25))
        ctx.arc(cx, cy - s * 0.1, s * 0.6, math.pi, 0)
        ctx.close_path()
        T.body(ctx, "brown_dk", cy - s * 0.7, cy - s * 0.1, max(1, s / 25))
        rrect(ctx, cx - s * 0.05, cy - s * 0.9, s * 0.1, s * 0.25, 1)
        T.flat(ctx, "brown_dk", max(0.8, s / 30))
    elif kind == "pinecone":
        for row in range(6):
            ry = cy - s * 0.7 + row * s * 0.28
            wid = s * (0.25 + 0.12 * min(row, 5 - row + 1))
            for k in range(3):
                ellipse(ctx, cx + (k - 1) * wid * 0.6, ry, wid * 0.42, s * 0.16)
                T.body(ctx, "brown", ry - s * 0.16, ry + s * 0.16, max(0.8, s / 30))
    elif kind in ("walnut", "chestnut"):
        c = (0.7, 0.55, 0.35) if kind == "walnut" else (0.5, 0.25, 0.12)
        ellipse(ctx, cx, cy, s * 0.65, s * (0.6 if kind == "walnut" else 0.7))
        T.body(ctx, c, cy - s * 0.7, cy + s * 0.7, max(1, s / 25))
        if kind == "walnut":
            for k in range(5):
                ctx.move_to(cx - s * 0.5, cy - s * 0.4 + k * s * 0.2)
                ctx.curve_to(cx - s * 0.2, cy - s * 0.5 + k * s * 0.2, cx + s * 0.2, cy - s * 0.3 + k * s * 0.2, cx + s * 0.5, cy - s * 0.4 + k * s * 0.2)
            stroke(ctx, darker(c, 0.35), max(1, s / 25))
        else:
            ellipse(ctx, cx, cy + s * 0.45, s * 0.45, s * 0.2)
            fill(ctx, (0.85, 0.75, 0.55))
            T.shine(ctx, cx - s * 0.25, cy - s * 0.25, s * 0.12, s * 0.2, 0.5)


# --- bones -------------------------------------------------------------------------

BONE = (0.93, 0.88, 0.76)
BONE_LINE = (0.45, 0.38, 0.28)


def bone_piece(ctx, x, y, w, h, i, kind="raptor"):
    """A small single bone for the yard sprite of bone piece i."""
    cx, cy, s = x + w / 2, y + h / 2, min(w, h) * 0.42
    shape = i % 4
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-0.6 + 0.3 * i)
    if shape in (0, 2):
        rrect(ctx, -s * 0.8, -s * 0.12, s * 1.6, s * 0.24, s * 0.1)
        for sx in (-1, 1):
            for sy in (-1, 1):
                ellipse(ctx, sx * s * 0.8, sy * s * 0.15, s * 0.2, s * 0.2)
    elif shape == 1:
        ellipse(ctx, 0, 0, s * 0.6, s * 0.45)
        ellipse(ctx, -s * 0.2, -s * 0.05, s * 0.12, s * 0.12)
    else:
        poly(ctx, [(-s * 0.6, s * 0.4), (s * 0.1, -s * 0.7), (s * 0.3, -s * 0.6), (-s * 0.3, s * 0.5)])
    ctx.restore()
    ctx.set_source_rgb(*BONE)
    ctx.fill_preserve()
    stroke(ctx, BONE_LINE, 1.2)


def _bone_line(ctx, pts, wdt, knobs=True):
    """Bones from point to point, with a knob at every joint."""
    for pass_, (c, extra) in enumerate(((BONE_LINE, 3), (BONE, 0))):
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        stroke(ctx, c, wdt + extra)
        if knobs and wdt >= 4:
            for p in pts[1:-1]:
                ellipse(ctx, p[0], p[1], wdt * 0.85 + extra / 2, wdt * 0.85 + extra / 2)
                ctx.set_source_rgb(*c)
                ctx.fill()


def _membrane(ctx, pts):
    poly(ctx, pts)
    ctx.set_source_rgba(*BONE, 0.35)
    ctx.fill_preserve()
    ctx.set_source_rgba(*BONE_LINE, 0.5)
    ctx.set_line_width(1.2)
    ctx.stroke()


def _vertebrae(ctx, pts, r0, r1):
    n = len(pts)
    for k, (px, py) in enumerate(pts):
        r = r0 + (r1 - r0) * k / max(1, n - 1)
        ellipse(ctx, px, py, r, r * 0.8)
        ctx.set_source_rgb(*BONE)
        ctx.fill_preserve()
        stroke(ctx, BONE_LINE, 1.5)


def _curve(p0, p1, p2, n):
    out = []
    for i in range(n):
        t = i / max(1, n - 1)
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    return out


def _skull(ctx, x, y, w, h, crest=False, beak=False):
    if beak:
        poly(ctx, [(x, y + h * 0.55), (x + w * 0.55, y + h * 0.3), (x + w, y + h * 0.35), (x + w, y + h * 0.7), (x + w * 0.55, y + h * 0.68)])
    else:
        ctx.move_to(x, y + h * 0.55)
        ctx.curve_to(x + w * 0.1, y, x + w * 0.9, y - h * 0.1, x + w, y + h * 0.45)
        ctx.line_to(x + w * 0.9, y + h * 0.75)
        ctx.line_to(x + w * 0.1, y + h * 0.7)
        ctx.close_path()
    ctx.set_source_rgb(*BONE)
    ctx.fill_preserve()
    stroke(ctx, BONE_LINE, 2)
    if crest:
        poly(ctx, [(x + w * 0.7, y + h * 0.3), (x + w * 1.35, y - h * 0.2), (x + w * 0.95, y + h * 0.42)])
        ctx.set_source_rgb(*BONE)
        ctx.fill_preserve()
        stroke(ctx, BONE_LINE, 2)
    ellipse(ctx, x + w * 0.7, y + h * 0.42, w * 0.09, h * 0.12)
    fill(ctx, BONE_LINE)
    if not beak:
        for k in range(6):
            tx = x + w * (0.12 + 0.1 * k)
            poly(ctx, [(tx, y + h * 0.68), (tx + w * 0.04, y + h * 0.85), (tx + w * 0.08, y + h * 0.69)])
            ctx.set_source_rgb(1, 1, 0.95)
            ctx.fill_preserve()
            stroke(ctx, BONE_LINE, 1)
        poly(ctx, [(x + w * 0.05, y + h * 0.78), (x + w * 0.85, y + h * 0.8), (x + w * 0.8, y + h * 0.95), (x + w * 0.12, y + h * 0.92)])
        ctx.set_source_rgb(*BONE)
        ctx.fill_preserve()
        stroke(ctx, BONE_LINE, 2)


def _claw_foot(ctx, x, y, s, facing=-1):
    for k in range(3):
        ang = math.pi / 2 + facing * (0.5 + 0.35 * k)
        _bone_line(ctx, [(x, y), (x + math.cos(ang) * s, y + math.sin(ang) * s * 0.4 + s * 0.15)], 4)


def draw_raptor(ctx):
    # a raptor skeleton facing left, in page coordinates
    tail = _curve((600, 275), (690, 280), (745, 372), 9)
    _vertebrae(ctx, tail, 9, 4)
    neck = _curve((380, 250), (420, 300), (462, 300), 5)
    _vertebrae(ctx, neck, 8, 10)
    spine = _curve((465, 298), (530, 268), (598, 272), 7)
    _vertebrae(ctx, spine, 10, 11)
    for k in range(6):
        x0 = 470 + k * 17
        y0 = 300 - k * 4
        ctx.move_to(x0, y0)
        ctx.curve_to(x0 - 22, y0 + 40, x0 - 5, y0 + 75 - k * 5, x0 + 18, y0 + 85 - k * 8)
        stroke(ctx, BONE_LINE, 6)
        ctx.move_to(x0, y0)
        ctx.curve_to(x0 - 22, y0 + 40, x0 - 5, y0 + 75 - k * 5, x0 + 18, y0 + 85 - k * 8)
        stroke(ctx, BONE, 3.5)
    _bone_line(ctx, [(462, 318), (440, 350), (455, 378)], 7)
    _claw_foot(ctx, 455, 380, 18, -1)
    ellipse(ctx, 585, 300, 30, 22)
    ctx.set_source_rgb(*BONE)
    ctx.fill_preserve()
    stroke(ctx, BONE_LINE, 2)
    _bone_line(ctx, [(560, 305), (535, 395), (520, 450), (500, 468)], 12)
    _claw_foot(ctx, 498, 470, 26, -1)
    _bone_line(ctx, [(595, 310), (615, 392), (598, 448), (612, 470)], 12)
    _claw_foot(ctx, 610, 472, 26, -1)
    _skull(ctx, 287, 205, 100, 62)
    # the little arms reach down in front of the chest
    _bone_line(ctx, [(395, 290), (350, 332), (338, 352)], 5)
    _claw_foot(ctx, 338, 352, 14, -1)


def draw_ptero(ctx):
    # a pterodactyl with spread wings, head to the upper left
    _membrane(ctx, [(430, 305), (300, 330), (285, 420), (350, 560), (395, 470), (470, 330)])
    _membrane(ctx, [(470, 310), (560, 220), (660, 160), (800, 215), (640, 260), (520, 355)])
    _skull(ctx, 207, 152, 150, 52, crest=True, beak=True)
    neck = _curve((350, 195), (380, 250), (420, 300), 6)
    _vertebrae(ctx, neck, 8, 11)
    body = _curve((425, 300), (470, 325), (520, 360), 5)
    _vertebrae(ctx, body, 14, 10)
    for k in range(4):
        x0, y0 = 440 + k * 18, 308 + k * 10
        ctx.move_to(x0, y0)
        ctx.curve_to(x0 - 10, y0 + 25, x0 + 5, y0 + 40, x0 + 20, y0 + 42)
        stroke(ctx, BONE_LINE, 6)
        ctx.move_to(x0, y0)
        ctx.curve_to(x0 - 10, y0 + 25, x0 + 5, y0 + 40, x0 + 20, y0 + 42)
        stroke(ctx, BONE, 3.5)
    # left wing: arm to a long finger reaching down to the lower left
    _bone_line(ctx, [(430, 305), (300, 330), (285, 420), (350, 560)], 11)
    _bone_line(ctx, [(300, 332), (395, 300)], 6)
    # right wing: up to the upper right
    _bone_line(ctx, [(470, 310), (560, 220), (660, 160), (800, 215)], 11)
    _bone_line(ctx, [(560, 222), (585, 150)], 6)
    _bone_line(ctx, [(600, 190), (700, 190)], 5)
    # legs and the short tail
    _bone_line(ctx, [(505, 360), (570, 420), (585, 470)], 9)
    _claw_foot(ctx, 586, 472, 20, 1)
    _bone_line(ctx, [(520, 355), (615, 360), (650, 400)], 9)
    _claw_foot(ctx, 652, 402, 20, 1)
    _bone_line(ctx, [(470, 330), (420, 420), (400, 470)], 6)


RAPTOR_PLACES = [(285, 203), (466, 222), (605, 230), (630, 345), (567, 386), (599, 406), (525, 412), (465, 425),
                 (493, 447), (438, 361), (326, 324), (341, 279)]
PTERO_PLACES = [(205, 149), (229, 195), (328, 523), (264, 395), (562, 413), (607, 349), (467, 330), (691, 181),
                (575, 140), (544, 139), (377, 286), (278, 295)]

_cache = {}


def skeleton_pieces(kind):
    """Cut the whole skeleton into 12 pieces: every drawn pixel goes to the nearest piece
    whose place lies above and left of it, so the found pieces, each drawn at its place,
    join into the skeleton."""
    if kind in _cache:
        return _cache[kind]
    import numpy as np
    cv = Canvas(1024, 768)
    (draw_raptor if kind == "raptor" else draw_ptero)(cv.ctx)
    img = np.array(cv.image())
    places = RAPTOR_PLACES if kind == "raptor" else PTERO_PLACES
    H, W = img.shape[:2]
    ys, xs = np.mgrid[0:H, 0:W]
    best = np.full((H, W), -1, dtype=np.int32)
    bestd = np.full((H, W), np.inf)
    for i, (px, py) in enumerate(places):
        ok = (xs >= px) & (ys >= py)
        d = (xs - px - 25) ** 2 + (ys - py - 15) ** 2
        better = ok & (d < bestd)
        best[better] = i
        bestd[better] = d[better]
    alpha = img[:, :, 3] > 0
    pieces = []
    for i, (px, py) in enumerate(places):
        mask = alpha & (best == i)
        if not mask.any():
            pieces.append(Image.new("RGBA", (8, 8), (0, 0, 0, 0)))
            continue
        yy, xx = np.nonzero(mask)
        x1, y1 = xx.max() + 1, yy.max() + 1
        part = img[py:y1, px:x1].copy()
        part[~mask[py:y1, px:x1]] = 0
        pieces.append(Image.fromarray(part, "RGBA"))
    _cache[kind] = pieces
    return pieces


@recipe("fossil_piece")
def fossil_piece(e):
    """One piece of a skeleton, cut from the whole (its size comes from the cut)."""
    return skeleton_pieces(e.arg("kind"))[int(e.arg("index"))]


# --- bottle caps -----------------------------------------------------------------------

CAPS = [  # colour, rim, emblem
    ("orange", "white", "stripes"), ("purple", "white", "grape"), ("blue", "gold", "crown"), ("red", "white", "heart"),
    ("green", "white", "peak"), ("brown", "gold", "hat"), ("red_dk", "white", "swirl"), ("blue_dk", "red", "wave"),
    ("red", "white", "dots"), ("gold", "brown_dk", "mug"), ("yellow", "orange", "sun"), ("teal", "white", "bubbles"),
]


def bottle_cap(ctx, cx, cy, r, i):
    c, rim, emblem = CAPS[i]
    pts = []
    for k in range(42):
        a = k * 2 * math.pi / 42
        rr = r if k % 2 == 0 else r * 0.92
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    poly(ctx, pts)
    T.body(ctx, "grey", cy - r, cy + r, max(1, r / 25))
    ellipse(ctx, cx, cy, r * 0.82, r * 0.82)
    T.body(ctx, c, cy - r, cy + r, max(1, r / 30))
    ellipse(ctx, cx, cy, r * 0.68, r * 0.68)
    stroke(ctx, rim, max(1.5, r / 12))
    s = r * 0.45
    if emblem == "stripes":
        for k in (-1, 0, 1):
            rrect(ctx, cx - s, cy + k * s * 0.5 - s * 0.12, 2 * s, s * 0.24, s * 0.1)
            fill(ctx, rim)
    elif emblem == "grape":
        for px, py in ((0, -0.5), (-0.3, -0.1), (0.3, -0.1), (0, 0.25), (-0.25, 0.55), (0.25, 0.55), (0, 0.85)):
            ellipse(ctx, cx + px * s, cy + py * s - s * 0.2, s * 0.22, s * 0.22)
            T.flat(ctx, lighter("purple", 0.35), max(0.8, r / 40))
        T.leaf(ctx, cx, cy - s * 0.8, s * 0.5, -0.5, "green")
    elif emblem == "crown":
        poly(ctx, [(cx - s, cy + s * 0.5), (cx - s, cy - s * 0.3), (cx - s * 0.5, cy + s * 0.1), (cx, cy - s * 0.6),
                   (cx + s * 0.5, cy + s * 0.1), (cx + s, cy - s * 0.3), (cx + s, cy + s * 0.5)])
        T.flat(ctx, "gold", max(1, r / 30))
    elif emblem == "heart":
        from artlib import heart
        heart(ctx, cx, cy, s * 0.8)
        fill(ctx, rim)
    elif emblem == "peak":
        poly(ctx, [(cx - s, cy + s * 0.6), (cx - s * 0.2, cy - s * 0.6), (cx + s * 0.2, cy), (cx + s * 0.5, cy - s * 0.3), (cx + s, cy + s * 0.6)])
        fill(ctx, rim)
    elif emblem == "hat":
        rrect(ctx, cx - s * 0.5, cy - s * 0.7, s, s * 1.0, s * 0.1)
        fill(ctx, "ink")
        rrect(ctx, cx - s, cy + s * 0.25, 2 * s, s * 0.25, s * 0.1)
        fill(ctx, "ink")
    elif emblem == "swirl":
        for k in range(3):
            ctx.arc(cx, cy, s * (0.3 + 0.3 * k), k, k + math.pi * 1.2)
            stroke(ctx, rim, max(1.5, r / 15))
    elif emblem == "wave":
        for k in range(2):
            ctx.move_to(cx - s, cy + (k - 0.3) * s * 0.7)
            ctx.curve_to(cx - s * 0.3, cy - s * 0.5 + k * s * 0.7, cx + s * 0.3, cy + s * 0.4 + k * s * 0.7, cx + s, cy - s * 0.2 + k * s * 0.7)
            stroke(ctx, rim, max(2, r / 10))
    elif emblem == "dots":
        for px, py in ((-0.5, -0.5), (0.5, -0.5), (0, 0), (-0.5, 0.5), (0.5, 0.5)):
            ellipse(ctx, cx + px * s, cy + py * s, s * 0.18, s * 0.18)
            fill(ctx, rim)
    elif emblem == "mug":
        T.cup(ctx, cx - s, cy - s, 2 * s, 2 * s, "white", "gold", False)
    elif emblem == "sun":
        T.sun(ctx, cx - s, cy - s, 2 * s, 2 * s)
    elif emblem == "bubbles":
        for px, py, rr in ((-0.3, 0.3, 0.3), (0.3, -0.1, 0.22), (0, -0.55, 0.15), (0.45, 0.5, 0.12)):
            ellipse(ctx, cx + px * s, cy + py * s, s * rr, s * rr)
            stroke(ctx, rim, max(1.2, r / 20))
    T.shine(ctx, cx - r * 0.35, cy - r * 0.4, r * 0.15, r * 0.08, 0.5)


def bottle_cap_small(ctx, x, y, w, h, i):
    bottle_cap(ctx, x + w / 2, y + h / 2, min(w, h) * 0.42, i)


# --- recipes ----------------------------------------------------------------------------

@recipe("bug")
def bug_recipe(e):
    cv = Canvas(e.fw, e.fh)
    bug(cv.ctx, e.fw / 2, e.fh / 2, min(e.fw, e.fh) * 0.34, e.arg("kind"))
    return cv.image()


@recipe("leaf_item")
def leaf_recipe(e):
    cv = Canvas(e.fw, e.fh)
    leaf_item(cv.ctx, 4, 4, e.fw - 8, e.fh - 8, LEAF_KIND[int(e.arg("n"))])
    return cv.image()


@recipe("bottle_cap")
def cap_recipe(e):
    cv = Canvas(e.fw, e.fh)
    bottle_cap(cv.ctx, e.fw / 2, e.fh / 2, min(e.fw, e.fh) / 2 - 3, int(e.arg("index")))
    return cv.image()


@recipe("pin")
def pin(e):
    c = e.arg("color", "red")
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    ctx.move_to(e.fw / 2, e.fh * 0.35)
    ctx.line_to(e.fw / 2 + 1, e.fh - 1)
    stroke(ctx, "grey_dk", 1.6)
    ellipse(ctx, e.fw / 2, e.fh * 0.3, e.fw * 0.38, e.fw * 0.38)
    ctx.set_source(rgrad(e.fw / 2 - 2, e.fh * 0.26, 0.5, e.fw * 0.4, [(0, lighter(c, 0.6), 1), (1, darker(c, 0.3), 1)]))
    ctx.fill_preserve()
    stroke(ctx, darker(c, 0.5), 1)
    return cv.image()


@recipe("board")
def board(e):
    """Collection frames: a cork board (bugs), a scrapbook page (leaves) or a slate of
    rock (bones), each in a wooden frame."""
    style = e.arg("style", "cork")
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    rrect(ctx, 6, 8, w - 8, h - 8, 18)
    fill(ctx, (0, 0, 0), 0.35)
    rrect(ctx, 2, 2, w - 8, h - 8, 18)
    ctx.set_source(vgrad(ctx, 0, h, [(0, lighter("wood", 0.15), 1), (1, darker("wood", 0.3), 1)]))
    ctx.fill_preserve()
    stroke(ctx, "brown_dk", 3)
    inner = (24, 24, w - 56, h - 56)
    rrect(ctx, *inner, 10)
    base = {"cork": (0.80, 0.62, 0.40), "paper": (0.97, 0.94, 0.84), "slate": (0.72, 0.64, 0.52)}[style]
    ctx.set_source(vgrad(ctx, 24, h - 32, [(0, lighter(base, 0.1), 1), (1, darker(base, 0.1), 1)]))
    ctx.fill_preserve()
    stroke(ctx, darker("wood", 0.6), 2)
    r = Rand(seed_of(e.file))
    ctx.save()
    rrect(ctx, *inner, 10)
    ctx.clip()
    if style == "cork":
        for _ in range(900):
            ellipse(ctx, r.uniform(24, w - 32), r.uniform(24, h - 32), r.uniform(1, 3), r.uniform(1, 2.5))
            fill(ctx, darker(base, r.uniform(0.1, 0.3)), 0.5)
    elif style == "paper":
        for yy in range(60, h - 40, 36):
            ctx.move_to(40, yy)
            ctx.line_to(w - 48, yy)
        stroke(ctx, "sky", 1, 0.5)
        for px, py, a in ((60, 40, -0.5), (w - 110, 50, 0.4), (70, h - 110, 0.3), (w - 120, h - 100, -0.3)):
            ctx.save()
            ctx.translate(px, py)
            ctx.rotate(a)
            rrect(ctx, -30, -10, 60, 20, 2)
            ctx.restore()
            fill(ctx, (0.95, 0.9, 0.7), 0.8)
    else:
        for _ in range(60):
            x0, y0 = r.uniform(24, w - 32), r.uniform(24, h - 32)
            ctx.move_to(x0, y0)
            ctx.line_to(x0 + r.uniform(-60, 60), y0 + r.uniform(-20, 20))
            stroke(ctx, darker(base, 0.25), 1, 0.5)
        for _ in range(300):
            ellipse(ctx, r.uniform(24, w - 32), r.uniform(24, h - 32), r.uniform(1, 4), r.uniform(1, 3))
            fill(ctx, lighter(base, 0.2), 0.5)
    ctx.restore()
    return cv.image()


@recipe("caps_board")
def caps_board(e):
    """The bottle-cap page: a full background, a wooden case with twelve round wells
    where the caps (100 x 100 at their places) sit."""
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(ctx, 0, h, [(0, (0.55, 0.78, 0.62), 1), (1, (0.25, 0.5, 0.38), 1)]))
    ctx.fill()
    rrect(ctx, 120, 80, 784, 600, 24)
    fill(ctx, (0, 0, 0), 0.3)
    rrect(ctx, 112, 72, 784, 600, 24)
    ctx.set_source(vgrad(ctx, 72, 672, [(0, lighter("wood", 0.1), 1), (1, darker("wood", 0.3), 1)]))
    ctx.fill_preserve()
    stroke(ctx, "brown_dk", 3)
    rrect(ctx, 134, 150, 740, 500, 14)
    fill(ctx, (0.16, 0.35, 0.22))
    places = [(180, 182), (353, 182), (531, 182), (708, 182), (193, 346), (353, 346), (531, 346), (708, 346),
              (180, 515), (353, 515), (531, 515), (708, 515)]
    for px, py in places:
        ellipse(ctx, px + 50, py + 50, 52, 52)
        ctx.set_source(rgrad(px + 50, py + 46, 10, 54, [(0, (0.1, 0.22, 0.14), 1), (1, (0.05, 0.12, 0.08), 1)]))
        ctx.fill_preserve()
        stroke(ctx, lighter("wood", 0.3), 2)
    return cv.image()
