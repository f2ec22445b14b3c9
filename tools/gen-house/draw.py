"""Draws the house map (the 2048 x 2048 world picture) from the layout.

Floors and ground are procedural textures (numpy) painted through the shapes of the
layout; walls, doors and fixtures are drawn on top with cairo in a cut-away
three-quarter view: every wall and fixture is extruded upwards, its south-east and
south-west faces shaded, its top lit.
"""

import math
import random

import cairo
import numpy as np
from PIL import Image

import layout
from layout import pq_to_xy

WORLD = layout.WORLD

# ------------------------------------------------------------------ colours --------
FLOORS = {
    'wood-light': ('planks', (206, 172, 124)),
    'wood-warm': ('planks', (178, 128, 84)),
    'wood-dark': ('planks', (128, 90, 62)),
    'tile-blue': ('tiles', (206, 224, 236), (168, 188, 204), 22, False),
    'tile-grey': ('tiles', (214, 214, 208), (176, 176, 170), 26, False),
    'tile-check': ('tiles', (238, 230, 212), (192, 118, 86), 26, True),
    'carpet-grey': ('carpet', (146, 152, 160)),
    'carpet-green': ('carpet', (136, 166, 118)),
    'carpet-rose': ('carpet', (204, 152, 160)),
    'carpet-blue': ('carpet', (128, 156, 198)),
    'concrete': ('concrete', (168, 168, 162)),
    'deck': ('deck', (168, 118, 78)),
    'paving': ('paving', (194, 188, 172)),
}
GROUNDS = {
    'grass': 'grass', 'veg': 'soil', 'flowers': 'soil', 'roses': 'soil', 'dirt': 'dirt',
    'paving': 'paving', 'water': 'water', 'shallow': 'shallow',
}

WALL_TOP = (0.95, 0.93, 0.88)
WALL_SE = (0.80, 0.76, 0.69)
WALL_SW = (0.70, 0.66, 0.60)
WALL_EDGE = (0.36, 0.32, 0.28)


# ------------------------------------------------------------------ noise ----------
class Noise:
    """Value noise fields over the whole world, made once per (scale, seed)."""

    def __init__(self):
        self.cache = {}

    def field(self, cell, seed):
        key = (cell, seed)
        if key not in self.cache:
            r = np.random.RandomState(seed)
            n = WORLD // cell + 4
            g = r.rand(n, n).astype(np.float32)
            im = Image.fromarray(g, mode='F').resize((n * cell, n * cell), Image.BICUBIC)
            a = np.asarray(im, dtype=np.float32)[cell:cell + WORLD, cell:cell + WORLD]
            self.cache[key] = np.clip(a, 0.0, 1.0)
        return self.cache[key]

    def fbm(self, cells, seed):
        total = None
        wsum = 0.0
        for k, c in enumerate(cells):
            w = 1.0 / (k + 1)
            f = self.field(c, seed + 17 * k) * w
            total = f if total is None else total + f
            wsum += w
        return total / wsum


NOISE = Noise()


def hash01(a, b, seed):
    """A repeatable pseudo-random value in 0..1 for integer arrays a, b."""
    h = (a.astype(np.int64) * 73856093) ^ (b.astype(np.int64) * 19349663) ^ (seed * 83492791)
    h = (h ^ (h >> 13)) * 1274126177
    h = h ^ (h >> 16)
    return (h & 0xFFFF).astype(np.float32) / 65535.0


def lerp(c0, c1, t):
    c0 = np.array(c0, dtype=np.float32)
    c1 = np.array(c1, dtype=np.float32)
    return c0 + (c1 - c0) * t[..., None]


def shade(col, f):
    return tuple(max(0, min(255, int(v * f))) for v in col)


# ------------------------------------------------------------------ textures -------
class Region:
    """A window of the world where a texture is computed."""

    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        xs = np.arange(x0, x1, dtype=np.float32) + 0.5
        ys = np.arange(y0, y1, dtype=np.float32) + 0.5
        self.X, self.Y = np.meshgrid(xs, ys)
        self.P = self.Y + self.X / 2
        self.Q = self.Y - self.X / 2

    def noise(self, cell, seed):
        return NOISE.field(cell, seed)[self.y0:self.y1, self.x0:self.x1]

    def fbm(self, cells, seed):
        return NOISE.fbm(cells, seed)[self.y0:self.y1, self.x0:self.x1]

    def grain(self, seed):
        r = np.random.RandomState(seed + self.x0 * 7 + self.y0 * 13)
        return r.rand(self.y1 - self.y0, self.x1 - self.x0).astype(np.float32)


