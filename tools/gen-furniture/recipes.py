"""Recipes: one function per kind of furniture, building its solids and footprint
regions from a row of furniture.txt.

Object coordinates: the front faces +u (south-east in direction 0); the item spans
u 0..D (depth) and v 0..L (its length across the front); z is the height in pixels.
A row's size is L x D x H. Footprint regions (model.py) say which ground is blocked,
which is free floor that must stay free, and where the zones and seats are.
"""

import math

import iso
import paint as P
from iso import Box, YawBox, Cyl, Blob, Flat, Panel, Custom, Wheel, col, lighter, darker, mix
from model import Model, rect, ellipse_poly, BODY, TOP, FREE, ROLE, SEAT, WALL, WATER

RECIPES = {}


def recipe(name):
    def deco(fn):
        RECIPES[name] = fn
        return fn
    return deco


def build(item):
    fn = RECIPES.get(item.recipe)
    if not fn:
        raise SystemExit('furniture.txt:%d: unknown recipe %s' % (item.line, item.recipe))
    m = fn(item)
    if m.centre == (0.0, 0.0) and m.regions:
        us = [p[0] for _, poly, _ in m.regions for p in poly]
        vs = [p[1] for _, poly, _ in m.regions for p in poly]
        m.centre = ((min(us) + max(us)) / 2.0, (min(vs) + max(vs)) / 2.0)
    return m


def dims(it, default):
    s = list(it.size) if it.size else []
    out = []
    for i, d in enumerate(default):
        out.append(s[i] if i < len(s) else d)
    return out


def seat_spans(v0, v1, n):
    step = (v1 - v0) / float(n)
    return [(v0 + k * step, v0 + (k + 1) * step) for k in range(n)]


def lift(u0, u1, v0, v1, h, lo_u, lo_v):
    """A seat region moved back by part of the seat height, so that a villager put on
    the spot is drawn on the cushion (the game draws it at the spot's floor point)."""
    d = h * 0.55
    return max(lo_u, u0 - d), max(lo_u + 2, u1 - d), max(lo_v, v0 - d), max(lo_v + 2, v1 - d)


def shadow(m, pts, z=0.0, a=0.18):
    m.add(Flat(pts, z, 'black', alpha=a, edge_a=0.0))


