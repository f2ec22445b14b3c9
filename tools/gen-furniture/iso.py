"""Three-quarter view drawing of furniture: solids placed on the floor of the house's
view and drawn in depth order.

Ground coordinates are the house map's: u grows to the south-east and v to the
south-west (the map's p and q), z is the height in pixels. A ground point (u, v) at
height z is drawn at x = u - v, y = (u + v) / 2 - z, the projection of the map tiles.

Every solid knows its ground box (for the depth order) and draws itself through a
View, which maps scene points to picture pixels and can mirror the scene (u and v
exchanged) or turn it half round; faces are shaded by the way they face after that,
so the light always comes from the same side.
"""

import math

import cairo

# ------------------------------------------------------------------ colours -------------
PALETTE = {
    'ink': (0.16, 0.13, 0.12), 'white': (0.96, 0.95, 0.92), 'cream': (0.93, 0.89, 0.78),
    'beige': (0.84, 0.76, 0.62), 'tan': (0.76, 0.62, 0.44), 'brown': (0.52, 0.34, 0.2),
    'dkbrown': (0.36, 0.23, 0.14), 'wood': (0.66, 0.47, 0.29), 'birch': (0.86, 0.74, 0.54),
    'black': (0.17, 0.17, 0.19), 'grey': (0.55, 0.56, 0.58), 'ltgrey': (0.78, 0.79, 0.8),
    'dkgrey': (0.32, 0.33, 0.36), 'steel': (0.72, 0.75, 0.78), 'chrome': (0.82, 0.84, 0.87),
    'red': (0.8, 0.2, 0.18), 'dkred': (0.55, 0.12, 0.12), 'rose': (0.9, 0.56, 0.62),
    'pink': (0.95, 0.6, 0.74), 'orange': (0.95, 0.55, 0.18), 'gold': (0.86, 0.68, 0.22),
    'yellow': (0.97, 0.84, 0.25), 'green': (0.3, 0.62, 0.3), 'dkgreen': (0.16, 0.4, 0.2),
    'olive': (0.45, 0.5, 0.26), 'leaf': (0.36, 0.66, 0.28), 'teal': (0.2, 0.58, 0.6),
    'blue': (0.24, 0.44, 0.78), 'dkblue': (0.14, 0.24, 0.46), 'sky': (0.55, 0.76, 0.92),
    'steelblue': (0.36, 0.5, 0.64), 'purple': (0.52, 0.32, 0.66), 'plum': (0.46, 0.22, 0.36),
    'water': (0.35, 0.66, 0.86), 'glass': (0.7, 0.86, 0.94), 'sand': (0.9, 0.8, 0.56),
    'skin': (0.94, 0.76, 0.62), 'canvas': (0.94, 0.92, 0.86), 'screen': (0.1, 0.12, 0.16),
    'fur': (0.62, 0.44, 0.28), 'lime': (0.62, 0.8, 0.3), 'navy': (0.12, 0.16, 0.34),
    'mint': (0.62, 0.86, 0.74), 'lilac': (0.74, 0.62, 0.86), 'maroon': (0.42, 0.1, 0.16),
}


