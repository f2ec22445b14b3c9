"""The career-room upgrades: props drawn with their top-left corner at fixed points of
the office, the kitchen and the workshop. Each picture is tight round its object; a
suffix _NW means the object stands against a north-west wall and faces south-east, _NE
against a north-east wall facing south-west. The two big monitors put their screens
exactly under the screen strips the game plays there.

Where each prop touches its counter or floor (its base) is written to
upgrade-bases.txt so the house layout can put counters under them.
"""

import math

import cairo
from PIL import Image

import iso
import paint as P
from iso import Box, YawBox, Cyl, Blob, Flat, Panel, Custom, col, lighter, darker, mix
from recipes import yaw_for_slant

UPGRADES = {}


def upgrade(name):
    def deco(fn):
        UPGRADES[name] = fn
        return fn
    return deco


def draw(item):
    fn = UPGRADES.get(item.recipe)
    if not fn:
        raise SystemExit('furniture.txt:%d: unknown upgrade recipe %s' % (item.line, item.recipe))
    solids, pinned = fn(item)
    mirror = item.arg('face', 'se') == 'sw'
    view = iso.View(0, 0, mirror=mirror)
    rec = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    iso.draw_scene(cairo.Context(rec), solids, view)
    x, y, w, h = rec.ink_extents()
    if pinned:
        # the screen's strip corner must land on the given picture pixel
        (sx, sy), (px, py) = pinned
        if mirror:
            sx = -sx
        tx, ty = px - sx, py - sy
        W = int(math.ceil(max(tx + x + w, px + 1))) + 1
        H = int(math.ceil(max(ty + y + h, py + 1))) + 1
        if tx + x < -0.5 or ty + y < -0.5:
            raise SystemExit('%s: the monitor does not fit right of its screen corner' % item.file)
    else:
        # pad=dx,dy moves the object right and down in its picture, onto its counter
        pdx, pdy = (int(v) for v in item.arg('pad', '0,0').split(','))
        tx, ty = 1 - math.floor(x) + pdx, 1 - math.floor(y) + pdy
        W = int(math.ceil(tx + x + w)) + 1
        H = int(math.ceil(ty + y + h)) + 1
    view = iso.View(tx, ty, mirror=mirror)
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    ctx = cairo.Context(surf)
    iso.draw_scene(ctx, solids, view)
    surf.flush()
    img = Image.frombuffer('RGBA', (W, H), bytes(surf.get_data()), 'raw', 'BGRa', surf.get_stride(), 1).copy()
    item.base = view.pt(item.base_uv[0], item.base_uv[1], 0) if hasattr(item, 'base_uv') else (W / 2.0, H - 1)
    return img


def base_at(item, u, v):
    item.base_uv = (u, v)


