"""Small drawings of objects, each fitted into a box (x, y, w, h): the vocabulary the
item, store and menu icons are built from. All share the outlined, top-lit style."""
import math

import cairo

from artlib import (col, darker, ellipse, fill, fill_keep, heart, hgrad, lighter, mix, poly,
                    rgrad, rrect, star, stroke, stroke_keep, text, text_mid, vgrad)

LINE = (0.20, 0.16, 0.14)


def body(ctx, c, y0, y1, wdt=1.6, a=1.0):
    """Shade the current path in c from y0 to y1 and outline it."""
    ctx.set_source(vgrad(ctx, y0, y1, [(0, lighter(c, 0.35), a), (0.55, c, a), (1, darker(c, 0.25), a)]))
    ctx.fill_preserve()
    stroke(ctx, LINE, wdt, a)


def flat(ctx, c, wdt=1.4, a=1.0):
    fill_keep(ctx, c, a)
    stroke(ctx, LINE, wdt, a)


def shine(ctx, x, y, w, h, a=0.45):
    ellipse(ctx, x, y, w, h)
    fill(ctx, "white", a)


# --- food --------------------------------------------------------------------

def apple(ctx, x, y, w, h, c="red"):
    cx, cy, r = x + w / 2, y + h * 0.56, min(w, h) * 0.40
    ctx.move_to(cx, cy - r * 0.7)
    ctx.curve_to(cx + r * 1.3, cy - r * 1.3, cx + r * 1.25, cy + r * 1.0, cx, cy + r)
    ctx.curve_to(cx - r * 1.25, cy + r * 1.0, cx - r * 1.3, cy - r * 1.3, cx, cy - r * 0.7)
    body(ctx, c, cy - r, cy + r)
    ctx.move_to(cx, cy - r * 0.7)
    ctx.line_to(cx + r * 0.15, cy - r * 1.25)
    stroke(ctx, "brown_dk", 2)
    leaf(ctx, cx + r * 0.2, cy - r * 1.15, r * 0.5, 0.4)
    shine(ctx, cx - r * 0.45, cy - r * 0.25, r * 0.18, r * 0.3)


def leaf(ctx, x, y, s, ang=0.0, c="leaf"):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(ang)
    ctx.move_to(0, 0)
    ctx.curve_to(s * 0.4, -s * 0.45, s * 0.9, -s * 0.35, s, 0)
    ctx.curve_to(s * 0.9, s * 0.35, s * 0.4, s * 0.45, 0, 0)
    ctx.restore()
    flat(ctx, c, 1.2)


def orange_fruit(ctx, x, y, w, h, cut=True, c="orange", flesh=(0.85, 0.15, 0.18)):
    cx, cy, r = x + w / 2, y + h / 2 + 2, min(w, h) * 0.40
    ellipse(ctx, cx, cy, r, r)
    body(ctx, c, cy - r, cy + r)
    if cut:
        ellipse(ctx, cx + r * 0.25, cy + r * 0.1, r * 0.62, r * 0.62)
        flat(ctx, "cream", 1.2)
        ellipse(ctx, cx + r * 0.25, cy + r * 0.1, r * 0.52, r * 0.52)
        fill(ctx, flesh)
        for k in range(8):
            a = k * math.pi / 4
            ctx.move_to(cx + r * 0.25, cy + r * 0.1)
            ctx.line_to(cx + r * 0.25 + math.cos(a) * r * 0.5, cy + r * 0.1 + math.sin(a) * r * 0.5)
            stroke(ctx, "cream", 1.2)
    leaf(ctx, cx - r * 0.1, cy - r * 0.95, r * 0.55, -0.6)


def mango(ctx, x, y, w, h):
    cx, cy = x + w / 2, y + h / 2 + 3
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-0.5)
    ellipse(ctx, 0, 0, w * 0.36, h * 0.27)
    ctx.restore()
    ctx.set_source(hgrad(ctx, x, x + w, [(0, "yellow", 1), (0.55, "orange", 1), (1, "red", 1)]))
    ctx.fill_preserve()
    stroke(ctx, LINE, 1.6)
    leaf(ctx, cx + w * 0.16, cy - h * 0.26, w * 0.28, -0.9)
    shine(ctx, cx - w * 0.12, cy - h * 0.08, w * 0.08, h * 0.05)


def bananas(ctx, x, y, w, h):
    for k, off in enumerate((-0.12, 0.0, 0.12)):
        ctx.save()
        ctx.translate(x + w * (0.5 + off), y + h * 0.2)
        ctx.rotate(off * 2.2)
        ctx.move_to(-w * 0.05, 0)
        ctx.curve_to(-w * 0.32, h * 0.25, -w * 0.2, h * 0.62, w * 0.18, h * 0.68)
        ctx.curve_to(-w * 0.06, h * 0.55, -w * 0.14, h * 0.28, w * 0.06, 0)
        ctx.close_path()
        ctx.restore()
        body(ctx, "yellow", y, y + h)
    rrect(ctx, x + w * 0.44, y + h * 0.12, w * 0.12, h * 0.12, 2)
    flat(ctx, "brown")


def carrot(ctx, x, y, w, h, ang=0.5):
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.rotate(ang)
    poly(ctx, [(-w * 0.12, -h * 0.35), (w * 0.12, -h * 0.35), (0, h * 0.45)])
    body(ctx, "orange", -h * 0.35, h * 0.45)
    for k in (-1, 0, 1):
        leaf(ctx, 0, -h * 0.35, h * 0.25, -math.pi / 2 + k * 0.5, "green")
    ctx.restore()


def bread(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.08, y + h * 0.3, w * 0.84, h * 0.5, h * 0.22)
    body(ctx, "wood", y + h * 0.3, y + h * 0.8)
    for k in range(3):
        xx = x + w * (0.3 + k * 0.2)
        ctx.move_to(xx - 4, y + h * 0.4)
        ctx.line_to(xx + 4, y + h * 0.55)
        stroke(ctx, lighter("wood", 0.5), 2)


def baguette(ctx, x, y, w, h, ang=-0.6):
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.rotate(ang)
    rrect(ctx, -w * 0.45, -h * 0.09, w * 0.9, h * 0.18, h * 0.09)
    body(ctx, "wood", -h * 0.09, h * 0.09)
    for k in range(4):
        ctx.move_to(-w * 0.3 + k * w * 0.17, -h * 0.05)
        ctx.line_to(-w * 0.24 + k * w * 0.17, h * 0.05)
        stroke(ctx, lighter("wood", 0.5), 1.6)
    ctx.restore()


def milk(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.25, y + h * 0.28), (x + w * 0.5, y + h * 0.08), (x + w * 0.75, y + h * 0.28),
               (x + w * 0.75, y + h * 0.95), (x + w * 0.25, y + h * 0.95)])
    body(ctx, "white", y, y + h)
    rrect(ctx, x + w * 0.3, y + h * 0.45, w * 0.4, h * 0.3, 3)
    flat(ctx, "sky", 1)


def cheese(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.08, y + h * 0.75), (x + w * 0.92, y + h * 0.45), (x + w * 0.92, y + h * 0.8), (x + w * 0.08, y + h * 0.95)])
    body(ctx, "yellow", y + h * 0.4, y + h)
    for px, py, r in ((0.4, 0.75, 0.05), (0.65, 0.7, 0.04), (0.8, 0.6, 0.03)):
        ellipse(ctx, x + w * px, y + h * py, w * r, w * r)
        fill(ctx, darker("yellow", 0.2))


def drumstick(ctx, x, y, w, h):
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.rotate(-0.7)
    ellipse(ctx, -w * 0.1, 0, w * 0.28, h * 0.22)
    body(ctx, "brown", -h * 0.22, h * 0.22)
    rrect(ctx, w * 0.12, -h * 0.05, w * 0.28, h * 0.1, 2)
    flat(ctx, "cream")
    ellipse(ctx, w * 0.42, -h * 0.06, w * 0.05, w * 0.05)
    flat(ctx, "cream", 1)
    ellipse(ctx, w * 0.42, h * 0.06, w * 0.05, w * 0.05)
    flat(ctx, "cream", 1)
    ctx.restore()


def steak(ctx, x, y, w, h):
    ctx.move_to(x + w * 0.15, y + h * 0.5)
    ctx.curve_to(x + w * 0.1, y + h * 0.1, x + w * 0.8, y + h * 0.05, x + w * 0.88, y + h * 0.45)
    ctx.curve_to(x + w * 0.95, y + h * 0.85, x + w * 0.2, y + h * 0.95, x + w * 0.15, y + h * 0.5)
    body(ctx, (0.75, 0.22, 0.25), y, y + h)
    ctx.move_to(x + w * 0.3, y + h * 0.45)
    ctx.curve_to(x + w * 0.5, y + h * 0.3, x + w * 0.6, y + h * 0.6, x + w * 0.75, y + h * 0.45)
    stroke(ctx, "cream", 2.5)


def lettuce(ctx, x, y, w, h):
    cx, cy = x + w / 2, y + h * 0.58
    for k in range(5):
        a = -math.pi / 2 + (k - 2) * 0.55
        leaf(ctx, cx, cy, min(w, h) * 0.45, a, "green")
    ellipse(ctx, cx, cy, w * 0.18, h * 0.14)
    flat(ctx, lighter("green", 0.4))


def tomato(ctx, x, y, w, h):
    cx, cy, r = x + w / 2, y + h * 0.55, min(w, h) * 0.38
    ellipse(ctx, cx, cy, r * 1.05, r * 0.9)
    body(ctx, "red", cy - r, cy + r)
    star(ctx, cx, cy - r * 0.78, r * 0.45, r * 0.15, 5)
    flat(ctx, "green_dk", 1)
    shine(ctx, cx - r * 0.4, cy - r * 0.25, r * 0.2, r * 0.15)


def burger(ctx, x, y, w, h):
    cx = x + w / 2
    rrect(ctx, x + w * 0.1, y + h * 0.62, w * 0.8, h * 0.18, h * 0.08)
    body(ctx, "wood", y + h * 0.6, y + h * 0.8)
    rrect(ctx, x + w * 0.08, y + h * 0.5, w * 0.84, h * 0.14, h * 0.07)
    body(ctx, "brown_dk", y + h * 0.5, y + h * 0.64)
    poly(ctx, [(x + w * 0.1, y + h * 0.5), (x + w * 0.9, y + h * 0.5), (x + w * 0.8, y + h * 0.56), (x + w * 0.6, y + h * 0.5),
               (x + w * 0.4, y + h * 0.57), (x + w * 0.2, y + h * 0.5)])
    flat(ctx, "green", 1)
    ctx.move_to(x + w * 0.1, y + h * 0.48)
    ctx.curve_to(x + w * 0.1, y + h * 0.12, x + w * 0.9, y + h * 0.12, x + w * 0.9, y + h * 0.48)
    ctx.close_path()
    body(ctx, "wood", y + h * 0.15, y + h * 0.48)
    for px, py in ((0.35, 0.3), (0.5, 0.24), (0.62, 0.32), (0.45, 0.38)):
        ellipse(ctx, x + w * px, y + h * py, 1.6, 1.0)
        fill(ctx, "cream")


def plate(ctx, x, y, w, h, food=None):
    cx, cy = x + w / 2, y + h * 0.62
    ellipse(ctx, cx, cy, w * 0.46, h * 0.24)
    flat(ctx, "white")
    ellipse(ctx, cx, cy, w * 0.32, h * 0.16)
    stroke(ctx, "grey", 1)
    if food == "meal":
        ellipse(ctx, cx - w * 0.12, cy - h * 0.04, w * 0.14, h * 0.08)
        flat(ctx, "brown", 1)
        ellipse(ctx, cx + w * 0.12, cy - h * 0.02, w * 0.12, h * 0.07)
        flat(ctx, "yellow", 1)
        for k in range(3):
            ellipse(ctx, cx + w * (0.02 + 0.06 * k), cy + h * 0.07, w * 0.035, w * 0.035)
            flat(ctx, "green", 0.8)


def pot(ctx, x, y, w, h, c="grey", lid=True, steam=False):
    rrect(ctx, x + w * 0.15, y + h * 0.38, w * 0.7, h * 0.5, 6)
    body(ctx, c, y + h * 0.38, y + h * 0.88)
    rrect(ctx, x + w * 0.04, y + h * 0.45, w * 0.13, h * 0.08, 2)
    flat(ctx, darker(c, 0.3))
    rrect(ctx, x + w * 0.83, y + h * 0.45, w * 0.13, h * 0.08, 2)
    flat(ctx, darker(c, 0.3))
    if lid:
        ellipse(ctx, x + w / 2, y + h * 0.38, w * 0.37, h * 0.07)
        body(ctx, lighter(c, 0.2), y + h * 0.3, y + h * 0.45)
        ellipse(ctx, x + w / 2, y + h * 0.3, w * 0.06, h * 0.04)
        flat(ctx, "ink")
    if steam:
        for k in range(3):
            xx = x + w * (0.35 + 0.15 * k)
            ctx.move_to(xx, y + h * 0.26)
            ctx.curve_to(xx - 5, y + h * 0.18, xx + 5, y + h * 0.1, xx, y + h * 0.02)
            stroke(ctx, "white", 2.2, 0.85)


