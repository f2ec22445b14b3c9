"""Draws a villager body cell: a posed figure in an outfit, without the head."""
import math

import cairo

from . import rig
from .common import shade, mix
from .looks import BODY_SKIN
from .rig import add, sub, mul, dot, norm

OUTLINE = 0.42   # outline colour: the part's colour darkened this much
SHADOW = 0.8


def hull(points):
    pts = sorted(set((round(x, 3), round(y, 3)) for x, y in points))
    if len(pts) < 3:
        return pts

    def turn(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and turn(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and turn(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def lerp_sections(sections, h):
    """Half width and depth of a torso at height h above the hip joints."""
    if h <= sections[0][0]:
        return sections[0][1], sections[0][2]
    for (h0, w0, d0), (h1, w1, d1) in zip(sections, sections[1:]):
        if h <= h1:
            t = (h - h0) / (h1 - h0)
            return w0 + (w1 - w0) * t, d0 + (d1 - d0) * t
    return sections[-1][1], sections[-1][2]


class Painter:
    def __init__(self, ctx, placed, look):
        self.ctx = ctx
        self.pl = placed
        self.look = look
        self.s = placed.scale
        self.pose = placed.pose
        self.j = placed.pose.j
        self.b = placed.pose.b
        self.right, self.up, self.fwd = placed.pose.axes
        self.outline_w = 1.15 * max(1.0, self.s * 0.75)

    # Geometry helpers.
    def sp(self, p):
        return self.pl.screen(p)

    def torso_point(self, h, t, inflate=0.0, sections=None):
        hw, hd = lerp_sections(sections or self.b.torso, h)
        c = add(self.pose.pelvis, mul(self.up, h))
        return add(add(c, mul(self.right, (hw + inflate) * math.cos(t))), mul(self.fwd, (hd + inflate) * math.sin(t)))

    def torso_normal(self, t):
        return add(mul(self.right, math.cos(t)), mul(self.fwd, math.sin(t)))

    def visible(self, t):
        return self.pl.facing_camera(self.torso_normal(t)) > 0.08

    def front_visible(self):
        return self.pl.facing_camera(self.fwd) > 0.0

    # Drawing helpers.
    def set(self, colour, alpha=1.0):
        self.ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)

    def polygon(self, pts):
        ctx = self.ctx
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()

    def filled(self, pts, colour, outline=True, shadow=True):
        ctx = self.ctx
        if len(pts) < 3:
            return
        ctx.save()
        self.polygon(pts)
        ctx.clip_preserve()
        self.set(shade(colour, SHADOW) if shadow else colour)
        ctx.fill()
        if shadow:
            dx, dy = -2.2 * self.s, -1.2 * self.s
            self.polygon([(x + dx, y + dy) for x, y in pts])
            self.set(colour)
            ctx.fill()
        ctx.restore()
        if outline:
            self.polygon(pts)
            self.set(shade(colour, OUTLINE))
            ctx.set_line_width(self.outline_w)
            ctx.set_line_join(cairo.LINE_JOIN_ROUND)
            ctx.stroke()

    def chain(self, pts3, width, colours):
        """A limb: a round-capped line through the points, one colour per segment
        (colours[i] fills the segment from point i to point i + 1)."""
        ctx = self.ctx
        pts = [self.sp(p) for p in pts3]
        w = width * self.s
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        self.set(shade(colours[0], OUTLINE))
        ctx.set_line_width(w + 2 * self.outline_w)
        ctx.stroke()
        for i in range(len(pts) - 1):
            a, b = pts[i], pts[i + 1]
            ctx.move_to(*a)
            ctx.line_to(*b)
            self.set(colours[i])
            ctx.set_line_width(w)
            ctx.stroke()
        # A darker stroke along the side away from the light.
        for i in range(len(pts) - 1):
            a, b = pts[i], pts[i + 1]
            dx, dy = b[0] - a[0], b[1] - a[1]
            length = math.hypot(dx, dy)
            if length < 0.5:
                continue
            nx, ny = -dy / length, dx / length
            if nx * 0.6 + ny * 0.8 < 0:
                nx, ny = -nx, -ny
            off = w * 0.27
            ctx.move_to(a[0] + nx * off, a[1] + ny * off)
            ctx.line_to(b[0] + nx * off, b[1] + ny * off)
            self.set(shade(colours[i], SHADOW))
            ctx.set_line_width(w * 0.42)
            ctx.stroke()

    def dot_at(self, p3, radius, colour, outline=False):
        x, y = self.sp(p3)
        self.ctx.arc(x, y, radius * self.s, 0, 2 * math.pi)
        self.set(colour)
        if outline:
            self.ctx.fill_preserve()
            self.set(shade(colour, OUTLINE))
            self.ctx.set_line_width(self.outline_w * 0.8)
            self.ctx.stroke()
        else:
            self.ctx.fill()

    def line3(self, pts3, width, colour, alpha=1.0):
        ctx = self.ctx
        pts = [self.sp(p) for p in pts3]
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        self.set(colour, alpha)
        ctx.set_line_width(width * self.s)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()

    def band(self, h, colour, width, inflate=0.25, sections=None, t0=0.0, t1=2 * math.pi):
        """A band around the torso at height h, drawn on its visible side."""
        run = []
        n = 28
        for i in range(n + 1):
            t = t0 + (t1 - t0) * i / n
            if self.visible(t):
                run.append(self.torso_point(h, t, inflate, sections))
            elif run:
                if len(run) > 1:
                    self.line3(run, width, colour)
                run = []
        if len(run) > 1:
            self.line3(run, width, colour)

    # Parts.
    def section_points(self, centre, axr, axf, hw, hd, n=16):
        return [self.sp(add(add(centre, mul(axr, hw * math.cos(2 * math.pi * i / n))),
                            mul(axf, hd * math.sin(2 * math.pi * i / n)))) for i in range(n)]

    def torso_outline(self, h0, h1, sections=None, inflate=0.0):
        secs = sections or self.b.torso
        heights = [h0] + [h for h, _, _ in secs if h0 < h < h1] + [h1]
        pts = []
        for h in heights:
            hw, hd = lerp_sections(secs, h)
            c = add(self.pose.pelvis, mul(self.up, h))
            pts += self.section_points(c, self.right, self.fwd, hw + inflate, hd + inflate)
        return hull(pts)

    def pelvis_outline(self):
        body_up = (0.0, 1.0, 0.0)
        up = norm(add(body_up, self.up))
        fwd = norm(sub(add((0.0, 0.0, 1.0), self.fwd), mul(up, dot(add((0.0, 0.0, 1.0), self.fwd), up))))
        pts = []
        for h, hw, hd in self.b.pelvis:
            c = add(self.pose.pelvis, mul(up, h))
            pts += self.section_points(c, (1.0, 0.0, 0.0), fwd, hw, hd)
        return hull(pts)

    def skirt_outline(self, long):
        j = self.j
        wh = self.b.waist + 0.5
        hw, hd = lerp_sections(self.b.torso, wh)
        top = add(self.pose.pelvis, mul(self.up, wh))
        pts = self.section_points(top, self.right, self.fwd, hw + 0.4, hd + 0.4)
        if long:
            a, b = j['ankleR'], j['ankleL']
            lift = 1.5
            flare_w, flare_d = 8.5, 7.0
        else:
            a, b = j['kneeR'], j['kneeL']
            lift = 2.5
            flare_w, flare_d = 7.2, 5.6
        mid = mul(add(a, b), 0.5)
        mid = add(mid, (0.0, lift, 0.0))
        span = sub(a, b)
        half_r = abs(span[0]) / 2 + flare_w
        half_f = abs(span[2]) / 2 + flare_d
        pts += self.section_points(mid, (1.0, 0.0, 0.0), (0.0, 0.0, 1.0), half_r, half_f)
        if not long:
            # Keep the seat covered when sitting.
            pts += self.section_points(self.pose.pelvis, (1.0, 0.0, 0.0), (0.0, 0.0, 1.0), hw + 1.0, hd + 1.0)
        return hull(pts)


def part_depth(pl, pts):
    return sum(pl.depth(sub(p, pl.root)) for p in pts) / len(pts)


def draw(ctx, placed, look):
    """Draws the figure into ctx (already translated to the cell)."""
    P = Painter(ctx, placed, look)
    j, b = P.j, P.b
    s = P.s
    top, bottom = look.top, look.bottom
    ex = look.extras
    skin = BODY_SKIN
    dressy = bottom in ('skirt', 'longskirt', 'dress', 'gown')
    long_skirt = bottom in ('longskirt', 'gown') or top == 'robe'
    skirt_colour = look.bottom_colour
    trouser = look.bottom_colour
    bulky = 1.2 if top in ('spacesuit', 'armour') else 1.0
    parts = []

    # Legs.
    for name in ('R', 'L'):
        hip, knee, ankle, toe = j['hip' + name], j['knee' + name], j['ankle' + name], j['toe' + name]

        def leg(hip=hip, knee=knee, ankle=ankle, toe=toe):
            if dressy or bottom == 'shorts':
                if bottom == 'shorts':
                    cut = add(hip, mul(sub(knee, hip), 0.62))
                    P.chain([hip, cut, knee, ankle], b.w_thigh, [trouser, look.legs, look.legs])
                else:
                    P.chain([hip, knee, ankle], b.w_thigh * 0.86, [look.legs, look.legs])
            else:
                P.chain([hip, knee, ankle], b.w_thigh * bulky, [trouser, trouser])
                if bottom == 'jeans':
                    P.line3([add(hip, mul(sub(knee, hip), 0.15)), knee, add(knee, mul(sub(ankle, knee), 0.85))],
                            0.7, shade(trouser, 1.18))
            P.chain([ankle, toe], b.w_shoe * bulky, [look.shoes])
        # Under a skirt the legs always go first, whatever the pose.
        parts.append((part_depth(placed, [hip, knee, ankle]) - (100.0 if dressy else 0.8), leg))

    # Pelvis (trousers), skirt and torso.
    def lower():
        if not dressy and top not in ('robe',):
            P.filled(P.pelvis_outline(), trouser)
        if dressy or top in ('robe', 'coat'):
            colour = skirt_colour if dressy else look.top_colour
            if top == 'coat' and not dressy:
                colour = look.top_colour
            outline = P.skirt_outline(long_skirt)
            P.filled(outline, colour)
            if 'dots' in ex or 'stars' in ex:
                _pattern_on(P, outline, ex.get('dots') or ex.get('stars'), 'stars' in ex)
            if 'checks' in ex and dressy:
                _checks_on(P, outline, ex['checks'])
    parts.append((part_depth(placed, [j['pelvis']]) - 0.2, lower))

    def torso():
        _draw_torso(P)
    parts.append((part_depth(placed, [j['pelvis'], j['neck']]), torso))

    # Arms.
    sleeve = look.inner if top in ('vest',) else look.top_colour
    sleeves = {'tee': 'short', 'polo': 'short', 'shortshirt': 'short', 'blouse': 'puff', 'tank': 'none'}.get(top, 'long')
    if top == 'vest':
        sleeves = 'short' if look.inner == look.top_colour else 'long'
        if 'hivis' in ex:
            sleeves = 'short'
    for name in ('R', 'L'):
        sh, el, wr = j['shoulder' + name], j['elbow' + name], j['wrist' + name]

        def arm(sh=sh, el=el, wr=wr):
            hand = add(wr, mul(norm(sub(wr, el)), 1.4))
            w = b.w_upper * bulky
            if sleeves == 'long':
                P.chain([sh, el, wr], w, [sleeve, sleeve])
                if 'cuffs' in ex:
                    P.line3([add(el, mul(sub(wr, el), 0.8)), wr], b.w_fore * bulky * 1.05, ex['cuffs'])
                if 'stripes' in ex and top in ('jacket',):
                    P.line3([sh, el, wr], 1.1, ex['stripes'])
            elif sleeves in ('short', 'puff'):
                cut = add(sh, mul(sub(el, sh), 0.55))
                P.chain([sh, cut, el, wr], w, [sleeve, skin, skin])
                if sleeves == 'puff':
                    P.dot_at(add(sh, mul(sub(el, sh), 0.2)), w * 0.62, sleeve, outline=True)
            else:
                P.chain([sh, el, wr], b.w_fore, [skin, skin])
            glove = shade(look.top_colour, 0.9) if top in ('spacesuit', 'armour') else skin
            P.dot_at(hand, b.hand * bulky, glove, outline=True)
        parts.append((part_depth(placed, [sh, el]) + 0.3, arm))

    # A cape hangs behind.
    if 'cape' in ex:
        def cape():
            _draw_cape(P, ex['cape'])
        parts.append((part_depth(placed, [j['pelvis']]) - 5.0, cape))

    for _, fn in sorted(parts, key=lambda p: p[0]):
        fn()


def _draw_cape(P, colour):
    b = P.b
    top_h = b.spine - 4.0
    bottom_h = -b.hip_h + 6.0
    back = mul(P.fwd, -(lerp_sections(b.torso, top_h)[1] + 1.0))
    pts = []
    for h, w in ((top_h, lerp_sections(b.torso, top_h)[0] + 0.5), (bottom_h, 13.0)):
        c = add(add(P.pose.pelvis, mul(P.up, h)), back)
        pts.append(P.sp(add(c, mul(P.right, w))))
        pts.append(P.sp(add(c, mul(P.right, -w))))
        pts.append(P.sp(add(c, mul(P.fwd, -2.0))))
    P.filled(hull(pts), colour)


def _pattern_on(P, outline, colour, stars):
    ctx = P.ctx
    ctx.save()
    P.polygon(outline)
    ctx.clip()
    xs = [p[0] for p in outline]
    ys = [p[1] for p in outline]
    step = 4.0 * P.s
    y = min(ys) + step / 2
    row = 0
    while y < max(ys):
        x = min(xs) + (step / 2 if row % 2 else 0)
        while x < max(xs):
            if stars:
                _star(ctx, x, y, 1.4 * P.s, colour)
            else:
                ctx.arc(x, y, 0.9 * P.s, 0, 2 * math.pi)
                P.set(colour)
                ctx.fill()
            x += step
        y += step * 0.8
        row += 1
    ctx.restore()


def _checks_on(P, outline, colour):
    ctx = P.ctx
    ctx.save()
    P.polygon(outline)
    ctx.clip()
    xs = [p[0] for p in outline]
    ys = [p[1] for p in outline]
    step = 3.2 * P.s
    P.set(colour, 0.55)
    ctx.set_line_width(0.9 * P.s)
    x = min(xs)
    while x < max(xs):
        ctx.move_to(x, min(ys))
        ctx.line_to(x, max(ys))
        x += step
    y = min(ys)
    while y < max(ys):
        ctx.move_to(min(xs), y)
        ctx.line_to(max(xs), y)
        y += step
    ctx.stroke()
    ctx.restore()


def _star(ctx, x, y, r, colour):
    ctx.move_to(x, y - r)
    ctx.line_to(x + r * 0.3, y - r * 0.3)
    ctx.line_to(x + r, y)
    ctx.line_to(x + r * 0.3, y + r * 0.3)
    ctx.line_to(x, y + r)
    ctx.line_to(x - r * 0.3, y + r * 0.3)
    ctx.line_to(x - r, y)
    ctx.line_to(x - r * 0.3, y - r * 0.3)
    ctx.close_path()
    ctx.set_source_rgb(*colour)
    ctx.fill()


def _draw_torso(P):
    look, b, ex = P.look, P.b, P.look.extras
    top = look.top
    colour = look.top_colour
    tucked = top in ('shirt', 'shortshirt', 'polo', 'blouse') and 'belt' in ex
    if top in ('sweater', 'hoodie', 'coat', 'robe', 'jacket', 'blazer', 'spacesuit', 'armour'):
        h0 = -1.5
    elif tucked:
        h0 = b.waist - 0.5
    else:
        h0 = 0.5
    h1 = b.torso[-1][0]
    inflate = 0.5 if top in ('spacesuit', 'armour', 'coat', 'robe') else 0.0
    outline = P.torso_outline(h0, h1, inflate=inflate)
    P.filled(outline, colour, outline=False)
    ctx = P.ctx
    ctx.save()
    P.polygon(outline)
    ctx.clip()
    front = P.front_visible()
    centre = math.pi / 2 if front else -math.pi / 2
    neck_h = b.torso[-1][0]
    chest_h = 14.0
    waist_h = b.waist

    def front_line(h_a, h_b, t, width, col, inflate=0.3):
        n = 6
        pts = [P.torso_point(h_a + (h_b - h_a) * i / n, t, inflate) for i in range(n + 1)]
        P.line3(pts, width, col)

    def front_panel(t_half, h_a, h_b, col, narrow_top=None):
        """A panel on the visible side between the angles centre +- t_half."""
        pts = []
        n = 8
        for i in range(n + 1):
            h = h_a + (h_b - h_a) * i / n
            th = t_half if narrow_top is None else t_half + (narrow_top - t_half) * i / n
            pts.append(P.sp(P.torso_point(h, centre - th, 0.3)))
        for i in range(n, -1, -1):
            h = h_a + (h_b - h_a) * i / n
            th = t_half if narrow_top is None else t_half + (narrow_top - t_half) * i / n
            pts.append(P.sp(P.torso_point(h, centre + th, 0.3)))
        P.polygon(pts)
        P.set(col)
        ctx.fill()

    # Patterns first, under the trimmings.
    if 'stripes' in ex and top not in ('jacket',):
        h = h0 + 2.5
        while h < neck_h - 2.0:
            P.band(h, ex['stripes'], 1.5)
            h += 4.0
    if 'stripes' in ex and top == 'jacket':
        for t in (0.0, math.pi):
            front_line(h0, neck_h - 1, t, 1.2, ex['stripes'])
    if 'checks' in ex:
        h = h0 + 1.5
        while h < neck_h:
            P.band(h, ex['checks'], 0.8)
            h += 3.2
        for k in range(12):
            t = 2 * math.pi * k / 12
            if P.visible(t):
                front_line(h0, neck_h, t, 0.8, ex['checks'])
    if 'dots' in ex or 'stars' in ex:
        col = ex.get('dots') or ex.get('stars')
        for hi, h in enumerate([h0 + 2 + 3.6 * i for i in range(8)]):
            if h > neck_h - 1.5:
                break
            for k in range(10):
                t = 2 * math.pi * (k + 0.5 * (hi % 2)) / 10
                if P.visible(t):
                    x, y = P.sp(P.torso_point(h, t, 0.3))
                    if 'stars' in ex:
                        _star(ctx, x, y, 1.3 * P.s, col)
                    else:
                        ctx.arc(x, y, 0.8 * P.s, 0, 2 * math.pi)
                        P.set(col)
                        ctx.fill()
    if 'argyle' in ex and front:
        for hi, h in enumerate((3.0, 8.0, 13.0, 18.0)):
            for k in (-2, -1, 0, 1, 2):
                t = centre + k * 0.45 + (0.22 if hi % 2 else 0)
                if not P.visible(t):
                    continue
                x, y = P.sp(P.torso_point(h, t, 0.3))
                r = 1.7 * P.s
                P.polygon([(x, y - r), (x + r * 0.8, y), (x, y + r), (x - r * 0.8, y)])
                P.set(ex['argyle'])
                ctx.fill()
    if top == 'armour':
        for h in (3.0, 8.0, 13.0, 18.0):
            P.band(h, shade(colour, 0.72), 0.7)
    if top == 'sweater':
        P.band(h0 + 1.0, shade(colour, 0.82), 1.8)
        P.band(neck_h - 0.8, shade(colour, 0.82), 1.6)

    # Jackets and vests open at the front.
    if top in ('jacket', 'blazer', 'coat', 'vest') and front:
        if top == 'blazer' or top == 'vest':
            front_panel(0.22, chest_h - 3.0, neck_h + 0.5, look.inner, narrow_top=0.75)
        elif look.inner != colour:
            front_panel(0.16, h0, neck_h + 0.5, look.inner)
        if top in ('blazer', 'jacket', 'coat'):
            for sgn in (-1, 1):
                front_line(chest_h - 3.0, neck_h, centre + sgn * 0.6, 0.8, shade(colour, 0.6))
    if top == 'hoodie':
        if front:
            for sgn in (-1, 1):
                front_line(neck_h - 5.0, neck_h - 0.5, centre + sgn * 0.3, 0.6, shade(colour, 1.4))
        else:
            x, y = P.sp(P.torso_point(neck_h - 3.0, centre, 0.8))
            ctx.save()
            ctx.translate(x, y)
            ctx.scale(6.0 * P.s, 3.4 * P.s)
            ctx.arc(0, 0, 1, 0, 2 * math.pi)
            ctx.restore()
            P.set(shade(colour, 0.85))
            ctx.fill_preserve()
            P.set(shade(colour, OUTLINE))
            ctx.set_line_width(0.7)
            ctx.stroke()
    if 'pocket' in ex and front:
        if top == 'hoodie':
            front_panel(0.5, 1.0, 6.0, shade(colour, 0.88))
        elif look.bottom == 'overalls':
            pass
        else:
            x, y = P.sp(P.torso_point(chest_h, centre - 0.45, 0.3))
            ctx.rectangle(x - 1.5 * P.s, y - 1.2 * P.s, 3.0 * P.s, 2.6 * P.s)
            P.set(shade(colour, 0.75))
            ctx.set_line_width(0.6)
            ctx.stroke()
    if look.bottom == 'overalls':
        col = look.bottom_colour
        if front:
            front_panel(0.55, h0, chest_h + 2.0, col)
            if 'pocket' in ex:
                x, y = P.sp(P.torso_point(chest_h - 3.0, centre, 0.5))
                ctx.rectangle(x - 2.0 * P.s, y - 1.5 * P.s, 4.0 * P.s, 3.0 * P.s)
                P.set(shade(col, 0.75))
                ctx.set_line_width(0.7)
                ctx.stroke()
        for sgn in (-1, 1):
            t_s = centre + sgn * 0.8
            front_line(chest_h, neck_h - 0.3, t_s, 1.5, col)
            back_t = -centre + sgn * 0.8
            if P.visible(back_t):
                front_line(h0, neck_h - 0.3, back_t, 1.5, col)
    if 'apron' in ex:
        col = ex['apron']
        if front:
            front_panel(0.75, h0 - 1.0, chest_h + 3.0, col)
            front_line(chest_h + 3.0, neck_h, centre - 0.7, 0.8, col)
            front_line(chest_h + 3.0, neck_h, centre + 0.7, 0.8, col)
        else:
            P.band(b.waist, col, 1.0)
    if 'hivis' in ex:
        P.band(chest_h - 1.0, ex['hivis'], 1.7)
        P.band(b.waist + 1.5, ex['hivis'], 1.7)
        for sgn in (-1, 1):
            front_line(chest_h - 1.0, neck_h, centre + sgn * 0.55, 1.5, ex['hivis'])
    if 'sash' in ex and front:
        pts = []
        for i in range(9):
            t = centre - 1.1 + 2.2 * i / 8
            h = neck_h - 3.0 - (neck_h - 3.0 - b.waist) * i / 8
            pts.append(P.torso_point(h, t, 0.35))
        P.line3(pts, 2.2, ex['sash'])
    if 'emblem' in ex:
        t = centre + (0.5 if front else 0.0)
        if P.visible(t):
            x, y = P.sp(P.torso_point(chest_h + 2.0, t, 0.3))
            ctx.arc(x, y, 1.9 * P.s, 0, 2 * math.pi)
            P.set(ex['emblem'])
            ctx.fill()
    if top == 'spacesuit' and front:
        x, y = P.sp(P.torso_point(chest_h - 2.0, centre, 0.6))
        ctx.rectangle(x - 3.0 * P.s, y - 2.0 * P.s, 6.0 * P.s, 4.0 * P.s)
        P.set(shade(colour, 0.75))
        ctx.fill()
        for i, c in enumerate(((0.9, 0.3, 0.2), (0.3, 0.7, 0.3), (0.3, 0.5, 0.9))):
            ctx.arc(x - 1.6 * P.s + i * 1.6 * P.s, y, 0.55 * P.s, 0, 2 * math.pi)
            ctx.set_source_rgb(*c)
            ctx.fill()
    if 'belt' in ex:
        P.band(b.waist, ex['belt'], 1.5)
        if front and P.visible(centre):
            x, y = P.sp(P.torso_point(b.waist, centre, 0.5))
            ctx.rectangle(x - 1.1 * P.s, y - 1.0 * P.s, 2.2 * P.s, 2.0 * P.s)
            P.set(mix(ex['belt'], (0.9, 0.8, 0.4), 0.6))
            ctx.fill()
    if 'toolbelt' in ex:
        P.band(b.waist - 0.5, ex['toolbelt'], 1.8)
        for t in (0.25, math.pi - 0.25, math.pi / 2 + 0.9, math.pi / 2 - 0.9):
            if P.visible(t):
                x, y = P.sp(P.torso_point(b.waist - 2.0, t, 0.8))
                ctx.rectangle(x - 1.2 * P.s, y - 1.0 * P.s, 2.4 * P.s, 3.0 * P.s)
                P.set(shade(ex['toolbelt'], 0.8))
                ctx.fill()
    if 'buttons' in ex and front:
        t = centre if top not in ('jacket', 'blazer', 'coat') else centre - 0.22
        if top == 'vest':
            t = centre
        for h in (b.waist + 2.0, b.waist + 6.0, b.waist + 10.0, b.waist + 14.0):
            if h < neck_h - 3.0 and P.visible(t):
                x, y = P.sp(P.torso_point(h, t, 0.4))
                ctx.arc(x, y, 0.65 * P.s, 0, 2 * math.pi)
                P.set(ex['buttons'])
                ctx.fill()
    if 'tie' in ex and front:
        top_p = P.sp(P.torso_point(neck_h - 1.5, centre, 0.4))
        mid_l = P.sp(P.torso_point(neck_h - 4.0, centre - 0.12, 0.4))
        mid_r = P.sp(P.torso_point(neck_h - 4.0, centre + 0.12, 0.4))
        tip = P.sp(P.torso_point(b.waist + 4.0, centre, 0.4))
        left = P.sp(P.torso_point(b.waist + 6.0, centre - 0.16, 0.4))
        right = P.sp(P.torso_point(b.waist + 6.0, centre + 0.16, 0.4))
        P.polygon([top_p, mid_r, right, tip, left, mid_l])
        P.set(ex['tie'])
        ctx.fill()
    if 'collar' in ex:
        col = ex['collar']
        if front:
            for sgn in (-1, 1):
                a = P.sp(P.torso_point(neck_h - 0.3, centre + sgn * 0.55, 0.4))
                c = P.sp(P.torso_point(neck_h - 0.3, centre + sgn * 0.1, 0.4))
                d = P.sp(P.torso_point(neck_h - 4.2, centre + sgn * 0.18, 0.4))
                P.polygon([a, c, d])
                P.set(col)
                ctx.fill()
        else:
            P.band(neck_h - 0.9, col, 1.6)
    if 'bowtie' in ex and front:
        x, y = P.sp(P.torso_point(neck_h - 1.8, centre, 0.5))
        r = 1.8 * P.s
        P.polygon([(x, y), (x - r, y - r * 0.6), (x - r, y + r * 0.6)])
        P.polygon([(x, y), (x + r, y - r * 0.6), (x + r, y + r * 0.6)])
        P.set(ex['bowtie'])
        ctx.fill()
    if 'scarf' in ex:
        P.band(neck_h - 1.0, ex['scarf'], 2.2)
        if front:
            front_line(neck_h - 1.5, neck_h - 7.0, centre + 0.15, 1.8, ex['scarf'])
    if 'fur' in ex:
        P.band(neck_h - 1.2, ex['fur'], 3.2, inflate=0.8)
        for k in range(10):
            t = 2 * math.pi * k / 10
            if P.visible(t):
                x, y = P.sp(P.torso_point(neck_h - 1.2, t, 1.2))
                ctx.arc(x, y, 0.45 * P.s, 0, 2 * math.pi)
                ctx.set_source_rgb(0.1, 0.1, 0.1)
                ctx.fill()
    if top == 'tank':
        for sgn in (-1, 1):
            t = centre + sgn * 0.9
            if P.visible(t):
                front_line(chest_h + 2, neck_h, t, 1.0, shade(colour, 0.85))
    ctx.restore()
    # The outline last, over the trimmings.
    P.polygon(outline)
    P.set(shade(colour, OUTLINE))
    ctx.set_line_width(P.outline_w)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    if top == 'armour':
        for name in ('R', 'L'):
            P.dot_at(P.j['shoulder' + name], 3.2, shade(colour, 1.1), outline=True)