def screen_on_desk(item, ow, oh, slant, c='black'):
    """A flat monitor whose screen lies under a strip of ow x oh with the given slant,
    a smaller second screen beside it and a keyboard."""
    f = yaw_for_slant(slant, ow - 4)
    k = f[0] - f[1]
    bezel = 0.5            # thin: the strip leaves a pixel round its screen at (1, 1)
    bottom = 3.0
    width = (ow - 4 + 2 * bezel) / k
    depth = 1
    zb = 8
    sh = oh - 4 - abs(slant)
    z1 = zb + bottom + sh + bezel
    mon = YawBox(depth, 0, f, width, depth, zb, z1, c, top='dkgrey')
    fl = mon.ground_corners()[0]
    su, sv = fl[0] + f[0] * bezel / k, fl[1] + f[1] * bezel / k
    x = su - sv
    y = (su + sv) / 2.0 - (z1 - bezel)
    corner = (x - 2, y - (2 + slant)) if slant >= 0 else (x - 2, y - 2)
    quad = ([(2, 2 + slant), (ow - 2, 2), (ow - 2, oh - 2 - slant), (2, oh - 2)] if slant >= 0 else
            [(2, 2), (ow - 2, 2 - slant), (ow - 2, oh - 2), (2, oh - 2 + slant)])

    def scr(ctx, view):
        pts = [(corner[0] + qx, corner[1] + qy) for qx, qy in quad]
        if view.mirror:
            pts = [(-px, py) for px, py in pts]
        pts = [(px + view.tx, py + view.ty) for px, py in pts]
        iso.path(ctx, pts)
        iso.fill_keep(ctx, (0.08, 0.14, 0.26))
        iso.stroke(ctx, 'black', 1.2, 0.9)
    stand = YawBox(depth - 1.5, 0, f, 8, 4, 0, zb, 'dkgrey')
    foot = YawBox(depth + 2, 0, f, 16, 8, 0, 1.2, 'dkgrey')
    solids = [foot, stand, mon,
              Custom((mon.u0, mon.u1 + 0.01, mon.v0, mon.v1 + 0.01, zb, z1), scr)]
    # a second, smaller screen turned towards the first, behind-right
    nu, nv = mon.nrm
    fr = mon.ground_corners()[1]
    g = (f[0] * 0.8 - nu * 0.45, f[1] * 0.8 - nv * 0.45)
    second = YawBox(fr[0] + f[0] * 4 - nu * 2, fr[1] + f[1] * 4 - nv * 2, g, width * 0.5, 4, zb, zb + sh * 0.8,
                    c, top='dkgrey', decals={'front': P.inset(P.solid((0.1, 0.2, 0.34)), 0.08, 0.1, 0.92, 0.88)})
    solids.insert(0, second)
    kb = YawBox(depth + 14, 0, f, width * 0.7, 7, 0, 1.5, 'ltgrey', top='white',
                decals={'top': P.checks('grey', 10, a=0.35)})
    solids.append(kb)
    return solids, corner


@upgrade('monitor')
def u_monitor(item):
    ow, oh, slant = int(item.arg('ow')), int(item.arg('oh')), int(item.arg('slant'))
    at = tuple(int(v) for v in item.arg('screen').split(','))
    solids, corner = screen_on_desk(item, ow, oh, slant)
    base_at(item, 5, 0)
    return solids, (corner, at)


def box_thing(c, L, D, H, decal=None, top=None, extra=()):
    return [Box(0, D, 0, L, 0, H, c, top=top, decals={'+u': decal} if decal else None)] + list(extra)


@upgrade('box')
def u_box(item):
    """A generic appliance: a box with a front picture (label, grille, drawers...)."""
    L, D, H = item.size
    c = item.c(0, 'white')
    front = item.arg('front', '')
    dec = FRONTS.get(front, lambda it: None)(item)
    top = item.arg('top')
    solids = [Box(0, D, 0, L, 0, H, c, top=top if top else None, decals={'+u': dec} if dec else None)]
    for extra in item.arg('extra', '').split(','):
        if extra:
            solids.extend(EXTRAS[extra](item, L, D, H))
    base_at(item, D / 2.0, L / 2.0)
    return solids, None


def f_label(it):
    return P.label(it.arg('label', ''), it.c(1, 'ink'), bg=it.c(2, 'white'), border='dkgrey')


def f_microwave(it):
    def p(ctx, w, h):
        ctx.rectangle(w * 0.06, h * 0.15, w * 0.62, h * 0.7)
        P.rgba(ctx, 'black')
        ctx.fill()
        ctx.rectangle(w * 0.12, h * 0.25, w * 0.5, h * 0.5)
        P.rgba(ctx, (0.35, 0.3, 0.2))
        ctx.fill()
        for k in range(3):
            for j in range(2):
                ctx.rectangle(w * (0.74 + 0.1 * j), h * (0.3 + 0.16 * k), w * 0.07, h * 0.1)
        P.rgba(ctx, 'dkgrey')
        ctx.fill()
        ctx.rectangle(w * 0.74, h * 0.14, w * 0.18, h * 0.1)
        P.rgba(ctx, 'lime')
        ctx.fill()
    return p


def f_grille(it):
    return P.grille('dkgrey')


def f_drawers(it):
    return P.drawers(int(it.arg('drawers', 3)), col(it.c(0, 'red')), 'chrome')