def pan(ctx, x, y, w, h, food=False):
    ellipse(ctx, x + w * 0.4, y + h * 0.6, w * 0.34, h * 0.2)
    body(ctx, "grey_dk", y + h * 0.4, y + h * 0.8)
    ellipse(ctx, x + w * 0.4, y + h * 0.57, w * 0.27, h * 0.13)
    fill(ctx, (0.15, 0.15, 0.17))
    rrect(ctx, x + w * 0.7, y + h * 0.53, w * 0.28, h * 0.08, 3)
    flat(ctx, "brown_dk")
    if food:
        ellipse(ctx, x + w * 0.35, y + h * 0.56, w * 0.1, h * 0.06)
        flat(ctx, "white", 1)
        ellipse(ctx, x + w * 0.35, y + h * 0.56, w * 0.04, w * 0.04)
        fill(ctx, "yellow")
        ellipse(ctx, x + w * 0.52, y + h * 0.58, w * 0.09, h * 0.05)
        flat(ctx, "brown", 1)


def cup(ctx, x, y, w, h, c="white", drink=(0.55, 0.35, 0.2), steam=True):
    poly(ctx, [(x + w * 0.2, y + h * 0.38), (x + w * 0.72, y + h * 0.38), (x + w * 0.66, y + h * 0.88), (x + w * 0.26, y + h * 0.88)])
    body(ctx, c, y + h * 0.38, y + h * 0.88)
    ctx.arc(x + w * 0.72, y + h * 0.58, h * 0.11, -math.pi / 2, math.pi / 2)
    stroke(ctx, LINE, 3.5)
    ctx.arc(x + w * 0.72, y + h * 0.58, h * 0.11, -math.pi / 2, math.pi / 2)
    stroke(ctx, c, 1.8)
    ellipse(ctx, x + w * 0.46, y + h * 0.4, w * 0.24, h * 0.04)
    fill(ctx, drink)
    if steam:
        for k in range(2):
            xx = x + w * (0.38 + 0.16 * k)
            ctx.move_to(xx, y + h * 0.32)
            ctx.curve_to(xx - 4, y + h * 0.24, xx + 4, y + h * 0.16, xx, y + h * 0.08)
            stroke(ctx, "grey", 1.8, 0.8)


def can(ctx, x, y, w, h, c="blue", mark=None):
    rrect(ctx, x + w * 0.28, y + h * 0.12, w * 0.44, h * 0.78, 5)
    ctx.set_source(hgrad(ctx, x + w * 0.28, x + w * 0.72, [(0, darker(c, 0.2), 1), (0.35, lighter(c, 0.4), 1), (1, darker(c, 0.35), 1)]))
    ctx.fill_preserve()
    stroke(ctx, LINE, 1.6)
    ellipse(ctx, x + w / 2, y + h * 0.14, w * 0.2, h * 0.035)
    flat(ctx, "grey", 1)
    if mark == "bolt":
        bolt(ctx, x + w * 0.36, y + h * 0.3, w * 0.28, h * 0.45, "yellow")


def bolt(ctx, x, y, w, h, c="yellow"):
    poly(ctx, [(x + w * 0.6, y), (x, y + h * 0.55), (x + w * 0.45, y + h * 0.55), (x + w * 0.3, y + h), (x + w, y + h * 0.4), (x + w * 0.55, y + h * 0.4)])
    flat(ctx, c, 1.2)


def bottle(ctx, x, y, w, h, c="sky", label=None, cap="red", shape="round", contents=None):
    """A bottle: round, square (cologne), tall (syrup) or small (vial, pills)."""
    cx = x + w / 2
    if shape == "square":
        rrect(ctx, x + w * 0.2, y + h * 0.35, w * 0.6, h * 0.58, 5)
        body(ctx, c, y + h * 0.35, y + h * 0.93)
        rrect(ctx, cx - w * 0.1, y + h * 0.18, w * 0.2, h * 0.18, 2)
        body(ctx, cap, y + h * 0.18, y + h * 0.36)
    elif shape == "perfume":
        ellipse(ctx, cx, y + h * 0.64, w * 0.32, h * 0.28)
        body(ctx, c, y + h * 0.36, y + h * 0.92)
        rrect(ctx, cx - w * 0.06, y + h * 0.26, w * 0.12, h * 0.12, 2)
        flat(ctx, "gold")
        ellipse(ctx, cx, y + h * 0.2, w * 0.12, h * 0.08)
        body(ctx, cap, y + h * 0.12, y + h * 0.28)
    elif shape == "pills":
        rrect(ctx, x + w * 0.24, y + h * 0.32, w * 0.52, h * 0.6, 6)
        body(ctx, c, y + h * 0.32, y + h * 0.92)
        rrect(ctx, x + w * 0.2, y + h * 0.16, w * 0.6, h * 0.18, 4)
        body(ctx, cap, y + h * 0.16, y + h * 0.34)
    elif shape == "pump":
        rrect(ctx, x + w * 0.26, y + h * 0.38, w * 0.48, h * 0.55, 8)
        body(ctx, c, y + h * 0.38, y + h * 0.93, a=0.95)
        rrect(ctx, cx - w * 0.06, y + h * 0.22, w * 0.12, h * 0.17, 2)
        flat(ctx, "white")
        rrect(ctx, cx - w * 0.06, y + h * 0.16, w * 0.3, h * 0.07, 2)
        flat(ctx, "white")
    else:  # round or tall
        neck = 0.32 if shape == "round" else 0.26
        ctx.move_to(cx - w * 0.1, y + h * 0.14)
        ctx.line_to(cx - w * 0.1, y + h * neck)
        ctx.curve_to(cx - w * 0.34, y + h * (neck + 0.08), cx - w * 0.34, y + h * 0.45, cx - w * 0.32, y + h * 0.6)
        ctx.line_to(cx - w * 0.32, y + h * 0.88)
        ctx.curve_to(cx - w * 0.32, y + h * 0.94, cx + w * 0.32, y + h * 0.94, cx + w * 0.32, y + h * 0.88)
        ctx.line_to(cx + w * 0.32, y + h * 0.6)
        ctx.curve_to(cx + w * 0.34, y + h * 0.45, cx + w * 0.34, y + h * (neck + 0.08), cx + w * 0.1, y + h * neck)
        ctx.line_to(cx + w * 0.1, y + h * 0.14)
        ctx.close_path()
        body(ctx, c, y + h * 0.14, y + h * 0.92, a=0.95)
        rrect(ctx, cx - w * 0.13, y + h * 0.05, w * 0.26, h * 0.12, 2)
        body(ctx, cap, y + h * 0.05, y + h * 0.17)
    if contents:
        contents(ctx, x + w * 0.3, y + h * 0.52, w * 0.4, h * 0.34)
    elif label:
        rrect(ctx, x + w * 0.3, y + h * 0.55, w * 0.4, h * 0.26, 2)
        flat(ctx, label, 1)
    shine(ctx, cx - w * 0.16, y + h * 0.55, w * 0.04, h * 0.1, 0.6)


def candy(ctx, x, y, w, h, c="pink", stripe="white", dots=None):
    cx, cy = x + w / 2, y + h / 2
    for s in (-1, 1):
        poly(ctx, [(cx + s * w * 0.2, cy), (cx + s * w * 0.46, cy - h * 0.2), (cx + s * w * 0.4, cy), (cx + s * w * 0.46, cy + h * 0.2)])
        flat(ctx, lighter(c, 0.2))
    ellipse(ctx, cx, cy, w * 0.24, h * 0.2)
    body(ctx, c, cy - h * 0.2, cy + h * 0.2)
    ctx.save()
    ellipse(ctx, cx, cy, w * 0.24, h * 0.2)
    ctx.clip()
    for k in (-1, 0, 1):
        ctx.move_to(cx + k * w * 0.12 - w * 0.08, cy + h * 0.22)
        ctx.line_to(cx + k * w * 0.12 + w * 0.08, cy - h * 0.22)
        stroke(ctx, stripe, 3, 0.8)
    ctx.restore()
    if dots:
        for px, py in ((-0.1, -0.05), (0.05, 0.08), (0.12, -0.08), (-0.04, 0.1)):
            ellipse(ctx, cx + px * w, cy + py * h, 1.4, 1.4)
            fill(ctx, dots)


def chocolate_box(ctx, x, y, w, h):
    heart(ctx, x + w / 2, y + h * 0.52, min(w, h) * 0.36)
    body(ctx, "red", y + h * 0.2, y + h * 0.9)
    for px, py in ((-0.12, -0.05), (0.12, -0.05), (0, 0.13)):
        ellipse(ctx, x + w * (0.5 + px), y + h * (0.5 + py), w * 0.07, w * 0.07)
        flat(ctx, "brown_dk", 1)
    ctx.move_to(x + w * 0.5, y + h * 0.22)
    ctx.line_to(x + w * 0.5, y + h * 0.86)
    stroke(ctx, "gold", 2.5)


# --- household things ----------------------------------------------------------

def bag(ctx, x, y, w, h, c="wood", badge=None):
    poly(ctx, [(x + w * 0.18, y + h * 0.38), (x + w * 0.82, y + h * 0.38), (x + w * 0.88, y + h * 0.94), (x + w * 0.12, y + h * 0.94)])
    body(ctx, c, y + h * 0.38, y + h * 0.94)
    poly(ctx, [(x + w * 0.18, y + h * 0.38), (x + w * 0.82, y + h * 0.38), (x + w * 0.78, y + h * 0.46), (x + w * 0.22, y + h * 0.46)])
    fill(ctx, darker(c, 0.2))
    if badge == "leaf":
        ellipse(ctx, x + w * 0.5, y + h * 0.7, w * 0.14, w * 0.14)
        flat(ctx, "cream", 1)
        leaf(ctx, x + w * 0.42, y + h * 0.74, w * 0.17, -0.7, "green")


def grocery(ctx, x, y, w, h, what, organic=False):
    """A paper bag with its food sticking out."""
    c = "green" if organic else "wood"
    if what == "grains":
        baguette(ctx, x + w * 0.05, y - h * 0.02, w * 0.75, h * 0.6, -1.1)
        bread(ctx, x + w * 0.35, y + h * 0.12, w * 0.5, h * 0.36)
    elif what == "dairy":
        milk(ctx, x + w * 0.18, y - h * 0.02, w * 0.42, h * 0.55)
        cheese(ctx, x + w * 0.48, y + h * 0.12, w * 0.4, h * 0.3)
    elif what == "meats":
        drumstick(ctx, x + w * 0.1, y + h * 0.02, w * 0.6, h * 0.45)
        steak(ctx, x + w * 0.45, y + h * 0.15, w * 0.42, h * 0.3)
    else:
        carrot(ctx, x + w * 0.05, y - h * 0.02, w * 0.4, h * 0.55, -0.4)
        apple(ctx, x + w * 0.45, y + h * 0.05, w * 0.38, h * 0.38)
        lettuce(ctx, x + w * 0.25, y + h * 0.12, w * 0.36, h * 0.32)
    bag(ctx, x, y, w, h, c, "leaf" if organic else None)


def book(ctx, x, y, w, h, c="blue", emblem=None, thick=False):
    t = 0.22 if thick else 0.1
    rrect(ctx, x + w * 0.18, y + h * 0.1, w * 0.64, h * 0.8, 3)
    flat(ctx, "paper")
    rrect(ctx, x + w * 0.14, y + h * 0.08, w * (0.64 - t * 0.2), h * 0.8, 3)
    body(ctx, c, y + h * 0.08, y + h * 0.88)
    ctx.move_to(x + w * 0.22, y + h * 0.1)
    ctx.line_to(x + w * 0.22, y + h * 0.86)
    stroke(ctx, darker(c, 0.4), 2)
    if thick:
        for yy in (0.25, 0.7):
            ctx.move_to(x + w * 0.15, y + h * yy)
            ctx.line_to(x + w * 0.76, y + h * yy)
            stroke(ctx, "gold", 2)
    if emblem:
        emblem(ctx, x + w * 0.3, y + h * 0.28, w * 0.42, h * 0.42)


def magazine(ctx, x, y, w, h, c="red", emblem=None):
    rrect(ctx, x + w * 0.2, y + h * 0.06, w * 0.62, h * 0.86, 2)
    body(ctx, "white", y, y + h)
    ctx.rectangle(x + w * 0.2, y + h * 0.06, w * 0.62, h * 0.18)
    flat(ctx, c, 1)
    for k in range(3):
        ctx.move_to(x + w * 0.28, y + h * (0.8 - k * 0.05))
        ctx.line_to(x + w * 0.72, y + h * (0.8 - k * 0.05))
        stroke(ctx, "grey", 1.2)
    if emblem:
        emblem(ctx, x + w * 0.32, y + h * 0.28, w * 0.38, h * 0.38)


def box(ctx, x, y, w, h, c="wood", lid=True):
    rrect(ctx, x + w * 0.1, y + h * 0.35, w * 0.8, h * 0.55, 3)
    body(ctx, c, y + h * 0.35, y + h * 0.9)
    if lid:
        rrect(ctx, x + w * 0.06, y + h * 0.27, w * 0.88, h * 0.14, 3)
        body(ctx, lighter(c, 0.15), y + h * 0.27, y + h * 0.41)


def toolbox(ctx, x, y, w, h, c="red"):
    ctx.arc(x + w / 2, y + h * 0.36, w * 0.16, math.pi, 0)
    stroke(ctx, LINE, 4)
    ctx.arc(x + w / 2, y + h * 0.36, w * 0.16, math.pi, 0)
    stroke(ctx, "grey", 2)
    rrect(ctx, x + w * 0.08, y + h * 0.36, w * 0.84, h * 0.52, 5)
    body(ctx, c, y + h * 0.36, y + h * 0.88)
    ctx.move_to(x + w * 0.08, y + h * 0.52)
    ctx.line_to(x + w * 0.92, y + h * 0.52)
    stroke(ctx, darker(c, 0.4), 2)
    rrect(ctx, x + w * 0.44, y + h * 0.48, w * 0.12, h * 0.08, 1)
    flat(ctx, "grey", 1)