# ------------------------------------------------------------------ beds --------------
@recipe('bed')
def r_bed(it):
    """Beds: headboard at the back (u = 0), the foot towards the front."""
    L, D, H = dims(it, (60, 80, 13))
    style = it.arg('style', 'std')
    frame, duvet, pat = col(it.c(0, 'wood')), col(it.c(1, 'blue')), it.c(2, 'white')
    pattern = it.arg('pattern', 'plain')
    m = Model()
    shadow(m, rect(-2, D + 2, -2, L + 2))
    head_h = H + (30 if style in ('gothic', 'heart', 'fancy') else 22)
    if style == 'kids':
        head_h = H + 18
    # frame and mattress
    if style == 'boat':
        hull = [(2, 0), (D * 0.78, 0), (D + 6, L / 2.0), (D * 0.78, L), (2, L)]
        m.add(Custom((0, D + 6, 0, L, 0, H), lambda ctx, view: hull_draw(ctx, view, hull, H, frame)))
    elif style == 'car':
        m.add(Box(3, D, 0, L, 0, H - 3, frame, decals={'+v': P.stripes('white', 7, a=0.8)}))
        for uu in (D * 0.2, D * 0.8):
            for vv in (-1, L + 1):
                m.add(Wheel(uu, vv, 7, 'u'))
    elif style == 'heart':
        m.add(Custom((0, D, 0, L, 0, H - 4), lambda ctx, view: heart_base(ctx, view, D, L, H - 4, frame)))
    else:
        m.add(Box(3, D, 0, L, 0, H - 5, frame))
    mattress = 'white'
    if style == 'heart':
        mattress = 'pink'
    m.add(Box(5, D - 2, 2, L - 2, H - 6 if style != 'boat' else H - 5, H - 1, mattress, top='white'))
    # duvet over the foot two thirds
    dec = {'top': duvet_pattern(pattern, pat), '+u': duvet_pattern(pattern, pat), '+v': duvet_pattern(pattern, pat)}
    m.add(Box(D * 0.36, D - 1, 1, L - 1, H - 7, H + 1.5, duvet, decals=dec))
    # pillows
    pillows = 2 if L >= 50 else 1
    for (a, b) in seat_spans(5, L - 5, pillows):
        m.add(Blob(13, (a + b) / 2.0, min(9, (b - a) * 0.42), H - 1, H + 6, 'white', rx=(b - a) * 0.55, shine=0.5))
    # headboard
    if style == 'gothic':
        for vv in (0, L - 5):
            m.add(Box(0, 5, vv, vv + 5, 0, head_h + 6, frame))
        m.add(Box(0, 4, 5, L - 5, H - 6, head_h, frame, decals={'+u': arch_panel(darker(frame, 0.25))}))
        for vv in (0, L - 5):
            m.add(Box(D - 5, D, vv, vv + 5, 0, H + 10, frame))
    elif style == 'heart':
        m.add(Custom((0, 4, 0, L, 0, head_h), lambda ctx, view: heart_board(ctx, view, L, head_h, frame)))
    elif style == 'boat':
        m.add(Box(0, 5, 0, L, 0, head_h, frame, decals={'+u': P.stripes('white', 5)}))
    elif style == 'car':
        m.add(Box(0, 6, 0, L, 0, head_h, frame, decals={'+u': windscreen}))
        m.add(Box(D - 4, D + 2, 0, L, 0, H + 4, frame, decals={'+u': headlights}))
    else:
        deco = {'+u': P.many(P.inset(P.solid(darker(frame, 0.12)), 0.08, 0.15, 0.92, 0.8))}
        if style == 'modern':
            deco = {'+u': P.stripes(lighter(frame, 0.3), 4, vertical=True, a=0.6)}
        if style == 'fancy':
            deco = {'+u': P.many(P.inset(P.solid(lighter(frame, 0.4)), 0.1, 0.2, 0.9, 0.75),
                                 P.inset(P.motifs(it.arg('motif', 'stars'), pat, 3), 0.15, 0.25, 0.85, 0.7))}
        m.add(Box(0, 4, 0, L, 0, head_h, frame, decals=deco))
    # footprint: headboard blocked, pillows end the seats, the foot end the bed zone
    m.body(0, 6, 0, L)
    seats = max(1, it.seats)
    for k, (a, b) in enumerate(seat_spans(2, L - 2, seats)):
        m.seat(k, *lift(8, D * 0.45, a, b, H, 6, 0))
    m.role('bed', D * 0.45, D - 1, 2, L - 2)
    return m


def duvet_pattern(pattern, c):
    if pattern == 'stripes':
        return P.stripes(c, 8, vertical=True, a=0.7)
    if pattern == 'checks':
        return P.checks(c, 6, a=0.55)
    if pattern == 'flowers':
        return P.flowers(c, 'yellow', 8)
    if pattern in ('planes', 'crowns', 'hearts', 'stars'):
        return P.motifs(pattern, c, 4)
    return None


def arch_panel(c):
    def p(ctx, w, h):
        ctx.move_to(w * 0.15, h)
        ctx.line_to(w * 0.15, h * 0.45)
        ctx.curve_to(w * 0.15, h * 0.05, w * 0.85, h * 0.05, w * 0.85, h * 0.45)
        ctx.line_to(w * 0.85, h)
        P.rgba(ctx, c)
        ctx.set_line_width(1.5)
        ctx.stroke()
    return p


def windscreen(ctx, w, h):
    ctx.rectangle(w * 0.15, h * 0.15, w * 0.7, h * 0.45)
    P.rgba(ctx, 'glass')
    ctx.fill()


def headlights(ctx, w, h):
    for x in (0.18, 0.82):
        iso.ellipse(ctx, w * x, h * 0.45, w * 0.07, h * 0.22)
        P.rgba(ctx, 'yellow')
        ctx.fill()


