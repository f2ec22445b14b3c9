"""The pet grid: 14 looks (rows) x 76 columns.

Columns: 0-63 walking, 8 frames in each of the directions NE, E, SE, S, SW, W,
NW, N; 64 sitting (facing south-east), 65 sitting (facing south-west), 66 begging,
67 lying (facing south-west), 68-71 a trick facing north-east, 72-75 the same facing
north-west (the tarantula climbs a wall instead: up in 68-71, down in 72-75).
Walking frames 1 and 5 carry the head low; the game's eating animation shows them.
"""
import math

import cairo
import numpy as np

from . import anchors
from .common import cairo_to_rgba, hex_rgb, mix, shade
from .rig import add, sub, mul, dot, norm, cross, project, depth, ground

CELL = (90, 64)
PET_SCALE = 1.3   # every species a little larger than life beside the villagers, to read at a glance
DIRECTION_DEGREES = (45, 0, -45, -90, -135, 180, 135, 90)   # column groups 0..7
OUTLINE = 0.42


class Species:
    def __init__(self, kind, scale=1.0, **colours):
        self.kind = kind
        self.scale = scale
        self.c = {k: hex_rgb(v) for k, v in colours.items()}


# Looks 0..13 (rows of the grid), in the order of the store's pet items.
LOOKS = [
    Species('cat', 0.82, fur='#e8a050', belly='#f8e8d0', ears='#e8a0a0', eyes='#58a048', nose='#e07a80',
            stripes='#c87a30'),                                          # Kitten
    Species('cat', 1.0, fur='#f6f6f4', belly='#ffffff', ears='#f0b0b8', eyes='#4a90e0', nose='#e89098'),  # Snow White
    Species('cat', 1.0, fur='#a87448', belly='#e8d0b0', ears='#d89890', eyes='#88a830', nose='#c07060',
            stripes='#5a3a22'),                                          # Tabby
    Species('cat', 0.95, fur='#e8c4b4', belly='#f0d4c8', ears='#e0a098', eyes='#70b0d8', nose='#d88888',
            wrinkles='#c89a8a'),                                         # Hairless cat
    Species('cat', 1.08, fur='#9c9ca8', belly='#c8c8d0', ears='#d0a0a8', eyes='#e0b030', nose='#b08088',
            fluffy='#b4b4c0'),                                           # Fluffy grey cat
    Species('dog', 0.92, fur='#f4f0e8', belly='#ffffff', ears='#a8642a', eyes='#3a2414', nose='#2a2020',
            saddle='#2a2220', head='#c07a38'),                           # Beagle
    Species('dog', 1.12, fur='#e4bc6c', belly='#f0d8a0', ears='#d0a458', eyes='#3a2414', nose='#3a2a22'),  # Yellow lab
    Species('dog', 1.12, fur='#2e2c30', belly='#3a383e', ears='#262428', eyes='#6a4a2a', nose='#141414'),  # Black lab
    Species('dog', 0.78, fur='#e8d4b0', belly='#f4e8d0', ears='#a87a4a', eyes='#2a1a10', nose='#2a2020',
            fluffy='#f4e4c4'),                                           # Longhair puppy
    Species('dog', 0.6, fur='#dcac78', belly='#f0d0a8', ears='#dcac78', eyes='#2a1a10', nose='#2a2020',
            pointy='#e8a0a0'),                                           # Chihuahua
    Species('turtle', 1.0, shell='#4e7a38', rim='#c8b060', skin='#8aaa5a', eyes='#1a1a1a', pattern='#2e5024'),
    Species('lizard', 1.0, skin='#58a848', belly='#d8d070', eyes='#c89020', spots='#e8e060'),
    Species('hamster', 1.0, fur='#e0a458', belly='#fbf0e0', ears='#e8a0a0', eyes='#141414', nose='#e08890'),
    Species('tarantula', 1.0, body='#3c2c24', hair='#5a4434', bands='#d07a30', eyes='#c0c0c0'),
]