def hammer(ctx, x, y, w, h, ang=-0.7):
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.rotate(ang)
    rrect(ctx, -w * 0.05, -h * 0.2, w * 0.1, h * 0.62, 2)
    body(ctx, "wood", -h * 0.2, h * 0.42)
    rrect(ctx, -w * 0.26, -h * 0.38, w * 0.52, h * 0.18, 3)
    body(ctx, "grey_dk", -h * 0.38, -h * 0.2)
    ctx.restore()


def wrench(ctx, x, y, w, h, ang=0.8):
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.rotate(ang)
    L = h * 0.42
    rrect(ctx, -w * 0.06, -L * 0.6, w * 0.12, L * 1.6, 3)
    body(ctx, "grey", -L, L)
    ellipse(ctx, 0, -L * 0.75, w * 0.16, w * 0.16)
    body(ctx, "grey", -L, -L * 0.5)
    rrect(ctx, -w * 0.05, -L * 1.02, w * 0.1, w * 0.2, 1)
    fill(ctx, (0, 0, 0, 0))
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    rrect(ctx, -w * 0.05, -L * 1.0, w * 0.1, w * 0.16, 1)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    ctx.restore()


def screwdriver(ctx, x, y, w, h, ang=0.7):
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.rotate(ang)
    rrect(ctx, -w * 0.09, h * 0.02, w * 0.18, h * 0.38, 4)
    body(ctx, "yellow", 0, h * 0.4)
    rrect(ctx, -w * 0.025, -h * 0.4, w * 0.05, h * 0.44, 1)
    flat(ctx, "grey", 1)
    ctx.restore()


def saw(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.25, y + h * 0.3), (x + w * 0.92, y + h * 0.55), (x + w * 0.9, y + h * 0.7), (x + w * 0.25, y + h * 0.62)])
    body(ctx, "grey", y + h * 0.3, y + h * 0.7)
    for k in range(7):
        xx = x + w * (0.3 + k * 0.09)
        yy = y + h * (0.62 + k * 0.012)
        poly(ctx, [(xx, yy), (xx + w * 0.045, yy + h * 0.05), (xx + w * 0.09, yy + h * 0.01)])
        fill(ctx, "grey_dk")
    rrect(ctx, x + w * 0.05, y + h * 0.28, w * 0.24, h * 0.38, 6)
    body(ctx, "red", y + h * 0.28, y + h * 0.66)


def drill(ctx, x, y, w, h, c="orange"):
    rrect(ctx, x + w * 0.12, y + h * 0.25, w * 0.58, h * 0.28, 8)
    body(ctx, c, y + h * 0.25, y + h * 0.53)
    poly(ctx, [(x + w * 0.3, y + h * 0.5), (x + w * 0.5, y + h * 0.5), (x + w * 0.44, y + h * 0.88), (x + w * 0.26, y + h * 0.88)])
    body(ctx, c, y + h * 0.5, y + h * 0.88)
    rrect(ctx, x + w * 0.7, y + h * 0.33, w * 0.12, h * 0.12, 2)
    flat(ctx, "grey_dk")
    rrect(ctx, x + w * 0.82, y + h * 0.37, w * 0.14, h * 0.04, 1)
    flat(ctx, "grey", 1)


def tape(ctx, x, y, w, h):
    cx, cy = x + w / 2, y + h / 2
    poly(ctx, [(cx + w * 0.1, cy + h * 0.36), (cx + w * 0.42, cy + h * 0.42), (cx + w * 0.4, cy + h * 0.5), (cx + w * 0.06, cy + h * 0.44)])
    flat(ctx, (0.7, 0.72, 0.75), 1)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ellipse(ctx, cx, cy, w * 0.4, h * 0.4)
    ellipse(ctx, cx, cy, w * 0.2, h * 0.2)
    ctx.set_source(hgrad(ctx, cx - w * 0.4, cx + w * 0.4, [(0, (0.55, 0.57, 0.6), 1), (0.4, (0.88, 0.9, 0.92), 1), (1, (0.5, 0.52, 0.55), 1)]))
    ctx.fill_preserve()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    stroke(ctx, LINE, 1.6)
    ellipse(ctx, cx, cy, w * 0.3, h * 0.3)
    stroke(ctx, (0.45, 0.47, 0.5), 1)


def tub(ctx, x, y, w, h, c="white", label=None):
    rrect(ctx, x + w * 0.16, y + h * 0.32, w * 0.68, h * 0.58, 5)
    body(ctx, c, y + h * 0.32, y + h * 0.9)
    ellipse(ctx, x + w / 2, y + h * 0.32, w * 0.36, h * 0.08)
    body(ctx, lighter(c, 0.1), y + h * 0.24, y + h * 0.4)
    if label:
        rrect(ctx, x + w * 0.24, y + h * 0.5, w * 0.52, h * 0.22, 2)
        flat(ctx, label, 1)


def tube(ctx, x, y, w, h, c="white", cap="blue", mark=None):
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.rotate(-0.6)
    poly(ctx, [(-w * 0.2, -h * 0.3), (w * 0.2, -h * 0.3), (w * 0.14, h * 0.28), (-w * 0.14, h * 0.28)])
    body(ctx, c, -h * 0.3, h * 0.28)
    rrect(ctx, -w * 0.22, -h * 0.36, w * 0.44, h * 0.07, 1)
    flat(ctx, darker(c, 0.2), 1)
    rrect(ctx, -w * 0.08, h * 0.28, w * 0.16, h * 0.12, 2)
    body(ctx, cap, h * 0.28, h * 0.4)
    if mark:
        mark(ctx, -w * 0.12, -h * 0.15, w * 0.24, h * 0.24)
    ctx.restore()


def spray_can(ctx, x, y, w, h, c="green", mark=None):
    rrect(ctx, x + w * 0.28, y + h * 0.3, w * 0.44, h * 0.62, 5)
    ctx.set_source(hgrad(ctx, x + w * 0.28, x + w * 0.72, [(0, darker(c, 0.2), 1), (0.35, lighter(c, 0.4), 1), (1, darker(c, 0.35), 1)]))
    ctx.fill_preserve()
    stroke(ctx, LINE, 1.6)
    rrect(ctx, x + w * 0.4, y + h * 0.18, w * 0.2, h * 0.13, 2)
    flat(ctx, "white")
    rrect(ctx, x + w * 0.52, y + h * 0.2, w * 0.1, h * 0.04, 1)
    flat(ctx, "grey_dk", 1)
    for k in range(4):
        ellipse(ctx, x + w * (0.7 + 0.06 * k), y + h * (0.2 - 0.03 * (k % 2)), 1.4, 1.4)
        fill(ctx, "grey")
    if mark:
        mark(ctx, x + w * 0.33, y + h * 0.45, w * 0.34, h * 0.34)