def tex_grass(g, seed):
    v = 0.55 * g.fbm([96, 32], seed) + 0.45 * g.noise(8, seed + 5)
    col = lerp((78, 128, 50), (136, 178, 84), v)
    fine = g.grain(seed)
    col += ((fine - 0.5) * 18)[..., None]
    blades = fine > 0.965
    col[blades] *= 0.72
    tufts = (g.noise(4, seed + 9) > 0.78) & (fine > 0.55)
    col[tufts] = col[tufts] * 0.9 + np.array([10, 16, 4], np.float32)
    return col


def tex_soil(g, seed, base=(118, 84, 56)):
    v = g.fbm([24, 6], seed)
    col = lerp(shade(base, 0.78), shade(base, 1.15), v)
    fine = g.grain(seed)
    col += ((fine - 0.5) * 22)[..., None]
    furrow = (np.mod(g.Y, 22.0) < 3.0)
    col[furrow] *= 0.82
    return col


def tex_dirt(g, seed):
    v = g.fbm([40, 10], seed)
    col = lerp((128, 98, 66), (168, 134, 92), v)
    fine = g.grain(seed)
    col += ((fine - 0.5) * 26)[..., None]
    pebbles = fine > 0.985
    col[pebbles] = np.array([190, 180, 160], np.float32)
    return col


def tex_planks(g, seed, base, width=14.0, length=112.0):
    k = np.floor(g.Q / width)
    off = hash01(k, k * 0 + 1, seed) * length
    t = g.P + off
    j = np.floor(t / length)
    tint = 0.86 + 0.22 * hash01(k, j, seed + 3)
    grain = g.noise(4, seed + 11)
    streak = 0.5 + 0.5 * np.sin(g.P * 0.9 + grain * 9.0 + k * 2.1)
    col = np.array(base, np.float32)[None, None, :] * (tint * (0.93 + 0.09 * streak))[..., None]
    seam = np.mod(g.Q, width) < 1.3
    joint = np.mod(t, length) < 1.6
    col[seam | joint] *= 0.66
    col += ((g.grain(seed) - 0.5) * 8)[..., None]
    return col


def tex_deck(g, seed, base):
    k = np.floor(g.P / 12.0)
    off = hash01(k, k * 0 + 2, seed) * 160
    t = g.Q + off
    j = np.floor(t / 160.0)
    tint = 0.85 + 0.25 * hash01(k, j, seed + 1)
    col = np.array(base, np.float32)[None, None, :] * tint[..., None]
    gap = np.mod(g.P, 12.0) < 2.0
    col[gap] = np.array([70, 50, 36], np.float32)
    nail = (np.abs(np.mod(t, 160.0) - 8) < 1.2) & (np.abs(np.mod(g.P, 12.0) - 6) < 1.4)
    col[nail] *= 0.6
    col += ((g.grain(seed) - 0.5) * 10)[..., None]
    return col


def tex_tiles(g, seed, c1, c2, size, check):
    a = np.floor(g.P / size)
    b = np.floor(g.Q / size)
    if check:
        alt = np.mod(a + b, 2.0)
        col = lerp(c1, c2, alt)
    else:
        col = np.array(c1, np.float32)[None, None, :] * (0.95 + 0.07 * hash01(a, b, seed))[..., None]
    grout = (np.mod(g.P, size) < 1.6) | (np.mod(g.Q, size) < 1.6)
    col[grout] = np.array(shade(c1, 0.72) if check else c2, np.float32)
    col += ((g.grain(seed) - 0.5) * 6)[..., None]
    return col


def tex_carpet(g, seed, base):
    v = g.fbm([48, 12], seed)
    col = np.array(base, np.float32)[None, None, :] * (0.92 + 0.12 * v)[..., None]
    col += ((g.grain(seed) - 0.5) * 14)[..., None]
    return col


def tex_concrete(g, seed, base):
    v = g.fbm([64, 16], seed)
    col = np.array(base, np.float32)[None, None, :] * (0.9 + 0.14 * v)[..., None]
    fine = g.grain(seed)
    col += ((fine - 0.5) * 16)[..., None]
    col[fine > 0.992] *= 0.7
    joint = (np.mod(g.P, 96.0) < 1.2) | (np.mod(g.Q, 96.0) < 1.2)
    col[joint] *= 0.8
    return col