class Pen:
    """Depth-sorted drawing of simple 3D parts for one cell."""

    def __init__(self, ctx, origin, R, U, F, scale):
        self.ctx = ctx
        self.origin = origin   # cell pixel of the feet point
        self.R, self.U, self.F = R, U, F
        self.s = scale
        self.parts = []

    def world(self, p):
        return add(add(mul(self.R, p[0]), mul(self.U, p[1])), mul(self.F, p[2]))

    def sp(self, p):
        x, y = project(self.world(p))
        return (self.origin[0] + x * self.s, self.origin[1] + y * self.s)

    def depth(self, p):
        return depth(self.world(p))

    def faces_camera(self, v):
        return dot(self.world(v), (0.0, -0.866, 0.5)) > 0.0

    def set(self, colour, alpha=1.0):
        self.ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)

    def blob(self, centre, radii, colour, axes=None, bias=0.0, extra=None, outline=True):
        """An ellipsoid: radii along (r, u, f), or along the given body axes."""
        ax = axes or ((1, 0, 0), (0, 1, 0), (0, 0, 1))
        pts = []
        for i in range(14):
            th = 2 * math.pi * i / 14
            for j in range(1, 7):
                ph = math.pi * j / 7 - math.pi / 2
                v = (radii[0] * math.cos(ph) * math.cos(th), radii[1] * math.sin(ph), radii[2] * math.cos(ph) * math.sin(th))
                p = add(add(add(centre, mul(ax[0], v[0])), mul(ax[1], v[1])), mul(ax[2], v[2]))
                pts.append(self.sp(p))
        for sgn in (-1, 1):
            pts.append(self.sp(add(centre, mul(ax[1], sgn * radii[1]))))
        outline_pts = hull(pts)

        def draw():
            self.fill(outline_pts, colour, outline)
            if extra:
                ctx = self.ctx
                ctx.save()
                self.poly(outline_pts)
                ctx.clip()
                extra()
                ctx.restore()
                if outline:
                    self.poly(outline_pts)
                    self.set(shade(colour, OUTLINE))
                    ctx.set_line_width(1.0)
                    ctx.stroke()
        self.parts.append((self.depth(centre) + bias, draw))
        return outline_pts

    def limb(self, pts, width, colour, bias=0.0, foot=None):
        def draw():
            ctx = self.ctx
            sp = [self.sp(p) for p in pts]
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.set_line_join(cairo.LINE_JOIN_ROUND)
            ctx.move_to(*sp[0])
            for p in sp[1:]:
                ctx.line_to(*p)
            self.set(shade(colour, OUTLINE))
            ctx.set_line_width(width * self.s + 2.0)
            ctx.stroke_preserve()
            self.set(colour)
            ctx.set_line_width(width * self.s)
            ctx.stroke()
            if foot:
                x, y = sp[-1]
                ctx.arc(x, y, foot[0] * self.s, 0, 2 * math.pi)
                self.set(foot[1])
                ctx.fill_preserve()
                self.set(shade(foot[1], OUTLINE))
                ctx.set_line_width(0.8)
                ctx.stroke()
        mid = mul(add(pts[0], pts[-1]), 0.5)
        self.parts.append((self.depth(mid) + bias, draw))

    def triangle(self, pts3, colour, inner=None, bias=0.0):
        def draw():
            sp = [self.sp(p) for p in pts3]
            self.fill(sp, colour, True, shadow=False)
            if inner:
                c = ((sp[0][0] + sp[1][0] + sp[2][0]) / 3, (sp[0][1] + sp[1][1] + sp[2][1]) / 3)
                small = [(c[0] + (x - c[0]) * 0.55, c[1] + (y - c[1]) * 0.55) for x, y in sp]
                self.poly(small)
                self.set(inner)
                self.ctx.fill()
        c = mul(add(add(pts3[0], pts3[1]), pts3[2]), 1 / 3.0)
        self.parts.append((self.depth(c) + bias, draw))

    def spot(self, p3, radius, colour, bias=0.0, normal=None, glint=False):
        """A dot on a surface, shown only when that surface faces the camera."""
        if normal is not None and dot(self.world(normal), (0.0, -0.866, 0.5)) < 0.15:
            return

        def draw():
            x, y = self.sp(p3)
            self.ctx.arc(x, y, radius * self.s, 0, 2 * math.pi)
            self.set(colour)
            self.ctx.fill()
            if glint:
                self.ctx.arc(x - radius * 0.35 * self.s, y - radius * 0.35 * self.s, radius * 0.4 * self.s, 0, 6.3)
                self.set((1, 1, 1))
                self.ctx.fill()
        self.parts.append((self.depth(p3) + bias, draw))

    def poly(self, pts):
        self.ctx.move_to(*pts[0])
        for p in pts[1:]:
            self.ctx.line_to(*p)
        self.ctx.close_path()

    def fill(self, pts, colour, outline=True, shadow=True):
        ctx = self.ctx
        if len(pts) < 3:
            return
        ctx.save()
        self.poly(pts)
        ctx.clip_preserve()
        self.set(shade(colour, 0.8) if shadow else colour)
        ctx.fill()
        if shadow:
            self.poly([(x - 2.0 * self.s, y - 1.4 * self.s) for x, y in pts])
            self.set(colour)
            ctx.fill()
        ctx.restore()
        if outline:
            self.poly(pts)
            self.set(shade(colour, OUTLINE))
            ctx.set_line_width(1.0)
            ctx.set_line_join(cairo.LINE_JOIN_ROUND)
            ctx.stroke()

    def draw(self):
        for _, fn in sorted(self.parts, key=lambda p: p[0]):
            fn()


