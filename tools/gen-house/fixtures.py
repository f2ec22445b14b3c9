"""Pictures of the fixed fixtures and yard things, drawn where the layout puts them."""

import math
import random

import draw as D
from draw import iso_box, rgb, poly_path, sub_pq, ellipse, iso_ellipse, centre_of, pq_corners
from layout import pq_to_xy

WOOD = (150, 104, 66)
WOOD_LIGHT = (196, 156, 108)
STONE = (222, 218, 206)
WHITE = (244, 244, 240)
STEEL = (196, 200, 206)
DARK = (52, 52, 58)


def counter(ctx, sh, top=STONE):
    iso_box(ctx, sh, 14, top, se=(176, 128, 86), sw=(150, 106, 70))


def vanity(ctx, sh):
    top = iso_box(ctx, sh, 14, (236, 236, 232), se=(180, 196, 210), sw=(150, 166, 182))
    basins(ctx, sh, 14, 2)


def basins(ctx, sh, h, n):
    p0, p1, q0, q1 = sh.nums
    long_q = (q1 - q0) >= (p1 - p0)
    for k in range(n):
        f = (k + 0.5) / n
        if long_q:
            p, q = (p0 + p1) / 2, q0 + (q1 - q0) * f
        else:
            p, q = p0 + (p1 - p0) * f, (q0 + q1) / 2
        x, y = pq_to_xy(p, q)
        y -= h
        r = min(abs(p1 - p0), abs(q1 - q0)) * 0.42
        iso_ellipse(ctx, x, y, r)
        rgb(ctx, (210, 226, 238))
        ctx.fill_preserve()
        rgb(ctx, (120, 130, 140))
        ctx.set_line_width(1)
        ctx.stroke()
        # tap
        tx, ty = pq_to_xy(p0 + 4, q) if long_q else pq_to_xy(p, q0 + 4)
        ctx.arc(tx, ty - h - 3, 2.2, 0, 2 * math.pi)
        rgb(ctx, (160, 166, 172))
        ctx.fill()


def sink(ctx, sh):
    counter(ctx, sh)
    p0, p1, q0, q1 = sh.nums
    x, y = pq_to_xy((p0 + p1) / 2, (q0 + q1) / 2)
    y -= 14
    ctx.save()
    ctx.translate(x, y)
    poly_path(ctx, [(-16, 0), (0, -8), (16, 0), (0, 8)])
    rgb(ctx, (170, 178, 186))
    ctx.fill_preserve()
    rgb(ctx, (90, 96, 104))
    ctx.set_line_width(1)
    ctx.stroke()
    poly_path(ctx, [(-11, 0), (0, -5.5), (11, 0), (0, 5.5)])
    rgb(ctx, (120, 130, 140))
    ctx.fill()
    ctx.restore()
    tx, ty = pq_to_xy(p0 + 5, (q0 + q1) / 2)
    ctx.move_to(tx, ty - 14)
    ctx.line_to(tx, ty - 22)
    ctx.line_to(tx + 6, ty - 20)
    rgb(ctx, (150, 156, 162))
    ctx.set_line_width(2)
    ctx.stroke()


def stove(ctx, sh):
    iso_box(ctx, sh, 14, (60, 60, 64), se=(210, 210, 214), sw=(180, 180, 186))
    p0, p1, q0, q1 = sh.nums
    for a in (0.3, 0.7):
        for b in (0.3, 0.7):
            x, y = pq_to_xy(p0 + (p1 - p0) * a, q0 + (q1 - q0) * b * 0.5)
            iso_ellipse(ctx, x, y - 14, 6)
            rgb(ctx, (30, 30, 32))
            ctx.fill_preserve()
            rgb(ctx, (150, 70, 50))
            ctx.set_line_width(1.2)
            ctx.stroke()
    # oven door on the lower half
    n, e, s, w = pq_corners(sub_pq(sh, 0.0, 1.0, 0.5, 1.0))
    ctx.move_to(e[0] - 4, e[1] - 10)
    ctx.line_to(s[0] - 2, s[1] - 10)
    rgb(ctx, (60, 60, 64))
    ctx.set_line_width(2)
    ctx.stroke()