def f_slots(it):
    def p(ctx, w, h):
        ctx.rectangle(w * 0.15, h * 0.2, w * 0.7, h * 0.12)
        P.rgba(ctx, 'black')
        ctx.fill()
        ctx.rectangle(w * 0.1, h * 0.6, w * 0.15, h * 0.15)
        P.rgba(ctx, 'lime')
        ctx.fill()
    return p


def f_pegboard(it):
    def p(ctx, w, h):
        ctx.rectangle(0, 0, w, h)
        P.rgba(ctx, 'tan')
        ctx.fill()
        for i in range(1, 12):
            for j in range(1, 8):
                iso.ellipse(ctx, w * i / 12, h * j / 8, 0.5, 0.5)
        P.rgba(ctx, 'dkbrown')
        ctx.fill()
        # hammer, saw, wrench, screwdrivers
        ctx.rectangle(w * 0.08, h * 0.2, w * 0.04, h * 0.55)
        P.rgba(ctx, 'brown')
        ctx.fill()
        ctx.rectangle(w * 0.04, h * 0.16, w * 0.12, h * 0.1)
        P.rgba(ctx, 'dkgrey')
        ctx.fill()
        ctx.move_to(w * 0.22, h * 0.2)
        ctx.line_to(w * 0.4, h * 0.2)
        ctx.line_to(w * 0.4, h * 0.35)
        ctx.line_to(w * 0.22, h * 0.7)
        ctx.close_path()
        P.rgba(ctx, 'steel')
        ctx.fill()
        ctx.rectangle(w * 0.48, h * 0.18, w * 0.05, h * 0.5)
        P.rgba(ctx, 'chrome')
        ctx.fill()
        for k, c in enumerate(('red', 'yellow', 'blue', 'green')):
            x = w * (0.6 + 0.09 * k)
            ctx.rectangle(x, h * 0.18, w * 0.04, h * 0.2)
            P.rgba(ctx, c)
            ctx.fill()
            ctx.rectangle(x + w * 0.012, h * 0.38, w * 0.016, h * 0.3)
            P.rgba(ctx, 'steel')
            ctx.fill()
    return p


def f_whiteboard(it):
    def p(ctx, w, h):
        ctx.rectangle(0, 0, w, h)
        P.rgba(ctx, 'white')
        ctx.fill()
        ctx.move_to(w * 0.1, h * 0.8)
        ctx.line_to(w * 0.3, h * 0.55)
        ctx.line_to(w * 0.5, h * 0.65)
        ctx.line_to(w * 0.75, h * 0.25)
        P.rgba(ctx, 'red')
        ctx.set_line_width(1.2)
        ctx.stroke()
        for k in range(3):
            ctx.move_to(w * 0.55, h * (0.6 + 0.1 * k))
            ctx.line_to(w * 0.9, h * (0.6 + 0.1 * k))
        P.rgba(ctx, 'blue')
        ctx.set_line_width(0.8)
        ctx.stroke()
        iso.text_on(ctx, 'GOALS', w * 0.5, h * 0.3, c='dkgreen')
    return p


FRONTS = {'label': f_label, 'microwave': f_microwave, 'grille': f_grille, 'drawers': f_drawers,
          'slots': f_slots, 'pegboard': f_pegboard, 'whiteboard': f_whiteboard}


def e_antennas(it, L, D, H):
    def draw(ctx, view):
        for v in (L * 0.2, L * 0.5, L * 0.8):
            x, y = view.pt(D * 0.3, v, H)
            ctx.move_to(x, y)
            ctx.line_to(x + (v - L / 2) * 0.2, y - 14)
        iso.stroke(ctx, 'black', 1.4, 1.0)
        for v, c in ((L * 0.25, 'lime'), (L * 0.45, 'lime'), (L * 0.65, 'orange')):
            x, y = view.pt(D, v, H * 0.5)
            iso.ellipse(ctx, x, y, 1.2, 1.2)
            iso.fill(ctx, c)
    return [Custom((0, D, 0, L, H, H + 14), draw)]