def jar(ctx, x, y, w, h, c=(0.85, 0.92, 1.0), lid="red", pills=None):
    rrect(ctx, x + w * 0.2, y + h * 0.3, w * 0.6, h * 0.62, 8)
    body(ctx, c, y + h * 0.3, y + h * 0.92, a=0.9)
    if pills:
        for k, pc in enumerate(pills):
            ellipse(ctx, x + w * (0.32 + 0.12 * (k % 4)), y + h * (0.78 - 0.12 * (k // 4)), w * 0.06, w * 0.04)
            flat(ctx, pc, 0.8)
    rrect(ctx, x + w * 0.16, y + h * 0.18, w * 0.68, h * 0.14, 3)
    body(ctx, lid, y + h * 0.18, y + h * 0.32)


def blister(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.15, y + h * 0.2, w * 0.7, h * 0.62, 4)
    body(ctx, "grey", y + h * 0.2, y + h * 0.82)
    for r in range(2):
        for c in range(3):
            ellipse(ctx, x + w * (0.3 + 0.2 * c), y + h * (0.38 + 0.25 * r), w * 0.07, w * 0.07)
            body(ctx, "white", y, y + h, 1)
            ellipse(ctx, x + w * (0.3 + 0.2 * c), y + h * (0.38 + 0.25 * r), w * 0.035, w * 0.035)
            fill(ctx, "pink")


def capsule(ctx, cx, cy, s, ang, c1, c2):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(ang)
    rrect(ctx, -s, -s * 0.38, s, s * 0.76, s * 0.38)
    flat(ctx, c1, 1)
    rrect(ctx, 0, -s * 0.38, s, s * 0.76, s * 0.38)
    flat(ctx, c2, 1)
    ctx.restore()


def red_cross(ctx, x, y, w, h, c="red"):
    t = min(w, h) * 0.3
    ctx.rectangle(x + w / 2 - t / 2, y + h * 0.1, t, h * 0.8)
    ctx.rectangle(x + w * 0.1, y + h / 2 - t / 2, w * 0.8, t)
    fill(ctx, c)


def baby_bottle(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.32, y + h * 0.35, w * 0.36, h * 0.58, 6)
    body(ctx, (0.92, 0.96, 1.0), y + h * 0.35, y + h * 0.93, a=0.95)
    rrect(ctx, x + w * 0.34, y + h * 0.6, w * 0.32, h * 0.3, 5)
    fill(ctx, "white")
    rrect(ctx, x + w * 0.3, y + h * 0.27, w * 0.4, h * 0.1, 2)
    flat(ctx, "pink")
    ellipse(ctx, x + w / 2, y + h * 0.2, w * 0.08, h * 0.09)
    flat(ctx, "gold")
    for k in range(3):
        ctx.move_to(x + w * 0.36, y + h * (0.48 + 0.1 * k))
        ctx.line_to(x + w * 0.44, y + h * (0.48 + 0.1 * k))
        stroke(ctx, "blue", 1.4)


def stethoscope(ctx, x, y, w, h):
    ctx.move_to(x + w * 0.3, y + h * 0.12)
    ctx.curve_to(x + w * 0.2, y + h * 0.6, x + w * 0.5, y + h * 0.7, x + w * 0.5, y + h * 0.55)
    ctx.move_to(x + w * 0.7, y + h * 0.12)
    ctx.curve_to(x + w * 0.8, y + h * 0.6, x + w * 0.5, y + h * 0.7, x + w * 0.5, y + h * 0.55)
    stroke(ctx, LINE, 5)
    ctx.move_to(x + w * 0.3, y + h * 0.12)
    ctx.curve_to(x + w * 0.2, y + h * 0.6, x + w * 0.5, y + h * 0.7, x + w * 0.5, y + h * 0.55)
    ctx.move_to(x + w * 0.7, y + h * 0.12)
    ctx.curve_to(x + w * 0.8, y + h * 0.6, x + w * 0.5, y + h * 0.7, x + w * 0.5, y + h * 0.55)
    stroke(ctx, "grey_dk", 2.8)
    ctx.move_to(x + w * 0.5, y + h * 0.6)
    ctx.curve_to(x + w * 0.52, y + h * 0.85, x + w * 0.75, y + h * 0.88, x + w * 0.76, y + h * 0.72)
    stroke(ctx, "grey_dk", 3)
    ellipse(ctx, x + w * 0.76, y + h * 0.7, w * 0.1, w * 0.1)
    body(ctx, "grey", y + h * 0.6, y + h * 0.8)
    for s in (0.3, 0.7):
        ellipse(ctx, x + w * s, y + h * 0.12, w * 0.04, w * 0.04)
        flat(ctx, "ink", 1)


def towelette(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.14, y + h * 0.3, w * 0.72, h * 0.45, 4)
    body(ctx, "sky", y + h * 0.3, y + h * 0.75)
    poly(ctx, [(x + w * 0.14, y + h * 0.3), (x + w * 0.5, y + h * 0.5), (x + w * 0.86, y + h * 0.3)], close=False)
    stroke(ctx, darker("sky", 0.4), 1.4)
    for k in range(3):
        ellipse(ctx, x + w * (0.35 + k * 0.15), y + h * 0.62, 1.5, 1.5)
        fill(ctx, "white")


def cloud(ctx, x, y, w, h, c="white", line=True):
    ctx.new_path()
    for px, py, r in ((0.3, 0.6, 0.22), (0.5, 0.45, 0.28), (0.72, 0.6, 0.2), (0.5, 0.66, 0.22)):
        ctx.new_sub_path()
        ctx.arc(x + w * px, y + h * py, min(w, h) * r, 0, 2 * math.pi)
    if line:
        stroke_keep(ctx, LINE, 3)
    fill(ctx, c)


def sun(ctx, x, y, w, h):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.25
    for k in range(10):
        a = k * math.pi / 5
        ctx.move_to(cx + math.cos(a) * r * 1.3, cy + math.sin(a) * r * 1.3)
        ctx.line_to(cx + math.cos(a) * r * 1.8, cy + math.sin(a) * r * 1.8)
        stroke(ctx, "orange", 2.5)
    ellipse(ctx, cx, cy, r, r)
    body(ctx, "yellow", cy - r, cy + r)


def snowflake(ctx, cx, cy, r, c="white", wdt=2):
    for k in range(6):
        a = k * math.pi / 3
        ctx.move_to(cx, cy)
        ex, ey = cx + math.cos(a) * r, cy + math.sin(a) * r
        ctx.line_to(ex, ey)
        for s in (-1, 1):
            mx, my = cx + math.cos(a) * r * 0.6, cy + math.sin(a) * r * 0.6
            ctx.move_to(mx, my)
            ctx.line_to(mx + math.cos(a + s * 0.7) * r * 0.3, my + math.sin(a + s * 0.7) * r * 0.3)
    stroke(ctx, c, wdt)


def moon(ctx, x, y, w, h, c="yellow"):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.4
    ctx.arc(cx, cy, r, math.pi * 0.35, math.pi * 1.65)
    ctx.arc_negative(cx + r * 0.45, cy - r * 0.1, r * 0.8, math.pi * 1.45, math.pi * 0.55)
    ctx.close_path()
    flat(ctx, c)


def shield(ctx, x, y, w, h, c="blue"):
    ctx.move_to(x + w / 2, y + h * 0.05)
    ctx.line_to(x + w * 0.9, y + h * 0.2)
    ctx.curve_to(x + w * 0.9, y + h * 0.6, x + w * 0.7, y + h * 0.85, x + w / 2, y + h * 0.97)
    ctx.curve_to(x + w * 0.3, y + h * 0.85, x + w * 0.1, y + h * 0.6, x + w * 0.1, y + h * 0.2)
    ctx.close_path()
    body(ctx, c, y, y + h)


def disc_cd(ctx, x, y, w, h):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.42
    ellipse(ctx, cx, cy, r, r)
    ctx.set_source(cairo.LinearGradient(x, y, x + w, y + h))
    g = ctx.get_source()
    for t, c in ((0, (0.8, 0.85, 0.95)), (0.35, (0.95, 0.8, 0.9)), (0.6, (0.8, 0.95, 0.85)), (1, (0.75, 0.8, 0.95))):
        g.add_color_stop_rgb(t, *c)
    ctx.fill_preserve()
    stroke(ctx, LINE, 1.4)
    ellipse(ctx, cx, cy, r * 0.2, r * 0.2)
    flat(ctx, "white", 1)


def flower(ctx, cx, cy, r, petal="white", centre="yellow"):
    for k in range(6):
        a = k * math.pi / 3
        ellipse(ctx, cx + math.cos(a) * r * 0.6, cy + math.sin(a) * r * 0.6, r * 0.45, r * 0.45)
        flat(ctx, petal, 1)
    ellipse(ctx, cx, cy, r * 0.45, r * 0.45)
    flat(ctx, centre, 1)


def weed(ctx, x, y, w, h, c="green_dk"):
    for k, a in enumerate((-0.6, -0.2, 0.25, 0.6)):
        leaf(ctx, x + w / 2, y + h * 0.9, h * (0.6 + 0.1 * (k % 2)), -math.pi / 2 + a, c)


def no_sign(ctx, x, y, w, h):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.45
    ellipse(ctx, cx, cy, r, r)
    stroke(ctx, "red", 4)
    ctx.move_to(cx - r * 0.7, cy - r * 0.7)
    ctx.line_to(cx + r * 0.7, cy + r * 0.7)
    stroke(ctx, "red", 4)


def turtle(ctx, x, y, w, h, c="green"):
    ellipse(ctx, x + w * 0.82, y + h * 0.6, w * 0.12, h * 0.11)
    flat(ctx, lighter(c, 0.3))
    for px in (0.3, 0.65):
        ellipse(ctx, x + w * px, y + h * 0.78, w * 0.08, h * 0.08)
        flat(ctx, lighter(c, 0.3))
    ctx.arc(x + w * 0.48, y + h * 0.7, w * 0.34, math.pi, 0)
    ctx.close_path()
    body(ctx, c, y + h * 0.36, y + h * 0.7)
    for px in (0.36, 0.5, 0.62):
        ellipse(ctx, x + w * px, y + h * 0.56, w * 0.05, h * 0.06)
        fill(ctx, darker(c, 0.3))
    ellipse(ctx, x + w * 0.86, y + h * 0.57, 1.3, 1.3)
    fill(ctx, "ink")


def fish(ctx, x, y, w, h, c="orange", facing=1):
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.scale(facing, 1)
    poly(ctx, [(-w * 0.3, 0), (-w * 0.48, -h * 0.28), (-w * 0.48, h * 0.28)])
    flat(ctx, darker(c, 0.15), 1.2)
    ellipse(ctx, w * 0.05, 0, w * 0.36, h * 0.3)
    body(ctx, c, -h * 0.3, h * 0.3, 1.2)
    ellipse(ctx, w * 0.24, -h * 0.06, w * 0.05, w * 0.05)
    flat(ctx, "white", 0.8)
    ellipse(ctx, w * 0.25, -h * 0.06, w * 0.02, w * 0.02)
    fill(ctx, "ink")
    ctx.restore()


def planet(ctx, x, y, w, h):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.32
    ellipse(ctx, cx, cy, r, r)
    body(ctx, (0.7, 0.65, 0.85), cy - r, cy + r)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-0.4)
    ellipse(ctx, 0, 0, r * 1.55, r * 0.35)
    ctx.restore()
    stroke(ctx, "gold", 2)
    for px, py in ((0.1, 0.15), (0.85, 0.2), (0.8, 0.85), (0.15, 0.8)):
        star(ctx, x + w * px, y + h * py, 3.2, 1.3, 4)
        fill(ctx, "yellow")


def dog_face(ctx, x, y, w, h, c="wood"):
    cx, cy, r = x + w / 2, y + h * 0.55, min(w, h) * 0.34
    for s in (-1, 1):
        ellipse(ctx, cx + s * r * 0.95, cy - r * 0.2, r * 0.3, r * 0.6)
        flat(ctx, "brown_dk")
    ellipse(ctx, cx, cy, r, r * 0.92)
    body(ctx, c, cy - r, cy + r)
    ellipse(ctx, cx, cy + r * 0.35, r * 0.45, r * 0.35)
    flat(ctx, "cream", 1)
    ellipse(ctx, cx, cy + r * 0.2, r * 0.16, r * 0.11)
    fill(ctx, "ink")
    for s in (-1, 1):
        ellipse(ctx, cx + s * r * 0.35, cy - r * 0.2, r * 0.1, r * 0.12)
        fill(ctx, "ink")


def chef_hat(ctx, x, y, w, h):
    cloud(ctx, x + w * 0.05, y - h * 0.05, w * 0.9, h * 0.8, "white")
    rrect(ctx, x + w * 0.25, y + h * 0.55, w * 0.5, h * 0.3, 2)
    flat(ctx, "white")


def briefcase(ctx, x, y, w, h, c="brown"):
    rrect(ctx, x + w * 0.36, y + h * 0.18, w * 0.28, h * 0.16, 3)
    stroke(ctx, LINE, 3)
    rrect(ctx, x + w * 0.08, y + h * 0.3, w * 0.84, h * 0.58, 5)
    body(ctx, c, y + h * 0.3, y + h * 0.88)
    ctx.move_to(x + w * 0.08, y + h * 0.52)
    ctx.line_to(x + w * 0.92, y + h * 0.52)
    stroke(ctx, darker(c, 0.4), 1.5)
    rrect(ctx, x + w * 0.44, y + h * 0.47, w * 0.12, h * 0.1, 1)
    flat(ctx, "gold", 1)


def house(ctx, x, y, w, h, wall="cream", roof="red", door="brown", small=False):
    poly(ctx, [(x + w * 0.5, y + h * 0.08), (x + w * 0.95, y + h * 0.45), (x + w * 0.05, y + h * 0.45)])
    body(ctx, roof, y, y + h * 0.45)
    rrect(ctx, x + w * 0.15, y + h * 0.42, w * 0.7, h * 0.5, 2)
    body(ctx, wall, y + h * 0.42, y + h * 0.92)
    rrect(ctx, x + w * 0.42, y + h * 0.62, w * 0.16, h * 0.3, 2)
    flat(ctx, door, 1.2)
    for px in (0.22, 0.64):
        rrect(ctx, x + w * px, y + h * 0.52, w * 0.14, h * 0.13, 1)
        flat(ctx, "sky", 1.2)


def deck(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.05, y + h * 0.6), (x + w * 0.5, y + h * 0.35), (x + w * 0.95, y + h * 0.6), (x + w * 0.5, y + h * 0.85)])
    body(ctx, "wood", y + h * 0.35, y + h * 0.85)
    for k in range(1, 6):
        t = k / 6
        ctx.move_to(x + w * (0.05 + 0.45 * t), y + h * (0.6 - 0.25 * t))
        ctx.line_to(x + w * (0.5 + 0.45 * t), y + h * (0.85 - 0.25 * t))
        stroke(ctx, darker("wood", 0.35), 1.2)
    for px, py in ((0.05, 0.6), (0.5, 0.85), (0.95, 0.6)):
        ctx.move_to(x + w * px, y + h * py)
        ctx.line_to(x + w * px, y + h * (py - 0.25))
        stroke(ctx, "brown_dk", 2.5)
    ctx.move_to(x + w * 0.05, y + h * 0.35)
    ctx.line_to(x + w * 0.5, y + h * 0.6)
    ctx.line_to(x + w * 0.95, y + h * 0.35)
    stroke(ctx, "brown_dk", 2.5)


def room(ctx, x, y, w, h, floor="wood", wall="cream", extra=None):
    """An open room seen from above-front: back walls and a floor."""
    poly(ctx, [(x + w * 0.5, y + h * 0.12), (x + w * 0.92, y + h * 0.34), (x + w * 0.92, y + h * 0.62), (x + w * 0.5, y + h * 0.4)])
    body(ctx, wall, y, y + h)
    poly(ctx, [(x + w * 0.5, y + h * 0.12), (x + w * 0.08, y + h * 0.34), (x + w * 0.08, y + h * 0.62), (x + w * 0.5, y + h * 0.4)])
    body(ctx, darker(wall, 0.1), y, y + h)
    poly(ctx, [(x + w * 0.08, y + h * 0.62), (x + w * 0.5, y + h * 0.4), (x + w * 0.92, y + h * 0.62), (x + w * 0.5, y + h * 0.88)])
    body(ctx, floor, y + h * 0.4, y + h * 0.88)
    if extra:
        extra(ctx, x + w * 0.3, y + h * 0.38, w * 0.4, h * 0.4)


def bed(ctx, x, y, w, h, c="blue", kids=False):
    rrect(ctx, x + w * 0.08, y + h * 0.2, w * 0.12, h * 0.6, 3)
    body(ctx, "wood", y + h * 0.2, y + h * 0.8)
    rrect(ctx, x + w * 0.12, y + h * 0.45, w * 0.8, h * 0.3, 4)
    body(ctx, "white", y + h * 0.45, y + h * 0.75)
    rrect(ctx, x + w * 0.38, y + h * 0.42, w * 0.56, h * 0.3, 5)
    body(ctx, c, y + h * 0.42, y + h * 0.72)
    rrect(ctx, x + w * 0.2, y + h * 0.4, w * 0.17, h * 0.14, 5)
    flat(ctx, "white")
    rrect(ctx, x + w * 0.12, y + h * 0.72, w * 0.82, h * 0.07, 2)
    flat(ctx, "wood")
    if kids:
        star(ctx, x + w * 0.65, y + h * 0.56, 5, 2.2)
        fill(ctx, "yellow")


def couch(ctx, x, y, w, h, c="red"):
    rrect(ctx, x + w * 0.12, y + h * 0.3, w * 0.76, h * 0.36, 8)
    body(ctx, c, y + h * 0.3, y + h * 0.66)
    rrect(ctx, x + w * 0.08, y + h * 0.52, w * 0.84, h * 0.24, 6)
    body(ctx, lighter(c, 0.1), y + h * 0.52, y + h * 0.76)
    for px in (0.04, 0.82):
        rrect(ctx, x + w * px, y + h * 0.42, w * 0.14, h * 0.36, 6)
        body(ctx, darker(c, 0.05), y + h * 0.42, y + h * 0.78)
    for px in (0.14, 0.82):
        rrect(ctx, x + w * px, y + h * 0.76, w * 0.04, h * 0.08, 1)
        flat(ctx, "brown_dk", 1)


def table_chairs(ctx, x, y, w, h, c="wood"):
    for px in (0.1, 0.74):
        rrect(ctx, x + w * px, y + h * 0.3, w * 0.16, h * 0.5, 3)
        body(ctx, darker(c, 0.1), y + h * 0.3, y + h * 0.8)
    ellipse(ctx, x + w / 2, y + h * 0.5, w * 0.34, h * 0.12)
    body(ctx, c, y + h * 0.38, y + h * 0.62)
    rrect(ctx, x + w * 0.46, y + h * 0.55, w * 0.08, h * 0.3, 1)
    flat(ctx, darker(c, 0.3), 1.2)
    ellipse(ctx, x + w * 0.42, y + h * 0.45, w * 0.08, h * 0.03)
    flat(ctx, "white", 1)


def bathtub(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.06, y + h * 0.4, w * 0.88, h * 0.36, h * 0.16)
    body(ctx, "white", y + h * 0.4, y + h * 0.76)
    ellipse(ctx, x + w / 2, y + h * 0.42, w * 0.4, h * 0.06)
    fill(ctx, "water")
    for px in (0.3, 0.5, 0.68):
        ellipse(ctx, x + w * px, y + h * 0.36, w * 0.06, w * 0.06)
        flat(ctx, (0.9, 0.95, 1.0), 1)
    for px in (0.16, 0.78):
        rrect(ctx, x + w * px, y + h * 0.74, w * 0.06, h * 0.1, 2)
        flat(ctx, "gold", 1)
    ctx.move_to(x + w * 0.86, y + h * 0.4)
    ctx.line_to(x + w * 0.86, y + h * 0.2)
    ctx.line_to(x + w * 0.76, y + h * 0.2)
    stroke(ctx, "grey_dk", 3)