def fridge(ctx, sh):
    iso_box(ctx, sh, 42, (236, 238, 240), se=(214, 218, 222), sw=(186, 190, 196))
    n, e, s, w = pq_corners(sh)
    # door split and handle on the south-east face
    for f in (0.62,):
        ax, ay = s[0] + (e[0] - s[0]) * 0.0, s[1]
    mx = (s[0] + e[0]) / 2
    my = (s[1] + e[1]) / 2
    ctx.move_to(s[0], s[1] - 26)
    ctx.line_to(e[0], e[1] - 26)
    rgb(ctx, (150, 154, 160))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.move_to(mx - 6, my - 34)
    ctx.line_to(mx - 6, my - 30)
    ctx.move_to(mx - 6, my - 20)
    ctx.line_to(mx - 6, my - 8)
    rgb(ctx, (120, 124, 130))
    ctx.set_line_width(2)
    ctx.stroke()


def extinguisher(ctx, sh):
    x, y = centre_of(pq_corners(sh))
    ctx.rectangle(x - 3, y - 20, 6, 18)
    rgb(ctx, (200, 36, 30))
    ctx.fill()
    ctx.rectangle(x - 2, y - 24, 4, 4)
    rgb(ctx, (40, 40, 40))
    ctx.fill()


def garbage_can(ctx, sh):
    x, y = centre_of(pq_corners(sh))
    cylinder(ctx, x, y, 12, 20, (120, 128, 132), (150, 158, 162))


def cylinder(ctx, x, y, r, h, side, top):
    ctx.rectangle(x - r, y - h, 2 * r, h)
    rgb(ctx, side)
    ctx.fill()
    iso_ellipse(ctx, x, y, r)
    rgb(ctx, side)
    ctx.fill()
    iso_ellipse(ctx, x, y - h, r)
    rgb(ctx, top)
    ctx.fill_preserve()
    rgb(ctx, D.WALL_EDGE, 0.7)
    ctx.set_line_width(1)
    ctx.stroke()


def bathtub(ctx, sh):
    iso_box(ctx, sh, 12, (244, 244, 242), se=(226, 230, 234), sw=(204, 208, 214))
    inner = sub_pq(sh, 0.12, 0.88, 0.2, 0.8)
    poly_path(ctx, pq_corners(inner), dy=-12)
    rgb(ctx, (150, 200, 230))
    ctx.fill()


def glass(ctx, sh):
    n, e, s, w = pq_corners(sh)
    h = 16
    poly_path(ctx, [n, e, s, w], dy=-h)
    rgb(ctx, (200, 230, 240), 0.5)
    ctx.fill()
    for a, b in ((w, s), (s, e)):
        ctx.move_to(a[0], a[1])
        ctx.line_to(b[0], b[1])
        ctx.line_to(b[0], b[1] - h)
        ctx.line_to(a[0], a[1] - h)
        ctx.close_path()
        rgb(ctx, (190, 225, 238), 0.45)
        ctx.fill_preserve()
        rgb(ctx, (120, 150, 160), 0.8)
        ctx.set_line_width(1)
        ctx.stroke()


def partition(ctx, sh):
    iso_box(ctx, sh, 16, (230, 232, 236), se=(206, 212, 220), sw=(186, 192, 202))


def toilet(ctx, sh):
    p0, p1, q0, q1 = sh.nums
    # tank against the wall (low p), bowl in front
    tank = sub_pq(sh, 0.0, 0.35, 0.15, 0.85)
    iso_box(ctx, tank, 20, WHITE, se=(226, 228, 232), sw=(206, 210, 216))
    bx, by = pq_to_xy(p0 + (p1 - p0) * 0.68, (q0 + q1) / 2)
    iso_ellipse(ctx, bx, by - 8, (q1 - q0) * 0.34)
    rgb(ctx, (236, 238, 240))
    ctx.fill_preserve()
    rgb(ctx, (110, 114, 120))
    ctx.set_line_width(1)
    ctx.stroke()
    iso_ellipse(ctx, bx, by - 8, (q1 - q0) * 0.2)
    rgb(ctx, (170, 206, 226))
    ctx.fill()


