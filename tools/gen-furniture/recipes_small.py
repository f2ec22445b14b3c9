"""Recipes of small things, pictures on walls, rugs, plants, lamps, toys and the yard."""

import math

import iso
import paint as P
from iso import Box, YawBox, Cyl, Blob, Flat, Panel, Custom, Wheel, col, lighter, darker, mix
from model import Model, rect, ellipse_poly, BODY, TOP, FREE, ROLE, SEAT, WALL, WATER
from recipes import recipe, dims, shadow, seat_spans, lift


# ------------------------------------------------------------------ on the wall -------
@recipe('wall')
def r_wall(it):
    """Posters, paintings, mirrors and the wall clock: hung on the wall behind (u = 0),
    the wall's face running along v. The footprint asks for a wall cell behind and free
    floor in front."""
    L, D, H = dims(it, (30, 0, 36))
    kind = it.arg('scene', 'landscape')
    m = Model()
    z0 = float(it.arg('z', 10))
    if kind == 'clock':
        def clock(ctx, view):
            a = view.pt(0.5, L / 2, z0 + H / 2)
            r = H / 2
            iso.ellipse(ctx, a[0], a[1], r * 0.72, r)
            iso.fill_keep(ctx, it.c(0, 'chrome'))
            iso.stroke(ctx, 'dkgrey', 1.2, 0.9)
            iso.ellipse(ctx, a[0], a[1], r * 0.6, r * 0.84)
            iso.fill(ctx, 'white')
            for k in range(12):
                ang = k * math.pi / 6
                ctx.move_to(a[0] + math.sin(ang) * r * 0.5, a[1] - math.cos(ang) * r * 0.7)
                ctx.line_to(a[0] + math.sin(ang) * r * 0.56, a[1] - math.cos(ang) * r * 0.78)
            iso.stroke(ctx, 'ink', 0.8, 0.9)
            ctx.move_to(a[0], a[1])
            ctx.line_to(a[0] + r * 0.3, a[1] - r * 0.1)
            ctx.move_to(a[0], a[1])
            ctx.line_to(a[0] - r * 0.05, a[1] - r * 0.6)
            iso.stroke(ctx, 'ink', 1.2, 1.0)
        m.add(Custom((0, 1, 0, L, z0, z0 + H), clock))
    else:
        frame = it.c(0, 'gold')
        mat = it.arg('mat')
        m.add(Panel((1, 0), (1, L), z0, z0 + H, frame, painter=P.picture(kind, seed=sum(it.file.encode()), frame=frame, mat=mat),
                    thick=1.2))
    mid = L / 2.0
    w = max(8.0, min(L / 2.0, 12.0))
    m.region(WALL, rect(-11, -1, mid - w, mid + w))
    m.region(FREE, rect(2, 14, mid - w, mid + w))
    m.centre = (0.0, mid)
    return m