def washer(ctx, x, y, w, h, c="white"):
    rrect(ctx, x + w * 0.18, y + h * 0.1, w * 0.64, h * 0.82, 5)
    body(ctx, c, y + h * 0.1, y + h * 0.92)
    ctx.rectangle(x + w * 0.18, y + h * 0.1, w * 0.64, h * 0.14)
    flat(ctx, darker(c, 0.08), 1.2)
    for px in (0.28, 0.38):
        ellipse(ctx, x + w * px, y + h * 0.17, 2, 2)
        fill(ctx, "blue")
    ellipse(ctx, x + w / 2, y + h * 0.56, w * 0.22, w * 0.22)
    flat(ctx, "grey", 2)
    ellipse(ctx, x + w / 2, y + h * 0.56, w * 0.16, w * 0.16)
    ctx.set_source(rgrad(x + w * 0.45, y + h * 0.5, 1, w * 0.16, [(0, "sky", 1), (1, "blue_dk", 1)]))
    ctx.fill()


def tv(ctx, x, y, w, h, old=False):
    if old:
        rrect(ctx, x + w * 0.1, y + h * 0.18, w * 0.8, h * 0.64, 8)
        body(ctx, "wood", y + h * 0.18, y + h * 0.82)
        rrect(ctx, x + w * 0.16, y + h * 0.25, w * 0.5, h * 0.5, 8)
    else:
        rrect(ctx, x + w * 0.06, y + h * 0.15, w * 0.88, h * 0.56, 3)
        body(ctx, "ink", y + h * 0.15, y + h * 0.71)
        rrect(ctx, x + w * 0.1, y + h * 0.19, w * 0.8, h * 0.48, 2)
    ctx.set_source(vgrad(ctx, y, y + h, [(0, "sky", 1), (1, "blue_dk", 1)]))
    ctx.fill()
    if not old:
        poly(ctx, [(x + w * 0.4, y + h * 0.72), (x + w * 0.6, y + h * 0.72), (x + w * 0.66, y + h * 0.85), (x + w * 0.34, y + h * 0.85)])
        flat(ctx, "grey_dk")


def monitor(ctx, x, y, w, h, screen="sky"):
    rrect(ctx, x + w * 0.1, y + h * 0.12, w * 0.8, h * 0.55, 4)
    body(ctx, "grey_dk", y + h * 0.12, y + h * 0.67)
    rrect(ctx, x + w * 0.15, y + h * 0.17, w * 0.7, h * 0.44, 2)
    ctx.set_source(vgrad(ctx, y, y + h, [(0, screen, 1), (1, darker(screen, 0.4), 1)]))
    ctx.fill()
    rrect(ctx, x + w * 0.44, y + h * 0.67, w * 0.12, h * 0.14, 1)
    flat(ctx, "grey_dk", 1)
    rrect(ctx, x + w * 0.3, y + h * 0.8, w * 0.4, h * 0.07, 2)
    flat(ctx, "grey", 1.2)


def fridge(ctx, x, y, w, h, c="white"):
    rrect(ctx, x + w * 0.22, y + h * 0.05, w * 0.56, h * 0.9, 5)
    body(ctx, c, y + h * 0.05, y + h * 0.95)
    ctx.move_to(x + w * 0.22, y + h * 0.38)
    ctx.line_to(x + w * 0.78, y + h * 0.38)
    stroke(ctx, LINE, 1.5)
    for y0, y1 in ((0.12, 0.3), (0.45, 0.65)):
        ctx.move_to(x + w * 0.7, y + h * y0)
        ctx.line_to(x + w * 0.7, y + h * y1)
        stroke(ctx, "grey_dk", 3)


def microwave(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.06, y + h * 0.25, w * 0.88, h * 0.55, 4)
    body(ctx, "white", y + h * 0.25, y + h * 0.8)
    rrect(ctx, x + w * 0.12, y + h * 0.32, w * 0.56, h * 0.41, 2)
    flat(ctx, (0.2, 0.25, 0.3), 1.2)
    for k in range(3):
        ellipse(ctx, x + w * 0.8, y + h * (0.38 + 0.1 * k), 2.2, 2.2)
        fill(ctx, "grey_dk")


def coffee_maker(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.2, y + h * 0.1, w * 0.6, h * 0.18, 3)
    body(ctx, "ink", y + h * 0.1, y + h * 0.28)
    rrect(ctx, x + w * 0.6, y + h * 0.26, w * 0.2, h * 0.6, 2)
    body(ctx, "ink", y + h * 0.26, y + h * 0.86)
    rrect(ctx, x + w * 0.16, y + h * 0.84, w * 0.68, h * 0.08, 2)
    flat(ctx, "ink")
    rrect(ctx, x + w * 0.26, y + h * 0.45, w * 0.32, h * 0.38, 6)
    body(ctx, (0.8, 0.9, 1.0), y + h * 0.45, y + h * 0.83, a=0.9)
    rrect(ctx, x + w * 0.28, y + h * 0.62, w * 0.28, h * 0.19, 5)
    fill(ctx, (0.35, 0.2, 0.1))


def blender(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.3, y + h * 0.12), (x + w * 0.7, y + h * 0.12), (x + w * 0.62, y + h * 0.62), (x + w * 0.38, y + h * 0.62)])
    body(ctx, (0.85, 0.95, 1.0), y + h * 0.12, y + h * 0.62, a=0.9)
    poly(ctx, [(x + w * 0.34, y + h * 0.35), (x + w * 0.66, y + h * 0.35), (x + w * 0.62, y + h * 0.6), (x + w * 0.38, y + h * 0.6)])
    fill(ctx, "pink")
    rrect(ctx, x + w * 0.28, y + h * 0.08, w * 0.44, h * 0.07, 2)
    flat(ctx, "ink")
    rrect(ctx, x + w * 0.3, y + h * 0.62, w * 0.4, h * 0.28, 4)
    body(ctx, "red", y + h * 0.62, y + h * 0.9)
    ellipse(ctx, x + w / 2, y + h * 0.76, 3, 3)
    flat(ctx, "white", 1)


def knives(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.25, y + h * 0.45, w * 0.5, h * 0.45, 4)
    body(ctx, "wood", y + h * 0.45, y + h * 0.9)
    for k, ang in enumerate((-0.25, 0, 0.25)):
        ctx.save()
        ctx.translate(x + w * (0.38 + 0.12 * k), y + h * 0.48)
        ctx.rotate(ang)
        rrect(ctx, -w * 0.035, -h * 0.18, w * 0.07, h * 0.18, 2)
        flat(ctx, "ink", 1)
        ctx.restore()


def spice_rack(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.08, y + h * 0.2, w * 0.84, h * 0.64, 3)
    body(ctx, "wood", y + h * 0.2, y + h * 0.84)
    for r in range(2):
        for c in range(4):
            cx = x + w * (0.18 + 0.2 * c)
            cy = y + h * (0.26 + 0.3 * r)
            rrect(ctx, cx, cy, w * 0.12, h * 0.22, 2)
            flat(ctx, ["red", "yellow", "green", "orange"][(r + c) % 4], 1)
            rrect(ctx, cx, cy, w * 0.12, h * 0.06, 1)
            flat(ctx, "grey_dk", 1)


def mortar(ctx, x, y, w, h):
    ctx.save()
    ctx.translate(x + w * 0.62, y + h * 0.35)
    ctx.rotate(0.5)
    rrect(ctx, -w * 0.06, -h * 0.28, w * 0.12, h * 0.45, w * 0.06)
    body(ctx, "grey", -h * 0.28, h * 0.17)
    ctx.restore()
    ctx.move_to(x + w * 0.15, y + h * 0.5)
    ctx.curve_to(x + w * 0.15, y + h * 0.95, x + w * 0.85, y + h * 0.95, x + w * 0.85, y + h * 0.5)
    ctx.close_path()
    body(ctx, "grey", y + h * 0.5, y + h * 0.9)
    ellipse(ctx, x + w / 2, y + h * 0.5, w * 0.35, h * 0.06)
    fill(ctx, "green")


def waffle(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.1, y + h * 0.3, w * 0.8, h * 0.55, 6)
    body(ctx, "grey_dk", y + h * 0.3, y + h * 0.85)
    rrect(ctx, x + w * 0.2, y + h * 0.38, w * 0.6, h * 0.38, 4)
    flat(ctx, "gold", 1)
    for k in range(1, 4):
        ctx.move_to(x + w * (0.2 + 0.15 * k), y + h * 0.38)
        ctx.line_to(x + w * (0.2 + 0.15 * k), y + h * 0.76)
        ctx.move_to(x + w * 0.2, y + h * (0.38 + 0.095 * k))
        ctx.line_to(x + w * 0.8, y + h * (0.38 + 0.095 * k))
    stroke(ctx, darker("gold", 0.35), 1.2)


def fan(ctx, x, y, w, h):
    cx, cy, r = x + w / 2, y + h * 0.45, min(w, h) * 0.36
    ellipse(ctx, cx, cy, r, r)
    body(ctx, "grey", cy - r, cy + r)
    for k in range(4):
        a = k * math.pi / 2 + 0.4
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a)
        ellipse(ctx, r * 0.45, 0, r * 0.42, r * 0.18)
        ctx.restore()
        flat(ctx, "sky", 1)
    ellipse(ctx, cx, cy, r * 0.15, r * 0.15)
    flat(ctx, "grey_dk", 1)
    rrect(ctx, cx - w * 0.2, y + h * 0.84, w * 0.4, h * 0.08, 2)
    flat(ctx, "grey_dk")


def furnace(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.15, y + h * 0.1, w * 0.7, h * 0.82, 4)
    body(ctx, "grey_dk", y + h * 0.1, y + h * 0.92)
    rrect(ctx, x + w * 0.28, y + h * 0.45, w * 0.44, h * 0.35, 4)
    ctx.set_source(rgrad(x + w / 2, y + h * 0.7, 1, w * 0.3, [(0, "yellow", 1), (0.6, "orange", 1), (1, "red", 1)]))
    ctx.fill()
    rrect(ctx, x + w * 0.4, y + h * 0.02, w * 0.2, h * 0.1, 1)
    flat(ctx, "grey")


def lathe(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.06, y + h * 0.62, w * 0.88, h * 0.12, 2)
    body(ctx, "grey_dk", y + h * 0.62, y + h * 0.74)
    rrect(ctx, x + w * 0.06, y + h * 0.3, w * 0.22, h * 0.34, 3)
    body(ctx, "green", y + h * 0.3, y + h * 0.64)
    rrect(ctx, x + w * 0.75, y + h * 0.38, w * 0.18, h * 0.26, 3)
    body(ctx, "green", y + h * 0.38, y + h * 0.64)
    rrect(ctx, x + w * 0.28, y + h * 0.42, w * 0.47, h * 0.08, 3)
    body(ctx, "wood", y + h * 0.42, y + h * 0.5)
    for px in (0.15, 0.85):
        rrect(ctx, x + w * (px - 0.03), y + h * 0.74, w * 0.06, h * 0.18, 1)
        flat(ctx, "grey_dk", 1)


def drill_press(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.25, y + h * 0.86, w * 0.5, h * 0.08, 2)
    flat(ctx, "grey_dk")
    rrect(ctx, x + w * 0.62, y + h * 0.12, w * 0.08, h * 0.76, 2)
    body(ctx, "grey", y, y + h)
    rrect(ctx, x + w * 0.2, y + h * 0.1, w * 0.5, h * 0.22, 4)
    body(ctx, "red", y + h * 0.1, y + h * 0.32)
    rrect(ctx, x + w * 0.34, y + h * 0.32, w * 0.06, h * 0.2, 1)
    flat(ctx, "grey", 1)
    rrect(ctx, x + w * 0.25, y + h * 0.58, w * 0.4, h * 0.06, 1)
    flat(ctx, "grey_dk", 1)


def parts_box(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.08, y + h * 0.3, w * 0.84, h * 0.6, 3)
    body(ctx, "blue", y + h * 0.3, y + h * 0.9)
    for r in range(2):
        for c in range(3):
            rrect(ctx, x + w * (0.14 + 0.26 * c), y + h * (0.36 + 0.26 * r), w * 0.22, h * 0.2, 2)
            flat(ctx, lighter("blue", 0.5), 1)
            for k in range(3):
                ellipse(ctx, x + w * (0.18 + 0.26 * c + 0.05 * k), y + h * (0.48 + 0.26 * r), 1.6, 1.6)
                fill(ctx, "grey_dk")


def shop_vac(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.2, y + h * 0.3, w * 0.45, h * 0.55, 8)
    body(ctx, "yellow", y + h * 0.3, y + h * 0.85)
    rrect(ctx, x + w * 0.18, y + h * 0.24, w * 0.49, h * 0.1, 4)
    flat(ctx, "ink")
    ctx.move_to(x + w * 0.6, y + h * 0.4)
    ctx.curve_to(x + w * 0.95, y + h * 0.3, x + w * 0.95, y + h * 0.7, x + w * 0.8, y + h * 0.85)
    stroke(ctx, "ink", 4)
    for px in (0.26, 0.58):
        ellipse(ctx, x + w * px, y + h * 0.88, 3.5, 3.5)
        flat(ctx, "ink", 1)