def tv(ctx, sh):
    iso_box(ctx, sh, 10, (90, 64, 44))
    n, e, s, w = pq_corners(sh)
    a = ((n[0] + w[0]) / 2, (n[1] + w[1]) / 2 - 10)
    b = ((e[0] + s[0]) / 2, (e[1] + s[1]) / 2 - 10)
    ctx.move_to(a[0], a[1])
    ctx.line_to(b[0], b[1])
    ctx.line_to(b[0], b[1] - 30)
    ctx.line_to(a[0], a[1] - 30)
    ctx.close_path()
    rgb(ctx, (24, 24, 28))
    ctx.fill_preserve()
    rgb(ctx, (80, 80, 90))
    ctx.set_line_width(1.5)
    ctx.stroke()
    ctx.move_to(a[0] + 4, a[1] - 6)
    ctx.line_to(b[0] - 4, b[1] - 24)
    rgb(ctx, (70, 90, 120), 0.6)
    ctx.set_line_width(3)
    ctx.stroke()


def desk(ctx, sh):
    iso_box(ctx, sh, 14, WOOD_LIGHT, se=(160, 120, 80), sw=(136, 100, 66))


def router_table(ctx, sh):
    desk(ctx, sh)
    x, y = centre_of(pq_corners(sh))
    ctx.rectangle(x - 8, y - 20, 16, 5)
    rgb(ctx, (40, 40, 46))
    ctx.fill()
    for k in (-5, 5):
        ctx.move_to(x + k, y - 20)
        ctx.line_to(x + k * 1.4, y - 28)
        rgb(ctx, (40, 40, 46))
        ctx.set_line_width(1.2)
        ctx.stroke()


def table(ctx, sh):
    top = iso_box(ctx, sh, 12, (170, 118, 74), se=(140, 96, 60), sw=(120, 82, 52))
    inner = sub_pq(sh, 0.1, 0.9, 0.12, 0.88)
    poly_path(ctx, pq_corners(inner), dy=-12)
    rgb(ctx, (236, 228, 206), 0.55)
    ctx.fill()


def chair(ctx, sh):
    iso_box(ctx, sh, 8, (160, 110, 70), se=(130, 90, 56), sw=(112, 76, 48))


def office_chair(ctx, sh):
    x, y = centre_of(pq_corners(sh))
    ctx.move_to(x, y)
    ctx.line_to(x, y - 8)
    rgb(ctx, (60, 60, 64))
    ctx.set_line_width(2)
    ctx.stroke()
    iso_ellipse(ctx, x, y, 7)
    rgb(ctx, (70, 70, 76), 0.6)
    ctx.fill()
    iso_ellipse(ctx, x, y - 9, 8)
    rgb(ctx, (40, 80, 140))
    ctx.fill()


def cupboard(ctx, sh, h=38, col=WOOD):
    iso_box(ctx, sh, h, shade(col, 1.12), se=col, sw=shade(col, 0.85))
    n, e, s, w = pq_corners(sh)
    mx, my = (s[0] + e[0]) / 2, (s[1] + e[1]) / 2
    ctx.move_to(mx, my - 2)
    ctx.line_to(mx, my - h + 3)
    rgb(ctx, D.WALL_EDGE, 0.6)
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.arc(mx - 3, my - h / 2, 1.2, 0, 2 * math.pi)
    ctx.arc(mx + 3, my - h / 2, 1.2, 0, 2 * math.pi)
    rgb(ctx, (220, 200, 140))
    ctx.fill()


def shade(col, f):
    return tuple(max(0, min(255, int(v * f))) for v in col)


def drawer(ctx, sh):
    iso_box(ctx, sh, 20, (180, 130, 90), se=(160, 112, 76), sw=(136, 94, 62))
    n, e, s, w = pq_corners(sh)
    for k in (6, 12, 18):
        ctx.move_to(w[0], w[1] - k)
        ctx.line_to(s[0], s[1] - k)
    rgb(ctx, (90, 60, 40), 0.8)
    ctx.set_line_width(1)
    ctx.stroke()


def sewing_table(ctx, sh):
    desk(ctx, sh)
    x, y = centre_of(pq_corners(sh))
    ctx.rectangle(x - 9, y - 26, 18, 8)
    rgb(ctx, (236, 236, 232))
    ctx.fill_preserve()
    rgb(ctx, (90, 90, 96))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.arc(x + 10, y - 18, 3, 0, 2 * math.pi)
    rgb(ctx, (200, 60, 90))
    ctx.fill()