def hull_draw(ctx, view, hull, H, c):
    bot = [view.pt(u, v, 0) for u, v in hull]
    top = [view.pt(u, v, H) for u, v in hull]
    n = len(hull)
    for i in range(n):
        j = (i + 1) % n
        quad = [bot[i], bot[j], top[j], top[i]]
        iso.path(ctx, quad)
        iso.fill_keep(ctx, iso.scale(c, 0.8))
        iso.stroke(ctx)
    iso.path(ctx, top)
    iso.fill_keep(ctx, lighter(c, 0.1))
    iso.stroke(ctx)
    # a white stripe round the hull
    for i in range(n):
        j = (i + 1) % n
        a = view.pt(hull[i][0], hull[i][1], H * 0.55)
        b = view.pt(hull[j][0], hull[j][1], H * 0.55)
        ctx.move_to(*a)
        ctx.line_to(*b)
    iso.stroke(ctx, 'white', 1.6, 0.9)


def heart_base(ctx, view, D, L, h, c):
    pts = []
    for k in range(40):
        t = 2 * math.pi * k / 40
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((D * 0.5 + y / 17.0 * D * 0.55, L * 0.5 + x / 17.0 * L * 0.55))
    top = [view.pt(u, v, h) for u, v in pts]
    bot = [view.pt(u, v, 0) for u, v in pts]
    iso.path(ctx, bot)
    iso.fill(ctx, iso.scale(c, 0.75))
    for i in range(len(pts)):
        j = (i + 1) % len(pts)
        iso.path(ctx, [bot[i], bot[j], top[j], top[i]])
        iso.fill(ctx, iso.scale(c, 0.8))
    iso.path(ctx, top)
    iso.fill_keep(ctx, c)
    iso.stroke(ctx)


def heart_board(ctx, view, L, h, c):
    a = view.pt(2, 0, 0)
    b = view.pt(2, L, 0)
    mx, my = (a[0] + b[0]) / 2.0, (a[1] + b[1]) / 2.0
    s = abs(b[0] - a[0]) * 0.36
    P.heart(ctx, mx, my - h * 0.62, s)
    iso.fill_keep(ctx, c)
    iso.stroke(ctx)
    P.heart(ctx, mx, my - h * 0.62, s * 0.7)
    iso.fill(ctx, lighter(c, 0.3))


# ------------------------------------------------------------------ seating -----------
@recipe('couch')
def r_couch(it):
    """Couches, sofas and loveseats: backrest at the back, arms at both ends, a cushion
    per seat; the floor in front is the seating zone."""
    L, D, H = dims(it, (96, 34, 26))
    c = col(it.c(0, 'beige'))
    c2 = col(it.c(1, 'x')) if len(it.colours) > 1 else c
    style = it.arg('style', 'std')
    seat_h = 11
    arm = 7
    m = Model()
    shadow(m, rect(-1, D + 2, -1, L + 2))
    cushion_dec = None
    if style == 'flowers':
        cushion_dec = P.flowers(it.c(2, 'rose'), 'yellow', 4)
    elif style == 'stripes':
        cushion_dec = P.stripes(it.c(2, 'cream'), 6, vertical=True, a=0.7)
    elif style == 'worn':
        cushion_dec = P.patches(it.c(2, 'tan'), 1)
    elif style == 'trashed':
        cushion_dec = P.many(P.stains('brown', 2), P.patches(it.c(2, 'tan'), 2))
    back_d = D * 0.36
    m.add(Box(0, D, 0, L, 0, seat_h - 4, darker(c, 0.1)))
    seats = max(1, it.seats)
    for k, (a, b) in enumerate(seat_spans(arm, L - arm, seats)):
        m.add(Box(back_d, D - 1, a + 0.5, b - 0.5, seat_h - 4, seat_h, c2, decals={'top': cushion_dec, '+u': cushion_dec}))
    back_top = H + (8 if style == 'gothic' else 0)
    m.add(Box(0, back_d, arm, L - arm, 0, back_top, c, decals={'+u': cushion_dec}))
    if style == 'gothic':
        m.add(Box(0, back_d * 0.5, 0, L, back_top - 6, back_top + 2, darker(c, 0.3)))
    for vv in (0, L - arm):
        m.add(Box(0, D, vv, vv + arm, 0, seat_h + 7, c))
    m.body(0, back_d, 0, L)
    m.body(0, D, 0, arm - 1)
    m.body(0, D, L - arm + 1, L)
    for k, (a, b) in enumerate(seat_spans(arm, L - arm, seats)):
        m.seat(k, *lift(back_d, D, a, b, seat_h, back_d, arm))
    m.role('front', D, D + 16, arm, L - arm)
    return m