def tex_paving(g, seed, base):
    s = 30.0
    a = np.floor(g.P / s)
    b = np.floor(g.Q / s)
    tint = 0.86 + 0.2 * hash01(a, b, seed)
    v = g.noise(8, seed + 3)
    col = np.array(base, np.float32)[None, None, :] * (tint * (0.94 + 0.1 * v))[..., None]
    grout = (np.mod(g.P, s) < 2.2) | (np.mod(g.Q, s) < 2.2)
    col[grout] = np.array(shade(base, 0.6), np.float32)
    col += ((g.grain(seed) - 0.5) * 10)[..., None]
    return col


def tex_water(g, seed, deep=(46, 118, 196), light=(120, 196, 236)):
    n = g.fbm([40, 12], seed)
    w = 0.5 + 0.5 * np.sin(g.X * 0.11 + n * 7.0) * np.sin(g.Y * 0.13 + n * 5.0)
    col = lerp(deep, light, 0.35 * w)
    caustic = (np.abs(np.sin(g.X * 0.05 + n * 11.0) + np.sin(g.Y * 0.06 - n * 9.0)) < 0.08)
    col[caustic] = col[caustic] * 0.6 + np.array([255, 255, 255], np.float32) * 0.4
    return col


def texture(style, g, seed):
    if style == 'wall-base':
        return np.full(g.X.shape + (3,), 150.0, np.float32)
    if style in FLOORS:
        floor = FLOORS[style]
        kind = floor[0]
        if kind == 'planks':
            return tex_planks(g, seed, floor[1])
        if kind == 'tiles':
            return tex_tiles(g, seed, floor[1], floor[2], floor[3], floor[4])
        if kind == 'carpet':
            return tex_carpet(g, seed, floor[1])
        if kind == 'concrete':
            return tex_concrete(g, seed, floor[1])
        if kind == 'deck':
            return tex_deck(g, seed, floor[1])
        if kind == 'paving':
            return tex_paving(g, seed, floor[1])
    kind = GROUNDS[style]
    if kind == 'grass':
        return tex_grass(g, seed)
    if kind == 'soil':
        return tex_soil(g, seed)
    if kind == 'dirt':
        return tex_dirt(g, seed)
    if kind == 'paving':
        return tex_paving(g, seed, FLOORS['paving'][1])
    if kind == 'water':
        return tex_water(g, seed)
    if kind == 'shallow':
        return tex_water(g, seed, deep=(92, 170, 214), light=(170, 224, 242))
    raise ValueError(style)


# ------------------------------------------------------------------ cairo helpers ---
def poly_path(ctx, poly, dy=0.0, dx=0.0):
    ctx.move_to(poly[0][0] + dx, poly[0][1] + dy)
    for x, y in poly[1:]:
        ctx.line_to(x + dx, y + dy)
    ctx.close_path()


def mask_of(poly, box):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    surf = cairo.ImageSurface(cairo.FORMAT_A8, w, h)
    ctx = cairo.Context(surf)
    ctx.translate(-x0, -y0)
    poly_path(ctx, poly)
    ctx.set_source_rgba(0, 0, 0, 1)
    ctx.fill()
    surf.flush()
    stride = surf.get_stride()
    a = np.frombuffer(surf.get_data(), np.uint8).reshape(h, stride)[:, :w]
    return a.astype(np.float32) / 255.0


def poly_box(poly, pad=2):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    x0 = max(0, int(math.floor(min(xs))) - pad)
    y0 = max(0, int(math.floor(min(ys))) - pad)
    x1 = min(WORLD, int(math.ceil(max(xs))) + pad)
    y1 = min(WORLD, int(math.ceil(max(ys))) + pad)
    return x0, y0, x1, y1


def rgb(ctx, col, a=1.0):
    if max(col) > 1.0:
        col = tuple(v / 255.0 for v in col)
    ctx.set_source_rgba(col[0], col[1], col[2], a)


def pq_corners(shape):
    """N, E, S, W corners of a pq diamond."""
    p0, p1, q0, q1 = shape.nums
    return pq_to_xy(p0, q0), pq_to_xy(p1, q0), pq_to_xy(p1, q1), pq_to_xy(p0, q1)