def workbench(ctx, sh):
    iso_box(ctx, sh, 16, (196, 160, 110), se=(120, 86, 56), sw=(104, 74, 48))
    n, e, s, w = pq_corners(sh)
    rnd = random.Random(int(n[0] * 7 + n[1]))
    for k in range(5):
        f = rnd.uniform(0.15, 0.85)
        x = w[0] + (s[0] - w[0]) * f + (n[0] - w[0]) * 0.4
        y = w[1] + (s[1] - w[1]) * f + (n[1] - w[1]) * 0.4 - 16
        rgb(ctx, [(80, 80, 90), (180, 40, 40), (60, 110, 170), (200, 170, 60), (90, 90, 90)][k])
        ctx.rectangle(x - 4, y - 2, 8, 3)
        ctx.fill()


def worktable(ctx, sh):
    iso_box(ctx, sh, 14, (186, 150, 104), se=(120, 86, 56), sw=(104, 74, 48))


def plans_table(ctx, sh):
    iso_box(ctx, sh, 14, (186, 150, 104), se=(120, 86, 56), sw=(104, 74, 48))
    inner = sub_pq(sh, 0.15, 0.75, 0.15, 0.7)
    poly_path(ctx, pq_corners(inner), dy=-14)
    rgb(ctx, (70, 110, 180))
    ctx.fill()


def shelf(ctx, sh):
    top = iso_box(ctx, sh, 40, (150, 112, 74), se=(132, 96, 62), sw=(112, 82, 54))
    n, e, s, w = pq_corners(sh)
    rnd = random.Random(int(s[0]))
    for lvl in (8, 20, 32):
        ctx.move_to(s[0], s[1] - lvl)
        ctx.line_to(e[0], e[1] - lvl)
        rgb(ctx, (80, 56, 36))
        ctx.set_line_width(1.5)
        ctx.stroke()
        for k in range(3):
            f = rnd.uniform(0.1, 0.8)
            x = s[0] + (e[0] - s[0]) * f
            y = s[1] + (e[1] - s[1]) * f - lvl - 6
            rgb(ctx, rnd.choice([(200, 60, 50), (60, 120, 200), (230, 190, 70), (120, 160, 80)]))
            ctx.rectangle(x - 3, y, 6, 5)
            ctx.fill()


def cabinet(ctx, sh):
    iso_box(ctx, sh, 20, (236, 236, 232), se=(200, 210, 220), sw=(176, 186, 198))


def closet(ctx, sh):
    cupboard(ctx, sh, 40, (176, 136, 96))


def trash_cans(ctx, sh):
    x0, y0, x1, y1 = sh.bbox()
    cylinder(ctx, x0 + 12, y1 - 6, 11, 22, (60, 110, 70), (90, 140, 96))
    cylinder(ctx, x1 - 12, y1 - 8, 11, 22, (90, 96, 104), (130, 136, 144))


def watering_cans(ctx, sh):
    x0, y0, x1, y1 = sh.bbox()
    for k, col in enumerate(((60, 140, 80), (200, 80, 60))):
        x = x0 + 5 + k * 9
        y = y1 - 3
        ctx.rectangle(x - 4, y - 10, 8, 10)
        rgb(ctx, col)
        ctx.fill()
        ctx.move_to(x + 4, y - 7)
        ctx.line_to(x + 9, y - 13)
        ctx.set_line_width(1.5)
        ctx.stroke()


def hose(ctx, sh):
    x, y = centre_of(sh.poly)
    for r in (7, 5, 3):
        iso_ellipse(ctx, x, y - 6, r)
        rgb(ctx, (50, 140, 60))
        ctx.set_line_width(2)
        ctx.stroke()
    ctx.rectangle(x - 8, y - 8, 16, 3)
    rgb(ctx, (120, 120, 120))
    ctx.fill()


def tree_trunk(ctx, sh):
    x, y = centre_of(sh.poly)
    ctx.rectangle(x - 4, y - 18, 8, 18)
    rgb(ctx, (110, 76, 46))
    ctx.fill()