@recipe('beanbag')
def r_beanbag(it):
    L, D, H = dims(it, (30, 30, 20))
    c = col(it.c(0, 'blue'))
    m = Model()
    shadow(m, ellipse_poly(D / 2, L / 2, D / 2 + 2, L / 2 + 2))
    # a soft pear-shaped bag with a dent where one sits
    m.add(Blob(D / 2, L / 2, L / 2, 0, H + 12, c, rx=L * 0.72, shine=0.4))

    def dent(ctx, view):
        x, y = view.pt(D / 2, L / 2, H + 2)
        iso.ellipse(ctx, x, y, L * 0.42, L * 0.2)
        iso.fill(ctx, darker(c, 0.18), 0.8)
        iso.ellipse(ctx, x - L * 0.12, y - L * 0.45, L * 0.14, L * 0.08)
        iso.fill(ctx, lighter(c, 0.45), 0.7)
    m.add(Custom((0, D, 0, L, H + 12, H + 12.1), dent))
    m.seat(0, *lift(4, D - 2, 4, L - 4, 8, 2, 2))
    m.role('front', D, D + 14, 2, L - 2)
    return m


@recipe('kids_table')
def r_kids_table(it):
    """A low table with a small chair on each side: four seats."""
    L, D, H = dims(it, (40, 40, 12))
    c, c2 = it.c(0, 'yellow'), it.c(1, 'red')
    m = Model()
    cu, cv = D / 2 + 14, L / 2 + 14
    chairs = [(cu - D / 2 - 9, cv), (cu, cv - L / 2 - 9), (cu, cv + L / 2 + 9), (cu + D / 2 + 9, cv)]
    cols = [c2, 'blue', 'green', 'orange']
    for k, (u, v) in enumerate(chairs[:2]):
        chair(m, u, v, cols[k])
    m.add(Box(cu - D / 2, cu + D / 2, cv - L / 2, cv + L / 2, H - 3, H, c))
    for du in (-1, 1):
        for dv in (-1, 1):
            m.add(Cyl(cu + du * (D / 2 - 3), cv + dv * (L / 2 - 3), 1.6, 0, H - 3, darker(c, 0.2)))
    for k, (u, v) in enumerate(chairs[2:]):
        chair(m, u, v, cols[k + 2])
    m.body(cu - D / 2, cu + D / 2, cv - L / 2, cv + L / 2)
    for k, (u, v) in enumerate(chairs):
        m.seat(k, u - 7, u + 7, v - 7, v + 7)
    m.role('around', cu + D / 2 + 17, cu + D / 2 + 29, cv - L / 2, cv + L / 2)
    return m


def chair(m, u, v, c, s=6, h=8):
    m.add(Box(u - s, u + s, v - s, v + s, h - 2, h, c))
    for du in (-1, 1):
        for dv in (-1, 1):
            m.add(Cyl(u + du * (s - 1.5), v + dv * (s - 1.5), 1.0, 0, h - 2, darker(c, 0.3)))


