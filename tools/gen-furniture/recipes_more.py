"""More recipes: appliances, games and music, small things, wall pictures, rugs, plants,
toys and the yard."""

import math

import iso
import paint as P
from iso import Box, YawBox, Cyl, Blob, Flat, Panel, Custom, col, lighter, darker, mix
from model import Model, rect, ellipse_poly, BODY, TOP, FREE, ROLE, SEAT, WALL, WATER
from recipes import recipe, dims, shadow, seat_spans, lift, screen_front, yaw_for_slant


def front_role(m, box, depth=14, near=4, name='front', shrink=0.0):
    """The floor in front of a turned box, as a role region."""
    fl, fr = box.ground_corners()[0], box.ground_corners()[1]
    nu, nv = box.nrm
    fu, fv = box.f
    a = (fl[0] + fu * shrink + nu * near, fl[1] + fv * shrink + nv * near)
    b = (fr[0] - fu * shrink + nu * near, fr[1] - fv * shrink + nv * near)
    c = (b[0] + nu * depth, b[1] + nv * depth)
    d = (a[0] + nu * depth, a[1] + nv * depth)
    m.region(ROLE, [a, b, c, d], name)


def centre_of(box):
    g = box.ground_corners()
    return (sum(p[0] for p in g) / 4.0, sum(p[1] for p in g) / 4.0)


# ------------------------------------------------------------------ appliances --------
@recipe('washer')
def r_washer(it):
    """Washer and dryer: a white cabinet with a round door on the front. The washer's
    porthole lies under its effect strip."""
    m = Model()
    kind = it.arg('kind', 'washer')
    if it.overlay and kind == 'washer':
        (x0, y0), (x1, y1), ow = it.overlay
        f = yaw_for_slant(3, 40)
        k = f[0] - f[1]
        width = (ow + 12) / k
        depth = 30
        z0, z1 = 2, 50
        box = YawBox(depth, 0, f, width, depth, z0, z1, 'white', top=lighter(col('white'), 0.05))
        m.add(box)
        fl = box.ground_corners()[0]
        su, sv = fl[0] + f[0] * 6 / k, fl[1] + f[1] * 6 / k
        x = su - sv
        y = (su + sv) / 2.0 - (z1 - 10)
        m.anchor = (x, y, ow)

        def door(ctx, view):
            ax, ay, _ = m.anchor
            cx, cy = ax + ow / 2.0, ay + ow / 2.0
            if view.mirror:
                cx = -cx
            cx, cy = cx + view.tx, cy + view.ty
            iso.ellipse(ctx, cx, cy, ow * 0.47, ow * 0.47)
            iso.fill_keep(ctx, 'ltgrey')
            iso.stroke(ctx, 'dkgrey', 1.2, 0.9)
            iso.ellipse(ctx, cx, cy, ow * 0.38, ow * 0.38)
            iso.fill(ctx, mix('glass', 'dkblue', 0.3))
            # the control panel above
            iso.ellipse(ctx, cx + (10 if not view.mirror else -10), cy - ow * 0.62, 2.5, 2.5)
            iso.fill(ctx, 'dkgrey')
        m.add(Custom((box.u0, box.u1 + 0.01, box.v0, box.v1 + 0.01, z0, z1), door))
    else:
        W, D, H = dims(it, (36, 30, 46))
        f = yaw_for_slant(3, 40)
        box = YawBox(D, 0, f, W, D, 2, H, 'white', top=lighter(col('white'), 0.05))
        m.add(box)

        def door(ctx, view):
            fl, fr = box.ground_corners()[0], box.ground_corners()[1]
            u, v = (fl[0] + fr[0]) / 2, (fl[1] + fr[1]) / 2
            x, y = view.pt(u, v, H * 0.45)
            iso.ellipse(ctx, x, y, 13, 13)
            iso.fill_keep(ctx, 'ltgrey')
            iso.stroke(ctx, 'dkgrey', 1.2, 0.9)
            iso.ellipse(ctx, x, y, 10, 10)
            iso.fill(ctx, mix('dkgrey', 'glass', 0.35))
            ctx.rectangle(x - 12, y - H * 0.45 - 2, 24, 5)
            iso.fill(ctx, 'ltgrey')
            iso.ellipse(ctx, x + 8, y - H * 0.45 + 0.5, 1.5, 1.5)
            iso.fill(ctx, 'red')
        m.add(Custom((box.u0, box.u1 + 0.01, box.v0, box.v1 + 0.01, 2, H), door))
        m.anchor = None
    m.region(BODY, box.ground_corners())
    front_role(m, box, 14)
    return m