def e_paper(it, L, D, H):
    return [Box(D * 0.1, D * 0.7, L * 0.2, L * 0.8, H, H + 1.5, 'white'),
            Box(D * 0.7, D + 6, L * 0.25, L * 0.75, H * 0.4, H * 0.5, 'white')]


def e_handset(it, L, D, H):
    return [Box(D * 0.2, D * 0.8, L * 0.05, L * 0.35, H, H + 3, 'dkgrey'),
            Box(D * 0.3, D * 0.9, L * 0.5, L * 0.9, H, H + 1, 'white')]


def e_knives(it, L, D, H):
    def draw(ctx, view):
        for k in range(4):
            x, y = view.pt(D * 0.4, L * (0.2 + 0.2 * k), H)
            ctx.rectangle(x - 1.2, y - 6, 2.4, 6)
            iso.fill(ctx, 'black')
    return [Custom((0, D, 0, L, H, H + 6), draw)]


def e_spices(it, L, D, H):
    out = []
    for k, c in enumerate(('red', 'gold', 'green', 'brown', 'orange')):
        out.append(Cyl(D * 0.5, L * (0.12 + 0.19 * k), 2.2, H * 0.55, H * 0.55 + 6, c, top='white'))
    return out


def e_waffle(it, L, D, H):
    return [Box(0, D, 0, L, H, H + 3, 'dkgrey', top='dkgrey', decals={'top': P.checks('black', 6, a=0.6)})]


def e_pestle(it, L, D, H):
    def draw(ctx, view):
        x, y = view.pt(D / 2, L / 2, H)
        ctx.move_to(x - 1, y)
        ctx.line_to(x + 5, y - 10)
        iso.stroke(ctx, 'ltgrey', 3, 1.0)
    return [Custom((0, D, 0, L, H, H + 10), draw)]


def e_jug(it, L, D, H):
    return [Cyl(D / 2, L / 2, L * 0.32, H, H + 14, 'glass', r1=L * 0.38, top='dkgrey')]


def e_cup(it, L, D, H):
    return [Cyl(D + 3, L / 2, 2.5, 0, 4, 'white'), Box(D * 0.2, D * 0.9, L * 0.3, L * 0.7, H * 0.3, H * 0.36, 'dkgrey')]


def e_spout(it, L, D, H):
    return [Box(D, D + 3, L * 0.35, L * 0.65, H * 0.55, H * 0.7, 'chrome'),
            Cyl(D + 4, L / 2, 2.2, 0, 3.5, 'white'), Cyl(D * 0.5, L * 0.5, L * 0.2, H, H + 3, 'chrome')]


def e_hose(it, L, D, H):
    def draw(ctx, view):
        x, y = view.pt(D, L / 2, H * 0.6)
        ctx.move_to(x, y)
        ctx.curve_to(x + 10, y + 4, x + 12, y - 16, x + 6, y - 24)
        iso.stroke(ctx, 'dkgrey', 2.2, 1.0)
    return [Custom((0, D + 12, 0, L, 0, H + 8), draw)]


def e_wheels(it, L, D, H):
    return [Cyl(D * 0.2, L * 0.2, 2, 0, 0.5, 'black'), Cyl(D * 0.8, L * 0.8, 2, 0, 0.5, 'black')]


def e_handle(it, L, D, H):
    def draw(ctx, view):
        a = view.pt(D / 2, L * 0.25, H)
        b = view.pt(D / 2, L * 0.75, H)
        ctx.move_to(*a)
        ctx.curve_to(a[0], a[1] - 6, b[0], b[1] - 6, *b)
        iso.stroke(ctx, 'black', 1.8, 1.0)
    return [Custom((0, D, 0, L, H, H + 6), draw)]


def e_blades(it, L, D, H):
    def draw(ctx, view):
        x, y = view.pt(D, L / 2, H / 2)
        for k in range(4):
            a = k * math.pi / 2 + 0.4
            ctx.move_to(x, y)
            ctx.line_to(x + math.cos(a) * H * 0.4, y + math.sin(a) * H * 0.4)
        iso.stroke(ctx, 'grey', 3, 0.9)
        iso.ellipse(ctx, x, y, 2.5, 2.5)
        iso.fill(ctx, 'dkgrey')
    return [Custom((D, D + 0.1, 0, L, 0, H), draw)]