def tool_wall(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.06, y + h * 0.1, w * 0.88, h * 0.8, 3)
    body(ctx, "wood", y + h * 0.1, y + h * 0.9)
    for r in range(3):
        for c in range(5):
            ellipse(ctx, x + w * (0.14 + 0.18 * c), y + h * (0.2 + 0.25 * r), 1.2, 1.2)
            fill(ctx, darker("wood", 0.5))
    hammer(ctx, x + w * 0.06, y + h * 0.12, w * 0.4, h * 0.5, 0.0)
    wrench(ctx, x + w * 0.38, y + h * 0.12, w * 0.28, h * 0.55, 0.0)
    saw(ctx, x + w * 0.55, y + h * 0.45, w * 0.4, h * 0.4)


def air_purifier(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.28, y + h * 0.1, w * 0.44, h * 0.82, 10)
    body(ctx, "white", y + h * 0.1, y + h * 0.92)
    for k in range(5):
        ctx.move_to(x + w * 0.36, y + h * (0.25 + 0.08 * k))
        ctx.line_to(x + w * 0.64, y + h * (0.25 + 0.08 * k))
        stroke(ctx, "grey", 1.5)
    ellipse(ctx, x + w / 2, y + h * 0.72, 3, 3)
    fill(ctx, "green")
    for k in range(3):
        ctx.move_to(x + w * (0.4 + 0.1 * k), y + h * 0.08)
        ctx.curve_to(x + w * (0.36 + 0.1 * k), y + h * 0.02, x + w * (0.44 + 0.1 * k), y - h * 0.02, x + w * (0.4 + 0.1 * k), y - h * 0.06)
        stroke(ctx, "sky", 1.6)


def battery(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.2, y + h * 0.2, w * 0.6, h * 0.7, 5)
    body(ctx, "ink", y + h * 0.2, y + h * 0.9)
    rrect(ctx, x + w * 0.4, y + h * 0.12, w * 0.2, h * 0.1, 2)
    flat(ctx, "grey")
    for k in range(3):
        rrect(ctx, x + w * 0.28, y + h * (0.7 - 0.16 * k), w * 0.44, h * 0.12, 2)
        flat(ctx, "green", 1)
    bolt(ctx, x + w * 0.4, y + h * 0.26, w * 0.2, h * 0.18)


def fax(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.1, y + h * 0.4, w * 0.8, h * 0.45, 5)
    body(ctx, "grey", y + h * 0.4, y + h * 0.85)
    rrect(ctx, x + w * 0.3, y + h * 0.15, w * 0.4, h * 0.3, 1)
    flat(ctx, "white")
    rrect(ctx, x + w * 0.12, y + h * 0.3, w * 0.16, h * 0.5, 5)
    body(ctx, "ink", y + h * 0.3, y + h * 0.8)
    for r in range(2):
        for c in range(3):
            rrect(ctx, x + w * (0.45 + 0.12 * c), y + h * (0.55 + 0.12 * r), w * 0.08, h * 0.08, 1)
            flat(ctx, "white", 0.8)


def wastebasket(ctx, x, y, w, h, c="purple"):
    poly(ctx, [(x + w * 0.22, y + h * 0.25), (x + w * 0.78, y + h * 0.25), (x + w * 0.7, y + h * 0.9), (x + w * 0.3, y + h * 0.9)])
    body(ctx, c, y + h * 0.25, y + h * 0.9)
    ellipse(ctx, x + w / 2, y + h * 0.25, w * 0.28, h * 0.05)
    flat(ctx, darker(c, 0.3), 1.2)
    for k in range(3):
        ctx.move_to(x + w * (0.35 + 0.15 * k), y + h * 0.32)
        ctx.line_to(x + w * (0.37 + 0.13 * k), y + h * 0.85)
        stroke(ctx, lighter(c, 0.4), 1.5)


def printer(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.3, y + h * 0.1, w * 0.4, h * 0.3, 1)
    flat(ctx, "white")
    rrect(ctx, x + w * 0.1, y + h * 0.32, w * 0.8, h * 0.4, 5)
    body(ctx, "grey", y + h * 0.32, y + h * 0.72)
    rrect(ctx, x + w * 0.26, y + h * 0.62, w * 0.48, h * 0.3, 1)
    flat(ctx, "white")
    for k in range(3):
        ctx.move_to(x + w * 0.32, y + h * (0.7 + 0.06 * k))
        ctx.line_to(x + w * 0.68, y + h * (0.7 + 0.06 * k))
        stroke(ctx, "blue", 1.2)
    ellipse(ctx, x + w * 0.8, y + h * 0.42, 2, 2)
    fill(ctx, "green")


def shredder(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.3, y + h * 0.06, w * 0.4, h * 0.24, 1)
    flat(ctx, "white")
    rrect(ctx, x + w * 0.15, y + h * 0.26, w * 0.7, h * 0.14, 3)
    body(ctx, "ink", y + h * 0.26, y + h * 0.4)
    poly(ctx, [(x + w * 0.2, y + h * 0.4), (x + w * 0.8, y + h * 0.4), (x + w * 0.75, y + h * 0.92), (x + w * 0.25, y + h * 0.92)])
    body(ctx, "grey", y + h * 0.4, y + h * 0.92, a=0.9)
    for k in range(6):
        ctx.move_to(x + w * (0.3 + 0.08 * k), y + h * 0.45)
        ctx.line_to(x + w * (0.31 + 0.08 * k), y + h * 0.85)
        stroke(ctx, "white", 1.5)


def speaker(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.25, y + h * 0.08, w * 0.5, h * 0.84, 5)
    body(ctx, "ink", y + h * 0.08, y + h * 0.92)
    for cy, r in ((0.3, 0.12), (0.66, 0.19)):
        ellipse(ctx, x + w / 2, y + h * cy, w * r, w * r)
        flat(ctx, "grey_dk", 1.2)
        ellipse(ctx, x + w / 2, y + h * cy, w * r * 0.4, w * r * 0.4)
        fill(ctx, "grey")


def router(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.12, y + h * 0.55, w * 0.76, h * 0.25, 5)
    body(ctx, "ink", y + h * 0.55, y + h * 0.8)
    for px in (0.25, 0.75):
        ctx.move_to(x + w * px, y + h * 0.56)
        ctx.line_to(x + w * (px + (0.06 if px < 0.5 else -0.06)), y + h * 0.15)
        stroke(ctx, "ink", 3)
    for k in range(4):
        ellipse(ctx, x + w * (0.3 + 0.12 * k), y + h * 0.68, 1.8, 1.8)
        fill(ctx, "green")
    for k in range(3):
        ctx.arc(x + w / 2, y + h * 0.48, w * (0.08 + 0.07 * k), -math.pi * 0.75, -math.pi * 0.25)
        stroke(ctx, "blue", 2)


def whiteboard(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.08, y + h * 0.12, w * 0.84, h * 0.56, 2)
    body(ctx, "white", y + h * 0.12, y + h * 0.68)
    ctx.move_to(x + w * 0.18, y + h * 0.55)
    ctx.line_to(x + w * 0.35, y + h * 0.35)
    ctx.line_to(x + w * 0.5, y + h * 0.45)
    ctx.line_to(x + w * 0.7, y + h * 0.22)
    stroke(ctx, "blue", 2.5)
    for px in (0.2, 0.8):
        ctx.move_to(x + w * px, y + h * 0.68)
        ctx.line_to(x + w * (px + (-0.08 if px < 0.5 else 0.08)), y + h * 0.95)
        stroke(ctx, "grey_dk", 2.5)


def certificate(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.08, y + h * 0.18, w * 0.84, h * 0.62, 3)
    body(ctx, "paper", y + h * 0.18, y + h * 0.8)
    rrect(ctx, x + w * 0.13, y + h * 0.24, w * 0.74, h * 0.5, 2)
    stroke(ctx, "gold", 1.5)
    for k in range(3):
        ctx.move_to(x + w * 0.2, y + h * (0.36 + 0.09 * k))
        ctx.line_to(x + w * 0.58, y + h * (0.36 + 0.09 * k))
        stroke(ctx, "grey", 1.2)
    ellipse(ctx, x + w * 0.72, y + h * 0.62, w * 0.09, w * 0.09)
    flat(ctx, "red", 1)


def rock(ctx, x, y, w, h, c="grey"):
    poly(ctx, [(x + w * 0.12, y + h * 0.78), (x + w * 0.2, y + h * 0.4), (x + w * 0.45, y + h * 0.22), (x + w * 0.75, y + h * 0.3),
               (x + w * 0.9, y + h * 0.6), (x + w * 0.8, y + h * 0.85), (x + w * 0.3, y + h * 0.9)])
    body(ctx, c, y + h * 0.2, y + h * 0.9)
    ctx.move_to(x + w * 0.45, y + h * 0.22)
    ctx.line_to(x + w * 0.5, y + h * 0.55)
    ctx.line_to(x + w * 0.8, y + h * 0.85)
    stroke(ctx, darker(c, 0.3), 1.2)


def clover(ctx, cx, cy, r, c="green"):
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        heart_at(ctx, cx + math.cos(a) * r * 0.45, cy + math.sin(a) * r * 0.45, r * 0.45, a + math.pi / 2)
        flat(ctx, c, 1)
    ctx.move_to(cx, cy)
    ctx.line_to(cx + r * 0.3, cy + r * 1.1)
    stroke(ctx, "green_dk", 2)


def heart_at(ctx, cx, cy, s, ang):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(ang)
    heart(ctx, 0, 0, s)
    ctx.restore()


def piggy(ctx, x, y, w, h, c="pink"):
    cx, cy = x + w * 0.48, y + h * 0.58
    for px in (0.3, 0.62):
        rrect(ctx, x + w * px, y + h * 0.72, w * 0.1, h * 0.18, 2)
        flat(ctx, darker(c, 0.1))
    ellipse(ctx, cx, cy, w * 0.36, h * 0.28)
    body(ctx, c, cy - h * 0.28, cy + h * 0.28)
    ellipse(ctx, x + w * 0.84, cy, w * 0.08, h * 0.1)
    flat(ctx, darker(c, 0.1), 1.2)
    poly(ctx, [(x + w * 0.58, y + h * 0.34), (x + w * 0.7, y + h * 0.18), (x + w * 0.72, y + h * 0.38)])
    flat(ctx, darker(c, 0.1), 1.2)
    ellipse(ctx, x + w * 0.68, cy - h * 0.08, 1.8, 1.8)
    fill(ctx, "ink")
    rrect(ctx, cx - w * 0.1, cy - h * 0.3, w * 0.2, h * 0.04, 1)
    fill(ctx, "ink")


def coins_pile(ctx, x, y, w, h, n):
    """A pile of gold coins growing with n (1..7)."""
    from ui import coin
    rows = [(0.5, 0.82)]
    spots = [(0.5, 0.78), (0.32, 0.8), (0.68, 0.8), (0.41, 0.66), (0.59, 0.66), (0.5, 0.54), (0.24, 0.68), (0.76, 0.68),
             (0.35, 0.52), (0.65, 0.52), (0.5, 0.4), (0.42, 0.3), (0.58, 0.3), (0.5, 0.2)]
    count = [1, 2, 3, 5, 7, 10, 14][max(0, min(6, n - 1))]
    r = min(w, h) * (0.16 if n < 5 else 0.13)
    for px, py in sorted(spots[:count], key=lambda p: p[1]):
        coin(ctx, x + w * px, y + h * py, r)
    _ = rows


def gift(ctx, x, y, w, h, c="red", ribbon="gold"):
    rrect(ctx, x + w * 0.14, y + h * 0.42, w * 0.72, h * 0.5, 3)
    body(ctx, c, y + h * 0.42, y + h * 0.92)
    rrect(ctx, x + w * 0.1, y + h * 0.3, w * 0.8, h * 0.16, 3)
    body(ctx, lighter(c, 0.1), y + h * 0.3, y + h * 0.46)
    ctx.rectangle(x + w * 0.45, y + h * 0.3, w * 0.1, h * 0.62)
    flat(ctx, ribbon, 1)
    for s in (-1, 1):
        ellipse(ctx, x + w * (0.5 + s * 0.12), y + h * 0.23, w * 0.12, h * 0.07)
        flat(ctx, ribbon, 1.2)


def shirt(ctx, x, y, w, h, c="blue"):
    poly(ctx, [(x + w * 0.32, y + h * 0.12), (x + w * 0.68, y + h * 0.12), (x + w * 0.92, y + h * 0.3), (x + w * 0.82, y + h * 0.45),
               (x + w * 0.72, y + h * 0.4), (x + w * 0.72, y + h * 0.9), (x + w * 0.28, y + h * 0.9), (x + w * 0.28, y + h * 0.4),
               (x + w * 0.18, y + h * 0.45), (x + w * 0.08, y + h * 0.3)])
    body(ctx, c, y + h * 0.12, y + h * 0.9)
    poly(ctx, [(x + w * 0.4, y + h * 0.12), (x + w * 0.5, y + h * 0.24), (x + w * 0.6, y + h * 0.12)])
    flat(ctx, "white", 1.2)


def paw(ctx, x, y, w, h, c="brown"):
    cx, cy = x + w / 2, y + h * 0.62
    ellipse(ctx, cx, cy, w * 0.22, h * 0.18)
    flat(ctx, c)
    for px, py in ((-0.26, -0.14), (-0.1, -0.3), (0.1, -0.3), (0.26, -0.14)):
        ellipse(ctx, cx + w * px, cy + h * py, w * 0.09, h * 0.1)
        flat(ctx, c)