@recipe('drying_rack')
def r_drying_rack(it):
    """A folding clothes horse: two end frames, three rails, washing hung over them."""
    L, D, H = dims(it, (40, 20, 34))
    m = Model()
    c = it.c(0, 'chrome')
    clothes = [('red', 0.08, 0.3), ('sky', 0.36, 0.62), ('white', 0.68, 0.92)]
    shadow(m, rect(2, D - 2, 1, L - 1), a=0.2)
    for vv in (0, L):
        m.add(Custom((0, D, vv, vv + 0.5, 0, H), lambda ctx, view, vv=vv: aframe(ctx, view, D, vv, H, c)))

    def rails(ctx, view):
        for u, z in ((D * 0.25, H * 0.6), (D / 2, H), (D * 0.75, H * 0.6)):
            a = view.pt(u, 0, z)
            b = view.pt(u, L, z)
            ctx.move_to(*a)
            ctx.line_to(*b)
        iso.stroke(ctx, c, 1.4, 1.0)
    m.add(Custom((0, D, 0, L, 0, H), rails))
    for k, (cc, v0, v1) in enumerate(clothes):
        u = D / 2 - 1 + k * 0.5
        m.add(Panel((u, L * v0), (u, L * v1), H - 16 - 3 * (k % 2), H, cc, painter=P.stripes(darker(col(cc), 0.15), 5, a=0.4),
                    thick=0))
    m.add(Panel((D / 2 + 2, L * 0.4), (D / 2 + 2, L * 0.55), H - 9, H, 'yellow', thick=0))
    m.body(2, D - 2, 2, L - 2)
    m.role('front', D, D + 14, 2, L - 2)
    return m


def aframe(ctx, view, D, v, H, c):
    a = view.pt(0, v, 0)
    b = view.pt(D, v, 0)
    t = view.pt(D / 2, v, H)
    ctx.move_to(*a)
    ctx.line_to(*t)
    ctx.line_to(*b)
    iso.stroke(ctx, c, 1.8, 1.0)


@recipe('ironing')
def r_ironing(it):
    L, D, H = dims(it, (52, 14, 20))
    m = Model()
    shadow(m, rect(0, D, L * 0.12, L * 0.88), a=0.2)
    for vv in (L * 0.25, L * 0.7):
        m.add(Custom((0, D, vv, vv + 1, 0, H), lambda ctx, view, vv=vv: cross_legs(ctx, view, D, vv, H)))
    board = [(1, L * 0.1), (D - 1, L * 0.1), (D - 1, L * 0.78), (D / 2, L), (1, L * 0.78)]
    m.add(Flat(board, H, it.c(0, 'sky'), thick=1.5, painter=lambda ctx, view: None))
    m.add(Box(D * 0.3, D * 0.7, L * 0.2, L * 0.36, H, H + 4, 'white', top='ltgrey'))
    m.body(1, D - 1, L * 0.15, L * 0.85)
    m.role('front', D, D + 14, L * 0.1, L * 0.9)
    return m


def cross_legs(ctx, view, D, v, H):
    a, b = view.pt(1, v, 0), view.pt(D - 1, v + 8, 0)
    c_, d = view.pt(1, v + 8, H), view.pt(D - 1, v, H)
    ctx.move_to(*a)
    ctx.line_to(*d)
    ctx.move_to(*b)
    ctx.line_to(*c_)
    iso.stroke(ctx, 'steel', 1.6, 1.0)


@recipe('grill')
def r_grill(it):
    """Grills: kettle, gas cart or a big steel one; the smoke strip rises from the
    cooking grate."""
    style = it.arg('style', 'kettle')
    c = col(it.c(0, 'black'))
    m = Model()
    if style == 'kettle':
        R, H = 13, 26
        shadow(m, ellipse_poly(14, 14, 13, 13), a=0.22)
        for a in (0.3, 2.4, 4.5):
            m.add(Cyl(14 + math.cos(a) * 9, 14 + math.sin(a) * 9, 1.0, 0, H - 10, 'dkgrey'))
        m.add(Cyl(14, 14, R, H - 12, H - 2, c, r1=R))
        m.add(Custom((1, 27, 1, 27, H - 2, H + 9), lambda ctx, view: dome(ctx, view, 14, 14, R, H - 2, c)))
        grate = (14, 14, H)
        gu0, gu1, gv0, gv1 = 2, 26, 2, 26
    else:
        L, D, H = (54, 26, 26) if style == 'gas' else (74, 30, 28)
        body = c
        m.add(Box(2, D - 2, 4, L - 4, 4, H - 10, darker(body, 0.1), decals={'+u': P.doors(2, body, 'chrome')}))
        for du in (3, D - 5):
            for dv in (5, L - 7):
                m.add(Cyl(du, dv, 1.5, 0, 4, 'black'))
        m.add(Box(0, D, L * 0.22, L * 0.78, H - 10, H - 2, body))
        m.add(Box(2, D - 2, 0, L * 0.22, H - 8, H - 6, 'steel'))
        m.add(Box(2, D - 2, L * 0.78, L, H - 8, H - 6, 'steel'))
        m.add(Custom((0, D, L * 0.22, L * 0.78, H - 2, H + 8),
                     lambda ctx, view: lid(ctx, view, D, L * 0.22, L * 0.78, H - 2, body)))
        if style == 'deluxe':
            m.add(Cyl(D / 2, L * 0.1, 3, H - 6, H - 3, 'black'))
            m.add(Box(D * 0.3, D * 0.7, L * 0.82, L * 0.95, H - 6, H - 3, 'wood'))
        grate = (D / 2, L / 2, H)
        gu0, gu1, gv0, gv1 = 0, D, 0, L
    m.body(gu0, gu1, gv0, gv1)
    m.role('front', gu1 + 2, gu1 + 18, gv0 + 2, gv1 - 2)
    # the smoke strip rises over the left of the picture (its offset is fixed by the
    # catalogue); the drawing is not pinned to it
    return m