def e_flame(it, L, D, H):
    def draw(ctx, view):
        x, y = view.pt(D, L / 2, H * 0.35)
        ctx.rectangle(x - 7, y - 6, 14, 10)
        iso.fill(ctx, 'black')
        for dx, c in ((-3, 'orange'), (1, 'yellow'), (4, 'red')):
            ctx.move_to(x + dx - 2.5, y + 3)
            ctx.curve_to(x + dx - 3, y - 2, x + dx, y - 4, x + dx, y - 7)
            ctx.curve_to(x + dx + 1, y - 3, x + dx + 3, y - 1, x + dx + 2.5, y + 3)
            iso.fill(ctx, c)
        a = view.pt(D * 0.5, L * 0.5, H)
        ctx.rectangle(a[0] - 3, a[1] - 16, 6, 16)
        iso.fill(ctx, 'dkgrey')
    return [Custom((D, D + 0.1, 0, L, 0, H + 16), draw)]


def e_drill(it, L, D, H):
    def draw(ctx, view):
        col_ = view.pt(D * 0.3, L / 2, 0)
        ctx.rectangle(col_[0] - 1.5, col_[1] - H - 20, 3, H + 20)
        iso.fill(ctx, 'grey')
        top = view.pt(D * 0.5, L / 2, H + 14)
        ctx.rectangle(top[0] - 8, top[1] - 10, 16, 12)
        iso.fill_keep(ctx, 'green')
        iso.stroke(ctx)
        ctx.move_to(top[0], top[1] + 2)
        ctx.line_to(top[0], top[1] + 10)
        iso.stroke(ctx, 'chrome', 1.5, 1.0)
        ctx.move_to(top[0] + 8, top[1] - 4)
        ctx.line_to(top[0] + 15, top[1] + 2)
        iso.stroke(ctx, 'black', 1.5, 1.0)
    return [Custom((0, D, 0, L, H, H + 30), draw)]


def e_wheels2(it, L, D, H):
    def draw(ctx, view):
        for v in (-2, L + 2):
            x, y = view.pt(D / 2, v, H * 0.6)
            iso.ellipse(ctx, x, y, 6, 6)
            iso.fill_keep(ctx, 'grey')
            iso.stroke(ctx)
    return [Custom((0, D, -4, L + 4, 0, H), draw)]


def e_lathe(it, L, D, H):
    def draw(ctx, view):
        a = view.pt(D / 2, L * 0.15, H + 6)
        b = view.pt(D / 2, L * 0.85, H + 6)
        ctx.move_to(*a)
        ctx.line_to(*b)
        iso.stroke(ctx, 'tan', 4, 1.0)
        for p, c in ((a, 'green'), (b, 'dkgrey')):
            ctx.rectangle(p[0] - 5, p[1] - 8, 10, 12)
            iso.fill_keep(ctx, c)
            iso.stroke(ctx)
    return [Custom((0, D, 0, L, H, H + 14), draw)]


def e_tray(it, L, D, H):
    return [Box(D * 0.1, D * 0.9, L * 0.1, L * 0.9, H, H + 2, 'red', top='dkgrey')]


EXTRAS = {'antennas': e_antennas, 'paper': e_paper, 'handset': e_handset, 'knives': e_knives,
          'spices': e_spices, 'waffle': e_waffle, 'pestle': e_pestle, 'jug': e_jug, 'cup': e_cup,
          'spout': e_spout, 'hose': e_hose, 'wheels': e_wheels, 'handle': e_handle, 'blades': e_blades,
          'flame': e_flame, 'drill': e_drill, 'wheels2': e_wheels2, 'lathe': e_lathe, 'tray': e_tray}