def hull(points):
    from .body import hull as h
    return h(points)


def rotate_uf(v, degrees):
    """Rotates a body vector about the r axis (positive tips the front up)."""
    a = math.radians(degrees)
    r, u, f = v
    return (r, u * math.cos(a) + f * math.sin(a), -u * math.sin(a) + f * math.cos(a))


class Gait:
    """Pose of a four-legged pet for one cell."""

    def __init__(self):
        self.pitch = 0.0       # front up (degrees)
        self.lift = 0.0        # body raised off its legs
        self.head_down = 0.0
        self.head_up = 0.0
        self.head_turn = 0.0   # towards the picture (degrees about u)
        self.legs = {}         # name -> (f offset, lift)
        self.tail = 0.0        # sway
        self.tail_up = 1.0
        self.mouth = False
        self.sit = False
        self.beg = False
        self.lie = False
        self.crouch = 0.0


def walk_gait(k):
    g = Gait()
    ph = 2 * math.pi * k / 8
    for name, off in (('FL', 0.0), ('BR', 0.0), ('FR', math.pi), ('BL', math.pi)):
        p = ph + off
        g.legs[name] = (2.6 * math.cos(p), max(0.0, math.sin(p)) * 1.8)
    g.head_down = 1.6 if k in (1, 5) else 0.0
    g.tail = 1.5 * math.sin(ph)
    return g


