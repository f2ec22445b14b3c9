"""The house overlay pictures that the game draws at fixed points over the map: the
unbuilt and damaged rooms, doors, curtains, the old computers, and the small props of
the house states. Each is drawn from the same layout as the map so it fits it."""

import math
import random

import cairo
import numpy as np

import draw as D
import fixtures as F
import layout
import mapart
from draw import rgb, poly_path, pq_corners, iso_ellipse, ellipse
from layout import pq_to_xy

# store item, closed terrain, picture, its fixed top-left point, look
ROOMS = [
    (233, 11, 'damage_livingroom.png', (50, 596), 'damage'),
    (231, 12, 'damage_masterbedroom.png', (620, 406), 'damage'),
    (228, 15, 'damage_eastbedroom.png', (1067, 629), 'contaminated'),
    (232, 9, 'damage_diningroom.png', (654, 807), 'damage'),
    (227, 10, 'damage_westbedroom.png', (318, 1052), 'bugs'),
    (230, 13, 'bathroom2Foundation.png', (805, 151), 'foundation'),
    (229, 14, 'foundation_kidsroom.png', (1061, 261), 'foundation'),
    (226, 8, 'foundation_laundryroom.png', (272, 1443), 'foundation'),
    (225, 16, 'foundation_frontporch.png', (1427, 1243), 'footings'),
    (234, 17, 'foundation_backporch.png', (92, 549), 'footings'),
]


def new_surface(w, h):
    return cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))


def rgba_layer(rgb_arr, alpha):
    """A cairo surface from an RGB array and an alpha mask (0..1)."""
    h, w, _ = rgb_arr.shape
    a = np.clip(alpha, 0, 1)
    buf = np.zeros((h, w, 4), np.uint8)
    for ch, src in ((0, 2), (1, 1), (2, 0)):
        buf[..., ch] = np.clip(rgb_arr[..., src] * a + 0.5, 0, 255).astype(np.uint8)
    buf[..., 3] = np.clip(a * 255 + 0.5, 0, 255).astype(np.uint8)
    return cairo.ImageSurface.create_for_data(bytearray(buf.tobytes()), cairo.FORMAT_ARGB32, w, h)


def union_mask(polys, box):
    m = None
    for poly in polys:
        a = D.mask_of(poly, box)
        m = a if m is None else np.maximum(m, a)
    return m


def room_overlay(items, terrain, anchor, look, seed):
    rooms = [it for it in items if it.cmd == 'room' and it.iopt('terrain') == terrain]
    polys = [it.shape.poly for it in rooms]
    # doorways that belong to the room (their cells carry its terrain)
    polys += [it.shape.poly for it in items if it.cmd == 'door' and it.opt('terrain') == str(terrain)]
    xs = [p[0] for poly in polys for p in poly]
    ys = [p[1] for poly in polys for p in poly]
    ax, ay = anchor
    x1 = int(math.ceil(max(xs))) + 20
    y1 = int(math.ceil(max(ys))) + 20
    box = (ax, ay, x1, y1)
    w, h = x1 - ax, y1 - ay
    mask = union_mask(polys, box)
    g = D.Region(ax, ay, x1, y1)
    if look in ('damage', 'bugs', 'contaminated'):
        style = rooms[0].opt('floor')
        tex = D.texture(style, g, seed)
        grey = tex.mean(axis=2, keepdims=True)
        tex = (tex * 0.55 + grey * 0.45) * 0.72 + np.array([18, 12, 4], np.float32)
        grime = g.fbm([40, 10], seed + 3)
        tex *= (0.8 + 0.3 * grime)[..., None]
        if look == 'contaminated':
            slime = g.fbm([28, 8], seed + 9) > 0.62
            tex[slime] = tex[slime] * 0.4 + np.array([90, 150, 40], np.float32) * 0.6
    elif look == 'foundation':
        tex = D.tex_concrete(g, seed, (150, 150, 146))
        dirt = g.fbm([32, 8], seed + 4) > 0.66
        tex[dirt] = tex[dirt] * 0.4 + np.array([120, 90, 60], np.float32) * 0.6
    else:
        tex = D.tex_dirt(g, seed)
    surf = new_surface(w, h)
    floor = rgba_layer(np.clip(tex, 0, 255), mask)
    ctx = cairo.Context(surf)
    ctx.set_source_surface(floor, 0, 0)
    ctx.paint()
    ctx.save()
    ctx.translate(-ax, -ay)
    for poly in polys:
        poly_path(ctx, poly)
    ctx.clip()
    rnd = random.Random(seed)
    if look in ('damage', 'bugs', 'contaminated'):
        damage_details(ctx, rooms, rnd, look)
    elif look == 'foundation':
        foundation_details(ctx, rooms, rnd)
    else:
        footing_details(ctx, rooms, rnd)
    ctx.restore()
    # The walls round the room, and the fixtures of open rooms that overlap them, stay
    # drawn (the same pixels as the map); the fixtures of closed rooms do not.
    closed = [it for it in items if it.cmd == 'room' and 8 <= it.iopt('terrain') <= 17]
    in_closed = lambda it: any(r.shape.contains(*D.centre_of(it.shape.poly)) for r in closed)
    mapart.draw_walls(surf, items, origin=(ax, ay), shadow_alpha=0.22, thresholds=False,
                      shadow_clip=polys)
    mapart.draw_things(surf, items, origin=(ax, ay),
                       keep=lambda it: not in_closed(it) and touches(it, box),
                       canopies=False)
    return surf