def dome(ctx, view, cu, cv, R, z, c):
    x, y = view.pt(cu, cv, z)
    r = R * math.sqrt(2)
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1, 0.75)
    ctx.arc(0, 0, r, math.pi, 0)
    ctx.restore()
    ctx.close_path()
    iso.fill_keep(ctx, lighter(c, 0.15))
    iso.stroke(ctx)
    iso.ellipse(ctx, x, y - r * 0.75, 2.5, 1.5)
    iso.fill(ctx, 'dkgrey')


def lid(ctx, view, D, v0, v1, z, c):
    pts = []
    for k in range(13):
        a = math.pi * k / 12
        pts.append((D / 2 - math.cos(a) * D / 2, math.sin(a) * 9))
    for v in (v0, v1):
        pass
    # the half-round lid as a band between its two ends
    left = [view.pt(u, v0, z + h) for u, h in pts]
    right = [view.pt(u, v1, z + h) for u, h in pts]
    for i in range(len(pts) - 1):
        iso.path(ctx, [left[i], left[i + 1], right[i + 1], right[i]])
        iso.fill(ctx, iso.scale(c, 0.75 + 0.3 * math.sin(math.pi * i / 12)))
    iso.path(ctx, left if view.pt(0, v0)[0] > view.pt(0, v1)[0] else right)
    iso.fill_keep(ctx, iso.scale(c, 0.85))
    iso.stroke(ctx)
    a = view.pt(D, v0 + (v1 - v0) * 0.3, z + 2)
    b = view.pt(D, v0 + (v1 - v0) * 0.7, z + 2)
    ctx.move_to(*a)
    ctx.line_to(*b)
    iso.stroke(ctx, 'chrome', 2, 1.0)


# ------------------------------------------------------------------ screens, tanks ----
@recipe('aquarium')
def r_aquarium(it):
    (x0, y0), (x1, y1), ow = it.overlay
    oh = int(it.arg('oh', 40))
    slant = int(it.arg('slant', 6))
    m = Model()
    stand_h = 18

    def water(ctx, pts):
        # gravel and a plant behind the strip's fish
        a, b, c_, d = pts
        ctx.move_to(*d)
        ctx.line_to(*c_)
        ctx.line_to(c_[0], c_[1] - 5)
        ctx.line_to(d[0], d[1] - 5)
        ctx.close_path()
        iso.fill(ctx, 'sand')
    box, f, width = screen_front(m, it, ow, oh, slant, 3, 18, stand_h, 'dkgrey', screen_c=mix('water', 'glass', 0.4),
                                 extra=water, top_c='dkgrey')
    stand = YawBox(box.cu, box.cv, f, width, box.depth, 0, stand_h, 'wood', top=lighter(col('wood'), 0.1),
                   decals={'front': P.doors(2, col('wood'), 'gold')})
    m.solids.insert(0, stand)
    m.region(TOP, box.ground_corners())
    front_role(m, box, 14)
    return m


@recipe('fishbowl')
def r_fishbowl(it):
    m = Model()
    R = 9
    m.add(Box(2, 22, 2, 22, 0, 3, 'wood'))

    def bowl(ctx, view):
        x, y = view.pt(12, 12, 3)
        iso.ellipse(ctx, x, y - 12, 14, 12)
        iso.fill_keep(ctx, mix('water', 'glass', 0.5), 0.85)
        iso.stroke(ctx, 'steelblue', 1.0, 0.8)
        iso.ellipse(ctx, x, y - 22, 9, 2.5)
        iso.fill(ctx, 'glass', 0.9)
        fx = x + (-3 if not view.mirror else 3)
        iso.ellipse(ctx, fx, y - 12, 4, 2.6)
        ctx.move_to(fx + (3 if not view.mirror else -3), y - 12)
        ctx.rel_line_to(4 if not view.mirror else -4, -2.5)
        ctx.rel_line_to(0, 5)
        iso.fill(ctx, 'orange')
        iso.ellipse(ctx, x + 5, y - 17, 1.2, 1.2)
        iso.stroke(ctx, 'white', 0.7, 0.9)
        iso.ellipse(ctx, x - 6, y - 16, 2, 4)
        iso.fill(ctx, 'white', 0.35)
    m.add(Custom((2, 22, 2, 22, 3, 28), bowl))
    m.region(TOP, rect(2, 22, 2, 22))
    m.role('front', 24, 38, 2, 22)
    return m