# ------------------------------------------------------------------ tables ------------
@recipe('table')
def r_table(it):
    L, D, H = dims(it, (56, 40, 19))
    c = col(it.c(0, 'white'))
    shape = it.arg('shape', 'rect')
    stools = it.arg('stools') == '1'
    worn = it.arg('worn') == '1'
    m = Model()
    pad = 14 if stools else 0
    cu, cv = D / 2 + pad, L / 2 + pad
    stool_pts = []
    if stools:
        if shape == 'round':
            r = L / 2 + 9
            for k in range(4):
                a = math.pi / 4 + k * math.pi / 2
                stool_pts.append((cu + r * math.cos(a), cv + r * math.sin(a)))
        else:
            stool_pts = [(cu - D / 2 - 8, cv), (cu, cv - L / 2 - 8), (cu, cv + L / 2 + 8), (cu + D / 2 + 8, cv)]
    stool_pts.sort(key=lambda p: p[0] + p[1])
    back = [p for p in stool_pts if p[0] + p[1] < cu + cv]
    front = [p for p in stool_pts if p[0] + p[1] >= cu + cv]
    for (u, v) in back:
        m.add(Cyl(u, v, 5.5, 0, 11, darker(c, 0.05), top=lighter(c, 0.1)))
    dec = P.stains('tan', 2) if worn else None
    if shape == 'round':
        m.add(Cyl(cu, cv, 2.5, 0, H - 2, darker(c, 0.25)))
        m.add(Cyl(cu, cv, 6, 0, 1.5, darker(c, 0.25)))
        m.add(Cyl(cu, cv, L / 2, H - 2.5, H, c, top=lighter(c, 0.08),
                  top_painter=(lambda ctx, x, y, r: worn_top(ctx, x, y, r)) if worn else None))
    else:
        for du in (-1, 1):
            for dv in (-1, 1):
                m.add(Box(cu + du * (D / 2 - 3) - 1.5, cu + du * (D / 2 - 3) + 1.5,
                          cv + dv * (L / 2 - 3) - 1.5, cv + dv * (L / 2 - 3) + 1.5, 0, H - 3, darker(c, 0.15)))
        m.add(Box(cu - D / 2, cu + D / 2, cv - L / 2, cv + L / 2, H - 3, H, c, decals={'top': dec}))
    for (u, v) in front:
        m.add(Cyl(u, v, 5.5, 0, 11, darker(c, 0.05), top=lighter(c, 0.1)))
    if shape == 'round':
        m.region(BODY, ellipse_poly(cu, cv, L / 2 - 1, L / 2 - 1))
    else:
        m.body(cu - D / 2, cu + D / 2, cv - L / 2, cv + L / 2)
    return m


def worn_top(ctx, x, y, r):
    for k, (dx, dy) in enumerate(((-0.3, -0.1), (0.25, 0.15))):
        iso.ellipse(ctx, x + dx * r, y + dy * r * 0.5, r * 0.18, r * 0.08)
        iso.fill(ctx, 'tan', 0.5)


@recipe('coffee_table')
def r_coffee_table(it):
    L, D, H = dims(it, (50, 28, 10))
    c = col(it.c(0, 'wood'))
    style = it.arg('style', 'std')
    m = Model()
    shadow(m, rect(-1, D + 1, -1, L + 1))
    leg = darker(c, 0.2)
    for du in (2, D - 4):
        for dv in (2, L - 4):
            m.add(Box(du, du + 2, dv, dv + 2, 0, H - 2, leg))
    m.add(Box(2, D - 2, 2, L - 2, 2, 3.5, darker(c, 0.1)))
    top = c
    dec = None
    if style == 'gothic':
        dec = P.inset(P.solid(darker(c, 0.35)), 0.1, 0.1, 0.9, 0.9)
    if style == 'glass':
        dec = P.solid('glass', 0.55)
    m.add(Box(0, D, 0, L, H - 2, H, top, decals={'top': dec}))
    # a couple of magazines on top
    m.add(Box(D * 0.3, D * 0.62, L * 0.55, L * 0.8, H, H + 1, it.c(1, 'red')))
    m.body(0, D, 0, L)
    return m