def tree_canopy(ctx, x, y, r, fruit=False, seed=0):
    rnd = random.Random(seed)
    ellipse(ctx, x + 6, y + 4, r * 0.9, r * 0.5)
    rgb(ctx, (20, 40, 10), 0.25)
    ctx.fill()
    for k in range(9):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0, r * 0.45)
        rr = r * rnd.uniform(0.45, 0.6)
        ctx.arc(x + d * math.cos(a), y - r - 6 + d * math.sin(a) * 0.7, rr, 0, 2 * math.pi)
        g = rnd.uniform(0.85, 1.1)
        rgb(ctx, shade((64, 124, 52), g))
        ctx.fill()
    ctx.arc(x - r * 0.25, y - r * 1.3, r * 0.35, 0, 2 * math.pi)
    rgb(ctx, (120, 178, 90), 0.5)
    ctx.fill()
    if fruit:
        for k in range(12):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(0, r * 0.8)
            ctx.arc(x + d * math.cos(a), y - r - 6 + d * math.sin(a) * 0.7, 2.5, 0, 2 * math.pi)
            rgb(ctx, (210, 40, 36))
            ctx.fill()


def bush(ctx, sh, seed=0):
    x, y = centre_of(sh.poly)
    r = max(sh.bbox()[2] - sh.bbox()[0], 12) * 0.75
    rnd = random.Random(seed)
    ellipse(ctx, x + 3, y + 2, r, r * 0.5)
    rgb(ctx, (20, 40, 10), 0.25)
    ctx.fill()
    for k in range(6):
        a = rnd.uniform(0, 2 * math.pi)
        ctx.arc(x + math.cos(a) * r * 0.35, y - r * 0.55 + math.sin(a) * r * 0.25, r * 0.55, 0, 2 * math.pi)
        rgb(ctx, shade((56, 112, 48), rnd.uniform(0.85, 1.1)))
        ctx.fill()


def bird_bath(ctx, sh):
    x, y = centre_of(sh.poly)
    ctx.rectangle(x - 3, y - 14, 6, 14)
    rgb(ctx, (180, 178, 170))
    ctx.fill()
    iso_ellipse(ctx, x, y - 14, 12)
    rgb(ctx, (200, 198, 190))
    ctx.fill()
    iso_ellipse(ctx, x, y - 15, 9)
    rgb(ctx, (130, 180, 220))
    ctx.fill()


def pouf(ctx, sh, col=(196, 90, 70)):
    x, y = centre_of(pq_corners(sh) if sh.kind == 'pq' else sh.poly)
    cylinder(ctx, x, y, 9, 7, shade(col, 0.8), col)


def rug(ctx, sh):
    poly_path(ctx, pq_corners(sh))
    rgb(ctx, (150, 60, 56))
    ctx.fill()
    inner = sub_pq(sh, 0.06, 0.94, 0.08, 0.92)
    poly_path(ctx, pq_corners(inner))
    rgb(ctx, (196, 160, 100))
    ctx.set_line_width(2)
    ctx.stroke()
    inner = sub_pq(sh, 0.3, 0.7, 0.3, 0.7)
    poly_path(ctx, pq_corners(inner))
    rgb(ctx, (60, 80, 120), 0.8)
    ctx.fill()


def pergola(ctx, sh):
    x0, y0, x1, y1 = sh.bbox()
    for px, py in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        ctx.rectangle(px - 2, py - 40, 4, 40)
        rgb(ctx, (130, 94, 60))
        ctx.fill()
    for k in range(7):
        y = y0 - 40 + (y1 - y0) * k / 6.0
        ctx.rectangle(x0 - 4, y - 1.5, x1 - x0 + 8, 3)
        rgb(ctx, (150, 110, 72), 0.85)
        ctx.fill()
    ctx.rectangle(x0 - 2, y0 - 42, 3, y1 - y0 + 4)
    ctx.rectangle(x1 - 1, y0 - 42, 3, y1 - y0 + 4)
    rgb(ctx, (120, 86, 54))
    ctx.fill()