@recipe('hearth')
def r_hearth(it):
    """A stone fireplace; its opening lies under the flame strip (area x 30..80,
    y 50..102 of the strip)."""
    m = Model()
    f = yaw_for_slant(4, 80)
    k = f[0] - f[1]
    width = 96 / k
    depth = 24
    z0, z1 = 0, 80
    box = YawBox(depth, 0, f, width, depth, z0, z1, 'tan', top='beige',
                 decals={'front': stones})
    m.add(box)
    fl = box.ground_corners()[0]
    # the opening: 52 wide, 50 high, centred on the front, its bottom at z 4
    ou, ov = fl[0] + f[0] * 22 / k, fl[1] + f[1] * 22 / k
    x = ou - ov
    y = (ou + ov) / 2.0 - 56
    # the strip's flame area starts 30, 50 in from its corner
    m.anchor = (x - 30 + 0, y - 50, 110)

    def opening(ctx, view):
        ax, ay, _ = m.anchor
        x0_, y0_ = ax + 26, ay + 48
        pts = [(x0_, y0_ + 4), (x0_ + 58, y0_), (x0_ + 58, y0_ + 52), (x0_, y0_ + 56)]
        if view.mirror:
            pts = [(-px, py) for px, py in pts]
        pts = [(px + view.tx, py + view.ty) for px, py in pts]
        iso.path(ctx, pts)
        iso.fill_keep(ctx, (0.12, 0.08, 0.06))
        iso.stroke(ctx, 'dkbrown', 2, 0.9)
        # mantel shelf
        a, b = pts[0], pts[1]
        ctx.move_to(a[0] - 18, a[1] - 14)
        ctx.line_to(b[0] + 18, b[1] - 14)
        iso.stroke(ctx, 'dkbrown', 4, 1.0)
    m.add(Custom((box.u0, box.u1 + 0.01, box.v0, box.v1 + 0.01, z0, z1), opening))
    m.region(BODY, box.ground_corners())
    front_role(m, box, 16, shrink=10)
    return m


def stones(ctx, w, h):
    r = P.Rand(int(w * 7 + h))
    rows = 9
    for j in range(rows):
        y = h * j / rows
        x = -r.uniform(0, 6)
        while x < w:
            sw = r.uniform(6, 12)
            ctx.rectangle(x + 0.6, y + 0.6, sw - 1.2, h / rows - 1.2)
            P.rgba(ctx, mix('tan', r.pick(['beige', 'brown', 'grey']), r.uniform(0.1, 0.4)))
            ctx.fill()
            x += sw