def col(c):
    """A colour by name, "#rrggbb" or an (r, g, b) tuple of 0..1."""
    if isinstance(c, str):
        if c.startswith('#'):
            return tuple(int(c[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
        return PALETTE[c]
    return tuple(c)


def mix(a, b, t):
    a, b = col(a), col(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def scale(c, f):
    return tuple(max(0.0, min(1.0, v * f)) for v in col(c))


def lighter(c, t=0.3):
    return mix(c, (1, 1, 1), t)


def darker(c, t=0.3):
    return mix(c, (0, 0, 0), t)


EDGE = (0.2, 0.16, 0.14)


# ------------------------------------------------------------------ the view ------------
class View:
    """Scene (object) coordinates to picture pixels.

    mirror exchanges u and v (the picture flipped left to right); half turns the object
    round its centre (cu, cv) before that (the back view of a footprint B)."""

    def __init__(self, tx, ty, mirror=False, half=False, centre=(0.0, 0.0)):
        self.tx, self.ty = tx, ty
        self.mirror, self.half = mirror, half
        self.cu, self.cv = centre

    def ground(self, u, v):
        """The object point (u, v) as placed on the floor of this view."""
        if self.half:
            u, v = 2 * self.cu - u, 2 * self.cv - v
        if self.mirror:
            u, v = v, u
        return u, v

    def vec(self, du, dv):
        if self.half:
            du, dv = -du, -dv
        if self.mirror:
            du, dv = dv, du
        return du, dv

    def pt(self, u, v, z=0.0):
        u, v = self.ground(u, v)
        return (u - v + self.tx, (u + v) / 2.0 - z + self.ty)


def shade_of(nu, nv, nz):
    """Brightness of a face by its normal (in view ground coordinates)."""
    if nz > 0.5:
        return 1.0
    n = math.hypot(nu, nv) or 1.0
    nu, nv = nu / n, nv / n
    return 0.775 + 0.085 * (nu - nv)


def visible(nu, nv, nz):
    # The viewer looks from the south, down: towards (-1, -1, -1) in (u, v, z).
    return nu + nv + nz > 1e-6


def path(ctx, pts):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def fill(ctx, c, a=1.0):
    r, g, b = col(c)
    ctx.set_source_rgba(r, g, b, a)
    ctx.fill()


def fill_keep(ctx, c, a=1.0):
    r, g, b = col(c)
    ctx.set_source_rgba(r, g, b, a)
    ctx.fill_preserve()


def stroke(ctx, c=EDGE, w=1.0, a=0.7):
    r, g, b = col(c)
    ctx.set_source_rgba(r, g, b, a)
    ctx.set_line_width(w)
    ctx.stroke()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


# ------------------------------------------------------------------ solids --------------
class Solid:
    """Something with a ground box u0..u1, v0..v1 and heights z0..z1 (object coords)."""
    u0 = u1 = v0 = v1 = z0 = z1 = 0.0

    def box_in(self, view):
        a = view.ground(self.u0, self.v0)
        b = view.ground(self.u1, self.v1)
        return (min(a[0], b[0]), max(a[0], b[0]), min(a[1], b[1]), max(a[1], b[1]), self.z0, self.z1)

    def draw(self, ctx, view):
        raise NotImplementedError


class Box(Solid):
    """An upright box. top/side colours; faces: a dict face -> painter(ctx, quad, view)
    for decals (face names 'top', '+u', '-u', '+v', '-v' in object coordinates)."""

    def __init__(self, u0, u1, v0, v1, z0, z1, c, top=None, edge=EDGE, decals=None, alpha=1.0,
                 edge_w=1.0):
        self.u0, self.u1 = min(u0, u1), max(u0, u1)
        self.v0, self.v1 = min(v0, v1), max(v0, v1)
        self.z0, self.z1 = z0, z1
        self.c = col(c)
        self.top = col(top) if top is not None else lighter(self.c, 0.12)
        self.edge = edge
        self.decals = decals or {}
        self.alpha = alpha
        self.edge_w = edge_w

    def faces(self):
        u0, u1, v0, v1, z0, z1 = self.u0, self.u1, self.v0, self.v1, self.z0, self.z1
        return [
            ('top', (0, 0, 1), [(u0, v0, z1), (u1, v0, z1), (u1, v1, z1), (u0, v1, z1)]),
            ('+u', (1, 0, 0), [(u1, v0, z0), (u1, v1, z0), (u1, v1, z1), (u1, v0, z1)]),
            ('-u', (-1, 0, 0), [(u0, v1, z0), (u0, v0, z0), (u0, v0, z1), (u0, v1, z1)]),
            ('+v', (0, 1, 0), [(u1, v1, z0), (u0, v1, z0), (u0, v1, z1), (u1, v1, z1)]),
            ('-v', (0, -1, 0), [(u0, v0, z0), (u1, v0, z0), (u1, v0, z1), (u0, v0, z1)]),
        ]

    def draw(self, ctx, view):
        for name, n, quad in self.faces():
            nu, nv = view.vec(n[0], n[1])
            if not visible(nu, nv, n[2]):
                continue
            pts = [view.pt(*p) for p in quad]
            path(ctx, pts)
            base = self.top if name == 'top' else self.c
            fill_keep(ctx, scale(base, shade_of(nu, nv, n[2])), self.alpha)
            stroke(ctx, self.edge, self.edge_w, 0.55 * self.alpha)
            if name in self.decals:
                face_decal(ctx, view, quad, name, self.decals[name])


class YawBox(Solid):
    """A box turned on the floor: its front face runs along the ground direction f and
    faces f turned a quarter to the south. centre (cu, cv), width along f, depth behind."""

    def __init__(self, cu, cv, f, width, depth, z0, z1, c, top=None, decals=None, edge=EDGE):
        n = math.hypot(*f)
        self.f = (f[0] / n, f[1] / n)
        self.nrm = (-self.f[1], self.f[0])  # the front's normal, towards the viewer
        if self.nrm[0] + self.nrm[1] < 0:
            self.nrm = (-self.nrm[0], -self.nrm[1])
        self.cu, self.cv, self.width, self.depth = cu, cv, width, depth
        self.z0, self.z1 = z0, z1
        self.c = col(c)
        self.top = col(top) if top is not None else lighter(self.c, 0.12)
        self.decals = decals or {}
        self.edge = edge
        pts = self.ground_corners()
        self.u0, self.u1 = min(p[0] for p in pts), max(p[0] for p in pts)
        self.v0, self.v1 = min(p[1] for p in pts), max(p[1] for p in pts)

    def ground_corners(self):
        fu, fv = self.f
        nu, nv = self.nrm
        hw, d = self.width / 2.0, self.depth
        # front-left, front-right (along f), back-right, back-left
        fl = (self.cu - fu * hw, self.cv - fv * hw)
        fr = (self.cu + fu * hw, self.cv + fv * hw)
        br = (fr[0] - nu * d, fr[1] - nv * d)
        bl = (fl[0] - nu * d, fl[1] - nv * d)
        return [fl, fr, br, bl]

    def faces(self):
        fl, fr, br, bl = self.ground_corners()
        z0, z1 = self.z0, self.z1
        fu, fv = self.f
        nu, nv = self.nrm
        return [
            ('top', (0, 0, 1), [(bl[0], bl[1], z1), (br[0], br[1], z1), (fr[0], fr[1], z1), (fl[0], fl[1], z1)]),
            ('front', (nu, nv, 0), [(fl[0], fl[1], z0), (fr[0], fr[1], z0), (fr[0], fr[1], z1), (fl[0], fl[1], z1)]),
            ('back', (-nu, -nv, 0), [(br[0], br[1], z0), (bl[0], bl[1], z0), (bl[0], bl[1], z1), (br[0], br[1], z1)]),
            ('right', (fu, fv, 0), [(fr[0], fr[1], z0), (br[0], br[1], z0), (br[0], br[1], z1), (fr[0], fr[1], z1)]),
            ('left', (-fu, -fv, 0), [(bl[0], bl[1], z0), (fl[0], fl[1], z0), (fl[0], fl[1], z1), (bl[0], bl[1], z1)]),
        ]

    def draw(self, ctx, view):
        for name, n, quad in self.faces():
            nu, nv = view.vec(n[0], n[1])
            if not visible(nu, nv, n[2]):
                continue
            pts = [view.pt(*p) for p in quad]
            path(ctx, pts)
            base = self.top if name == 'top' else self.c
            fill_keep(ctx, scale(base, shade_of(nu, nv, n[2])))
            stroke(ctx, self.edge, 1.0, 0.55)
            if name in self.decals:
                face_decal(ctx, view, quad, name, self.decals[name])


class Cyl(Solid):
    """An upright cylinder (or a cone when r1 differs from r0) on ground point (cu, cv)."""

    def __init__(self, cu, cv, r, z0, z1, c, top=None, r1=None, edge=EDGE, top_painter=None):
        self.cu, self.cv, self.r, self.r1 = cu, cv, r, (r if r1 is None else r1)
        self.u0, self.u1 = cu - max(r, self.r1), cu + max(r, self.r1)
        self.v0, self.v1 = cv - max(r, self.r1), cv + max(r, self.r1)
        self.z0, self.z1 = z0, z1
        self.c = col(c)
        self.top = col(top) if top is not None else lighter(self.c, 0.12)
        self.edge = edge
        self.top_painter = top_painter

    def draw(self, ctx, view):
        x, yb = view.pt(self.cu, self.cv, self.z0)
        _, yt = view.pt(self.cu, self.cv, self.z1)
        rb, rt = self.r * math.sqrt(2), self.r1 * math.sqrt(2)
        # side: from the bottom ellipse's lower half to the top ellipse's
        ctx.move_to(x - rb, yb)
        ctx.save()
        ctx.translate(x, yb)
        ctx.scale(rb, rb / 2)
        ctx.arc_negative(0, 0, 1, math.pi, 0)
        ctx.restore()
        ctx.line_to(x + rt, yt)
        ctx.save()
        ctx.translate(x, yt)
        ctx.scale(max(rt, 0.01), max(rt, 0.01) / 2)
        ctx.arc_negative(0, 0, 1, 0, math.pi)
        ctx.restore()
        ctx.close_path()
        grad = cairo.LinearGradient(x - rb, 0, x + rb, 0)
        c = self.c
        grad.add_color_stop_rgb(0, *scale(c, 0.68))
        grad.add_color_stop_rgb(0.45, *scale(c, 0.92))
        grad.add_color_stop_rgb(1, *scale(c, 0.78))
        ctx.set_source(grad)
        ctx.fill_preserve()
        stroke(ctx, self.edge, 1.0, 0.5)
        if rt > 0.3:
            ellipse(ctx, x, yt, rt, rt / 2)
            fill_keep(ctx, self.top)
            stroke(ctx, self.edge, 1.0, 0.5)
            if self.top_painter:
                self.top_painter(ctx, x, yt, rt)


class Blob(Solid):
    """A soft rounded shape (cushion, beanbag, plush body, bush): a shaded ellipse whose
    bottom sits on the ground point at height z0."""

    def __init__(self, cu, cv, r, z0, z1, c, rx=None, edge=EDGE, shine=0.35):
        self.cu, self.cv, self.r = cu, cv, r
        self.rx = rx
        self.u0, self.u1, self.v0, self.v1 = cu - r, cu + r, cv - r, cv + r
        self.z0, self.z1 = z0, z1
        self.c = col(c)
        self.edge = edge
        self.shine = shine

    def draw(self, ctx, view):
        x, yb = view.pt(self.cu, self.cv, self.z0)
        _, yt = view.pt(self.cu, self.cv, self.z1)
        rx = self.rx if self.rx is not None else self.r * math.sqrt(2)
        ry = (yb - yt) / 2.0
        cy = (yb + yt) / 2.0
        ellipse(ctx, x, cy, rx, ry)
        g = cairo.RadialGradient(x - rx * 0.3, cy - ry * 0.4, 0.5, x, cy, max(rx, ry) * 1.1)
        g.add_color_stop_rgb(0, *lighter(self.c, self.shine))
        g.add_color_stop_rgb(0.6, *self.c)
        g.add_color_stop_rgb(1, *scale(self.c, 0.7))
        ctx.set_source(g)
        ctx.fill_preserve()
        stroke(ctx, self.edge, 1.0, 0.55)


class Flat(Solid):
    """A flat shape lying at height z (rug, mat, water, a table top drawn alone).
    pts are ground points; painter(ctx, view) may add a pattern clipped to it."""

    def __init__(self, pts, z, c, painter=None, edge=EDGE, alpha=1.0, edge_a=0.5, thick=0.0):
        self.pts = pts
        self.z0 = self.z1 = z
        self.u0, self.u1 = min(p[0] for p in pts), max(p[0] for p in pts)
        self.v0, self.v1 = min(p[1] for p in pts), max(p[1] for p in pts)
        self.c = col(c)
        self.painter = painter
        self.edge = edge
        self.alpha = alpha
        self.edge_a = edge_a
        self.thick = thick

    def draw(self, ctx, view):
        if self.thick:
            path(ctx, [view.pt(u, v, self.z0 - self.thick) for u, v in self.pts])
            fill(ctx, scale(self.c, 0.7), self.alpha)
        path(ctx, [view.pt(u, v, self.z0) for u, v in self.pts])
        fill_keep(ctx, self.c, self.alpha)
        if self.painter:
            ctx.save()
            ctx.clip()
            self.painter(ctx, view)
            ctx.restore()
            path(ctx, [view.pt(u, v, self.z0) for u, v in self.pts])
        stroke(ctx, self.edge, 1.0, self.edge_a)


class Panel(Solid):
    """An upright flat panel from ground point a to b, heights z0..z1 (headboards,
    posters, screens, boards); painter draws on its face (see face_decal)."""

    def __init__(self, a, b, z0, z1, c, painter=None, edge=EDGE, thick=1.5):
        self.a, self.b = a, b
        self.u0, self.u1 = min(a[0], b[0]), max(a[0], b[0])
        self.v0, self.v1 = min(a[1], b[1]), max(a[1], b[1])
        self.z0, self.z1 = z0, z1
        self.c = col(c)
        self.painter = painter
        self.edge = edge
        self.thick = thick

    def draw(self, ctx, view):
        a, b = self.a, self.b
        quad = [(a[0], a[1], self.z0), (b[0], b[1], self.z0), (b[0], b[1], self.z1), (a[0], a[1], self.z1)]
        du, dv = view.vec(b[0] - a[0], b[1] - a[1])
        nu, nv = -dv, du
        if nu + nv < 0:
            nu, nv = -nu, -nv
        pts = [view.pt(*p) for p in quad]
        if self.thick:
            # the panel's top edge, so it does not look paper thin
            top = [pts[3], pts[2], (pts[2][0] - self.thick * 0.7, pts[2][1] - self.thick),
                   (pts[3][0] - self.thick * 0.7, pts[3][1] - self.thick)]
            path(ctx, top)
            fill(ctx, lighter(self.c, 0.2))
        path(ctx, pts)
        fill_keep(ctx, scale(self.c, shade_of(nu, nv, 0)))
        stroke(ctx, self.edge, 1.0, 0.6)
        if self.painter:
            face_decal(ctx, view, quad, 'panel', self.painter)


class Wheel(Solid):
    """An upright disc (a wheel) of radius r standing on the ground at (cu, cv), in the
    vertical plane along u (axis 'u') or along v (axis 'v')."""

    def __init__(self, cu, cv, r, axis='u', c='black', hub='grey'):
        self.cu, self.cv, self.r, self.axis = cu, cv, r, axis
        self.c, self.hub = col(c), col(hub)
        du, dv = (r, 0.6) if axis == 'u' else (0.6, r)
        self.u0, self.u1, self.v0, self.v1 = cu - du, cu + du, cv - dv, cv + dv
        self.z0, self.z1 = 0.0, 2 * r

    def ring(self, view, r):
        pts = []
        for k in range(24):
            t = 2 * math.pi * k / 24
            a = r * math.cos(t)
            z = self.r + r * math.sin(t)
            if self.axis == 'u':
                pts.append(view.pt(self.cu + a, self.cv, z))
            else:
                pts.append(view.pt(self.cu, self.cv + a, z))
        return pts

    def draw(self, ctx, view):
        path(ctx, self.ring(view, self.r))
        fill_keep(ctx, self.c)
        stroke(ctx, EDGE, 1.0, 0.6)
        path(ctx, self.ring(view, self.r * 0.45))
        fill(ctx, self.hub)


class Custom(Solid):
    """A picture drawn by a function at a projected ground point: fn(ctx, x, y, view).
    box is its ground box (u0, u1, v0, v1, z0, z1) for the depth order."""

    def __init__(self, box, fn):
        self.u0, self.u1, self.v0, self.v1, self.z0, self.z1 = box
        self.fn = fn

    def draw(self, ctx, view):
        self.fn(ctx, view)


def face_decal(ctx, view, quad, name, painter):
    """Calls painter(ctx, w, h) in the face's own frame: x across the face from the
    picture's left to its right, y down from the top edge; w and h in face units
    (ground length across, pixels of height down; for the top face: depth).

    The frame never mirrors, so words read the right way round in every view."""
    if painter is None:
        return
    p = [view.pt(*q) for q in quad]
    # quad order: bottom-a, bottom-b, top-b, top-a (sides) or four top corners (top)
    if name == 'top':
        a, b, c, d = p
        # pick the edge whose direction runs most to the right as "across"
        cands = [(a, b, d), (b, c, a), (c, d, b), (d, a, c)]
        best = None
        for o, x1, y1 in cands:
            dx = (x1[0] - o[0], x1[1] - o[1])
            dy = (y1[0] - o[0], y1[1] - o[1])
            score = dx[0] - abs(dx[1]) * 0.1
            if dy[1] <= 0:
                continue
            if best is None or score > best[0]:
                best = (score, o, dx, dy)
        if best is None:
            return
        _, o, ex, ey = best
        qa, qb = quad[0], quad[1]
        w = math.hypot(ex[0], ex[1])
        h = math.hypot(ey[0], ey[1])
    else:
        bot_a, bot_b, top_b, top_a = p
        if bot_b[0] < bot_a[0]:
            bot_a, bot_b, top_b, top_a = bot_b, bot_a, top_a, top_b
        o = top_a
        ex = (top_b[0] - top_a[0], top_b[1] - top_a[1])
        ey = (bot_a[0] - top_a[0], bot_a[1] - top_a[1])
        w = math.hypot(ex[0], ex[1])
        h = math.hypot(ey[0], ey[1])
    if w < 1 or h < 1:
        return
    ctx.save()
    m = cairo.Matrix(ex[0] / w, ex[1] / w, ey[0] / h, ey[1] / h, o[0], o[1])
    ctx.transform(m)
    path(ctx, [(0, 0), (w, 0), (w, h), (0, h)])
    ctx.clip()
    painter(ctx, w, h)
    ctx.restore()


# ------------------------------------------------------------------ scenes --------------
def behind(a, b, view):
    """True when solid a must be drawn before solid b."""
    au0, au1, av0, av1, az0, az1 = a.box_in(view)
    bu0, bu1, bv0, bv1, bz0, bz1 = b.box_in(view)
    e = 1e-6
    sep_u = au1 <= bu0 + e or bu1 <= au0 + e
    sep_v = av1 <= bv0 + e or bv1 <= av0 + e
    if sep_u and au1 <= bu0 + e and not (sep_v and bv1 <= av0 + e):
        return True
    if sep_v and av1 <= bv0 + e and not (sep_u and bu1 <= au0 + e):
        return True
    if not sep_u and not sep_v:
        if az1 <= bz0 + e:
            return True
        if bz1 <= az0 + e:
            return False
        return (au0 + au1 + av0 + av1) < (bu0 + bu1 + bv0 + bv1) - e
    return False


def depth_order(solids, view):
    """The solids back to front (a topological order of behind(), stable)."""
    n = len(solids)
    after = [[] for _ in range(n)]
    deg = [0] * n
    for i in range(n):
        for j in range(n):
            if i != j and behind(solids[i], solids[j], view) and not behind(solids[j], solids[i], view):
                after[i].append(j)
                deg[j] += 1
    out, done = [], [False] * n
    while len(out) < n:
        ready = [i for i in range(n) if not done[i] and deg[i] == 0]
        if not ready:  # a cycle: fall back on the listed order
            ready = [min(i for i in range(n) if not done[i])]
        i = ready[0]
        done[i] = True
        out.append(solids[i])
        for j in after[i]:
            deg[j] -= 1
    return out


def draw_scene(ctx, solids, view, sort=True):
    for s in (depth_order(solids, view) if sort else solids):
        s.draw(ctx, view)


def text_on(ctx, s, w, h, size=None, c='ink', bold=True, font='DejaVu Sans'):
    """Centred text inside a face frame of w x h (for face decals)."""
    ctx.select_font_face(font, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    size = size or h * 0.6
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    while ext.width > w * 0.92 and size > 5:
        size -= 0.5
        ctx.set_font_size(size)
        ext = ctx.text_extents(s)
    fo = cairo.FontOptions()
    fo.set_hint_style(cairo.HINT_STYLE_NONE)
    fo.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(fo)
    ctx.move_to((w - ext.width) / 2 - ext.x_bearing, (h - ext.height) / 2 - ext.y_bearing)
    r, g, b = col(c)
    ctx.set_source_rgb(r, g, b)
    ctx.show_text(s)