def lamp(ctx, x, y, w, h, c="yellow"):
    poly(ctx, [(x + w * 0.3, y + h * 0.12), (x + w * 0.7, y + h * 0.12), (x + w * 0.82, y + h * 0.42), (x + w * 0.18, y + h * 0.42)])
    body(ctx, c, y + h * 0.12, y + h * 0.42)
    rrect(ctx, x + w * 0.47, y + h * 0.42, w * 0.06, h * 0.4, 1)
    flat(ctx, "grey_dk", 1)
    ellipse(ctx, x + w / 2, y + h * 0.86, w * 0.22, h * 0.06)
    body(ctx, "grey_dk", y + h * 0.8, y + h * 0.92)


def vase(ctx, x, y, w, h, c="blue"):
    ctx.move_to(x + w * 0.4, y + h * 0.35)
    ctx.curve_to(x + w * 0.2, y + h * 0.5, x + w * 0.25, y + h * 0.9, x + w * 0.4, y + h * 0.92)
    ctx.line_to(x + w * 0.6, y + h * 0.92)
    ctx.curve_to(x + w * 0.75, y + h * 0.9, x + w * 0.8, y + h * 0.5, x + w * 0.6, y + h * 0.35)
    ctx.close_path()
    body(ctx, c, y + h * 0.35, y + h * 0.92)
    for k, (px, py) in enumerate(((0.38, 0.16), (0.52, 0.1), (0.64, 0.18))):
        ctx.move_to(x + w * 0.5, y + h * 0.36)
        ctx.line_to(x + w * px, y + h * py)
        stroke(ctx, "green_dk", 1.5)
        flower(ctx, x + w * px, y + h * py, w * 0.07, ["pink", "yellow", "white"][k], "orange")


def teddy(ctx, x, y, w, h, c="wood"):
    cx = x + w / 2
    for s in (-1, 1):
        ellipse(ctx, cx + s * w * 0.16, y + h * 0.14, w * 0.09, w * 0.09)
        body(ctx, c, y, y + h * 0.3)
    ellipse(ctx, cx, y + h * 0.66, w * 0.27, h * 0.26)
    body(ctx, c, y + h * 0.4, y + h * 0.92)
    for s in (-1, 1):
        ellipse(ctx, cx + s * w * 0.27, y + h * 0.6, w * 0.08, h * 0.14)
        body(ctx, c, y + h * 0.46, y + h * 0.74)
        ellipse(ctx, cx + s * w * 0.15, y + h * 0.9, w * 0.1, h * 0.07)
        body(ctx, c, y + h * 0.83, y + h * 0.97)
    ellipse(ctx, cx, y + h * 0.28, w * 0.2, h * 0.17)
    body(ctx, c, y + h * 0.11, y + h * 0.45)
    ellipse(ctx, cx, y + h * 0.33, w * 0.08, h * 0.06)
    flat(ctx, "cream", 1)
    ellipse(ctx, cx, y + h * 0.31, w * 0.03, h * 0.02)
    fill(ctx, "ink")
    for s in (-1, 1):
        ellipse(ctx, cx + s * w * 0.07, y + h * 0.24, 1.6, 1.6)
        fill(ctx, "ink")
    ellipse(ctx, cx, y + h * 0.66, w * 0.12, h * 0.12)
    fill(ctx, lighter(c, 0.4))


def blocks(ctx, x, y, w, h):
    for (px, py, c, letter) in ((0.1, 0.52, "red", "A"), (0.48, 0.52, "blue", "B"), (0.29, 0.14, "yellow", "C")):
        rrect(ctx, x + w * px, y + h * py, w * 0.38, h * 0.38, 3)
        body(ctx, c, y + h * py, y + h * (py + 0.38))
        text_mid(ctx, letter, x + w * (px + 0.19), y + h * (py + 0.2), h * 0.24, "white")


def tree(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.44, y + h * 0.55, w * 0.12, h * 0.38, 2)
    body(ctx, "brown", y + h * 0.55, y + h * 0.93)
    cloud(ctx, x + w * 0.08, y + h * 0.0, w * 0.84, h * 0.72, "green")


def bench(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.08, y + h * 0.35, w * 0.84, h * 0.12, 2)
    body(ctx, "wood", y + h * 0.35, y + h * 0.47)
    rrect(ctx, x + w * 0.08, y + h * 0.55, w * 0.84, h * 0.1, 2)
    body(ctx, "wood", y + h * 0.55, y + h * 0.65)
    for px in (0.14, 0.8):
        rrect(ctx, x + w * px, y + h * 0.62, w * 0.06, h * 0.26, 1)
        flat(ctx, "grey_dk", 1)


def trophy(ctx, x, y, w, h):
    cx = x + w / 2
    for s in (-1, 1):
        ctx.arc(cx + s * w * 0.28, y + h * 0.3, w * 0.11, 0, 2 * math.pi)
        stroke(ctx, darker("gold", 0.4), 4)
        ctx.arc(cx + s * w * 0.28, y + h * 0.3, w * 0.11, 0, 2 * math.pi)
        stroke(ctx, "gold", 2)
    ctx.move_to(cx - w * 0.3, y + h * 0.12)
    ctx.line_to(cx + w * 0.3, y + h * 0.12)
    ctx.curve_to(cx + w * 0.3, y + h * 0.5, cx + w * 0.1, y + h * 0.58, cx, y + h * 0.58)
    ctx.curve_to(cx - w * 0.1, y + h * 0.58, cx - w * 0.3, y + h * 0.5, cx - w * 0.3, y + h * 0.12)
    ctx.close_path()
    body(ctx, "gold", y + h * 0.12, y + h * 0.58)
    rrect(ctx, cx - w * 0.05, y + h * 0.56, w * 0.1, h * 0.16, 1)
    flat(ctx, "gold", 1.2)
    rrect(ctx, cx - w * 0.22, y + h * 0.72, w * 0.44, h * 0.16, 3)
    body(ctx, "brown", y + h * 0.72, y + h * 0.88)
    star(ctx, cx, y + h * 0.3, w * 0.12, w * 0.05)
    fill(ctx, "white", 0.9)


def person(ctx, cx, by, s, shirt_c="blue", skin="skin", hair="brown_dk", small=False):
    """A simple figure standing on (cx, by), s pixels tall."""
    hr = s * (0.2 if not small else 0.23)
    rrect(ctx, cx - s * 0.2, by - s * 0.62, s * 0.4, s * 0.5, s * 0.15)
    body(ctx, shirt_c, by - s * 0.62, by - s * 0.12)
    for sx in (-1, 1):
        rrect(ctx, cx + sx * s * 0.06 - s * 0.06, by - s * 0.16, s * 0.12, s * 0.16, 2)
        flat(ctx, "ink", 1)
    ellipse(ctx, cx, by - s * 0.62 - hr * 0.8, hr, hr)
    flat(ctx, skin)
    ctx.arc(cx, by - s * 0.62 - hr * 0.8, hr, math.pi * 1.05, math.pi * 1.95)
    ctx.close_path()
    flat(ctx, hair, 1)


def family(ctx, x, y, w, h):
    person(ctx, x + w * 0.3, y + h * 0.92, h * 0.78, "blue")
    person(ctx, x + w * 0.7, y + h * 0.92, h * 0.74, "red", hair="orange_dk")
    person(ctx, x + w * 0.5, y + h * 0.95, h * 0.45, "green", small=True, hair="wood")


def gear(ctx, cx, cy, r, c="grey"):
    n = 8
    pts = []
    for i in range(n * 2):
        a = i * math.pi / n
        rr = r if i % 2 == 0 else r * 0.78
        pts.append((cx + math.cos(a - 0.12) * rr, cy + math.sin(a - 0.12) * rr))
        pts.append((cx + math.cos(a + 0.12) * rr, cy + math.sin(a + 0.12) * rr))
    poly(ctx, pts)
    body(ctx, c, cy - r, cy + r)
    ellipse(ctx, cx, cy, r * 0.32, r * 0.32)
    flat(ctx, "white", 1.2)


def door_exit(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.25, y + h * 0.1, w * 0.45, h * 0.82, 3)
    body(ctx, "brown", y + h * 0.1, y + h * 0.92)
    poly(ctx, [(x + w * 0.25, y + h * 0.1), (x + w * 0.55, y + h * 0.2), (x + w * 0.55, y + h * 0.98), (x + w * 0.25, y + h * 0.92)])
    body(ctx, "wood", y, y + h)
    ellipse(ctx, x + w * 0.48, y + h * 0.55, 2.5, 2.5)
    fill(ctx, "gold")
    from ui import arrow_path
    arrow_path(ctx, x + w * 0.78, y + h * 0.55, w * 0.16, "right")
    flat(ctx, "green", 1.2)


def question(ctx, x, y, w, h, c="green"):
    ellipse(ctx, x + w / 2, y + h / 2, w * 0.4, h * 0.4)
    body(ctx, c, y + h * 0.1, y + h * 0.9)
    text_mid(ctx, "?", x + w / 2, y + h / 2, h * 0.55, "white")


def cart(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.08, y + h * 0.22), (x + w * 0.22, y + h * 0.22), (x + w * 0.32, y + h * 0.68), (x + w * 0.82, y + h * 0.68),
               (x + w * 0.9, y + h * 0.32), (x + w * 0.26, y + h * 0.32)], close=False)
    stroke(ctx, LINE, 4)
    poly(ctx, [(x + w * 0.26, y + h * 0.32), (x + w * 0.9, y + h * 0.32), (x + w * 0.82, y + h * 0.68), (x + w * 0.32, y + h * 0.68)])
    flat(ctx, "sky", 1.5)
    gift(ctx, x + w * 0.3, y + h * 0.05, w * 0.28, h * 0.35, "red")
    gift(ctx, x + w * 0.55, y + h * 0.12, w * 0.24, h * 0.28, "green", "white")
    for px in (0.38, 0.76):
        ellipse(ctx, x + w * px, y + h * 0.82, w * 0.06, w * 0.06)
        flat(ctx, "ink", 1)


def hourglass(ctx, x, y, w, h):
    for yy in (0.08, 0.86):
        rrect(ctx, x + w * 0.22, y + h * yy, w * 0.56, h * 0.07, 2)
        body(ctx, "wood", y + h * yy, y + h * (yy + 0.07))
    poly(ctx, [(x + w * 0.3, y + h * 0.15), (x + w * 0.7, y + h * 0.15), (x + w * 0.52, y + h * 0.5), (x + w * 0.7, y + h * 0.86),
               (x + w * 0.3, y + h * 0.86), (x + w * 0.48, y + h * 0.5)])
    flat(ctx, (0.85, 0.95, 1.0), 1.5)
    poly(ctx, [(x + w * 0.36, y + h * 0.84), (x + w * 0.64, y + h * 0.84), (x + w * 0.5, y + h * 0.66)])
    fill(ctx, "gold")
    poly(ctx, [(x + w * 0.4, y + h * 0.25), (x + w * 0.6, y + h * 0.25), (x + w * 0.5, y + h * 0.42)])
    fill(ctx, "gold")


def dice(ctx, x, y, w, h):
    for (px, py, ang, n) in ((0.1, 0.35, -0.2, 5), (0.48, 0.25, 0.25, 3)):
        ctx.save()
        ctx.translate(x + w * (px + 0.2), y + h * (py + 0.2))
        ctx.rotate(ang)
        s = w * 0.38
        rrect(ctx, -s / 2, -s / 2, s, s, s * 0.18)
        body(ctx, "white", -s / 2, s / 2)
        dots = {3: [(-0.25, -0.25), (0, 0), (0.25, 0.25)],
                5: [(-0.25, -0.25), (0.25, -0.25), (0, 0), (-0.25, 0.25), (0.25, 0.25)]}[n]
        for dx, dy in dots:
            ellipse(ctx, dx * s, dy * s, s * 0.08, s * 0.08)
            fill(ctx, "red" if n == 5 else "ink")
        ctx.restore()


def mortarboard(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.5, y + h * 0.15), (x + w * 0.95, y + h * 0.35), (x + w * 0.5, y + h * 0.55), (x + w * 0.05, y + h * 0.35)])
    body(ctx, "ink", y + h * 0.15, y + h * 0.55)
    ctx.move_to(x + w * 0.28, y + h * 0.45)
    ctx.curve_to(x + w * 0.28, y + h * 0.72, x + w * 0.72, y + h * 0.72, x + w * 0.72, y + h * 0.45)
    ctx.close_path()
    body(ctx, "ink", y + h * 0.45, y + h * 0.7)
    ctx.move_to(x + w * 0.5, y + h * 0.35)
    ctx.line_to(x + w * 0.85, y + h * 0.42)
    ctx.line_to(x + w * 0.85, y + h * 0.66)
    stroke(ctx, "gold", 2)
    ellipse(ctx, x + w * 0.85, y + h * 0.68, 2.5, 3.5)
    fill(ctx, "gold")