@upgrade('board')
def u_board(item):
    """A board standing on a frame (white board) or hung on the wall (tool wall)."""
    L, D, H = item.size
    front = FRONTS[item.arg('front')](item)
    z0 = float(item.arg('z', 6))
    solids = []
    if item.arg('legs') == '1':
        for v in (2, L - 2):
            solids.append(Box(D - 2, D, v - 1, v + 1, 0, z0 + H, 'grey'))
    solids.append(Panel((D, 0), (D, L), z0, z0 + H, item.c(0, 'grey'), painter=front, thick=1.5))
    base_at(item, D, L / 2.0)
    return solids, None


@upgrade('tower')
def u_tower(item):
    """Upright things on the floor: the air purifier, speakers, the shop vac."""
    L, D, H = item.size
    c = item.c(0, 'white')
    kind = item.arg('kind', 'purifier')
    solids = []
    if kind == 'bin':
        def basket(ctx, view):
            x, yb = view.pt(D / 2, L / 2, 0)
            r = L * 0.62
            ctx.move_to(x - r * 0.75, yb)
            ctx.line_to(x - r, yb - H)
            ctx.line_to(x + r, yb - H)
            ctx.line_to(x + r * 0.75, yb)
            ctx.close_path()
            iso.fill_keep(ctx, c)
            iso.stroke(ctx)
            for k in range(1, 5):
                t = k / 5.0
                ctx.move_to(x - r * (0.75 + 0.25 * (1 - t)) + 0.5, yb - H * (1 - t))
                ctx.line_to(x + r * (0.75 + 0.25 * (1 - t)) - 0.5, yb - H * (1 - t))
            iso.stroke(ctx, darker(col(c), 0.3), 0.8, 0.8)
            iso.ellipse(ctx, x, yb - H, r, r * 0.4)
            iso.fill_keep(ctx, 'dkgrey')
            iso.stroke(ctx)
            iso.ellipse(ctx, x + 2, yb - H + 1, r * 0.4, r * 0.15)
            iso.fill(ctx, 'white')
        solids.append(Custom((0, D, 0, L, 0, H), basket))
    elif kind == 'speaker':
        solids.append(Cyl(D / 2, L / 2, 4, 0, 1.5, 'dkgrey'))
        solids.append(Cyl(D / 2, L / 2, 1, 1.5, H * 0.5, 'dkgrey'))
        solids.append(Box(0, D, 0, L, H * 0.5, H, c, decals={'+u': speaker_front}))
    elif kind == 'vac':
        solids.append(Cyl(D / 2, L / 2, L / 2, 0, H, c, top='dkgrey'))
        solids.extend(e_hose(item, L, D, H))
        solids.extend(e_wheels(item, L, D, H))
    else:
        solids.append(Box(0, D, 0, L, 0, H, c, decals={'+u': P.many(P.inset(P.grille('grey'), 0.1, 0.3, 0.9, 0.9),
                                                                  P.inset(P.solid('sky'), 0.3, 0.08, 0.7, 0.16))}))
    base_at(item, D / 2.0, L / 2.0)
    return solids, None


def speaker_front(ctx, w, h):
    for y, r in ((0.28, 0.25), (0.68, 0.36)):
        iso.ellipse(ctx, w / 2, h * y, w * r, w * r)
        P.rgba(ctx, 'dkgrey')
        ctx.fill()


@upgrade('fridge')
def u_fridge(item):
    L, D, H = item.size

    def doors(ctx, w, h):
        ctx.move_to(w / 2, 1)
        ctx.line_to(w / 2, h - 1)
        P.rgba(ctx, 'dkgrey')
        ctx.set_line_width(1)
        ctx.stroke()
        for x in (0.44, 0.56):
            ctx.rectangle(w * x - 1, h * 0.3, 2, h * 0.25)
            P.rgba(ctx, 'chrome')
            ctx.fill()
        ctx.rectangle(w * 0.12, h * 0.2, w * 0.22, h * 0.16)
        P.rgba(ctx, 'dkblue')
        ctx.fill()
        iso.text_on(ctx, '', w, h)
    solids = [Box(0, D, 0, L, 0, H, 'steel', top='chrome', decals={'+u': doors})]
    base_at(item, D / 2.0, L / 2.0)
    return solids, None