def gate(ctx, sh):
    x0, y0, x1, y1 = sh.bbox()
    for px in (x0, x1):
        ctx.rectangle(px - 3, y1 - 44, 6, 44)
        rgb(ctx, (236, 236, 230))
        ctx.fill_preserve()
        rgb(ctx, (120, 120, 120))
        ctx.set_line_width(1)
        ctx.stroke()
    ctx.move_to(x0, y1 - 44)
    ctx.curve_to(x0 + 6, y1 - 62, x1 - 6, y1 - 62, x1, y1 - 44)
    rgb(ctx, (236, 236, 230))
    ctx.set_line_width(4)
    ctx.stroke()


def lamp_post(ctx, sh):
    x, y = centre_of(sh.poly)
    ctx.rectangle(x - 1.5, y - 34, 3, 34)
    rgb(ctx, (60, 60, 64))
    ctx.fill()
    ctx.arc(x, y - 36, 5, 0, 2 * math.pi)
    rgb(ctx, (250, 236, 170))
    ctx.fill_preserve()
    rgb(ctx, (60, 60, 64))
    ctx.set_line_width(1)
    ctx.stroke()


def doormat(ctx, sh):
    poly_path(ctx, pq_corners(sh))
    rgb(ctx, (140, 90, 50))
    ctx.fill_preserve()
    rgb(ctx, (90, 56, 30))
    ctx.set_line_width(1)
    ctx.stroke()


def window_box(ctx, sh):
    """A planter box hung under the windows of an outer wall, flowers on top."""
    top = iso_box(ctx, sh, 8, (120, 84, 56), se=(136, 96, 62), sw=(116, 80, 52))
    p0, p1, q0, q1 = sh.nums
    rnd = random.Random(int(p0 * 3 + q0))
    n = int((p1 - p0) / 5)
    for k in range(n):
        x, y = pq_to_xy(p0 + (k + 0.5) * (p1 - p0) / n, (q0 + q1) / 2)
        ctx.arc(x, y - 10, 2.6, 0, 2 * math.pi)
        rgb(ctx, (60, 120, 50))
        ctx.fill()
        ctx.arc(x + rnd.uniform(-1, 1), y - 12, 2.2, 0, 2 * math.pi)
        rgb(ctx, rnd.choice([(230, 60, 80), (250, 210, 70), (240, 240, 245), (180, 100, 220)]))
        ctx.fill()


def painting(ctx, sh):
    """A framed picture on the face of the wall in front of it."""
    p0, p1, q0, q1 = sh.nums
    a, b = pq_to_xy(p0, q1), pq_to_xy(p1, q1)
    ctx.move_to(a[0], a[1] - 3)
    ctx.line_to(b[0], b[1] - 3)
    ctx.line_to(b[0], b[1] - 13)
    ctx.line_to(a[0], a[1] - 13)
    ctx.close_path()
    rgb(ctx, (110, 150, 200))
    ctx.fill_preserve()
    rgb(ctx, (150, 110, 50))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.move_to(a[0] + 6, a[1] - 6)
    ctx.line_to((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 11)
    ctx.line_to(b[0] - 6, b[1] - 6)
    rgb(ctx, (80, 140, 70))
    ctx.set_line_width(2)
    ctx.stroke()


KINDS = {
    'counter': counter, 'vanity': vanity, 'sink': sink, 'stove': stove, 'fridge': fridge,
    'extinguisher': extinguisher, 'garbage-can': garbage_can, 'bathtub': bathtub,
    'glass': glass, 'partition': partition, 'toilet': toilet, 'tv': tv, 'desk': desk,
    'router-table': router_table, 'table': table, 'cupboard': cupboard, 'drawer': drawer,
    'sewing-table': sewing_table, 'workbench': workbench, 'worktable': worktable,
    'plans-table': plans_table, 'shelf': shelf, 'cabinet': cabinet, 'closet': closet,
    'trash-cans': trash_cans, 'watering-cans': watering_cans, 'hose': hose,
    'tree-trunk': tree_trunk, 'bush': bush, 'bird-bath': bird_bath,
    'pouf': pouf, 'rug': rug, 'pergola': pergola, 'gate': gate, 'chair': chair,
    'office-chair': office_chair, 'lamp-post': lamp_post, 'doormat': doormat,
    'window-box': window_box, 'painting': painting,
}