# ------------------------------------------------------------------ games -------------
@recipe('arcade')
def r_arcade(it):
    """Slot machine, pachinko and pinball cabinets with their names lit on top."""
    style = it.arg('style', 'slot')
    m = Model()
    if style == 'pinball':
        L, D = 26, 56
        legs = 14
        c = col(it.c(0, 'purple'))
        for du in (3, D - 4):
            for dv in (3, L - 3):
                m.add(Cyl(du, dv, 1.3, 0, legs, 'chrome'))
        m.add(Custom((0, D, 0, L, legs, legs + 12), lambda ctx, view: pinball_table(ctx, view, D, L, legs, c)))
        m.add(Box(-2, 5, -1, L + 1, legs, legs + 44, c, decals={'+u': P.many(
            P.inset(P.solid('navy'), 0.1, 0.08, 0.9, 0.62),
            P.inset(P.label('PINBALL', 'yellow'), 0.1, 0.1, 0.9, 0.45),
            P.inset(P.motifs('stars', 'pink', 3), 0.1, 0.42, 0.9, 0.62))}))
        m.body(0, D, 0, L)
        m.role('front', D + 1, D + 15, 2, L - 2)
        return m
    if style == 'pachinko':
        (x0, y0), (x1, y1), ow = it.overlay
        f = yaw_for_slant(3, 60)
        k = f[0] - f[1]
        width = 50 / k
        box = YawBox(18, 0, f, width, 18, 0, 96, it.c(0, 'red'), top=darker(col(it.c(0, 'red')), 0.2),
                     decals={'front': pachinko_face})
        m.add(box)
        fl = box.ground_corners()[0]
        x = fl[0] - fl[1]
        y = (fl[0] + fl[1]) / 2.0 - 96
        # the strip's lights fall over the face, which starts 10 in from the strip's edge
        m.anchor = (x - 10, y - 16, ow)
        m.region(BODY, box.ground_corners())
        front_role(m, box, 14)
        return m
    # slot machine: the reels window under its strip, near the top of the cabinet
    (x0, y0), (x1, y1), ow = it.overlay
    oh = 26
    body_c = col(it.c(0, 'black'))
    box, f, width = screen_front(m, it, ow, oh, 0, 5, 4, 40, body_c, screen_c='white',
                                 bezel_top=2, bezel_bottom=6, top_c='gold')
    base = YawBox(box.cu, box.cv, f, width, 20, 0, 42, darker(body_c, 0.1), top=darker(body_c, 0.2),
                  decals={'front': P.many(P.inset(P.label('SLOTS', 'yellow', bg='red', border='gold'), 0.12, 0.08, 0.88, 0.36),
                                          P.inset(P.label('777', 'red', bg='white'), 0.25, 0.48, 0.75, 0.78),
                                          P.inset(P.solid('gold'), 0.2, 0.86, 0.8, 0.94))})
    m.solids.insert(0, base)

    def handle(ctx, view):
        fl, fr = box.ground_corners()[0], box.ground_corners()[1]
        a = view.pt(fl[0], fl[1], 50)
        b = view.pt(fr[0], fr[1], 50)
        x = max(a[0], b[0])
        y = (a[1] + b[1]) / 2.0
        ctx.move_to(x, y + 6)
        ctx.line_to(x + 5, y + 6)
        ctx.line_to(x + 5, y - 12)
        iso.stroke(ctx, 'chrome', 2, 1.0)
        iso.ellipse(ctx, x + 5, y - 13, 2.6, 2.6)
        iso.fill(ctx, 'red')
    m.add(Custom((box.u0, box.u1 + 0.02, box.v0, box.v1 + 0.02, 0, box.z1), handle))
    m.region(BODY, base.ground_corners())
    front_role(m, box, 14)
    return m


def pinball_table(ctx, view, D, L, z, c):
    # a sloped playfield: higher at the back (u = 0)
    pts = [(0, 0, z + 12), (D, 0, z + 6), (D, L, z + 6), (0, L, z + 12)]
    base = [(0, 0, z), (D, 0, z), (D, L, z), (0, L, z)]
    for face in ((base[1], base[2], pts[2], pts[1]), (base[2], base[3], pts[3], pts[2])):
        q = [view.pt(*p) for p in face]
        iso.path(ctx, q)
        iso.fill_keep(ctx, iso.scale(c, 0.75))
        iso.stroke(ctx)
    top = [view.pt(*p) for p in pts]
    iso.path(ctx, top)
    iso.fill_keep(ctx, 'navy')
    iso.stroke(ctx, 'chrome', 1.5, 0.9)
    for (u, v, cc) in ((D * 0.3, L * 0.3, 'red'), (D * 0.35, L * 0.7, 'yellow'), (D * 0.55, L * 0.5, 'lime')):
        x, y = view.pt(u, v, z + 12 - 6 * u / D)
        iso.ellipse(ctx, x, y, 3, 1.8)
        iso.fill(ctx, cc)
    x, y = view.pt(D * 0.85, L * 0.5, z + 7)
    ctx.move_to(x - 5, y - 1)
    ctx.line_to(x + 5, y + 1)
    iso.stroke(ctx, 'white', 1.5, 1.0)


def pachinko_face(ctx, w, h):
    ctx.rectangle(3, 3, w - 6, h * 0.72)
    P.rgba(ctx, 'white')
    ctx.fill()
    r = P.Rand(77)
    for k in range(40):
        iso.ellipse(ctx, r.uniform(6, w - 6), r.uniform(14, h * 0.7), 0.7, 0.7)
        P.rgba(ctx, 'dkgrey')
        ctx.fill()
    iso.ellipse(ctx, w / 2, h * 0.42, w * 0.14, w * 0.14)
    P.rgba(ctx, 'gold')
    ctx.fill()
    ctx.save()
    ctx.rectangle(3, 3, w - 6, 11)
    P.rgba(ctx, 'navy')
    ctx.fill()
    ctx.translate(3, 3)
    iso.text_on(ctx, 'PACHINKO', w - 6, 11, c='yellow')
    ctx.restore()
    ctx.rectangle(w * 0.15, h * 0.8, w * 0.7, h * 0.1)
    P.rgba(ctx, 'chrome')
    ctx.fill()