def school(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.5, y + h * 0.06), (x + w * 0.92, y + h * 0.36), (x + w * 0.08, y + h * 0.36)])
    body(ctx, "red", y, y + h * 0.36)
    rrect(ctx, x + w * 0.12, y + h * 0.34, w * 0.76, h * 0.58, 1)
    body(ctx, "cream", y + h * 0.34, y + h * 0.92)
    for k in range(4):
        rrect(ctx, x + w * (0.17 + 0.18 * k), y + h * 0.44, w * 0.11, h * 0.16, 1)
        flat(ctx, "sky", 1)
    rrect(ctx, x + w * 0.42, y + h * 0.66, w * 0.16, h * 0.26, 1)
    flat(ctx, "brown", 1.2)
    ellipse(ctx, x + w / 2, y + h * 0.24, w * 0.07, w * 0.07)
    flat(ctx, "white", 1)
    ctx.move_to(x + w * 0.5, y + h * 0.06)
    ctx.line_to(x + w * 0.5, y - h * 0.04)
    stroke(ctx, "ink", 1.5)
    poly(ctx, [(x + w * 0.5, y - h * 0.04), (x + w * 0.62, y), (x + w * 0.5, y + h * 0.03)])
    fill(ctx, "blue")


def signpost(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.46, y + h * 0.15, w * 0.08, h * 0.8, 1)
    body(ctx, "brown", y, y + h)
    poly(ctx, [(x + w * 0.2, y + h * 0.2), (x + w * 0.78, y + h * 0.2), (x + w * 0.9, y + h * 0.3), (x + w * 0.78, y + h * 0.4), (x + w * 0.2, y + h * 0.4)])
    body(ctx, "green", y + h * 0.2, y + h * 0.4)
    poly(ctx, [(x + w * 0.8, y + h * 0.48), (x + w * 0.22, y + h * 0.48), (x + w * 0.1, y + h * 0.58), (x + w * 0.22, y + h * 0.68), (x + w * 0.8, y + h * 0.68)])
    body(ctx, "orange", y + h * 0.48, y + h * 0.68)


def stork_baby(ctx, x, y, w, h):
    # a bundled baby in a blanket hanging from a ribbon, with a heart
    ctx.move_to(x + w * 0.5, y + h * 0.05)
    ctx.line_to(x + w * 0.5, y + h * 0.3)
    stroke(ctx, "pink", 2.5)
    ctx.move_to(x + w * 0.2, y + h * 0.45)
    ctx.curve_to(x + w * 0.2, y + h * 0.25, x + w * 0.8, y + h * 0.25, x + w * 0.8, y + h * 0.45)
    ctx.curve_to(x + w * 0.85, y + h * 0.95, x + w * 0.15, y + h * 0.95, x + w * 0.2, y + h * 0.45)
    body(ctx, "sky", y + h * 0.3, y + h * 0.9)
    ellipse(ctx, x + w / 2, y + h * 0.48, w * 0.14, w * 0.14)
    flat(ctx, "skin")
    for s in (-1, 1):
        ellipse(ctx, x + w * (0.5 + s * 0.05), y + h * 0.47, 1.2, 1.2)
        fill(ctx, "ink")
    heart(ctx, x + w * 0.5, y + h * 0.72, w * 0.09)
    fill(ctx, "pink")


def ticket(ctx, x, y, w, h):
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.rotate(-0.2)
    rrect(ctx, -w * 0.42, -h * 0.22, w * 0.84, h * 0.44, 4)
    body(ctx, "gold", -h * 0.22, h * 0.22)
    ctx.move_to(w * 0.18, -h * 0.22)
    ctx.line_to(w * 0.18, h * 0.22)
    ctx.set_dash([3, 3])
    stroke(ctx, darker("gold", 0.5), 1.5)
    ctx.set_dash([])
    for k in range(3):
        star(ctx, -w * 0.27 + k * w * 0.13, 0, w * 0.06, w * 0.025)
        fill(ctx, "red")
    ctx.restore()


def duster(ctx, x, y, w, h):
    ctx.move_to(x + w * 0.2, y + h * 0.9)
    ctx.line_to(x + w * 0.5, y + h * 0.5)
    stroke(ctx, "brown_dk", 4)
    for k in range(7):
        a = -math.pi * 0.75 + k * 0.28
        ctx.save()
        ctx.translate(x + w * 0.55, y + h * 0.45)
        ctx.rotate(a)
        ellipse(ctx, w * 0.2, 0, w * 0.2, h * 0.07)
        ctx.restore()
        flat(ctx, ["pink", "purple", "sky", "yellow"][k % 4], 1)


def therapy(ctx, x, y, w, h):
    couch(ctx, x, y + h * 0.3, w * 0.75, h * 0.65, "purple")
    ctx.move_to(x + w * 0.62, y + h * 0.08)
    rrect(ctx, x + w * 0.55, y + h * 0.05, w * 0.4, h * 0.26, 8)
    flat(ctx, "white", 1.4)
    poly(ctx, [(x + w * 0.62, y + h * 0.3), (x + w * 0.6, y + h * 0.4), (x + w * 0.7, y + h * 0.3)])
    flat(ctx, "white", 1.2)
    for k in range(3):
        ellipse(ctx, x + w * (0.64 + 0.1 * k), y + h * 0.18, 2, 2)
        fill(ctx, "grey_dk")


def calm(ctx, x, y, w, h):
    """A smiling face with a spider kept at a distance: getting over fears."""
    cx, cy, r = x + w * 0.42, y + h * 0.55, min(w, h) * 0.33
    ellipse(ctx, cx, cy, r, r)
    body(ctx, "yellow", cy - r, cy + r)
    for s in (-1, 1):
        ellipse(ctx, cx + s * r * 0.35, cy - r * 0.2, r * 0.09, r * 0.12)
        fill(ctx, "ink")
    ctx.arc(cx, cy + r * 0.05, r * 0.5, 0.3, math.pi - 0.3)
    stroke(ctx, "ink", 2)
    sx, sy = x + w * 0.82, y + h * 0.22
    ctx.move_to(sx, y)
    ctx.line_to(sx, sy)
    stroke(ctx, "grey", 1)
    for k in range(4):
        for s in (-1, 1):
            ctx.move_to(sx, sy)
            ctx.line_to(sx + s * w * 0.1, sy - h * 0.05 + k * h * 0.04)
    stroke(ctx, "ink", 1.3)
    ellipse(ctx, sx, sy, w * 0.05, w * 0.05)
    fill(ctx, "ink")


def watering_can(ctx, x, y, w, h, c="green"):
    rrect(ctx, x + w * 0.22, y + h * 0.35, w * 0.48, h * 0.5, 6)
    body(ctx, c, y + h * 0.35, y + h * 0.85)
    poly(ctx, [(x + w * 0.66, y + h * 0.6), (x + w * 0.92, y + h * 0.3), (x + w * 0.96, y + h * 0.36), (x + w * 0.7, y + h * 0.72)])
    flat(ctx, c)
    ctx.arc(x + w * 0.46, y + h * 0.38, w * 0.16, math.pi, 0)
    stroke(ctx, LINE, 4)
    ctx.arc(x + w * 0.46, y + h * 0.38, w * 0.16, math.pi, 0)
    stroke(ctx, c, 2)
    for k in range(3):
        ctx.move_to(x + w * 0.94, y + h * (0.32 + 0.02 * k))
        ctx.line_to(x + w * (0.98 + 0.02 * k), y + h * (0.5 + 0.08 * k))
    stroke(ctx, "water", 1.5)


def flag_group(ctx, x, y, w, h):
    person(ctx, x + w * 0.25, y + h * 0.95, h * 0.55, "orange")
    person(ctx, x + w * 0.5, y + h * 0.95, h * 0.6, "blue")
    person(ctx, x + w * 0.75, y + h * 0.95, h * 0.55, "green")
    ctx.move_to(x + w * 0.5, y + h * 0.42)
    ctx.line_to(x + w * 0.5, y + h * 0.04)
    stroke(ctx, "ink", 2)
    poly(ctx, [(x + w * 0.5, y + h * 0.04), (x + w * 0.78, y + h * 0.1), (x + w * 0.5, y + h * 0.18)])
    flat(ctx, "red", 1)


def graph_up(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.08, y + h * 0.1, w * 0.84, h * 0.8, 4)
    body(ctx, "white", y + h * 0.1, y + h * 0.9)
    for k, hh in enumerate((0.2, 0.32, 0.45, 0.62)):
        rrect(ctx, x + w * (0.18 + 0.17 * k), y + h * (0.82 - hh), w * 0.12, h * hh, 1)
        flat(ctx, "green", 1)
    from ui import arrow_path
    ctx.save()
    ctx.translate(x + w * 0.5, y + h * 0.4)
    ctx.rotate(-0.6)
    arrow_path(ctx, 0, 0, w * 0.22, "right")
    ctx.restore()
    flat(ctx, "orange", 1.2)


def health(ctx, x, y, w, h):
    heart(ctx, x + w / 2, y + h * 0.5, min(w, h) * 0.38)
    body(ctx, "red", y + h * 0.1, y + h * 0.9)
    red_cross(ctx, x + w * 0.36, y + h * 0.3, w * 0.28, h * 0.28, "white")


def food_basket(ctx, x, y, w, h):
    apple(ctx, x + w * 0.12, y + h * 0.05, w * 0.36, h * 0.4)
    bananas(ctx, x + w * 0.38, y - h * 0.02, w * 0.5, h * 0.5)
    ctx.move_to(x + w * 0.12, y + h * 0.42)
    ctx.line_to(x + w * 0.88, y + h * 0.42)
    ctx.line_to(x + w * 0.78, y + h * 0.9)
    ctx.line_to(x + w * 0.22, y + h * 0.9)
    ctx.close_path()
    body(ctx, "wood", y + h * 0.42, y + h * 0.9)
    for k in range(1, 4):
        ctx.move_to(x + w * (0.14 + 0.02 * k), y + h * (0.42 + 0.12 * k))
        ctx.line_to(x + w * (0.86 - 0.02 * k), y + h * (0.42 + 0.12 * k))
    stroke(ctx, darker("wood", 0.4), 1.2)


def star_badge(ctx, x, y, w, h, c="gold"):
    star(ctx, x + w / 2, y + h / 2, min(w, h) * 0.45, min(w, h) * 0.2)
    body(ctx, c, y, y + h)


def pump(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.2, y + h * 0.4, w * 0.6, h * 0.45, 6)
    body(ctx, "blue", y + h * 0.4, y + h * 0.85)
    ellipse(ctx, x + w * 0.5, y + h * 0.62, w * 0.15, w * 0.15)
    flat(ctx, "grey", 1.2)
    rrect(ctx, x + w * 0.44, y + h * 0.2, w * 0.12, h * 0.22, 2)
    flat(ctx, "grey")
    ctx.move_to(x + w * 0.5, y + h * 0.2)
    ctx.curve_to(x + w * 0.45, y + h * 0.05, x + w * 0.3, y + h * 0.05, x + w * 0.25, y + h * 0.18)
    ctx.move_to(x + w * 0.5, y + h * 0.2)
    ctx.curve_to(x + w * 0.55, y + h * 0.05, x + w * 0.7, y + h * 0.05, x + w * 0.75, y + h * 0.18)
    stroke(ctx, "water", 2.5)


def drop(ctx, cx, cy, r, c="water"):
    ctx.move_to(cx, cy - r * 1.6)
    ctx.curve_to(cx + r * 0.4, cy - r * 0.8, cx + r, cy - r * 0.3, cx + r, cy + r * 0.2)
    ctx.arc(cx, cy + r * 0.2, r, 0, math.pi)
    ctx.curve_to(cx - r, cy - r * 0.3, cx - r * 0.4, cy - r * 0.8, cx, cy - r * 1.6)
    body(ctx, c, cy - r * 1.6, cy + r * 1.2)


def floor_tiles(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.05, y + h * 0.6), (x + w * 0.5, y + h * 0.35), (x + w * 0.95, y + h * 0.6), (x + w * 0.5, y + h * 0.85)])
    body(ctx, "wood", y + h * 0.35, y + h * 0.85)
    for k in (1, 2):
        t = k / 3
        ctx.move_to(x + w * (0.05 + 0.45 * t), y + h * (0.6 - 0.25 * t))
        ctx.line_to(x + w * (0.5 + 0.45 * t), y + h * (0.85 - 0.25 * t))
        ctx.move_to(x + w * (0.05 + 0.45 * t), y + h * (0.6 + 0.25 * t))
        ctx.line_to(x + w * (0.5 + 0.45 * t), y + h * (0.35 + 0.25 * t))
    stroke(ctx, darker("wood", 0.4), 1.2)


def putty(ctx, x, y, w, h):
    tub(ctx, x, y + h * 0.1, w * 0.7, h * 0.85, "white", "sky")
    ctx.save()
    ctx.translate(x + w * 0.72, y + h * 0.5)
    ctx.rotate(0.5)
    poly(ctx, [(-w * 0.12, -h * 0.2), (w * 0.12, -h * 0.2), (w * 0.08, h * 0.05), (-w * 0.08, h * 0.05)])
    body(ctx, "grey", -h * 0.2, h * 0.05)
    rrect(ctx, -w * 0.04, h * 0.05, w * 0.08, h * 0.25, 2)
    flat(ctx, "red")
    ctx.restore()


def spider(ctx, cx, cy, r, c="ink"):
    for k in range(4):
        for s in (-1, 1):
            a = (k - 1.5) * 0.45
            ctx.move_to(cx, cy)
            mx = cx + s * r * 1.0
            my = cy + math.sin(a) * r * 1.2 - r * 0.3
            ctx.line_to(mx, my)
            ctx.line_to(mx + s * r * 0.4, my + r * 0.8)
    stroke(ctx, c, max(1.2, r / 6))
    ellipse(ctx, cx, cy + r * 0.2, r * 0.5, r * 0.6)
    fill(ctx, c)
    ellipse(ctx, cx, cy - r * 0.45, r * 0.3, r * 0.3)
    fill(ctx, c)