def cell_pose(column):
    """(direction degrees, gait, special kind) of a grid column."""
    if column < 64:
        return DIRECTION_DEGREES[column // 8], walk_gait(column % 8), None
    g = Gait()
    if column in (64, 65):
        g.sit = True
        return (-45 if column == 64 else -135), g, None
    if column == 66:
        g.beg = True
        return -90, g, None
    if column == 67:
        g.lie = True
        return -135, g, None
    k = (column - 68) % 4
    return (45 if column < 72 else 135), g, ('trick', k, column >= 72)


def quadruped(pen, sp, gait, special):
    """Cats and dogs."""
    c = sp.c
    dog = sp.kind == 'dog'
    leg = 8.5 if dog else 6.0
    body_len, body_r = (11.5, 5.6) if dog else (8.8, 4.3)
    head_r = 5.0 if dog else 4.5
    fur = c['fur']
    belly = c.get('belly', fur)
    trick = special[1] if special else None
    if special:
        if dog:
            # A play bow, a bark, a bow again, and a wagging stand.
            if trick in (0, 2):
                gait.pitch = -14
                gait.crouch = 3.5
                gait.tail = 2.5 if trick == 0 else -2.5
            elif trick == 1:
                gait.head_up = 2.0
                gait.mouth = True
            else:
                gait.tail = 3.0
        else:
            # Crouch, wiggle, leap, land.
            if trick == 0:
                gait.crouch = 3.0
                gait.pitch = -6
            elif trick == 1:
                gait.crouch = 3.0
                gait.tail = 3.0
            elif trick == 2:
                gait.lift = 5.0
                gait.pitch = 8
                gait.legs = {'FL': (4.0, 6.0), 'FR': (4.5, 5.5), 'BL': (-4.0, 4.0), 'BR': (-4.5, 4.5)}
            else:
                gait.pitch = -4
                gait.legs = {'FL': (2.5, 0.0), 'FR': (1.5, 0.0)}
    h = leg + body_r * 0.7 - gait.crouch + gait.lift
    centre = (0.0, h, 0.0)
    pitch = gait.pitch
    if gait.sit:
        pitch = 38
        centre = (0.0, body_r + 1.2, -2.0)
    if gait.beg:
        pitch = 72
        centre = (0.0, body_r + 2.5, -2.5)
    if gait.lie:
        centre = (0.0, body_r * 0.8, 0.0)
    axes = ((1.0, 0.0, 0.0), norm(rotate_uf((0.0, 1.0, 0.0), pitch)), norm(rotate_uf((0.0, 0.0, 1.0), pitch)))

    def on_body(r, u, f):
        return add(centre, add(add(mul(axes[0], r), mul(axes[1], u)), mul(axes[2], f)))

    fluffy = c.get('fluffy')
    radii = (body_r * (1.15 if fluffy else 1.0), body_r * (1.12 if fluffy else 1.0), body_len)

    def body_marks():
        if 'saddle' in c:
            x, y = pen.sp(on_body(0, body_r * 0.55, -1.0))
            pen.ctx.save()
            pen.ctx.translate(x, y)
            pen.ctx.scale(7.0 * pen.s, 3.6 * pen.s)
            pen.ctx.arc(0, 0, 1, 0, 2 * math.pi)
            pen.ctx.restore()
            pen.set(c['saddle'])
            pen.ctx.fill()
        if 'stripes' in c:
            for f in (-6.0, -3.0, 0.0, 3.0):
                a = pen.sp(on_body(-body_r * 0.8, body_r * 0.5, f))
                b = pen.sp(on_body(0.0, body_r * 1.05, f + 0.8))
                d = pen.sp(on_body(body_r * 0.8, body_r * 0.5, f))
                pen.ctx.move_to(*a)
                pen.ctx.line_to(*b)
                pen.ctx.line_to(*d)
                pen.set(c['stripes'])
                pen.ctx.set_line_width(1.1 * pen.s)
                pen.ctx.stroke()
        if 'wrinkles' in c:
            for f in (3.0, 5.0):
                a = pen.sp(on_body(-body_r * 0.7, body_r * 0.4, f))
                b = pen.sp(on_body(body_r * 0.7, body_r * 0.4, f))
                pen.ctx.move_to(*a)
                pen.ctx.line_to(*b)
                pen.set(c['wrinkles'])
                pen.ctx.set_line_width(0.6)
                pen.ctx.stroke()
        if pen.faces_camera(axes[2]):
            x, y = pen.sp(on_body(0.0, -body_r * 0.5, body_len * 0.5))
            pen.ctx.arc(x, y, body_r * 0.8 * pen.s, 0, 2 * math.pi)
            pen.set(belly)
            pen.ctx.fill()
    pen.blob(centre, radii, fur, axes=axes, extra=body_marks)
    if fluffy:
        for f in (-body_len * 0.7, 0.0, body_len * 0.7):
            for sgn in (-1, 1):
                pen.blob(on_body(sgn * body_r * 0.9, body_r * 0.3, f), (1.6, 1.6, 1.6), fluffy, bias=0.3, outline=False)

    # Legs.
    legw = 3.2 if dog else 2.5
    paw = (1.6 if dog else 1.3, shade(fur, 0.95) if 'saddle' not in c else c['belly'])
    for name, sf, sr in (('FL', 1, -1), ('FR', 1, 1), ('BL', -1, -1), ('BR', -1, 1)):
        off, lift = gait.legs.get(name, (0.0, 0.0))
        hip = on_body(sr * body_r * 0.5, -body_r * 0.35, sf * body_len * 0.62)
        if gait.sit:
            if sf > 0:
                foot = (sr * body_r * 0.5, 0.6, 4.0)
                knee = mul(add(hip, foot), 0.5)
            else:
                foot = (sr * body_r * 0.75, 0.6, 1.0)
                knee = (sr * body_r * 0.95, body_r * 0.9, -4.5)
        elif gait.beg:
            if sf > 0:
                foot = add(hip, (sr * 1.0, -1.5, 4.0))
                knee = add(hip, (sr * 0.8, 0.0, 2.8))
            else:
                foot = (sr * body_r * 0.7, 0.6, 2.0)
                knee = (sr * body_r * 0.9, body_r * 0.7, -3.0)
        elif gait.lie:
            if sf > 0:
                foot = (sr * body_r * 0.45, 0.8, body_len + 3.5)
                knee = add(hip, (0.0, -1.0, 2.0))
            else:
                foot = (sr * body_r * 1.0, 0.8, -body_len * 0.2)
                knee = (sr * body_r * 1.1, body_r * 0.7, -body_len * 0.6)
        else:
            foot = (sr * body_r * 0.5, 0.6 + lift, sf * body_len * 0.62 + off)
            if special and dog and trick in (0, 2) and sf > 0:
                foot = (sr * body_r * 0.5, 0.6, body_len + 3.0)
            knee = add(mul(add(hip, foot), 0.5), (0.0, 0.0, 0.8 if sf > 0 else -0.8))
        pen.limb([hip, knee, foot], legw, fur if 'saddle' not in c else c['belly'], bias=0.1 * sr, foot=paw)

    # Tail.
    base = on_body(0.0, body_r * 0.3, -body_len * 0.95)
    if gait.sit or gait.lie:
        tail = [base, add(base, (2.0, -2.0, -3.0)), add(base, (5.5, -3.5, -1.0)), add(base, (7.0, -4.0, 2.5))]
    else:
        up = gait.tail_up
        sway = gait.tail
        if dog:
            tail = [base, add(base, (sway * 0.5, 2.5 * up, -2.5)), add(base, (sway, 4.5 * up, -3.5))]
        else:
            tail = [base, add(base, (sway * 0.4 + 0.5, 2.0 * up, -3.5)), add(base, (sway * 0.8 + 1.8, 5.5 * up, -5.0)),
                    add(base, (sway + 3.2, 8.0 * up, -4.2))]
    tw = (2.6 if dog else 2.0) * (1.7 if fluffy else 1.0) * (0.7 if 'wrinkles' in c else 1.0)
    pen.limb(tail, tw, fluffy or fur, bias=-0.2)

    # Head.
    if gait.sit:
        head = add(on_body(0.0, body_r * 0.6, body_len * 0.85), (0.0, head_r * 0.6, 0.5))
    elif gait.beg:
        head = add(on_body(0.0, body_r * 0.5, body_len * 0.9), (0.0, head_r * 0.5, 1.5))
    elif gait.lie:
        head = add(on_body(0.0, 0.0, body_len + 1.5), (0.0, 0.6, 0.0))
    else:
        head = on_body(0.0, body_r * 0.75 + 1.0, body_len + head_r * 0.45)
        head = add(head, (0.0, -gait.head_down + gait.head_up, gait.head_down * 0.6))
    turn = math.radians(gait.head_turn)
    fwd = (math.sin(turn), 0.0, math.cos(turn))
    right = (math.cos(turn), 0.0, -math.sin(turn))
    headc = c.get('head', fur)

    def hp(r, u, f):
        return add(head, add(add(mul(right, r), (0.0, u, 0.0)), mul(fwd, f)))
    pen.blob(head, (head_r, head_r * 0.92, head_r * 0.95), headc, bias=1.0)
    if fluffy:
        pen.blob(hp(0, -head_r * 0.3, head_r * 0.2), (head_r * 0.95, head_r * 0.6, head_r * 0.8), fluffy, bias=1.05,
                 outline=False)
    snout_len = 3.0 if dog else 1.6
    snout = hp(0.0, -head_r * 0.3, head_r * 0.75 + snout_len * 0.45)
    pen.blob(snout, (head_r * (0.55 if dog else 0.5), head_r * 0.42, snout_len), shade(headc, 1.08), bias=1.3)
    pen.spot(hp(0.0, -head_r * 0.12, head_r * 0.75 + snout_len * 1.3), 0.9 if dog else 0.7, c['nose'], bias=1.5,
             normal=fwd)
    if gait.mouth:
        pen.spot(hp(0.0, -head_r * 0.65, head_r * 0.7 + snout_len), 0.9, (0.5, 0.1, 0.12), bias=1.45, normal=fwd)
    for sgn in (-1, 1):
        eye = hp(sgn * head_r * 0.45, head_r * 0.2, head_r * 0.8)
        normal = norm(sub(eye, head))
        pen.spot(eye, 0.95 if dog else 1.05, c['eyes'] if not dog else (0.12, 0.08, 0.06), bias=1.4, normal=normal,
                 glint=True)
    # Ears.
    for sgn in (-1, 1):
        if dog and 'pointy' not in c:
            flap = hp(sgn * head_r * 0.92, -head_r * 0.15, -head_r * 0.1)
            pen.blob(flap, (1.2, head_r * 0.75, head_r * 0.45), c['ears'], bias=1.2 if sgn * right[0] >= 0 else 0.8)
        else:
            big = 1.55 if 'pointy' in c else (1.15 if 'wrinkles' in c else 1.0)
            b1 = hp(sgn * head_r * 0.25, head_r * 0.7, -head_r * 0.1)
            b2 = hp(sgn * head_r * 0.85, head_r * 0.45, -head_r * 0.1)
            tip = hp(sgn * head_r * 0.75, head_r * (0.7 + 0.75 * big), -head_r * 0.25)
            pen.triangle([b1, b2, tip], headc, inner=c.get('ears', c.get('pointy')), bias=1.1)
    return mul(add(snout, hp(0, -head_r * 0.3, head_r * 0.75 + snout_len)), 0.5)


def turtle(pen, sp, gait, special):
    c = sp.c
    hide = gait.lie
    bob = 0.0
    if special:
        bob = (0.0, 1.2, 2.4, 1.2)[special[1]]
    head_out = 0.0 if hide else (1.0 + bob * 0.4 if not gait.beg else 2.0)
    for name, sf, sr in (('FL', 1, -1), ('FR', 1, 1), ('BL', -1, -1), ('BR', -1, 1)):
        if hide:
            continue
        off, lift = gait.legs.get(name, (0.0, 0.0))
        foot = (sr * 6.8, 1.2 + lift * 0.5, sf * 5.5 + off * 0.6)
        pen.blob(foot, (2.0, 1.6, 2.4), c['skin'], bias=0.1)
    centre = (0.0, 3.6, 0.0)

    def shell_marks():
        for k in range(6):
            th = 2 * math.pi * k / 6
            a = pen.sp((math.cos(th) * 4.5, 6.4, math.sin(th) * 5.5))
            b = pen.sp((math.cos(th) * 8.0, 3.8, math.sin(th) * 9.6))
            pen.ctx.move_to(*a)
            pen.ctx.line_to(*b)
        pts = [pen.sp((math.cos(2 * math.pi * k / 6) * 4.5, 6.4, math.sin(2 * math.pi * k / 6) * 5.5)) for k in range(6)]
        pen.poly(pts)
        pen.set(c['pattern'])
        pen.ctx.set_line_width(0.9)
        pen.ctx.stroke()
        rim = [pen.sp((math.cos(2 * math.pi * k / 24) * 9.0, 2.6, math.sin(2 * math.pi * k / 24) * 10.8))
               for k in range(25)]
        pen.ctx.move_to(*rim[0])
        for p in rim[1:]:
            pen.ctx.line_to(*p)
        pen.set(c['rim'])
        pen.ctx.set_line_width(1.4)
        pen.ctx.stroke()
    pen.blob(centre, (9.0, 5.0, 10.8), c['shell'], extra=shell_marks)
    pen.limb([(0.0, 2.5, -9.5), (0.0, 1.6, -12.0)], 1.6, c['skin'], bias=-0.3)
    if not hide:
        neck = (0.0, 3.0 + bob * 0.6, 10.0)
        head = (0.0, 4.0 + bob + (2.5 if gait.beg else 0.0), 11.5 + head_out)
        pen.limb([neck, head], 2.8, c['skin'], bias=0.2)
        pen.blob(head, (2.4, 2.2, 3.0), c['skin'], bias=0.4)
        for sgn in (-1, 1):
            eye = add(head, (sgn * 1.5, 0.7, 1.6))
            pen.spot(eye, 0.55, c['eyes'], bias=0.6, normal=norm(sub(eye, head)))
        return add(head, (0.0, -0.5, 2.6))
    return (0.0, 2.0, 10.0)


def lizard(pen, sp, gait, special):
    c = sp.c
    push = 0.0
    if special:
        push = (0.0, 1.6, 0.0, 1.6)[special[1]]
    if gait.beg:
        push = 1.6
    wave = gait.tail
    body_h = 2.6 + push
    centre = (0.0, body_h, 0.0)

    def spots():
        for f in (-4.0, -1.0, 2.0, 5.0):
            x, y = pen.sp((0.8 if f % 2 else -0.8, body_h + 2.0, f))
            pen.ctx.arc(x, y, 0.7, 0, 6.3)
            pen.set(c['spots'])
            pen.ctx.fill()
    pen.blob(centre, (2.8, 2.0, 7.0), c['skin'], extra=spots)
    tail = [(0.0, body_h - 0.4, -6.0)]
    for k in range(1, 6):
        tail.append((math.sin(k * 0.9) * wave * 0.6 * k / 5, 1.0, -6.0 - k * 3.2))
    pen.limb(tail, 2.4, c['skin'], bias=-0.5)
    for name, sf, sr in (('FL', 1, -1), ('FR', 1, 1), ('BL', -1, -1), ('BR', -1, 1)):
        off, lift = gait.legs.get(name, (0.0, 0.0))
        hip = (sr * 2.0, body_h - 0.2, sf * 4.2)
        knee = (sr * 5.0, body_h + 0.8, sf * 4.2 + off * 0.5)
        foot = (sr * 5.8, 0.5 + lift * 0.5, sf * 4.2 + off + 1.0 * sf)
        pen.limb([hip, knee, foot], 1.6, c['skin'], bias=0.1 * sr)
    head = (0.0, body_h + 0.6, 9.4)
    pen.blob(head, (2.2, 1.7, 3.2), c['skin'], bias=0.5)
    for sgn in (-1, 1):
        eye = add(head, (sgn * 1.5, 0.9, 0.6))
        pen.spot(eye, 0.6, c['eyes'], bias=0.7, normal=norm(sub(eye, head)))
    return add(head, (0.0, -0.6, 3.0))


def hamster(pen, sp, gait, special):
    c = sp.c
    up = 0.0
    paws_up = False
    if special and special[1] in (1, 3):
        up, paws_up = 1.5, True
    if gait.beg:
        up, paws_up = 2.5, True
    centre = (0.0, 5.2 + up * 0.6, 0.0)
    pitch = 25 if paws_up else 0
    axes = ((1.0, 0.0, 0.0), norm(rotate_uf((0.0, 1.0, 0.0), pitch)), norm(rotate_uf((0.0, 0.0, 1.0), pitch)))

    def belly_patch():
        if not pen.faces_camera(axes[2]):
            return
        x, y = pen.sp(add(centre, (0.0, -1.0, 5.0)))
        pen.ctx.arc(x, y, 4.0, 0, 6.3)
        pen.set(c['belly'])
        pen.ctx.fill()
    for name, sf, sr in (('BL', -1, -1), ('BR', -1, 1)):
        off, lift = gait.legs.get(name, (0.0, 0.0))
        pen.spot((sr * 3.5, 0.9 + lift * 0.4, -3.0 + off * 0.4), 1.4, shade(c['fur'], 0.9), bias=-0.1)
    pen.blob(centre, (6.2, 5.4, 7.4), c['fur'], axes=axes, extra=belly_patch)
    head = add(centre, mul(axes[2], 5.5))
    head = add(head, (0.0, 1.6 + up * 0.3, 0.0))
    pen.blob(head, (4.4, 4.0, 4.0), c['fur'], bias=0.6)
    for sgn in (-1, 1):
        pen.blob(add(head, (sgn * 2.8, 3.3, -0.8)), (1.4, 1.4, 0.7), c['ears'], bias=0.5)
        eye = add(head, (sgn * 1.9, 0.9, 3.2))
        pen.spot(eye, 0.8, c['eyes'], bias=0.9, normal=norm(sub(eye, head)), glint=True)
        pen.spot(add(head, (sgn * 2.3, -0.9, 3.0)), 1.3, c['belly'], bias=0.8, normal=norm(sub(eye, head)))
    pen.spot(add(head, (0.0, -0.2, 4.1)), 0.6, c['nose'], bias=1.0, normal=(0.0, 0.0, 1.0))
    for name, sf, sr in (('FL', 1, -1), ('FR', 1, 1)):
        off, lift = gait.legs.get(name, (0.0, 0.0))
        if paws_up:
            paw = add(head, (sr * 1.5, -2.2, 2.8))
        else:
            paw = (sr * 2.6, 0.8 + lift * 0.4, 5.6 + off * 0.4)
        pen.spot(paw, 1.1, c['ears'], bias=0.95)
    return add(head, (0.0, -1.0, 4.0))


def tarantula(pen, sp, gait, special, column):
    c = sp.c
    climbing = special is not None
    if climbing:
        # On a wall: the body stands up the wall, legs spread over it.
        down = special[2]
        k = special[1]
        pen_axes = None
        centre = (0.0, 8.0, 0.0)
        body_f = (0.0, -1.0, 0.0) if down else (0.0, 1.0, 0.0)
        side = (1.0, 0.0, 0.0)
        out = (0.0, 0.0, -1.0)   # away from the wall, towards the viewer
        ceph = add(centre, mul(body_f, 3.0))
        abdo = add(centre, mul(body_f, -4.5))
        for i in range(4):
            for sgn in (-1, 1):
                ang = math.radians((-50 + i * 33) * (1 if True else -1))
                wig = 0.8 * math.sin(k * math.pi / 2 + i + (sgn > 0) * math.pi)
                base = add(ceph, mul(side, sgn * 1.8))
                kneep = add(add(base, mul(side, sgn * 5.5)), add(mul(body_f, 4.0 * math.cos(ang) + wig), mul(out, 2.5)))
                tip = add(add(base, mul(side, sgn * 9.5)), mul(body_f, 7.5 * math.cos(ang) + wig * 1.5))
                pen.limb([base, kneep, tip], 1.5, c['body'], bias=-0.5)
                pen.spot(kneep, 0.8, c['bands'], bias=-0.4)
        pen.blob(abdo, (5.0, 5.6, 4.2), c['hair'], bias=0.2)
        pen.blob(ceph, (3.6, 3.8, 2.4), c['body'], bias=0.3)
        return ceph
    up = 1.6 if gait.beg else 0.0
    ceph = (0.0, 3.6 + up, 3.0)
    abdo = (0.0, 4.6, -4.2)
    phase = 0.0
    if gait.legs:
        phase = math.atan2(gait.legs['FL'][1], gait.legs['FL'][0])
    for i in range(4):
        for sgn in (-1, 1):
            spread = math.radians(-60 + i * 36)   # front legs reach forward, back legs back
            alt = 1 if (i + (sgn > 0)) % 2 else -1
            step = 1.2 * math.sin(phase) * alt if gait.legs else 0.0
            lift = max(0.0, math.cos(phase) * alt) * 1.2 if gait.legs else 0.0
            base = add(ceph, (sgn * 1.8, -0.4, -0.8 * i + 1.0))
            kneep = (sgn * (4.5 + 1.2 * math.cos(spread)), 7.0 + lift, ceph[2] + 5.5 * -math.sin(spread) + step)
            if gait.lie:
                kneep = (kneep[0], 4.0, kneep[2])
            tip = (sgn * (8.0 + 2.0 * math.cos(spread)), 0.4 + lift * 0.6, ceph[2] + 9.0 * -math.sin(spread) + step * 1.6)
            if gait.beg and i == 0:
                tip = (sgn * 4.0, 9.0, ceph[2] + 5.0)
            pen.limb([base, kneep, tip], 1.5, c['body'], bias=0.05)
            pen.spot(kneep, 0.85, c['bands'], bias=0.1)
    pen.blob(abdo, (5.2, 4.2, 5.6), c['hair'])
    pen.blob(ceph, (3.6, 2.4, 3.8), c['body'], bias=0.3)
    for sgn in (-1, 1):
        pen.spot(add(ceph, (sgn * 0.8, 2.2, 1.6)), 0.5, c['eyes'], bias=0.5)
    return add(ceph, (0.0, -0.8, 3.6))


def draw_cell(ctx, look, column):
    """Draws one cell; returns the cell pixel of the pet's mouth."""
    sp = LOOKS[look]
    degrees, gait, special = cell_pose(column)
    feet = anchors.pet_feet(column, look)
    F = ground(degrees)
    U = (0.0, 0.0, 1.0)
    R = cross(F, U)
    if sp.kind == 'tarantula' and special:
        # The wall runs east-west; the body is drawn in the wall's plane.
        R, U, F = (1.0, 0.0, 0.0), (0.0, 0.0, 1.0), (0.0, 1.0, 0.0)
    pen = Pen(ctx, feet, R, U, F, sp.scale * PET_SCALE)
    if sp.kind in ('cat', 'dog'):
        mouth = quadruped(pen, sp, gait, special)
    elif sp.kind == 'turtle':
        mouth = turtle(pen, sp, gait, special)
    elif sp.kind == 'lizard':
        mouth = lizard(pen, sp, gait, special)
    elif sp.kind == 'hamster':
        mouth = hamster(pen, sp, gait, special)
    else:
        mouth = tarantula(pen, sp, gait, special, column)
    pen.draw()
    x, y = pen.sp(mouth)
    w, h = CELL
    return (min(w - 1, max(0, int(round(x)))), min(h - 1, max(0, int(round(y)))))


def grid():
    """(RGBA picture of the whole grid, mouth points [column][look])."""
    w, h = CELL
    cols, rows = anchors.PET_COLUMNS, anchors.PET_LOOKS
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w * cols, h * rows)
    ctx = cairo.Context(surf)
    mouths = [[(0, 0)] * rows for _ in range(cols)]
    for look in range(rows):
        for column in range(cols):
            ctx.save()
            ctx.translate(column * w, look * h)
            ctx.rectangle(0, 0, w, h)
            ctx.clip()
            mouths[column][look] = draw_cell(ctx, look, column)
            ctx.restore()
    # The eating scripts take column 56's mouth point as the offset from the feet to
    # the bowl; the pet eats with its head down, as in column 57.
    mouths[56] = list(mouths[57])
    return cairo_to_rgba(surf), mouths