def iso_box(ctx, shape, h, top, se=None, sw=None, edge=WALL_EDGE, lw=1.0):
    """An upright box standing on a pq footprint."""
    if shape.kind != 'pq':
        return flat_box(ctx, shape, h, top, se, edge, lw)
    n, e, s, w = pq_corners(shape)
    se = se or shade255(top, 0.82)
    sw = sw or shade255(top, 0.7)
    # south-west face (edge W..S), south-east face (edge S..E)
    for face, col in (((w, s), sw), ((s, e), se)):
        a, b = face
        ctx.move_to(a[0], a[1])
        ctx.line_to(b[0], b[1])
        ctx.line_to(b[0], b[1] - h)
        ctx.line_to(a[0], a[1] - h)
        ctx.close_path()
        rgb(ctx, col)
        ctx.fill_preserve()
        rgb(ctx, edge, 0.55)
        ctx.set_line_width(lw * 0.7)
        ctx.stroke()
    poly_path(ctx, [n, e, s, w], dy=-h)
    rgb(ctx, top)
    ctx.fill_preserve()
    rgb(ctx, edge, 0.8)
    ctx.set_line_width(lw)
    ctx.stroke()
    return [(x, y - h) for x, y in (n, e, s, w)]


def flat_box(ctx, shape, h, top, front=None, edge=WALL_EDGE, lw=1.0):
    x0, y0, x1, y1 = shape.bbox()
    front = front or shade255(top, 0.75)
    ctx.rectangle(x0, y1 - h, x1 - x0, h)
    rgb(ctx, front)
    ctx.fill_preserve()
    rgb(ctx, edge, 0.6)
    ctx.set_line_width(lw * 0.7)
    ctx.stroke()
    ctx.rectangle(x0, y0 - h, x1 - x0, y1 - y0)
    rgb(ctx, top)
    ctx.fill_preserve()
    rgb(ctx, edge, 0.8)
    ctx.set_line_width(lw)
    ctx.stroke()
    return [(x0, y0 - h), (x1, y0 - h), (x1, y1 - h), (x0, y1 - h)]


def shade255(col, f):
    if max(col) <= 1.0:
        return tuple(max(0.0, min(1.0, v * f)) for v in col)
    return tuple(max(0, min(255, v * f)) for v in col)


def sub_pq(shape, a0, a1, b0, b1):
    """A part of a pq shape, given as fractions of its p and q spans."""
    p0, p1, q0, q1 = shape.nums
    return layout.Shape('pq', [p0 + (p1 - p0) * a0, p0 + (p1 - p0) * a1,
                               q0 + (q1 - q0) * b0, q0 + (q1 - q0) * b1])


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def iso_ellipse(ctx, cx, cy, r):
    """A circle lying on the floor, as the three-quarter view shows it."""
    ellipse(ctx, cx, cy, r, r * 0.55)


def centre_of(poly):
    return sum(p[0] for p in poly) / len(poly), sum(p[1] for p in poly) / len(poly)


def surface_from_array(arr):
    h, w, _ = arr.shape
    buf = np.zeros((h, w, 4), np.uint8)
    buf[..., 0] = arr[..., 2]
    buf[..., 1] = arr[..., 1]
    buf[..., 2] = arr[..., 0]
    buf[..., 3] = 255
    surf = cairo.ImageSurface.create_for_data(bytearray(buf.tobytes()), cairo.FORMAT_RGB24, w, h)
    return surf


def array_from_surface(surf):
    surf.flush()
    w, h = surf.get_width(), surf.get_height()
    a = np.frombuffer(surf.get_data(), np.uint8).reshape(h, surf.get_stride() // 4, 4)[:, :w]
    return np.stack([a[..., 2], a[..., 1], a[..., 0]], axis=-1).copy()


def argb_to_rgba(surf):
    """Un-premultiplied RGBA from a cairo ARGB32 surface."""
    surf.flush()
    w, h = surf.get_width(), surf.get_height()
    a = np.frombuffer(surf.get_data(), np.uint8).reshape(h, surf.get_stride() // 4, 4)[:, :w]
    alpha = a[..., 3].astype(np.float32)
    out = np.zeros((h, w, 4), np.uint8)
    nz = alpha > 0
    for ch, src in ((0, 2), (1, 1), (2, 0)):
        c = a[..., src].astype(np.float32)
        v = np.zeros_like(c)
        v[nz] = np.clip(c[nz] * 255.0 / alpha[nz] + 0.5, 0, 255)
        out[..., ch] = v.astype(np.uint8)
    out[..., 3] = a[..., 3]
    return out