@recipe('pool_table')
def r_pool_table(it):
    L, D, H = dims(it, (56, 100, 18))
    c = col(it.c(0, 'wood'))
    m = Model()
    shadow(m, rect(-1, D + 1, -1, L + 1))
    for du in (4, D / 2, D - 8):
        for dv in (4, L - 8):
            m.add(Box(du, du + 4, dv, dv + 4, 0, H - 5, darker(c, 0.2)))
    m.add(Box(0, D, 0, L, H - 5, H, c, top=darker(c, 0.1)))

    def felt(ctx, view):
        pts = [view.pt(u, v, H) for u, v in ((4, 4), (D - 4, 4), (D - 4, L - 4), (4, L - 4))]
        iso.path(ctx, pts)
        iso.fill(ctx, 'green')
        for u in (4, D / 2, D - 4):
            for v in (4, L - 4):
                x, y = view.pt(u, v, H)
                iso.ellipse(ctx, x, y, 2.5, 1.5)
                iso.fill(ctx, 'black')
        for k, cc in enumerate(('red', 'yellow', 'blue', 'orange', 'white', 'black')):
            x, y = view.pt(D * (0.3 + 0.06 * (k % 3)), L * (0.35 + 0.12 * (k // 3)), H)
            iso.ellipse(ctx, x, y - 1, 2, 2)
            iso.fill(ctx, cc)
        a = view.pt(D * 0.55, L * 0.3, H + 2)
        b = view.pt(D * 0.95, L * 0.75, H + 2)
        ctx.move_to(*a)
        ctx.line_to(*b)
        iso.stroke(ctx, 'tan', 1.6, 1.0)
    m.add(Custom((0, D, 0, L, H, H + 2), felt))
    m.body(0, D, 0, L)
    m.role('around', D + 2, D + 16, 0, L)
    m.role('around', 0, D, L + 2, L + 16)
    return m


@recipe('foosball')
def r_foosball(it):
    L, D, H = dims(it, (34, 56, 22))
    c = col(it.c(0, 'wood'))
    m = Model()
    shadow(m, rect(-1, D + 1, -1, L + 1))
    for du in (3, D - 6):
        for dv in (3, L - 6):
            m.add(Box(du, du + 3, dv, dv + 3, 0, H - 8, darker(c, 0.25)))
    m.add(Box(0, D, 0, L, H - 8, H, c))

    def field(ctx, view):
        pts = [view.pt(u, v, H) for u, v in ((3, 3), (D - 3, 3), (D - 3, L - 3), (3, L - 3))]
        iso.path(ctx, pts)
        iso.fill(ctx, 'green')
        for k in range(6):
            u = D * (0.14 + 0.145 * k)
            a = view.pt(u, -5, H + 4)
            b = view.pt(u, L + 5, H + 4)
            ctx.move_to(*a)
            ctx.line_to(*b)
            iso.stroke(ctx, 'chrome', 1.2, 1.0)
            for j in range(3):
                x, y = view.pt(u, L * (0.25 + 0.25 * j), H + 4)
                ctx.rectangle(x - 1.2, y - 1, 2.4, 5)
                iso.fill(ctx, 'red' if k % 2 else 'blue')
    m.add(Custom((0, D, -5, L + 5, H, H + 6), field))
    m.body(0, D, 0, L)
    m.role('front', 0, D, L + 6, L + 20)
    return m


@recipe('piano')
def r_piano(it):
    style = it.arg('style', 'upright')
    c = col(it.c(0, 'black'))
    m = Model()
    if style == 'upright':
        L, D, H = dims(it, (60, 22, 44))
        m.add(Box(0, D, 0, L, 0, H, c, top=lighter(c, 0.15)))
        m.add(Box(D, D + 10, 2, L - 2, 18, 22, c, top='white',
                  decals={'top': keys}))
        m.add(Box(D + 18, D + 28, L * 0.3, L * 0.7, 0, 12, c))
        m.body(0, D + 10, 0, L)
        m.role('front', D + 10, D + 30, L * 0.25, L * 0.75)
    else:
        L, D, H = dims(it, (62, 76, 22))
        for (u, v) in ((10, 10), (D * 0.7, 8), (D * 0.3, L - 10)):
            m.add(Cyl(u, v, 2, 0, H - 6, c))
        curve = []
        for k in range(17):
            a = math.pi * k / 16
            curve.append((D * 0.35 + math.sin(a) * D * 0.62, L * 0.5 - math.cos(a) * L * 0.5))
        body = [(0, L * 0.05)] + curve + [(0, L)]
        m.add(Custom((0, D, 0, L, H - 6, H + 22), lambda ctx, view: grand(ctx, view, body, H, c, L)))
        m.add(Box(-10, 0, 4, L - 4, H - 8, H - 4, c, top='white', decals={'top': keys}))
        m.add(Box(-26, -16, L * 0.3, L * 0.7, 0, 12, c))
        m.body(-10, D * 0.9, 0, L)
        m.role('front', -34, -12, L * 0.2, L * 0.8)
    return m


def keys(ctx, w, h):
    n = 14
    for k in range(n):
        ctx.rectangle(w * k / n, 0, w / n - 0.5, h)
        P.rgba(ctx, 'white')
        ctx.fill()
    for k in range(n):
        if k % 7 in (0, 1, 3, 4, 5):
            ctx.rectangle(w * (k + 0.65) / n, 0, w / n * 0.6, h * 0.55)
            P.rgba(ctx, 'black')
            ctx.fill()


def grand(ctx, view, body, H, c, L):
    bot = [view.pt(u, v, H - 6) for u, v in body]
    top = [view.pt(u, v, H) for u, v in body]
    n = len(body)
    for i in range(n):
        j = (i + 1) % n
        iso.path(ctx, [bot[i], bot[j], top[j], top[i]])
        iso.fill(ctx, iso.scale(c, 0.8))
    iso.path(ctx, top)
    iso.fill_keep(ctx, lighter(c, 0.18))
    iso.stroke(ctx, 'dkgrey', 1.0, 0.8)
    # the lid, propped open along its straight side: higher the further from it
    lid = [view.pt(u, v, H + 2 + 20 * (1 - v / float(L))) for u, v in body]
    hinge = [view.pt(u, v, H) for u, v in body if v >= L * 0.98]
    iso.path(ctx, lid)
    iso.fill_keep(ctx, lighter(c, 0.08), 0.97)
    iso.stroke(ctx, 'dkgrey', 1.0, 0.8)
    # the prop stick
    mid = body[len(body) // 2]
    a = view.pt(mid[0] * 0.8, mid[1] * 0.8 + L * 0.1, H)
    b = view.pt(mid[0] * 0.8, mid[1] * 0.8 + L * 0.1, H + 2 + 20 * (1 - (mid[1] * 0.8 + L * 0.1) / float(L)))
    ctx.move_to(*a)
    ctx.line_to(*b)
    iso.stroke(ctx, 'dkgrey', 1.2, 1.0)


@recipe('guitar')
def r_guitar(it):
    m = Model()
    c = col(it.c(0, 'orange'))

    def g(ctx, view):
        x, y = view.pt(10, 10, 0)
        ctx.move_to(x - 6, y)
        ctx.line_to(x, y - 10)
        ctx.line_to(x + 6, y)
        iso.stroke(ctx, 'black', 1.5, 1.0)
        ctx.save()
        ctx.translate(x, y - 14)
        ctx.rotate(-0.18 if not view.mirror else 0.18)
        iso.ellipse(ctx, 0, 0, 9, 8)
        iso.ellipse(ctx, 0, -10, 7, 6.5)
        iso.fill_keep(ctx, c)
        iso.stroke(ctx)
        iso.ellipse(ctx, 0, -6, 2.6, 2.6)
        iso.fill(ctx, 'dkbrown')
        ctx.rectangle(-1.6, -40, 3.2, 28)
        iso.fill(ctx, 'dkbrown')
        ctx.rectangle(-2.5, -46, 5, 7)
        iso.fill(ctx, 'black')
        for s in (-0.8, 0.8):
            ctx.move_to(s, -44)
            ctx.line_to(s, 2)
        iso.stroke(ctx, 'white', 0.4, 0.8)
        ctx.restore()
    shadow(m, rect(3, 17, 3, 17), a=0.2)
    m.add(Custom((2, 18, 2, 18, 0, 60), g))
    m.body(3, 17, 3, 17)
    m.role('front', 20, 34, 0, 20)
    return m


@recipe('music')
def r_music(it):
    """The radio and the music player with speakers."""
    m = Model()
    if it.arg('style') == 'radio':
        m.add(Box(0, 16, 0, 30, 0, 22, 'wood', decals={'+u': radio_face}))

        def arch(ctx, view):
            pass
        m.region(TOP, rect(0, 16, 0, 30))
        m.role('front', 18, 32, 0, 30)
        return m
    for vv in (0, 32):
        m.add(Box(2, 14, vv, vv + 10, 0, 24, 'black', decals={'+u': speaker_face}))
    m.add(Box(4, 12, 14, 28, 0, 4, 'dkgrey'))
    m.add(Box(6, 9, 17, 25, 4, 16, 'white', decals={'+u': mp3_face}))
    m.region(TOP, rect(2, 14, 0, 42))
    m.role('front', 16, 30, 0, 42)
    return m


def radio_face(ctx, w, h):
    ctx.move_to(2, h - 2)
    ctx.line_to(2, h * 0.35)
    ctx.curve_to(2, -h * 0.1, w - 2, -h * 0.1, w - 2, h * 0.35)
    ctx.line_to(w - 2, h - 2)
    ctx.close_path()
    P.rgba(ctx, 'dkbrown')
    ctx.fill()
    ctx.rectangle(w * 0.15, h * 0.3, w * 0.7, h * 0.3)
    P.rgba(ctx, 'cream')
    ctx.fill()
    for k in range(6):
        ctx.move_to(w * (0.2 + 0.11 * k), h * 0.34)
        ctx.line_to(w * (0.2 + 0.11 * k), h * 0.5)
    P.rgba(ctx, 'ink')
    ctx.set_line_width(0.5)
    ctx.stroke()
    for x in (0.28, 0.72):
        iso.ellipse(ctx, w * x, h * 0.8, 2, 2)
        P.rgba(ctx, 'gold')
        ctx.fill()


def speaker_face(ctx, w, h):
    for y, r in ((0.3, 0.28), (0.72, 0.38)):
        iso.ellipse(ctx, w / 2, h * y, w * r, w * r)
        P.rgba(ctx, 'dkgrey')
        ctx.fill()
        iso.ellipse(ctx, w / 2, h * y, w * r * 0.35, w * r * 0.35)
        P.rgba(ctx, 'grey')
        ctx.fill()


def mp3_face(ctx, w, h):
    ctx.rectangle(w * 0.15, h * 0.1, w * 0.7, h * 0.4)
    P.rgba(ctx, 'sky')
    ctx.fill()
    iso.ellipse(ctx, w / 2, h * 0.72, w * 0.28, w * 0.28)
    P.rgba(ctx, 'ltgrey')
    ctx.fill()


@recipe('telescope')
def r_telescope(it):
    m = Model()

    def tel(ctx, view):
        x, y = view.pt(12, 12, 0)
        for dx in (-9, 0, 9):
            ctx.move_to(x, y - 26)
            ctx.line_to(x + dx, y + (0 if dx else 4))
        iso.stroke(ctx, 'dkgrey', 1.6, 1.0)
        ctx.save()
        ctx.translate(x, y - 30)
        ctx.rotate(-0.6 if not view.mirror else 0.6 - math.pi)
        ctx.rectangle(-14, -3.5, 30, 7)
        iso.fill_keep(ctx, 'white')
        iso.stroke(ctx)
        ctx.rectangle(14, -4.5, 5, 9)
        iso.fill_keep(ctx, 'navy')
        iso.stroke(ctx)
        ctx.rectangle(-18, -2, 4, 4)
        iso.fill(ctx, 'black')
        ctx.restore()
    shadow(m, ellipse_poly(12, 12, 9, 9), a=0.2)
    m.add(Custom((2, 22, 2, 22, 0, 50), tel))
    m.body(4, 20, 4, 20)
    m.role('front', 22, 36, 0, 24)
    return m


@recipe('treadmill')
def r_treadmill(it):
    L, D, H = dims(it, (26, 70, 8))
    m = Model()
    shadow(m, rect(-1, D + 1, -1, L + 1))
    m.add(Box(0, D, 0, L, 0, H, 'dkgrey', top='black', decals={'top': P.stripes('grey', 14, vertical=True, a=0.5)}))
    for vv in (0, L - 3):
        m.add(Box(2, 5, vv, vv + 3, H, 40, 'grey'))
    m.add(Box(0, 10, -2, L + 2, 36, 42, 'dkgrey', top='grey', decals={'top': P.inset(P.solid('lime'), 0.3, 0.2, 0.7, 0.8)}))
    m.body(0, 8, 0, L)
    m.role('belt', 12, D - 4, 2, L - 2)
    return m


@recipe('scale')
def r_scale(it):
    m = Model()
    m.add(Box(0, 18, 0, 18, 0, 3, 'white', top='white', decals={'top': scale_top}))
    m.role('on', 0, 18, 0, 18)
    return m


def scale_top(ctx, w, h):
    iso.ellipse(ctx, w / 2, h * 0.3, w * 0.2, h * 0.16)
    P.rgba(ctx, 'ink')
    ctx.set_line_width(0.8)
    ctx.stroke()
    ctx.move_to(w / 2, h * 0.3)
    ctx.line_to(w * 0.6, h * 0.2)
    ctx.stroke()
    for x in (0.3, 0.7):
        ctx.rectangle(w * x - w * 0.1, h * 0.55, w * 0.2, h * 0.35)
        P.rgba(ctx, 'ltgrey')
        ctx.fill()


@recipe('towel_rack')
def r_towel_rack(it):
    L, D, H = dims(it, (34, 10, 40))
    c = it.c(0, 'blue')
    m = Model()
    for vv in (0, L - 2):
        m.add(Box(3, 5, vv, vv + 2, 0, H, 'chrome'))
        m.add(Box(0, 8, vv - 1, vv + 3, 0, 1.5, 'chrome'))
    for k, z in enumerate((H - 2, H * 0.55)):
        m.add(Panel((4 + k * 1.5, 2), (4 + k * 1.5, L - 2), z - 16, z, c if k == 0 else lighter(col(c), 0.25),
                    painter=P.stripes('white', 7, a=0.35), thick=1))
    m.body(1, 7, 0, L)
    m.role('front', 9, 23, 0, L)
    return m