# ------------------------------------------------------------------ on the floor ------
@recipe('rug')
def r_rug(it):
    L, D, H = dims(it, (60, 44, 0))
    style = it.arg('style', 'oval')
    c, c2, c3 = it.c(0, 'red'), it.c(1, 'gold'), it.c(2, 'cream')
    m = Model()
    if style == 'oval':
        pts = ellipse_poly(D / 2, L / 2, D / 2, L / 2, 32)
        inner = ellipse_poly(D / 2, L / 2, D / 2 - 4, L / 2 - 4, 32)
        m.add(Flat(pts, 0.5, c, edge_a=0.35, thick=0.5))
        m.add(Flat(inner, 0.6, c2, edge_a=0.0, painter=None))
        m.add(Flat(ellipse_poly(D / 2, L / 2, D / 2 - 8, L / 2 - 8, 32), 0.7, c, edge_a=0.0))
        m.region(TOP, pts, 'rest')
        return m
    pts = rect(0, D, 0, L)
    if style == 'oriental':
        def pattern(ctx, view):
            for k, (inset, cc) in enumerate(((3, c2), (6, c), (10, c3), (14, c2))):
                q = [view.pt(u, v, 0.6) for u, v in rect(inset, D - inset, inset, L - inset)]
                iso.path(ctx, q)
                iso.stroke(ctx, cc, 1.6, 1.0)
            x, y = view.pt(D / 2, L / 2, 0.6)
            iso.path(ctx, [(x - 12, y), (x, y - 6), (x + 12, y), (x, y + 6)])
            iso.fill(ctx, c2)
            iso.path(ctx, [(x - 6, y), (x, y - 3), (x + 6, y), (x, y + 3)])
            iso.fill(ctx, c3)
        m.add(Flat(pts, 0.5, c, painter=pattern, edge_a=0.45, thick=0.5))
        # fringes at the two short ends
        def fringe(ctx, view):
            for u in (0, D):
                for k in range(int(L // 3)):
                    a = view.pt(u, 1.5 + k * 3, 0.5)
                    b = view.pt(u + (-2 if u == 0 else 2), 1.5 + k * 3, 0.5)
                    ctx.move_to(*a)
                    ctx.line_to(*b)
            iso.stroke(ctx, 'cream', 0.8, 0.9)
        m.add(Custom((0, D, 0, L, 0.5, 0.6), fringe))
    elif style == 'animal':
        def spots(ctx, view):
            r = P.Rand(21)
            for k in range(14):
                x, y = view.pt(r.uniform(4, D - 4), r.uniform(4, L - 4), 0.6)
                iso.ellipse(ctx, x, y, r.uniform(2, 4), r.uniform(1.2, 2.4))
                iso.fill(ctx, c2)
        blob = [(D * 0.1, L * 0.05), (D * 0.5, 0), (D * 0.92, L * 0.08), (D, L * 0.5), (D * 0.9, L * 0.95),
                (D * 0.5, L), (D * 0.05, L * 0.9), (0, L * 0.5)]
        m.add(Flat(blob, 0.5, c, painter=spots, edge_a=0.4, thick=0.5))
        pts = blob
    else:  # modern: bold shapes
        def shapes(ctx, view):
            for k, (u0, u1, v0, v1, cc) in enumerate(((0, D * 0.5, 0, L * 0.4, c2), (D * 0.5, D, L * 0.6, L, c2),
                                                      (D * 0.25, D * 0.75, L * 0.3, L * 0.7, c3))):
                q = [view.pt(u, v, 0.6) for u, v in rect(u0, u1, v0, v1)]
                iso.path(ctx, q)
                iso.fill(ctx, cc, 0.9)
        m.add(Flat(pts, 0.5, c, painter=shapes, edge_a=0.45, thick=0.5))
    m.region(TOP, pts)
    return m


@recipe('mat')
def r_mat(it):
    L, D, H = dims(it, (36, 18, 0))
    m = Model()
    text = it.arg('text')

    def words(ctx, view):
        if not text:
            for k in range(6):
                a = view.pt(2, 3 + k * (L - 6) / 5, 1)
                b = view.pt(D - 2, 3 + k * (L - 6) / 5, 1)
                ctx.move_to(*a)
                ctx.line_to(*b)
            iso.stroke(ctx, darker(col(it.c(0, 'tan')), 0.2), 1.0, 0.9)
    dec = P.label(text, it.c(1, 'dkbrown'), size=6) if text else None
    m.add(Box(0, D, 0, L, 0, 1.2, it.c(0, 'tan'), decals={'top': dec}))
    m.add(Custom((0, D, 0, L, 1.2, 1.3), words))
    m.region(TOP, rect(0, D, 0, L))
    return m


@recipe('plant')
def r_plant(it):
    style = it.arg('style', 'broadleaf')
    pot = it.c(0, 'orange')
    leaf = col(it.c(1, 'leaf'))
    m = Model()
    R = float(it.arg('pot', 8))
    ph = R * 1.5
    m.add(Cyl(R + 2, R + 2, R, 0, ph, pot, r1=R * 1.15, top='dkbrown'))
    cu = cv = R + 2

    def leaves(ctx, view):
        x, y = view.pt(cu, cv, ph)
        r = P.Rand(len(style) * 13 + int(R))
        if style == 'palm':
            ctx.move_to(x, y)
            ctx.curve_to(x - 2, y - 20, x + 2, y - 34, x, y - 44)
            iso.stroke(ctx, 'brown', 2.5, 1.0)
            for k in range(7):
                a = -math.pi / 2 + (k - 3) * 0.45
                tip = (x + math.cos(a) * 26, y - 44 + math.sin(a) * 12 + 14)
                ctx.move_to(x, y - 44)
                ctx.curve_to(x + math.cos(a) * 12, y - 52 + math.sin(a) * 6, tip[0], tip[1] - 6, tip[0], tip[1])
                iso.stroke(ctx, leaf, 3.0, 1.0)
        elif style == 'tiered':
            for k in range(3):
                yy = y - 10 - k * 12
                rr = 16 - k * 4
                iso.ellipse(ctx, x, yy, rr, rr * 0.55)
                iso.fill_keep(ctx, iso.scale(leaf, 0.85 + 0.08 * k))
                iso.stroke(ctx, darker(leaf, 0.35), 0.8, 0.7)
            ctx.move_to(x, y)
            ctx.line_to(x, y - 8)
            iso.stroke(ctx, 'brown', 2, 1.0)
        else:
            n = 9 if style == 'leafy' else (6 if style == 'broadleaf' else 5)
            size = {'broadleaf': (16, 7), 'leafy': (10, 4.5), 'smallleaf': (8, 4)}.get(style, (12, 5))
            height = {'broadleaf': 30, 'leafy': 26, 'smallleaf': 14}.get(style, 24)
            for k in range(n):
                a = -math.pi / 2 + (k - (n - 1) / 2.0) * (2.4 / n)
                L_ = size[0] * r.uniform(0.8, 1.2)
                bx = x + math.cos(a) * height * 0.25
                by = y - height * r.uniform(0.5, 1.0)
                ctx.save()
                ctx.translate(bx, by)
                ctx.rotate(a + math.pi / 2)
                iso.ellipse(ctx, 0, -L_ * 0.5, size[1], L_ * 0.6)
                iso.fill_keep(ctx, iso.scale(leaf, r.uniform(0.8, 1.1)))
                iso.stroke(ctx, darker(leaf, 0.4), 0.7, 0.7)
                ctx.restore()
                ctx.move_to(x, y - 2)
                ctx.line_to(bx, by)
                iso.stroke(ctx, darker(leaf, 0.3), 1.0, 0.8)
    m.add(Custom((0, 2 * R + 4, 0, 2 * R + 4, ph, ph + 40), leaves))
    m.body(2, 2 * R + 2, 2, 2 * R + 2)
    return m


@recipe('lamp')
def r_lamp(it):
    style = it.arg('style', 'floor')
    c = it.c(0, 'chrome')
    shade = it.c(1, 'cream')
    m = Model()
    if style == 'floor':
        m.add(Cyl(8, 8, 6, 0, 2, c))
        m.add(Cyl(8, 8, 1.2, 2, 58, c))
        m.add(Cyl(8, 8, 10, 56, 68, shade, r1=6, top=lighter(col(shade), 0.2)))
        m.body(2, 14, 2, 14)
    elif style == 'desk':
        m.add(Cyl(8, 8, 5, 0, 2, c))

        def arm(ctx, view):
            x, y = view.pt(8, 8, 2)
            s = -1 if view.mirror else 1
            ctx.move_to(x, y)
            ctx.line_to(x - 3 * s, y - 14)
            ctx.line_to(x + 6 * s, y - 22)
            iso.stroke(ctx, c, 1.8, 1.0)
            ctx.move_to(x + 2 * s, y - 26)
            ctx.line_to(x + 12 * s, y - 20)
            ctx.line_to(x + 8 * s, y - 15)
            ctx.line_to(x + 1 * s, y - 20)
            ctx.close_path()
            iso.fill_keep(ctx, shade)
            iso.stroke(ctx)
            iso.ellipse(ctx, x + 9 * s, y - 16, 2.5, 1.5)
            iso.fill(ctx, 'yellow', 0.9)
        m.add(Custom((2, 14, 2, 14, 2, 28), arm))
        m.region(TOP, rect(2, 14, 2, 14))
    else:  # the children's night light: a moon on a little base
        m.add(Cyl(7, 7, 5, 0, 3, it.c(0, 'sky')))

        def moon(ctx, view):
            x, y = view.pt(7, 7, 3)
            ctx.arc(x, y - 10, 8, 0, 2 * math.pi)
            iso.fill_keep(ctx, 'yellow')
            iso.stroke(ctx)
            ctx.arc(x + 4, y - 12, 6.5, 0, 2 * math.pi)
            iso.fill(ctx, it.c(0, 'sky'))
            P.star(ctx, x + 5, y - 12, 2.5, 1.0)
            iso.fill(ctx, 'white')
        m.add(Custom((2, 12, 2, 12, 3, 22), moon))
        m.body(2, 12, 2, 12)
    return m


@recipe('grandfather')
def r_grandfather(it):
    m = Model()
    c = col(it.c(0, 'dkbrown'))
    m.add(Box(0, 14, 0, 22, 0, 76, c, top=lighter(c, 0.1), decals={'+u': clock_face}))
    m.add(Box(-1, 15, -1, 23, 76, 80, darker(c, 0.15)))
    m.body(0, 14, 0, 22)
    return m


def clock_face(ctx, w, h):
    cx, cy, r = w / 2, h * 0.16, w * 0.34
    iso.ellipse(ctx, cx, cy, r, r)
    P.rgba(ctx, 'cream')
    ctx.fill()
    ctx.move_to(cx, cy)
    ctx.line_to(cx + r * 0.5, cy - r * 0.3)
    ctx.move_to(cx, cy)
    ctx.line_to(cx, cy - r * 0.8)
    P.rgba(ctx, 'ink')
    ctx.set_line_width(0.9)
    ctx.stroke()
    ctx.rectangle(w * 0.25, h * 0.36, w * 0.5, h * 0.5)
    P.rgba(ctx, 'glass', 0.5)
    ctx.fill()
    ctx.move_to(cx, h * 0.38)
    ctx.line_to(cx + 1.5, h * 0.72)
    P.rgba(ctx, 'gold')
    ctx.stroke()
    iso.ellipse(ctx, cx + 1.5, h * 0.74, 3, 3)
    ctx.fill()


@recipe('woodpile')
def r_woodpile(it):
    m = Model()
    L = 40
    for row, n in enumerate((4, 3, 2)):
        for k in range(n):
            v = 4 + k * 9 + row * 4.5
            z = 3 + row * 7
            m.add(Custom((2, 22, v - 4, v + 4, z - 3, z + 4), lambda ctx, view, v=v, z=z: log(ctx, view, v, z)))
    m.body(2, 22, 0, L)
    return m


def log(ctx, view, v, z):
    a = view.pt(2, v, z)
    b = view.pt(22, v, z)
    ctx.move_to(a[0], a[1] - 3.5)
    ctx.line_to(b[0], b[1] - 3.5)
    ctx.line_to(b[0], b[1] + 3.5)
    ctx.line_to(a[0], a[1] + 3.5)
    ctx.close_path()
    iso.fill_keep(ctx, 'brown')
    iso.stroke(ctx)
    end = b if b[1] > a[1] or b[0] > a[0] else a
    iso.ellipse(ctx, end[0], end[1], 2.6, 3.6)
    iso.fill_keep(ctx, 'sand')
    iso.stroke(ctx)


@recipe('yoga')
def r_yoga(it):
    m = Model()
    m.add(Box(0, 50, 4, 22, 0, 1.2, it.c(0, 'purple')))
    m.add(Blob(12, 34, 8, 0, 16, it.c(1, 'teal'), shine=0.5))
    for vv in (4, 14):
        m.add(Cyl(44, vv + 22, 2.5, 0, 5, 'dkgrey'))
    m.region(TOP, rect(0, 50, 4, 22))
    m.body(5, 19, 27, 41)
    return m


@recipe('balloons')
def r_balloons(it):
    m = Model()
    m.add(Box(5, 13, 5, 13, 0, 5, 'dkgrey'))
    cols = it.colours or ['red', 'yellow', 'blue', 'green', 'pink']

    def bunch(ctx, view):
        x, y = view.pt(9, 9, 5)
        pts = [(-14, -52), (0, -60), (13, -50), (-6, -42), (8, -40)]
        for k, (dx, dy) in enumerate(pts):
            if view.mirror:
                dx = -dx
            ctx.move_to(x, y)
            ctx.curve_to(x + dx * 0.3, y - 20, x + dx * 0.8, y + dy * 0.6, x + dx, y + dy + 8)
            iso.stroke(ctx, 'grey', 0.6, 0.9)
        for k, (dx, dy) in enumerate(pts):
            if view.mirror:
                dx = -dx
            iso.ellipse(ctx, x + dx, y + dy, 7, 8.5)
            iso.fill_keep(ctx, cols[k % len(cols)])
            iso.stroke(ctx, 'ink', 0.8, 0.5)
            iso.ellipse(ctx, x + dx - 2.5, y + dy - 3, 1.8, 2.5)
            iso.fill(ctx, 'white', 0.55)
    m.add(Custom((2, 16, 2, 16, 5, 70), bunch))
    m.body(4, 14, 4, 14)
    return m


@recipe('small')
def r_small(it):
    """Little things that stand on a counter, a table or the floor: soap, the dental care
    set, the sewing kit, cleaning supplies, dolls and plush animals, the toy drum."""
    style = it.arg('style')
    c = col(it.c(0, 'pink'))
    m = Model()
    if style == 'soap':
        m.add(Cyl(8, 8, 7, 0, 2, 'white'))
        m.add(Box(4, 12, 3.5, 12.5, 2, 5.5, c, top=lighter(c, 0.2), decals={'top': P.label('SOAP', darker(c, 0.4), size=3.2)}))
        size = 16
    elif style == 'dental':
        m.add(Cyl(8, 8, 5, 0, 10, 'sky', top='white'))

        def brushes(ctx, view):
            x, y = view.pt(8, 8, 10)
            for k, (dx, cc) in enumerate(((-3, 'red'), (0, 'green'), (3, 'blue'))):
                ctx.move_to(x + dx, y)
                ctx.line_to(x + dx * 1.8, y - 12)
                iso.stroke(ctx, cc, 1.6, 1.0)
                ctx.rectangle(x + dx * 1.8 - 1.2, y - 15, 2.4, 4)
                iso.fill(ctx, 'white')
        m.add(Custom((3, 13, 3, 13, 10, 26), brushes))
        m.add(Box(12, 16, 2, 16, 0, 3, 'white', decals={'top': P.stripes('red', 3, vertical=True)}))
        size = 18
    elif style == 'sewing':
        m.add(Box(0, 16, 0, 24, 0, 9, it.c(0, 'pink'), decals={'+u': P.label('SEWING', 'white', size=5)}))
        for k, cc in enumerate(('red', 'blue', 'yellow')):
            m.add(Cyl(6, 5 + 7 * k, 2.4, 9, 14, cc))
        m.add(Custom((0, 16, 0, 24, 9, 10), lambda ctx, view: needle(ctx, view)))
        size = 24
    elif style == 'cleaning':
        m.add(Cyl(10, 10, 9, 0, 14, 'blue', r1=10, top='dkblue'))
        m.add(Custom((2, 18, 2, 18, 14, 40), lambda ctx, view: mop(ctx, view)))
        m.add(Box(6, 14, 22, 30, 0, 16, 'yellow', decals={'+u': P.label('CLEAN', 'dkblue', bg='white', size=4.5)}))
        m.add(Cyl(10, 26, 1.5, 16, 20, 'red'))
        size = 30
    elif style == 'drum':
        m.add(Cyl(10, 10, 10, 0, 12, it.c(0, 'red'), top='white',
                  top_painter=lambda ctx, x, y, r: None))

        def sticks(ctx, view):
            x, y = view.pt(10, 10, 12)
            for dx in (-6, 4):
                ctx.move_to(x + dx, y - 1)
                ctx.line_to(x + dx + 9, y - 10)
            iso.stroke(ctx, 'tan', 1.6, 1.0)
        m.add(Custom((0, 20, 0, 20, 12, 22), sticks))
        size = 20
    elif style == 'basket':
        m.add(Cyl(12, 12, 11, 0, 14, 'tan', r1=13, top='dkbrown',
                  top_painter=lambda ctx, x, y, r: clothes_top(ctx, x, y, r)))
        size = 24
    else:
        size = plush(m, it, style, c)
    m.region(TOP, rect(0, size, 0, size))
    if it.zones:
        m.role('front', size + 1, size + 15, 0, size)
    return m


def clothes_top(ctx, x, y, r):
    for dx, dy, c in ((-4, -1, 'sky'), (3, 0, 'red'), (0, -3, 'white'), (5, -3, 'yellow')):
        iso.ellipse(ctx, x + dx, y + dy, r * 0.45, r * 0.25)
        iso.fill_keep(ctx, c)
        iso.stroke(ctx, 'ink', 0.5, 0.5)


def needle(ctx, view):
    a = view.pt(12, 4, 9.5)
    b = view.pt(12, 20, 9.5)
    ctx.move_to(*a)
    ctx.line_to(*b)
    iso.stroke(ctx, 'chrome', 0.8, 1.0)


def mop(ctx, view):
    x, y = view.pt(10, 10, 10)
    s = -1 if view.mirror else 1
    ctx.move_to(x, y)
    ctx.line_to(x - 10 * s, y - 36)
    iso.stroke(ctx, 'tan', 2, 1.0)
    for k in range(5):
        ctx.move_to(x + (k - 2) * 1.5, y)
        ctx.line_to(x + (k - 2) * 2.2, y + 6)
    iso.stroke(ctx, 'white', 1.2, 1.0)


def plush(m, it, style, c):
    """Dolls and plush animals: a body, a head, ears or a trunk, seen from the front."""
    big = it.arg('big') == '1'
    k = 2.2 if big else 1.0
    cu, cv = 10 * k, 10 * k
    dark = darker(c, 0.3)
    light = lighter(c, 0.35)

    def draw(ctx, view):
        x, y = view.pt(cu, cv, 0)
        s = k
        side = -1 if view.mirror else 1
        # legs / feet
        for dx in (-5, 5):
            iso.ellipse(ctx, x + dx * s, y - 3 * s, 4 * s, 3 * s)
            iso.fill_keep(ctx, c)
            iso.stroke(ctx, dark, 0.8, 0.8)
        if style == 'giraffe':
            ctx.rectangle(x - 2.5 * s, y - 34 * s, 5 * s, 22 * s)
            iso.fill_keep(ctx, c)
            iso.stroke(ctx, dark, 0.8, 0.8)
        # body
        if style == 'doll':
            ctx.move_to(x - 8 * s, y - 3 * s)
            ctx.line_to(x, y - 20 * s)
            ctx.line_to(x + 8 * s, y - 3 * s)
            ctx.close_path()
            iso.fill_keep(ctx, it.c(1, 'purple'))
            iso.stroke(ctx, dark, 0.8, 0.8)
        else:
            iso.ellipse(ctx, x, y - 11 * s, 8 * s, 9 * s)
            iso.fill_keep(ctx, c)
            iso.stroke(ctx, dark, 0.8, 0.8)
            iso.ellipse(ctx, x, y - 10 * s, 4.5 * s, 5.5 * s)
            iso.fill(ctx, light)
        hy = y - (38 if style == 'giraffe' else 24) * s
        hx = x + (3 * s * side if style in ('horse', 'giraffe') else 0)
        # ears behind the head
        if style in ('bear', 'monkey', 'pig', 'hippo', 'doll', 'horse', 'giraffe'):
            for dx in (-6, 6):
                ex = hx + dx * s
                iso.ellipse(ctx, ex, hy - 6 * s, 3 * s, 3 * s)
                iso.fill_keep(ctx, it.c(1, 'yellow') if style == 'doll' else c)
                iso.stroke(ctx, dark, 0.8, 0.8)
        if style == 'elephant':
            for dx in (-9, 9):
                iso.ellipse(ctx, hx + dx * s, hy, 5 * s, 7 * s)
                iso.fill_keep(ctx, c)
                iso.stroke(ctx, dark, 0.8, 0.8)
        head_c = 'skin' if style == 'doll' else c
        iso.ellipse(ctx, hx, hy, 7.5 * s, 7 * s)
        iso.fill_keep(ctx, head_c)
        iso.stroke(ctx, dark, 0.8, 0.8)
        if style == 'doll':
            iso.ellipse(ctx, hx, hy - 4 * s, 8 * s, 4.5 * s)
            iso.fill(ctx, it.c(1, 'yellow'))
        if style in ('pig', 'hippo', 'horse', 'bear', 'monkey'):
            iso.ellipse(ctx, hx + (2 * s * side if style == 'horse' else 0), hy + 3 * s, 4.5 * s, 3 * s)
            iso.fill(ctx, light if style != 'pig' else lighter(c, 0.2))
            for dx in (-1.5, 1.5):
                iso.ellipse(ctx, hx + dx * s, hy + 3 * s, 0.8 * s, 0.9 * s)
                iso.fill(ctx, dark)
        if style == 'elephant':
            ctx.move_to(hx - 2 * s, hy + 2 * s)
            ctx.curve_to(hx - 2 * s, hy + 10 * s, hx + 4 * s * side, hy + 12 * s, hx + 5 * s * side, hy + 8 * s)
            iso.stroke(ctx, c, 3 * s, 1.0)
        for dx in (-2.8, 2.8):
            iso.ellipse(ctx, hx + dx * s, hy - 1 * s, 1.1 * s, 1.3 * s)
            iso.fill(ctx, 'ink')
        if style == 'giraffe':
            for (dx, dy) in ((-1, -20), (1, -28), (0, -14)):
                iso.ellipse(ctx, x + dx * s, y + dy * s, 1.5 * s, 1.5 * s)
                iso.fill(ctx, 'brown')
        if big:
            ctx.move_to(x - 6 * s, y - 18 * s)
            ctx.line_to(x + 6 * s, y - 18 * s)
            iso.stroke(ctx, 'red', 2.5, 1.0)
    m.add(Custom((0, 20 * k, 0, 20 * k, 0, 45 * k), draw))
    return int(20 * k)


# ------------------------------------------------------------------ toys --------------
@recipe('toys')
def r_toys(it):
    m = Model()
    blocks = [('red', 4, 4), ('yellow', 4, 13), ('blue', 13, 6), ('green', 4, 4)]
    m.add(Box(4, 12, 4, 12, 0, 8, 'red', decals={'+u': P.label('A', 'white', size=6)}))
    m.add(Box(4, 12, 4, 12, 8, 16, 'green', decals={'+u': P.label('B', 'white', size=6)}))
    m.add(Box(4, 12, 13, 21, 0, 8, 'yellow', decals={'+u': P.label('C', 'red', size=6)}))
    m.add(Blob(24, 10, 6, 0, 12, 'orange', shine=0.6))
    m.add(Box(16, 30, 24, 36, 2, 8, 'blue'))
    m.add(Box(18, 26, 30, 36, 8, 12, 'sky'))
    for uu in (18, 28):
        for vv in (24, 36):
            m.add(Cyl(uu, vv, 2.2, 0, 0.5, 'black'))
    m.region(TOP, rect(2, 32, 2, 38))
    m.role('front', 33, 47, 2, 38)
    return m


@recipe('pirate_ship')
def r_pirate_ship(it):
    m = Model()
    D, L = 40, 24
    hull = [(0, L * 0.2), (D * 0.8, L * 0.1), (D + 8, L / 2), (D * 0.8, L * 0.9), (0, L * 0.8)]
    from recipes import hull_draw

    def rock(ctx, view):
        for v in (L * 0.2, L * 0.8):
            a = view.pt(2, v, 3)
            b = view.pt(D, v, 3)
            ctx.move_to(*a)
            ctx.curve_to(a[0] + 6, a[1] + 5, b[0] - 6, b[1] + 5, *b)
            iso.stroke(ctx, 'dkbrown', 2.5, 1.0)
    m.add(Custom((0, D, 0, L, 0, 3), rock))
    m.add(Custom((0, D + 8, 0, L, 3, 15), lambda ctx, view: hull_draw_at(ctx, view, hull, 4, 16, 'brown')))

    def mast(ctx, view):
        x, y = view.pt(D * 0.45, L / 2, 16)
        ctx.move_to(x, y)
        ctx.line_to(x, y - 40)
        iso.stroke(ctx, 'dkbrown', 2, 1.0)
        side = -1 if view.mirror else 1
        ctx.move_to(x + 1 * side, y - 38)
        ctx.curve_to(x + 18 * side, y - 30, x + 18 * side, y - 18, x + 1 * side, y - 10)
        ctx.close_path()
        iso.fill_keep(ctx, 'white')
        iso.stroke(ctx)
        ctx.rectangle(x - (10 if side < 0 else 0), y - 46, 10, 6)
        iso.fill(ctx, 'black')
        iso.ellipse(ctx, x + 5 * side, y - 43, 1.5, 1.5)
        iso.fill(ctx, 'white')
    m.add(Custom((D * 0.4, D * 0.5, L * 0.45, L * 0.55, 16, 60), mast))
    m.body(0, D, 0, L)
    m.role('front', D + 2, D + 16, 0, L)
    return m


def hull_draw_at(ctx, view, hull, z0, z1, c):
    bot = [view.pt(u, v, z0) for u, v in hull]
    top = [view.pt(u, v, z1) for u, v in hull]
    n = len(hull)
    for i in range(n):
        j = (i + 1) % n
        iso.path(ctx, [bot[i], bot[j], top[j], top[i]])
        iso.fill_keep(ctx, iso.scale(col(c), 0.8))
        iso.stroke(ctx)
    iso.path(ctx, top)
    iso.fill_keep(ctx, 'tan')
    iso.stroke(ctx)


@recipe('play_kitchen')
def r_play_kitchen(it):
    L, D, H = dims(it, (48, 18, 26))
    m = Model()
    m.add(Box(0, D, 0, L, 0, H, it.c(0, 'pink'), top='white',
              decals={'+u': P.many(P.inset(P.doors(1, col('pink'), 'white'), 0.05, 0.3, 0.48, 0.95),
                                   P.inset(P.drawers(2, col('pink'), 'white'), 0.52, 0.3, 0.95, 0.95))}))
    for k in range(2):
        m.add(Cyl(D / 2, L * (0.15 + 0.15 * k), 3.5, H, H + 0.6, 'black'))
    m.add(Box(D * 0.2, D * 0.8, L * 0.55, L * 0.9, H - 2, H + 0.3, 'chrome'))
    m.add(Panel((1, 0), (1, L), H, H + 18, it.c(1, 'sky'), thick=1))
    m.add(Cyl(D * 0.45, L * 0.3, 3, H + 0.6, H + 5, 'red'))
    m.body(0, D, 0, L)
    m.role('front', D + 1, D + 15, 0, L)
    return m


@recipe('train_table')
def r_train_table(it):
    L, D, H = dims(it, (50, 36, 14))
    m = Model()
    for du in (2, D - 4):
        for dv in (2, L - 4):
            m.add(Box(du, du + 2, dv, dv + 2, 0, H - 2, 'wood'))
    m.add(Box(0, D, 0, L, H - 2, H, 'wood', top='green'))

    def track(ctx, view):
        pts = [view.pt(u, v, H) for u, v in ellipse_poly(D / 2, L / 2, D * 0.36, L * 0.38, 28)]
        iso.path(ctx, pts)
        iso.stroke(ctx, 'dkgrey', 2.2, 1.0)
        iso.path(ctx, pts)
        iso.stroke(ctx, 'tan', 0.8, 1.0)
        for k, (cc, a) in enumerate((('red', 0.3), ('blue', 0.9), ('yellow', 1.5))):
            u = D / 2 + math.cos(a) * D * 0.36
            v = L / 2 + math.sin(a) * L * 0.38
            x, y = view.pt(u, v, H)
            ctx.rectangle(x - 3.5, y - 6, 7, 5)
            iso.fill_keep(ctx, cc)
            iso.stroke(ctx)
        x, y = view.pt(D * 0.45, L * 0.5, H)
        ctx.rectangle(x - 5, y - 8, 10, 7)
        iso.fill(ctx, 'white')
        ctx.move_to(x - 6, y - 8)
        ctx.line_to(x, y - 13)
        ctx.line_to(x + 6, y - 8)
        iso.fill(ctx, 'red')
    m.add(Custom((0, D, 0, L, H, H + 14), track))
    m.body(0, D, 0, L)
    m.role('front', D + 1, D + 15, 0, L)
    return m


@recipe('play_car')
def r_play_car(it):
    """A ride-on plastic car; footprint B turns it round."""
    L, D, H = 24, 40, 16
    c = it.c(0, 'red')
    m = Model()
    for uu in (7, D - 7):
        m.add(Wheel(uu, 1, 5, 'u'))
    m.add(Box(2, D, 2, L - 2, 3, H * 0.6, c, decals={'+u': headlamps}))
    m.add(Box(4, D * 0.5, 4, L - 4, H * 0.6, H + 4, lighter(col(c), 0.1), decals={'+u': windows, '+v': windows,
                                                                                  '-v': windows}))
    m.add(Box(D * 0.5, D * 0.62, L * 0.4, L * 0.6, H * 0.6, H * 0.6 + 5, 'black'))
    for uu in (7, D - 7):
        m.add(Wheel(uu, L - 1, 5, 'u'))
    m.body(2, D, 0, L)
    m.role('side', 4, D - 4, L + 4, L + 18)
    m.centre = (D / 2, L / 2)
    return m


def headlamps(ctx, w, h):
    for x in (0.2, 0.8):
        iso.ellipse(ctx, w * x, h * 0.4, w * 0.08, h * 0.2)
        P.rgba(ctx, 'yellow')
        ctx.fill()


def windows(ctx, w, h):
    ctx.rectangle(w * 0.12, h * 0.15, w * 0.76, h * 0.6)
    P.rgba(ctx, 'glass')
    ctx.fill()


# ------------------------------------------------------------------ the yard ----------
@recipe('pool')
def r_pool(it):
    style = it.arg('style', 'kiddie')
    m = Model()
    if style == 'kiddie':
        R = 28
        m.add(Cyl(R + 2, R + 2, R, 0, 8, it.c(0, 'blue'), top='sky',
                  top_painter=lambda ctx, x, y, r: water_top(ctx, x, y, r * 0.84)))
        m.region(FREE, ellipse_poly(R + 2, R + 2, R, R, 24))
        m.region(WATER, ellipse_poly(R + 2, R + 2, R - 7, R - 7), 'water')
        m.role('edge', 2 * R - 2, 2 * R + 12, R - 8, R + 12)
        return m
    D, L = 150, 90
    m.add(Flat(rect(0, D, 0, L), 0.5, 'sand', edge_a=0.4, painter=paving))
    m.add(Flat(rect(10, D - 10, 10, L - 10), 0.6, 'water', painter=lambda ctx, view: ripples(ctx, view, D, L)))
    m.add(Custom((D - 14, D - 10, L * 0.4, L * 0.6, 0.6, 14), lambda ctx, view: ladder(ctx, view, D - 12, L * 0.5)))
    m.region(FREE, rect(0, D, 0, L))
    m.region(WATER, rect(12, D - 12, 12, L - 12), 'water')
    m.role('edge', D - 10, D, L * 0.3, L * 0.7)
    m.role('side', 0, 10, L * 0.2, L * 0.8)
    return m


def water_top(ctx, x, y, r):
    iso.ellipse(ctx, x, y + 1, r, r / 2)
    iso.fill(ctx, 'water')
    iso.ellipse(ctx, x - r * 0.3, y, r * 0.3, r * 0.1)
    iso.fill(ctx, 'white', 0.5)


def paving(ctx, view):
    for k in range(0, 160, 15):
        a = view.pt(k, 0, 0.5)
        b = view.pt(k, 90, 0.5)
        ctx.move_to(*a)
        ctx.line_to(*b)
    iso.stroke(ctx, 'tan', 0.8, 0.7)


def ripples(ctx, view, D, L):
    r = P.Rand(5)
    for k in range(10):
        x, y = view.pt(r.uniform(15, D - 15), r.uniform(15, L - 15), 0.6)
        ctx.move_to(x - 6, y)
        ctx.curve_to(x - 3, y - 2, x + 3, y + 2, x + 6, y)
        iso.stroke(ctx, 'white', 1.0, 0.6)


def ladder(ctx, view, u, v):
    for dv in (-5, 5):
        a = view.pt(u, v + dv, 0.6)
        ctx.move_to(a[0], a[1])
        ctx.line_to(a[0], a[1] - 14)
        ctx.line_to(a[0] - 3, a[1] - 16)
    iso.stroke(ctx, 'chrome', 1.6, 1.0)


@recipe('hammock')
def r_hammock(it):
    m = Model()
    L, D = 80, 20
    for vv in (0, L):
        m.add(Box(D / 2 - 2, D / 2 + 2, vv - 2, vv + 2, 0, 34, 'brown'))

    def sling(ctx, view):
        a = view.pt(D / 2, 2, 30)
        b = view.pt(D / 2, L - 2, 30)
        mid = view.pt(D / 2, L / 2, 10)
        def curve(off):
            cx_, cy_ = mid[0], mid[1] * 2 - (a[1] + b[1]) / 2 + off
            return (a[0] + (cx_ - a[0]) * 2 / 3, a[1] + (cy_ - a[1]) * 2 / 3,
                    b[0] + (cx_ - b[0]) * 2 / 3, b[1] + (cy_ - b[1]) * 2 / 3)
        # the cloth: between its near and far edges, striped
        c1, c2 = curve(-10), curve(14)
        ctx.move_to(a[0], a[1])
        ctx.curve_to(c1[0], c1[1], c1[2], c1[3], b[0], b[1])
        ctx.curve_to(c2[2], c2[3], c2[0], c2[1], a[0], a[1])
        ctx.close_path()
        iso.fill_keep(ctx, it.c(0, 'red'))
        iso.stroke(ctx)
        for off, cc in ((-4, it.c(1, 'cream')), (2, it.c(1, 'cream')), (8, it.c(1, 'cream'))):
            cc_ = curve(off)
            ctx.move_to(a[0], a[1])
            ctx.curve_to(cc_[0], cc_[1], cc_[2], cc_[3], b[0], b[1])
            iso.stroke(ctx, cc, 1.6, 0.9)
    m.add(Custom((0, D, 2, L - 2, 8, 30), sling))
    m.body(D / 2 - 4, D / 2 + 4, -4, 4)
    m.body(D / 2 - 4, D / 2 + 4, L - 4, L + 4)
    m.seat(0, *lift(2, D, L * 0.3, L * 0.7, 14, 0, 8))
    m.role('swing', D, D + 14, L * 0.2, L * 0.8)
    return m


@recipe('carousel')
def r_carousel(it):
    m = Model()
    R = 30
    m.add(Cyl(R + 2, R + 2, R, 0, 5, 'red', top='yellow'))
    cu = cv = R + 2

    def top(ctx, view):
        x, y = view.pt(cu, cv, 5)
        ctx.move_to(x, y)
        ctx.line_to(x, y - 50)
        iso.stroke(ctx, 'gold', 2.5, 1.0)
        for k in range(4):
            a = k * math.pi / 2 + 0.4
            hx, hy = x + math.cos(a) * R * 1.05, y + math.sin(a) * R * 0.5
            ctx.move_to(hx, hy - 2)
            ctx.line_to(hx, hy - 44)
            iso.stroke(ctx, 'gold', 1.2, 1.0)
            iso.ellipse(ctx, hx, hy - 16, 6, 4)
            iso.fill_keep(ctx, ('white', 'pink', 'sky', 'lime')[k])
            iso.stroke(ctx)
            iso.ellipse(ctx, hx + 5, hy - 21, 2.5, 2.5)
            iso.fill(ctx, ('white', 'pink', 'sky', 'lime')[k])
        ctx.move_to(x - R * 1.5, y - 44)
        ctx.line_to(x, y - 64)
        ctx.line_to(x + R * 1.5, y - 44)
        ctx.close_path()
        iso.fill_keep(ctx, 'red')
        iso.stroke(ctx)
        for k in range(5):
            ctx.move_to(x, y - 64)
            ctx.line_to(x - R * 1.5 + k * R * 0.75, y - 44)
        iso.stroke(ctx, 'white', 2.0, 0.8)
    m.add(Custom((2, 2 * R + 2, 2, 2 * R + 2, 5, 70), top))
    m.region(BODY, ellipse_poly(cu, cv, R - 2, R - 2))
    m.role('front', 2 * R + 2, 2 * R + 16, R - 10, R + 14)
    return m


@recipe('bubble_maker')
def r_bubble_maker(it):
    """A bubble machine on a little table: bubbles leave its nozzle (the emitter point)."""
    m = Model()
    m.add(Box(0, 20, 0, 20, 0, 14, 'wood'))
    m.add(Box(3, 17, 3, 17, 14, 26, it.c(0, 'lime'), top='yellow'))

    def nozzle(ctx, view):
        px, py = m.point
        x, y = (-px if view.mirror else px) + view.tx, py + view.ty
        body = view.pt(10, 10, 24)
        ctx.move_to(body[0], body[1])
        ctx.line_to(x, y)
        iso.stroke(ctx, 'orange', 3.0, 1.0)
        iso.ellipse(ctx, x, y, 5, 5)
        iso.stroke(ctx, 'orange', 1.5, 1.0)
        r = P.Rand(3)
        for k in range(16):
            t = r.uniform(0.1, 1.0)
            bx = x - 8 - t * 60 + r.uniform(-10, 10)
            by = y - 10 - t * 110 + r.uniform(-8, 8)
            br = r.uniform(2.5, 6.5)
            iso.ellipse(ctx, bx, by, br, br)
            iso.stroke(ctx, 'sky', 0.9, 0.8)
            iso.ellipse(ctx, bx - br * 0.3, by - br * 0.3, br * 0.25, br * 0.25)
            iso.fill(ctx, 'white', 0.7)
    # the nozzle sits up and to the left of the machine
    top = (10 - 10) - 0  # u - v of the body centre
    m.point = (-12.0, -2.0)
    m.add(Custom((0, 20, 0, 20, 26, 60), nozzle))
    m.body(0, 20, 0, 20)
    return m


@recipe('trampoline')
def r_trampoline(it):
    m = Model()
    R = 36
    cu = cv = R + 2
    for k in range(6):
        a = k * math.pi / 3
        m.add(Cyl(cu + math.cos(a) * R * 0.95, cv + math.sin(a) * R * 0.95, 1.5, 0, 12, 'chrome'))
    m.add(Cyl(cu, cv, R, 12, 15, 'blue', top='black',
              top_painter=lambda ctx, x, y, r: (iso.ellipse(ctx, x, y, r * 0.8, r * 0.4), iso.stroke(ctx, 'ltgrey', 1, 0.6))))
    # children climb on from any side: the mat is free ground
    m.region(FREE, ellipse_poly(cu, cv, R, R))
    m.role('bounce', cu - 10, cu + 10, cv - 10, cv + 10)
    m.role('edge', 2 * R + 2, 2 * R + 14, R - 6, R + 10)
    return m


@recipe('sandbox')
def r_sandbox(it):
    m = Model()
    D = L = 56
    for (u0, u1, v0, v1) in ((0, D, 0, 5), (0, 5, 0, L)):
        m.add(Box(u0, u1, v0, v1, 0, 7, 'wood'))
    m.add(Flat(rect(5, D - 5, 5, L - 5), 4, 'sand', edge_a=0.2))
    m.add(Cyl(D * 0.35, L * 0.6, 4, 4, 10, 'red', r1=5, top='sand'))
    m.add(Custom((D * 0.5, D * 0.7, L * 0.2, L * 0.4, 4, 12), lambda ctx, view: spade(ctx, view, D * 0.6, L * 0.3)))
    for (u0, u1, v0, v1) in ((0, D, L - 5, L), (D - 5, D, 0, L)):
        m.add(Box(u0, u1, v0, v1, 0, 7, 'wood'))
    m.body(0, D, 0, 6)
    m.body(0, 6, 0, L)
    m.role('sand', 8, D - 2, 8, L - 2)
    return m


def spade(ctx, view, u, v):
    x, y = view.pt(u, v, 4)
    ctx.move_to(x, y)
    ctx.line_to(x + 6, y - 10)
    iso.stroke(ctx, 'yellow', 1.6, 1.0)
    iso.path(ctx, [(x - 2, y - 1), (x + 2, y + 2), (x + 1, y + 5), (x - 3, y + 2)])
    iso.fill(ctx, 'blue')


@recipe('play_structure')
def r_play_structure(it):
    """A wooden play tower with a slide, a swing and a ladder; its four play points."""
    m = Model()
    T = 36
    shadow(m, rect(-4, T + 4, -4, T + 4), a=0.22)
    # tower posts and platform
    for (u, v) in ((0, 0), (T, 0), (0, T), (T, T)):
        m.add(Box(u - 2, u + 2, v - 2, v + 2, 0, 70, 'wood'))
    m.add(Box(-2, T + 2, -2, T + 2, 30, 34, 'tan'))

    def roof(ctx, view):
        a, b = view.pt(-4, -4, 70), view.pt(T + 4, -4, 70)
        c_, d = view.pt(T + 4, T + 4, 70), view.pt(-4, T + 4, 70)
        apex = view.pt(T / 2, T / 2, 92)
        for p, q in ((d, c_), (c_, b)):
            iso.path(ctx, [p, q, apex])
            iso.fill_keep(ctx, 'red')
            iso.stroke(ctx)
    m.add(Custom((-4, T + 4, -4, T + 4, 70, 92), roof))

    def slide(ctx, view):
        top = [view.pt(T + 2, 10, 32), view.pt(T + 2, 26, 32)]
        bot = [view.pt(T + 64, 10, 2), view.pt(T + 64, 26, 2)]
        iso.path(ctx, [top[0], bot[0], bot[1], top[1]])
        iso.fill_keep(ctx, 'yellow')
        iso.stroke(ctx)
    m.add(Custom((T, T + 64, 10, 26, 0, 32), slide))

    def swing(ctx, view):
        for vv in (T + 8, T + 48):
            a = view.pt(T / 2 - 12, vv, 0)
            b = view.pt(T / 2 + 12, vv, 0)
            t = view.pt(T / 2, vv, 56)
            ctx.move_to(*a)
            ctx.line_to(*t)
            ctx.line_to(*b)
        iso.stroke(ctx, 'wood', 2.5, 1.0)
        a = view.pt(T / 2, T + 8, 56)
        b = view.pt(T / 2, T + 48, 56)
        ctx.move_to(*a)
        ctx.line_to(*b)
        iso.stroke(ctx, 'wood', 3, 1.0)
        for vv in (T + 22, T + 32):
            p = view.pt(T / 2, vv, 56)
            q = view.pt(T / 2, vv, 12)
            ctx.move_to(*p)
            ctx.line_to(*q)
        iso.stroke(ctx, 'dkgrey', 0.8, 1.0)
        s0, s1 = view.pt(T / 2, T + 21, 12), view.pt(T / 2, T + 33, 12)
        ctx.move_to(*s0)
        ctx.line_to(*s1)
        iso.stroke(ctx, 'blue', 3, 1.0)
    m.add(Custom((T / 2 - 12, T / 2 + 12, T + 8, T + 48, 0, 56), swing))

    def ladder(ctx, view):
        for vv in (-14, -4):
            a = view.pt(T * 0.6, vv, 0)
            b = view.pt(T * 0.6, vv + 10, 32)
            ctx.move_to(*a)
            ctx.line_to(*b)
        iso.stroke(ctx, 'wood', 1.8, 1.0)
    m.add(Custom((T * 0.5, T * 0.7, -14, 6, 0, 32), ladder))
    m.add(Flat(rect(T + 2, T + 70, 6, 30), 0.4, 'sand', alpha=0.6, edge_a=0.0))
    m.body(-3, T + 3, -3, T + 3)
    m.role('a', T * 0.3, T * 0.9, -20, -6)         # foot of the ladder
    m.role('b', T + 58, T + 72, 8, 28)             # end of the slide
    m.role('c', T / 2 - 8, T / 2 + 8, T + 22, T + 34)  # the swing
    m.role('e', T + 8, T + 22, T + 4, T + 20)      # in front of the tower
    m.centre = (T / 2 + 20, T / 2 + 10)
    return m


@recipe('pet_bowls')
def r_pet_bowls(it):
    """Food and water bowls on a mat; the "full" strip covers the same two bowls."""
    m = Model()
    # the strip draws its bowls at 0.3 and 0.7 of 64 across, 0.62 of 40 down, 14 x 8.8
    w, h = 64, 40
    m.anchor = (0.0, 0.0, w)

    def bowls(ctx, view):
        for k, (px, c) in enumerate(((0.3, 'red'), (0.7, 'blue'))):
            x = w * px
            if view.mirror:
                x = -x
            x += view.tx
            y = h * 0.62 + view.ty
            iso.ellipse(ctx, x, y, w * 0.22, h * 0.22)
            g_top = y - h * 0.07
            iso.fill_keep(ctx, darker(col(c), 0.15))
            iso.stroke(ctx)
            iso.ellipse(ctx, x, g_top, w * 0.18, h * 0.12)
            iso.fill(ctx, darker(col(c), 0.45))
    # the mat under the bowls, in ground terms around the bowls' middle
    cx, cy = w / 2.0, h * 0.66
    cu, cv = cy + cx / 2.0, cy - cx / 2.0
    mat = [(cu - 8, cv - 20), (cu + 8, cv - 20), (cu + 8, cv + 20), (cu - 8, cv + 20)]
    m.add(Flat(mat, 0.3, it.c(0, 'sky'), edge_a=0.3))
    m.add(Custom((cu - 8, cu + 8, cv - 20, cv + 20, 0.3, 6), bowls))
    # food (left, x 0.3) and water (right, x 0.7) spots in front of each bowl
    m.region(TOP, mat)
    for px, role in ((0.3, 'food'), (0.7, 'water')):
        x, y = w * px, h * 0.62 + 10
        u, v = y + x / 2.0, y - x / 2.0
        m.role(role, u - 6, u + 6, v - 6, v + 6)
    return m


@recipe('easel')
def r_easel(it):
    """A children's easel: an A-frame with a painted sheet and a tray of paints."""
    m = Model()
    L, D = 30, 16
    shadow(m, rect(1, D + 1, 1, L - 1), a=0.2)

    def frame(ctx, view):
        for v in (2, L - 2):
            a = view.pt(D, v, 0)
            t = view.pt(4, v, 46)
            ctx.move_to(*a)
            ctx.line_to(*t)
        b = view.pt(0, L / 2, 0)
        ctx.move_to(*b)
        ctx.line_to(*view.pt(4, L / 2, 40))
        iso.stroke(ctx, it.c(0, 'wood'), 2.2, 1.0)
    m.add(Custom((0, D, 0, L, 0, 46), frame))
    m.add(Panel((D * 0.55, 1), (D * 0.55, L - 1), 18, 44, 'white', painter=child_drawing, thick=1))
    m.add(Box(D * 0.55, D * 0.8, 0, L, 16, 18, it.c(0, 'wood')))
    for k, c in enumerate(('red', 'blue', 'yellow', 'green')):
        m.add(Cyl(D * 0.68, 5 + 6 * k, 1.4, 18, 20, c))
    m.body(2, D, 2, L - 2)
    m.role('front', D + 1, D + 15, 0, L)
    return m


def child_drawing(ctx, w, h):
    ctx.rectangle(0, 0, w, h)
    P.rgba(ctx, 'white')
    ctx.fill()
    iso.ellipse(ctx, w * 0.75, h * 0.22, w * 0.12, w * 0.12)
    P.rgba(ctx, 'yellow')
    ctx.fill()
    ctx.rectangle(w * 0.2, h * 0.5, w * 0.35, h * 0.35)
    P.rgba(ctx, 'red')
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.move_to(w * 0.15, h * 0.52)
    ctx.line_to(w * 0.375, h * 0.3)
    ctx.line_to(w * 0.6, h * 0.52)
    P.rgba(ctx, 'blue')
    ctx.stroke()
    ctx.move_to(0, h * 0.88)
    ctx.line_to(w, h * 0.88)
    P.rgba(ctx, 'green')
    ctx.set_line_width(1.6)
    ctx.stroke()