def touches(it, box):
    x0, y0, x1, y1 = it.shape.bbox()
    return x1 >= box[0] and x0 <= box[2] and y1 >= box[1] - 60 and y0 <= box[3]


def random_point(rnd, shape):
    x0, y0, x1, y1 = shape.bbox()
    for _ in range(200):
        x = rnd.uniform(x0, x1)
        y = rnd.uniform(y0, y1)
        if shape.contains(x, y):
            return x, y
    return shape.centre()


def damage_details(ctx, rooms, rnd, look):
    area = sum(r.shape.nums[1] - r.shape.nums[0] for r in rooms)
    for r in rooms:
        a = (r.shape.nums[1] - r.shape.nums[0]) * (r.shape.nums[3] - r.shape.nums[2])
        n = max(3, int(a / 2600))
        # stains
        for _ in range(n):
            x, y = random_point(rnd, r.shape)
            ellipse(ctx, x, y, rnd.uniform(10, 30), rnd.uniform(6, 14))
            rgb(ctx, (70, 52, 30), rnd.uniform(0.18, 0.35))
            ctx.fill()
        # cracks and holes in the floor
        for _ in range(n):
            x, y = random_point(rnd, r.shape)
            ctx.move_to(x, y)
            for k in range(rnd.randint(3, 6)):
                x += rnd.uniform(-18, 18)
                y += rnd.uniform(-9, 9)
                ctx.line_to(x, y)
            rgb(ctx, (30, 22, 14), 0.8)
            ctx.set_line_width(1.4)
            ctx.stroke()
        for _ in range(max(1, n // 3)):
            x, y = random_point(rnd, r.shape)
            poly_path(ctx, [(x - 14, y), (x - 2, y - 7), (x + 15, y - 1), (x + 4, y + 8)])
            rgb(ctx, (26, 18, 12), 0.9)
            ctx.fill()
        # debris: boards and plaster
        for _ in range(n):
            x, y = random_point(rnd, r.shape)
            ang = rnd.uniform(0, math.pi)
            ln = rnd.uniform(14, 34)
            ctx.move_to(x, y)
            ctx.line_to(x + math.cos(ang) * ln, y + math.sin(ang) * ln * 0.5)
            rgb(ctx, (150, 110, 70))
            ctx.set_line_width(4)
            ctx.stroke()
            for _ in range(4):
                ctx.rectangle(x + rnd.uniform(-12, 12), y + rnd.uniform(-6, 6), 3, 2)
                rgb(ctx, (210, 206, 196))
                ctx.fill()
        # cobwebs in the corners
        n_, e_, s_, w_ = pq_corners(r.shape)
        for cx, cy in (n_, w_, e_):
            for k in range(1, 4):
                ctx.arc(cx, cy + 2, 7 * k, 0.2 * math.pi, 0.8 * math.pi)
                rgb(ctx, (240, 240, 240), 0.55)
                ctx.set_line_width(0.8)
                ctx.stroke()
        if look == 'bugs':
            for _ in range(n * 4):
                x, y = random_point(rnd, r.shape)
                ellipse(ctx, x, y, 1.8, 1.2)
                rgb(ctx, (20, 16, 10))
                ctx.fill()
        if look == 'contaminated':
            for _ in range(n):
                x, y = random_point(rnd, r.shape)
                for k in range(3):
                    ctx.arc(x + rnd.uniform(-6, 6), y + rnd.uniform(-3, 3), rnd.uniform(3, 6), 0, 2 * math.pi)
                    rgb(ctx, (120, 190, 60), 0.7)
                    ctx.fill()
            x, y = random_point(rnd, rooms[0].shape)
            hazard(ctx, x, y)


def hazard(ctx, x, y):
    poly_path(ctx, [(x, y - 14), (x + 14, y + 10), (x - 14, y + 10)])
    rgb(ctx, (250, 210, 40))
    ctx.fill_preserve()
    rgb(ctx, (20, 20, 20))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.rectangle(x - 1.5, y - 6, 3, 9)
    ctx.rectangle(x - 1.5, y + 5, 3, 3)
    ctx.fill()


def foundation_details(ctx, rooms, rnd):
    for r in rooms:
        p0, p1, q0, q1 = r.shape.nums
        # rebar grid
        step = 24
        p = p0 + 12
        while p < p1:
            a, b = pq_to_xy(p, q0), pq_to_xy(p, q1)
            ctx.move_to(*a)
            ctx.line_to(*b)
            p += step
        q = q0 + 12
        while q < q1:
            a, b = pq_to_xy(p0, q), pq_to_xy(p1, q)
            ctx.move_to(*a)
            ctx.line_to(*b)
            q += step
        rgb(ctx, (140, 80, 50), 0.7)
        ctx.set_line_width(1.2)
        ctx.stroke()
        # timber studs laid out along the edges
        n_, e_, s_, w_ = pq_corners(r.shape)
        for a, b in ((n_, e_), (n_, w_)):
            for k in range(1, 9):
                f = k / 9.0
                x = a[0] + (b[0] - a[0]) * f
                y = a[1] + (b[1] - a[1]) * f
                ctx.rectangle(x - 2, y - 2, 4, 14)
                rgb(ctx, (200, 160, 104))
                ctx.fill()
        # a pile of lumber and a bucket
        x, y = random_point(rnd, r.shape)
        for k in range(4):
            ctx.move_to(x - 20, y - k * 3)
            ctx.line_to(x + 20, y - k * 3 + 10)
            rgb(ctx, (196, 150, 96) if k % 2 else (170, 126, 80))
            ctx.set_line_width(3.5)
            ctx.stroke()
        x, y = random_point(rnd, r.shape)
        F.cylinder(ctx, x, y, 7, 10, (200, 120, 40), (220, 150, 60))
        for _ in range(3):
            x, y = random_point(rnd, r.shape)
            ellipse(ctx, x, y, rnd.uniform(12, 22), rnd.uniform(5, 9))
            rgb(ctx, (90, 130, 160), 0.45)
            ctx.fill()


def footing_details(ctx, rooms, rnd):
    for r in rooms:
        p0, p1, q0, q1 = r.shape.nums
        p = p0 + 14
        while p < p1 - 6:
            q = q0 + 14
            while q < q1 - 6:
                x, y = pq_to_xy(p, q)
                poly_path(ctx, [(x - 8, y), (x, y - 4), (x + 8, y), (x, y + 4)])
                rgb(ctx, (176, 176, 170))
                ctx.fill()
                ctx.rectangle(x - 2, y - 16, 4, 16)
                rgb(ctx, (170, 124, 80))
                ctx.fill()
                q += 40
            p += 40
        n_, e_, s_, w_ = pq_corners(r.shape)
        ctx.move_to(*n_)
        ctx.line_to(*e_)
        ctx.line_to(*s_)
        ctx.line_to(*w_)
        ctx.close_path()
        rgb(ctx, (240, 240, 236), 0.8)
        ctx.set_line_width(0.8)
        ctx.stroke()
        for c in (n_, e_, s_, w_):
            ctx.rectangle(c[0] - 1.5, c[1] - 12, 3, 12)
            rgb(ctx, (210, 90, 40))
            ctx.fill()


# ------------------------------------------------------------------ doors etc. -----
def find(items, cmd, name):
    for it in items:
        if it.cmd == cmd and it.name == name:
            return it
    raise KeyError(name)


def door_panel(ctx, shape, h, along_q):
    """A closed door standing in a wall opening."""
    p0, p1, q0, q1 = shape.nums
    if along_q:
        pm = (p0 + p1) / 2
        a, b = pq_to_xy(pm, q0), pq_to_xy(pm, q1)
    else:
        qm = (q0 + q1) / 2
        a, b = pq_to_xy(p0, qm), pq_to_xy(p1, qm)
    ctx.move_to(a[0], a[1])
    ctx.line_to(b[0], b[1])
    ctx.line_to(b[0], b[1] - h)
    ctx.line_to(a[0], a[1] - h)
    ctx.close_path()
    rgb(ctx, (170, 120, 76))
    ctx.fill_preserve()
    rgb(ctx, (80, 54, 34))
    ctx.set_line_width(1.5)
    ctx.stroke()
    # panels and a knob
    for f0, f1 in ((0.15, 0.45), (0.55, 0.85)):
        ax = a[0] + (b[0] - a[0]) * 0.18
        ay = a[1] + (b[1] - a[1]) * 0.18
        bx = a[0] + (b[0] - a[0]) * 0.82
        by = a[1] + (b[1] - a[1]) * 0.82
        ctx.move_to(ax, ay - h * f0)
        ctx.line_to(bx, by - h * f0)
        ctx.line_to(bx, by - h * f1)
        ctx.line_to(ax, ay - h * f1)
        ctx.close_path()
        rgb(ctx, (120, 82, 50), 0.8)
        ctx.set_line_width(1)
        ctx.stroke()
    kx = a[0] + (b[0] - a[0]) * 0.85
    ky = a[1] + (b[1] - a[1]) * 0.85 - h * 0.5
    ctx.arc(kx, ky, 1.8, 0, 2 * math.pi)
    rgb(ctx, (230, 200, 90))
    ctx.fill()


def curtain(ctx, a, b, top_h, colour):
    """A closed shower curtain hanging from a rail between floor points a and b."""
    n = 9
    for k in range(n):
        f0, f1 = k / float(n), (k + 1) / float(n)
        x0, y0 = a[0] + (b[0] - a[0]) * f0, a[1] + (b[1] - a[1]) * f0
        x1, y1 = a[0] + (b[0] - a[0]) * f1, a[1] + (b[1] - a[1]) * f1
        ctx.move_to(x0, y0 - 2)
        ctx.line_to(x1, y1 - 2)
        ctx.line_to(x1, y1 - top_h)
        ctx.line_to(x0, y0 - top_h)
        ctx.close_path()
        shade = 1.0 if k % 2 == 0 else 0.86
        rgb(ctx, tuple(min(255, int(c * shade)) for c in colour), 0.92)
        ctx.fill()
    ctx.move_to(a[0], a[1] - top_h - 1)
    ctx.line_to(b[0], b[1] - top_h - 1)
    rgb(ctx, (170, 174, 180))
    ctx.set_line_width(2)
    ctx.stroke()


def picture_at(anchor, size, painter):
    surf = new_surface(*size)
    ctx = cairo.Context(surf)
    ctx.translate(-anchor[0], -anchor[1])
    painter(ctx)
    return surf


def computer(ctx, mp, mq, facing):
    """An old beige computer on a desk 14 high: the monitor box centred on (mp, mq),
    its screen toward the chair (south-east for NW, south-west for NE), the keyboard in
    front of it. The screen animations of the game play over the screen."""
    F.iso_box(ctx, layout.Shape('pq', [mp - 8, mp + 8, mq - 8, mq + 8]), 18,
              (226, 220, 200), se=(206, 200, 180), sw=(186, 180, 160))
    if facing == 'NW':
        a, b = pq_to_xy(mp + 8, mq - 7), pq_to_xy(mp + 8, mq + 7)
        kp, kq = mp + 20, mq
    else:
        a, b = pq_to_xy(mp - 7, mq + 8), pq_to_xy(mp + 7, mq + 8)
        kp, kq = mp, mq + 18
    ctx.move_to(a[0], a[1] - 14 - 2)
    ctx.line_to(b[0], b[1] - 14 - 2)
    ctx.line_to(b[0], b[1] - 14 - 16)
    ctx.line_to(a[0], a[1] - 14 - 16)
    ctx.close_path()
    rgb(ctx, (40, 60, 56))
    ctx.fill()
    ctx.move_to(a[0] + 2, a[1] - 20)
    ctx.line_to(b[0] - 2, b[1] - 26)
    rgb(ctx, (90, 160, 120), 0.5)
    ctx.set_line_width(2)
    ctx.stroke()
    kx, ky = pq_to_xy(kp, kq)
    ky -= 14
    poly_path(ctx, [(kx - 12, ky), (kx, ky - 6), (kx + 12, ky), (kx, ky + 6)])
    rgb(ctx, (214, 208, 188))
    ctx.fill_preserve()
    rgb(ctx, (120, 116, 100))
    ctx.set_line_width(1)
    ctx.stroke()


# Where the monitors stand (p, q): their screens lie under the screen animations at
# (1432, 985) and (1771, 896).
LEFT_MONITOR = (1736.5, 295.5)
RIGHT_MONITOR = (1825.0, 29.0)


def overlay_pictures(items):
    """(file, cairo surface) for every picture drawn at a fixed point."""
    out = []
    for k, (item, terrain, name, anchor, look) in enumerate(ROOMS):
        out.append((name, room_overlay(items, terrain, anchor, look, 700 + 13 * k)))

    toilet_door = find(items, 'door', 'toilet-door').shape
    out.append(('closes_door_SE.png', picture_at((607, 1463), (74, 86),
                lambda c: door_panel(c, toilet_door, 28, along_q=True))))
    toilet2_door = find(items, 'free', 'toilet2-door').shape
    out.append(('closed_door_SW.png', picture_at((1189, 281), (64, 100),
                lambda c: door_panel(c, toilet2_door, 28, along_q=False))))

    def shower1(c):
        a, b = pq_to_xy(1998, 1188), pq_to_xy(2052, 1188)
        curtain(c, a, b, 44, (236, 244, 250))
    out.append(('curtain_closed_southb.png', picture_at((807, 1540), (62, 84), shower1)))

    def shower2(c):
        a, b = pq_to_xy(842, -238), pq_to_xy(928, -238)
        curtain(c, a, b, 44, (220, 236, 214))
    out.append(('curtain_closed.png', picture_at((1071, 212), (104, 138), shower2)))

    out.append(('Old_computer_NW.png', picture_at((1424, 963), (96, 76),
                lambda c: computer(c, LEFT_MONITOR[0], LEFT_MONITOR[1], 'NW'))))
    out.append(('Old_computer_NE.png', picture_at((1755, 878), (104, 72),
                lambda c: computer(c, RIGHT_MONITOR[0], RIGHT_MONITOR[1], 'NE'))))

    out.extend(props(items))
    return out


# ------------------------------------------------------------------ small props ----
def strip(frames, fw, fh, painter):
    surf = new_surface(fw * frames, fh)
    ctx = cairo.Context(surf)
    for k in range(frames):
        ctx.save()
        ctx.translate(k * fw, 0)
        ctx.rectangle(0, 0, fw, fh)
        ctx.clip()
        painter(ctx, k)
        ctx.restore()
    return surf


def grid(cols, rows, fw, fh, painter):
    surf = new_surface(fw * cols, fh * rows)
    ctx = cairo.Context(surf)
    for r in range(rows):
        for c in range(cols):
            ctx.save()
            ctx.translate(c * fw, r * fh)
            ctx.rectangle(0, 0, fw, fh)
            ctx.clip()
            painter(ctx, r * cols + c)
            ctx.restore()
    return surf


def single(w, h, painter):
    surf = new_surface(w, h)
    painter(cairo.Context(surf))
    return surf


def sock(ctx, x, y, ang, col):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(ang)
    ctx.move_to(-7, -2)
    ctx.line_to(4, -2)
    ctx.line_to(7, 1)
    ctx.line_to(6, 4)
    ctx.line_to(-7, 2)
    ctx.close_path()
    rgb(ctx, col)
    ctx.fill_preserve()
    rgb(ctx, (60, 60, 60), 0.7)
    ctx.set_line_width(0.7)
    ctx.stroke()
    ctx.rectangle(-7, -2, 3, 4)
    rgb(ctx, (250, 250, 250), 0.7)
    ctx.fill()
    ctx.restore()


def props(items):
    out = []
    colours = [(230, 230, 230), (200, 60, 60), (60, 100, 180), (240, 200, 70), (90, 160, 90),
               (40, 40, 40), (220, 120, 170)]

    def socks(ctx, k):
        rnd = random.Random(40 + k)
        n = [2, 5, 9, 13, 18, 24][k]
        spread = 6 + k * 3
        for i in range(n):
            layer = i / float(n)
            sock(ctx, 24 + rnd.uniform(-spread, spread), 24 - layer * (3 + k * 2.5) + rnd.uniform(-3, 3),
                 rnd.uniform(-1.2, 1.2), rnd.choice(colours))
    out.append(('sockPileStrip.png', strip(6, 48, 34, socks)))

    def puddle(ctx, k):
        rnd = random.Random(60 + k)
        for i in range(5):
            ellipse(ctx, 36 + rnd.uniform(-14, 14), 16 + rnd.uniform(-4, 4), rnd.uniform(10, 22), rnd.uniform(5, 9))
            rgb(ctx, (120, 180, 230) if k == 0 else (110, 160, 200), 0.55)
            ctx.fill()
        ellipse(ctx, 30, 13, 6, 2)
        rgb(ctx, (255, 255, 255), 0.6)
        ctx.fill()
    out.append(('puddles.png', strip(2, 72, 32, puddle)))

    def red_light(ctx):
        grad = cairo.RadialGradient(5, 5, 0, 5, 5, 5)
        grad.add_color_stop_rgba(0, 1, 0.3, 0.2, 1)
        grad.add_color_stop_rgba(1, 1, 0, 0, 0)
        ctx.set_source(grad)
        ctx.paint()
    out.append(('redLight.png', single(10, 10, red_light)))

    def garbage_full(ctx):
        # a black bag bulging out of the kitchen bin
        ellipse(ctx, 29, 13, 15, 9)
        rgb(ctx, (36, 36, 40))
        ctx.fill()
        ellipse(ctx, 24, 9, 6, 3)
        rgb(ctx, (90, 90, 100), 0.7)
        ctx.fill()
        for x, y, col in ((16, 10, (230, 200, 80)), (40, 8, (200, 60, 50)), (33, 18, (240, 240, 230))):
            ctx.rectangle(x, y, 5, 4)
            rgb(ctx, col)
            ctx.fill()
    out.append(('kitchenGarbageFull.png', single(52, 28, garbage_full)))

    def fridge_frame(ctx, k):
        superf = k >= 3
        amount = [0, 2, 1][k % 3]
        body = (200, 204, 210) if superf else (240, 240, 236)
        # open door standing out from the fridge
        poly_path(ctx, [(4, 20), (22, 30), (22, 70), (4, 60)])
        rgb(ctx, body)
        ctx.fill_preserve()
        rgb(ctx, (110, 110, 116))
        ctx.set_line_width(1)
        ctx.stroke()
        # the lit inside
        poly_path(ctx, [(24, 8), (54, 2), (54, 46), (24, 52)])
        rgb(ctx, (250, 250, 236))
        ctx.fill_preserve()
        rgb(ctx, (150, 150, 150))
        ctx.stroke()
        rnd = random.Random(80 + k)
        for s_ in range(3):
            y = 16 + s_ * 12
            ctx.move_to(24, y + 6)
            ctx.line_to(54, y)
            rgb(ctx, (180, 190, 200))
            ctx.set_line_width(1.2)
            ctx.stroke()
            n = [0, 2, 4][amount] + (2 if superf and amount else 0)
            for i in range(n):
                x = 27 + i * (24.0 / max(1, n))
                ctx.rectangle(x, y + 1 - (x - 24) / 5, 4, 5)
                rgb(ctx, rnd.choice([(220, 60, 50), (250, 200, 60), (90, 170, 70), (240, 240, 240), (120, 80, 50)]))
                ctx.fill()
    out.append(('fridgeStates.png', grid(3, 2, 58, 72, fridge_frame)))

    def work_work(ctx, k):
        rnd = random.Random(100 + k)
        for i in range(3):
            x, y = 8 + rnd.uniform(0, 18), 8 + rnd.uniform(0, 10)
            poly_path(ctx, [(x, y), (x + 14, y - 5), (x + 16, y - 2), (x + 2, y + 3)])
            rgb(ctx, (200, 160, 104) if i % 2 else (170, 126, 80))
            ctx.fill()
        ctx.rectangle(30, 6, 6, 4)
        rgb(ctx, (90, 90, 96))
        ctx.fill()
    out.append(('workWork1.png', strip(2, 42, 28, work_work)))

    def docs(ctx, k):
        for i, col in enumerate(((70, 110, 180), (240, 240, 236))):
            x = 4 + i * 8
            poly_path(ctx, [(x, 12), (x + 14, 5), (x + 26, 11), (x + 12, 18)])
            rgb(ctx, col)
            ctx.fill_preserve()
            rgb(ctx, (90, 90, 100), 0.7)
            ctx.set_line_width(0.7)
            ctx.stroke()
        ctx.move_to(10 + k * 4, 11)
        ctx.line_to(20 + k * 4, 7)
        rgb(ctx, (240, 240, 255), 0.8)
        ctx.stroke()
    out.append(('workdocs.png', strip(2, 40, 24, docs)))

    def bowl(ctx):
        iso_ellipse(ctx, 13, 9, 11)
        rgb(ctx, (236, 230, 214))
        ctx.fill_preserve()
        rgb(ctx, (120, 110, 96))
        ctx.set_line_width(0.8)
        ctx.stroke()
        iso_ellipse(ctx, 13, 8, 8)
        rgb(ctx, (160, 84, 40))
        ctx.fill()
    out.append(('CinnamonBowl.png', single(26, 18, bowl)))

    def petals(ctx):
        rnd = random.Random(120)
        for i in range(40):
            x, y = rnd.uniform(6, 74), rnd.uniform(6, 54)
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(rnd.uniform(0, math.pi))
            ellipse(ctx, 0, 0, 3, 1.8)
            rgb(ctx, rnd.choice([(220, 30, 50), (240, 70, 100), (190, 20, 40)]))
            ctx.fill()
            ctx.restore()
    out.append(('rosepetalsOnBed.png', single(80, 60, petals)))

    def peel(ctx):
        # orange peel spirals left by the outdoor trash cans
        for k, (x, y) in enumerate(((12, 14), (26, 10), (22, 20))):
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(k * 1.3)
            ctx.arc(0, 0, 6, 0.3, 5.2)
            rgb(ctx, (240, 140, 30))
            ctx.set_line_width(3.2)
            ctx.stroke()
            ctx.arc(0, 0, 6, 0.3, 5.2)
            rgb(ctx, (252, 220, 160))
            ctx.set_line_width(1)
            ctx.stroke()
            ctx.restore()
    out.append(('antPuzzleOrangePeel.png', single(40, 28, peel)))
    return out
