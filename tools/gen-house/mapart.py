"""Paints the world picture of the house from the layout."""

import math
import random

import cairo
import numpy as np

import draw as D
import fixtures as F
import layout
from draw import rgb, poly_path, pq_corners

WORLD = layout.WORLD


def convex_hull(pts):
    pts = sorted(set((round(x, 3), round(y, 3)) for x, y in pts))
    if len(pts) <= 2:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def paint_ground(items, seed=1):
    """Floors and ground as an RGB array."""
    base = np.zeros((WORLD, WORLD, 3), np.float32)
    k = 0
    for it in items:
        if it.cmd not in ('ground', 'room', 'door', 'wall'):
            continue
        if it.cmd == 'wall':
            style = 'wall-base'
        elif it.cmd == 'door':
            style = 'paving' if it.opt('terrain') == '6' else 'wood-warm'
        else:
            style = it.opt('style') or it.opt('floor')
        poly = it.shape.poly
        box = D.poly_box(poly)
        x0, y0, x1, y1 = box
        if x1 <= x0 or y1 <= y0:
            continue
        m = D.mask_of(poly, box)
        g = D.Region(x0, y0, x1, y1)
        k += 1
        tex = D.texture(style, g, seed + 31 * k)
        sub = base[y0:y1, x0:x1]
        sub[:] = sub * (1.0 - m[..., None]) + tex * m[..., None]
    return np.clip(base, 0, 255).astype(np.uint8)


def plant_beds(ctx, items):
    for it in items:
        if it.cmd != 'ground':
            continue
        style = it.opt('style')
        if style not in ('veg', 'flowers', 'roses'):
            continue
        x0, y0, x1, y1 = it.shape.bbox()
        rnd = random.Random(int(x0 * 31 + y0))
        # an edging of stones round the bed
        poly_path(ctx, it.shape.poly)
        rgb(ctx, (150, 144, 132))
        ctx.set_line_width(3)
        ctx.stroke()
        if style == 'veg':
            y = y0 + 11
            while y < y1 - 4:
                x = x0 + 6
                while x < x1 - 4:
                    if it.shape.contains(x, y):
                        r = rnd.uniform(4, 6.5)
                        for a in range(5):
                            ang = a * 2 * math.pi / 5 + rnd.uniform(0, 1)
                            F.ellipse(ctx, x + math.cos(ang) * r * 0.6, y - 3 + math.sin(ang) * r * 0.35,
                                      r * 0.55, r * 0.32)
                            rgb(ctx, F.shade((80, 150, 60), rnd.uniform(0.85, 1.15)))
                            ctx.fill()
                    x += rnd.uniform(12, 16)
                y += 22
        else:
            colours = [(230, 70, 90), (250, 210, 70), (240, 240, 245), (170, 100, 210), (250, 140, 60)]
            if style == 'roses':
                colours = [(210, 30, 50), (236, 80, 110), (190, 20, 40)]
            n = int((x1 - x0) * (y1 - y0) / 60)
            for _ in range(n):
                x = rnd.uniform(x0 + 2, x1 - 2)
                y = rnd.uniform(y0 + 2, y1 - 2)
                if not it.shape.contains(x, y):
                    continue
                ctx.arc(x, y, rnd.uniform(1.8, 3.2), 0, 2 * math.pi)
                rgb(ctx, (60, 120, 50))
                ctx.fill()
                ctx.arc(x + rnd.uniform(-1, 1), y - 2, rnd.uniform(1.5, 2.6), 0, 2 * math.pi)
                rgb(ctx, rnd.choice(colours))
                ctx.fill()