# ------------------------------------------------------------------ storage -----------
@recipe('bookcase')
def r_bookcase(it):
    L, D, H = dims(it, (44, 14, 48))
    c = col(it.c(0, 'birch'))
    rows = int(it.arg('rows', max(2, int(H // 12))))
    books = [it.c(1, 'x')] if it.arg('onecolour') == '1' else None
    m = Model()
    shadow(m, rect(-1, D + 1, -1, L + 1))
    m.add(Box(0, D, 0, L, 0, H, c, decals={'+u': P.shelves(rows, c, seed=int(L + H), colours=books)}))
    if it.arg('top') == 'vase':
        m.add(Cyl(D / 2, L * 0.75, 3, H, H + 7, 'teal', r1=2))
    m.body(0, D, 0, L)
    m.role('front', D, D + 14, 2, L - 2)
    return m


@recipe('dresser')
def r_dresser(it):
    L, D, H = dims(it, (44, 18, 30))
    c = col(it.c(0, 'wood'))
    knob = it.c(1, 'gold')
    n = int(it.arg('drawers', 3))
    cols = int(it.arg('cols', 1))
    style = it.arg('style', 'std')
    m = Model()
    shadow(m, rect(-1, D + 1, -1, L + 1))
    legs = 3 if style in ('std', 'colour', 'gothic') else 0
    if legs:
        for dv in (1, L - 3):
            m.add(Box(D - 3, D - 1, dv, dv + 2, 0, legs, darker(c, 0.3)))
            m.add(Box(1, 3, dv, dv + 2, 0, legs, darker(c, 0.3)))
    m.add(Box(0, D, 0, L, legs, H, c, decals={'+u': P.drawers(n, c, knob, cols)}))
    m.add(Box(-0.5, D + 0.5, -0.5, L + 0.5, H, H + 2, darker(c, 0.1) if style != 'white' else lighter(c, 0.1)))
    if it.arg('mirror') == '1':
        m.add(Panel((2, L * 0.2), (2, L * 0.8), H + 2, H + 24, darker(c, 0.1), painter=P.picture('mirror', frame=c)))
    if it.arg('lamp') == '1':
        m.add(Cyl(D / 2, L * 0.7, 2.5, H + 2, H + 8, 'cream'))
        m.add(Cyl(D / 2, L * 0.7, 5, H + 8, H + 14, it.c(2, 'cream'), r1=3))
    m.body(0, D, 0, L)
    if it.zones:
        m.role('front', D, D + 14, 2, L - 2)
    return m


@recipe('credenza')
def r_credenza(it):
    L, D, H = dims(it, (72, 18, 22))
    c = col(it.c(0, 'wood'))
    knob = it.c(1, 'gold')
    doorsn = int(it.arg('doors', 3))
    m = Model()
    shadow(m, rect(-1, D + 1, -1, L + 1))
    for dv in (1, L - 3):
        for du in (1, D - 3):
            m.add(Box(du, du + 2, dv, dv + 2, 0, 3, darker(c, 0.3)))
    m.add(Box(0, D, 0, L, 3, H, c, decals={'+u': P.doors(doorsn, c, knob, glass=it.arg('glass') == '1'),
                                            '+v': P.inset(P.solid(darker(c, 0.08)), 0.1, 0.1, 0.9, 0.9)}))
    m.add(Box(-0.5, D + 0.5, -0.5, L + 0.5, H, H + 2, darker(c, 0.12)))
    if it.arg('bar') == '1':
        # bottles and glasses on top
        for k, cc in enumerate(('dkgreen', 'dkred', 'gold', 'glass')):
            m.add(Cyl(D * 0.45, L * (0.18 + 0.12 * k), 2.2, H + 2, H + 12, cc, r1=1.0))
        for k in range(2):
            m.add(Cyl(D * 0.55, L * (0.7 + 0.1 * k), 1.8, H + 2, H + 6, 'glass'))
        m.add(Box(D * 0.25, D * 0.8, L * 0.62, L * 0.92, H + 2, H + 3, 'steel'))
    if it.arg('vase') == '1':
        m.add(Cyl(D / 2, L * 0.25, 3.5, H + 2, H + 12, it.c(2, 'teal'), r1=2.2))
    m.body(0, D, 0, L)
    if it.zones:
        m.role('front', D, D + 14, 4, L - 4)
    return m


@recipe('nightstand')
def r_nightstand(it):
    L, D, H = dims(it, (20, 18, 16))
    c = col(it.c(0, 'wood'))
    m = Model()
    shadow(m, rect(-1, D + 1, -1, L + 1))
    m.add(Box(0, D, 0, L, 0, H, c, decals={'+u': P.drawers(int(it.arg('drawers', 2)), c, it.c(1, 'gold'))}))
    m.add(Box(-0.5, D + 0.5, -0.5, L + 0.5, H, H + 1.5, darker(c, 0.1)))
    if it.arg('lamp') == '1':
        m.add(Cyl(D / 2, L / 2, 2, H + 1.5, H + 7, 'cream'))
        m.add(Cyl(D / 2, L / 2, 5, H + 7, H + 13, it.c(2, 'cream'), r1=3))
    m.body(0, D, 0, L)
    return m


# ------------------------------------------------------------------ screens and machines
def yaw_for_slant(s, w):
    """The ground direction of a front face whose top edge leans s pixels over w (as the
    effect strips draw their screens): + rises to the right (south-east look)."""
    m = -float(s) / max(w, 1)
    fu = 1.0
    fv = -(1 - 2 * m) / (1 + 2 * m)
    n = math.hypot(fu, fv)
    return fu / n, fv / n


def screen_front(m, it, ow, oh, slant, bezel, depth, z0, body_c, screen_c='screen', extra=None,
                 top_c=None, bezel_top=None, bezel_bottom=None):
    """A box whose front holds a screen exactly under an effect strip of ow x oh drawn
    with the given slant: returns the box; sets the model's anchor."""
    f = yaw_for_slant(slant, ow - 4)
    k = f[0] - f[1]                   # picture pixels per ground unit along the front
    bt = bezel if bezel_top is None else bezel_top
    bb = bezel if bezel_bottom is None else bezel_bottom
    sw = (ow - 4) / k                 # the screen's width, ground units
    width = sw + 2 * bezel / k
    sh = oh - 4 - abs(slant)          # the screen's height, pixels
    z1 = z0 + bb + sh + bt
    cu, cv = depth, 0.0               # front centre on the ground
    box = YawBox(cu, cv, f, width, depth, z0, z1, body_c, top=top_c)
    m.add(box)
    # the screen's top-left corner (left along the front, bezel in, below the top)
    fl = (cu - f[0] * width / 2.0, cv - f[1] * width / 2.0)
    su, sv = fl[0] + f[0] * bezel / k, fl[1] + f[1] * bezel / k
    zt = z1 - bt
    x = su - sv
    y = (su + sv) / 2.0 - zt
    # corners of the strip's screen quad, relative to the strip's top-left
    if slant >= 0:
        quad = [(2, 2 + slant), (ow - 2, 2), (ow - 2, oh - 2 - slant), (2, oh - 2)]
        ax, ay = x - 2, y - (2 + slant)
    else:
        quad = [(2, 2), (ow - 2, 2 - slant), (ow - 2, oh - 2), (2, oh - 2 + slant)]
        ax, ay = x - 2, y - 2
    m.anchor = (ax, ay, ow)

    def draw_screen(ctx, view):
        pts = [(ax + qx, ay + qy) for qx, qy in quad]
        if view.mirror:
            pts = [(-px, py) for px, py in pts]
        pts = [(px + view.tx, py + view.ty) for px, py in pts]
        iso.path(ctx, pts)
        iso.fill_keep(ctx, screen_c)
        iso.stroke(ctx, 'black', 1.2, 0.9)
        # a glint
        a, b, c_, d = pts
        ctx.move_to(a[0] + (b[0] - a[0]) * 0.15, a[1] + (d[1] - a[1]) * 0.25)
        ctx.line_to(a[0] + (b[0] - a[0]) * 0.35, a[1] + (d[1] - a[1]) * 0.12)
        iso.stroke(ctx, 'white', 1.2, 0.25)
        if extra:
            extra(ctx, pts)
    m.add(Custom((box.u0, box.u1 + 0.01, box.v0, box.v1 + 0.01, z0, z1 + 0.01), draw_screen))
    return box, f, width


@recipe('tv')
def r_tv(it):
    """Televisions: the screen under the effect strip of the catalogue."""
    style = it.arg('style', 'classic')
    (x0, y0), (x1, y1), ow = it.overlay
    oh = int(it.arg('oh'))
    slant = int(it.arg('slant'))
    m = Model()
    if style == 'classic':
        # a wooden console TV on short legs
        stand = 10
        box, f, width = screen_front(m, it, ow, oh, slant, 6, 26, stand, 'wood', bezel_top=5, bezel_bottom=12,
                                     top_c=lighter(col('wood'), 0.1))
        knobs(m, box, f, width)
        legs_under(m, box, stand, darker(col('wood'), 0.3))
        antenna(m, box)
    else:
        stand = 14
        box, f, width = screen_front(m, it, ow, oh, slant, 3, 6, stand + 8, 'black', top_c='dkgrey')
        # a low media stand under the set
        m.solids.insert(0, YawBox(box.cu, box.cv, f, width * 0.9, 22, 0, stand, 'dkgrey', top='grey'))
        m.solids.insert(1, YawBox(box.cu - 2 * box.nrm[0], box.cv - 2 * box.nrm[1], f, 10, 6, stand, stand + 8,
                                  'black'))
    gu = [p[0] for p in box.ground_corners()]
    gv = [p[1] for p in box.ground_corners()]
    m.region(BODY, box.ground_corners())
    fu, fv = box.nrm
    front = [(p[0] + fu * 6, p[1] + fv * 6) for p in box.ground_corners()[:2]]
    front2 = [(p[0] + fu * 30, p[1] + fv * 30) for p in box.ground_corners()[:2]]
    m.region(ROLE, [front[0], front[1], front2[1], front2[0]], 'front')
    m.centre = ((min(gu) + max(gu)) / 2, (min(gv) + max(gv)) / 2)
    return m


def knobs(m, box, f, width):
    def draw(ctx, view):
        fl, fr = box.ground_corners()[0], box.ground_corners()[1]
        for t in (0.7, 0.85):
            u = fl[0] + (fr[0] - fl[0]) * t
            v = fl[1] + (fr[1] - fl[1]) * t
            x, y = view.pt(u, v, box.z0 + 6)
            iso.ellipse(ctx, x, y, 2, 2)
            iso.fill_keep(ctx, 'gold')
            iso.stroke(ctx, 'ink', 0.6, 0.6)
    m.add(Custom((box.u0, box.u1 + 0.02, box.v0, box.v1 + 0.02, box.z0, box.z1), draw))


def legs_under(m, box, h, c):
    corners = box.ground_corners()
    for p in corners:
        q = (p[0] * 0.85 + box.cu * 0.15 - box.nrm[0] * box.depth * 0.1, p[1] * 0.85 + box.cv * 0.15)
        m.solids.insert(0, Cyl(q[0], q[1], 1.3, 0, h, c))


def antenna(m, box):
    def draw(ctx, view):
        cu = box.cu - box.nrm[0] * box.depth / 2
        cv = box.cv - box.nrm[1] * box.depth / 2
        x, y = view.pt(cu, cv, box.z1)
        for dx in (-10, 12):
            ctx.move_to(x, y)
            ctx.line_to(x + dx, y - 16)
        iso.stroke(ctx, 'dkgrey', 1.2, 0.9)
        iso.ellipse(ctx, x, y, 4, 2)
        iso.fill(ctx, 'dkgrey')
    m.add(Custom((box.u0, box.u1 + 0.03, box.v0, box.v1 + 0.03, box.z1, box.z1 + 16), draw))