def lawn_details(ctx, grid, seed=5):
    """Clover and daisies scattered over open grass, and a few clumps of wild flowers."""
    rnd = random.Random(seed + 1)
    for _ in range(70):
        x = rnd.uniform(40, WORLD - 40)
        y = rnd.uniform(140, WORLD - 40)
        cells = [((int(y) + dy) // 8) * 256 + (int(x) + dx) // 8 for dx in (-12, 12) for dy in (-8, 8)]
        if any(grid.terrain[i] != 2 or grid.blocked[i] or grid.zone[i] for i in cells):
            continue
        colour = rnd.choice([(240, 200, 60), (230, 90, 120), (250, 250, 250), (170, 120, 220)])
        for k in range(14):
            fx = x + rnd.gauss(0, 6)
            fy = y + rnd.gauss(0, 3.5)
            ctx.arc(fx, fy + 2, 1.6, 0, 2 * math.pi)
            rgb(ctx, (56, 110, 44))
            ctx.fill()
            ctx.arc(fx, fy, 1.9, 0, 2 * math.pi)
            rgb(ctx, colour)
            ctx.fill()
    rnd = random.Random(seed)
    for _ in range(1400):
        x = rnd.uniform(12, WORLD - 12)
        y = rnd.uniform(12, WORLD - 12)
        i = (int(y) // 8) * 256 + int(x) // 8
        if grid.terrain[i] != 2 or grid.blocked[i]:
            continue
        if rnd.random() < 0.5:
            ctx.arc(x, y, 1.4, 0, 2 * math.pi)
            rgb(ctx, rnd.choice([(250, 250, 250), (250, 230, 90), (230, 200, 240)]))
            ctx.fill()
        else:
            for a in range(3):
                ctx.arc(x + math.cos(a * 2.1) * 1.6, y + math.sin(a * 2.1) * 1.2, 1.5, 0, 2 * math.pi)
            rgb(ctx, (60, 118, 46), 0.8)
            ctx.fill()


def pool_edge(ctx, items):
    for it in items:
        if it.cmd == 'ground' and it.opt('style') == 'water':
            poly_path(ctx, pq_corners(it.shape))
            rgb(ctx, (236, 236, 230))
            ctx.set_line_width(5)
            ctx.stroke()
            poly_path(ctx, pq_corners(it.shape))
            rgb(ctx, (40, 90, 150), 0.6)
            ctx.set_line_width(1.5)
            ctx.stroke()
            # a ladder at the deep end
            p0, p1, q0, q1 = it.shape.nums
            for dq in (-8, 8):
                x, y = layout.pq_to_xy(p1 - 6, (q0 + q1) / 2 + dq)
                ctx.move_to(x, y - 12)
                ctx.line_to(x, y + 2)
                rgb(ctx, (200, 204, 210))
                ctx.set_line_width(2)
                ctx.stroke()


def door_hull(shape, h):
    pts = list(shape.poly) + [(x, y - h) for x, y in shape.poly]
    return convex_hull(pts)


def draw_walls(surf, items, origin=(0, 0), shadow_alpha=0.22, thresholds=True, shadow_clip=None):
    """Walls with their shadows, opened where the doors are. origin is the world point
    at the surface's top-left corner."""
    w, h = surf.get_width(), surf.get_height()
    ox, oy = origin
    layer = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    lc = cairo.Context(layer)
    lc.translate(-ox, -oy)
    shadow = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    sc = cairo.Context(shadow)
    sc.translate(-ox, -oy)
    walls = [it for it in items if it.cmd == 'wall']
    doors = [it for it in items if it.cmd == 'door']
    for it in walls:
        poly_path(sc, it.shape.poly, dx=5, dy=4)
        sc.set_source_rgba(0, 0, 0, 1)
        sc.fill()
    walls.sort(key=lambda it: (it.shape.bbox()[3], it.shape.bbox()[0]))
    for it in walls:
        if it.name.startswith('fence'):
            fence(lc, it.shape)
        else:
            base, h = layout.wall_base(it)
            D.iso_box(lc, base, h, D.WALL_TOP, D.WALL_SE, D.WALL_SW)
    lc.set_operator(cairo.OPERATOR_CLEAR)
    sc.set_operator(cairo.OPERATOR_CLEAR)
    for it in doors:
        poly_path(lc, door_hull(it.shape, layout.DOOR_H))
        lc.fill()
        poly_path(sc, it.shape.poly)
        sc.fill()
    ctx = cairo.Context(surf)
    if shadow_alpha:
        ctx.save()
        if shadow_clip:
            ctx.translate(-ox, -oy)
            for poly in shadow_clip:
                poly_path(ctx, poly)
            ctx.clip()
            ctx.translate(ox, oy)
        ctx.set_source_surface(shadow, 0, 0)
        ctx.paint_with_alpha(shadow_alpha)
        ctx.restore()
    if thresholds:
        ctx.save()
        ctx.translate(-ox, -oy)
        for it in doors:
            if it.opt('kind') == 'arch':
                continue
            poly_path(ctx, it.shape.poly)
            rgb(ctx, (90, 62, 40), 0.35)
            ctx.fill()
        ctx.restore()
    ctx.set_source_surface(layer, 0, 0)
    ctx.paint()


def fence(ctx, shape):
    x0, y0, x1, y1 = shape.bbox()
    horizontal = (x1 - x0) > (y1 - y0)
    rgb(ctx, (150, 110, 72))
    if horizontal:
        ctx.rectangle(x0, y0 - 6, x1 - x0, 3)
        ctx.rectangle(x0, y0 + 1, x1 - x0, 3)
        ctx.fill()
        x = x0
        while x < x1:
            ctx.rectangle(x, y0 - 10, 4, 16)
            x += 10
        rgb(ctx, (176, 134, 90))
        ctx.fill()
    else:
        ctx.rectangle(x0 + 1, y0, 4, y1 - y0)
        ctx.fill()
        y = y0
        while y < y1:
            ctx.rectangle(x0, y - 8, 7, 10)
            y += 10
        rgb(ctx, (176, 134, 90))
        ctx.fill()


def draw_things(surf, items, origin=(0, 0), keep=None, canopies=True):
    """Fixtures and decor in depth order; keep, when given, picks the ones drawn."""
    ctx = cairo.Context(surf)
    ctx.translate(-origin[0], -origin[1])
    chosen = [it for it in items if it.cmd in ('block', 'decor') and (keep is None or keep(it))]
    for it in chosen:
        if it.cmd == 'decor' and it.opt('kind') == 'rug':
            F.rug(ctx, it.shape)
    things = [it for it in chosen if it.opt('kind') not in ('rug', 'pergola', 'gate', 'tree')]
    things.sort(key=lambda it: (it.shape.bbox()[3], it.shape.bbox()[0]))
    for it in things:
        kind = it.opt('kind')
        fn = F.KINDS.get(kind)
        if fn is None:
            raise ValueError('line %d: no picture for kind %r' % (it.line, kind))
        if kind == 'bush':
            fn(ctx, it.shape, seed=it.line)
        else:
            fn(ctx, it.shape)
    if not canopies:
        return
    # things that stand over the villagers' heads last
    for it in chosen:
        if it.cmd == 'decor' and it.opt('kind') in ('pergola', 'gate'):
            F.KINDS[it.opt('kind')](ctx, it.shape)
    for it in chosen:
        if it.cmd == 'block' and it.opt('kind') == 'tree-trunk':
            x, y = D.centre_of(it.shape.poly)
            F.tree_canopy(ctx, x, y, 42, fruit=(it.iopt('hotspot') == 78), seed=it.line)
        if it.cmd == 'decor' and it.opt('kind') == 'tree':
            x, y = D.centre_of(it.shape.poly)
            F.tree_canopy(ctx, x, y, it.iopt('size', 36), seed=it.line)


def render(items, grid):
    arr = paint_ground(items)
    surf = D.surface_from_array(arr)
    ctx = cairo.Context(surf)
    plant_beds(ctx, items)
    lawn_details(ctx, grid)
    pool_edge(ctx, items)
    draw_walls(surf, items)
    draw_things(surf, items)
    return D.array_from_surface(surf)
