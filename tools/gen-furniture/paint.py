"""Patterns and small pictures painted on faces (decals): fabric, drawers, books,
screens, pictures in frames, labels. Each painter is called as painter(ctx, w, h) in
the face's own frame (see iso.face_decal)."""

import math

import cairo

import iso
from iso import col, lighter, darker, fill, stroke, ellipse


def rgba(ctx, c, a=1.0):
    r, g, b = col(c)
    ctx.set_source_rgba(r, g, b, a)


def stripes(c, n=6, vertical=False, a=0.85):
    def p(ctx, w, h):
        for k in range(n):
            if k % 2:
                continue
            if vertical:
                ctx.rectangle(w * k / n, 0, w / n, h)
            else:
                ctx.rectangle(0, h * k / n, w, h / n)
        rgba(ctx, c, a)
        ctx.fill()
    return p


def checks(c, n=5, a=0.8):
    def p(ctx, w, h):
        m = max(2, int(round(n * h / max(w, 1))))
        for i in range(n):
            for j in range(m):
                if (i + j) % 2 == 0:
                    ctx.rectangle(w * i / n, h * j / m, w / n + 0.2, h / m + 0.2)
        rgba(ctx, c, a)
        ctx.fill()
    return p


def flowers(c, c2='yellow', n=7, seed=3):
    def p(ctx, w, h):
        r = Rand(seed)
        for k in range(n):
            x, y = r.uniform(0.1, 0.9) * w, r.uniform(0.15, 0.85) * h
            s = min(w, h) * 0.09 + 1.2
            for a in range(5):
                ang = a * 2 * math.pi / 5
                ellipse(ctx, x + math.cos(ang) * s, y + math.sin(ang) * s * 0.8, s * 0.7, s * 0.6)
            rgba(ctx, c, 0.9)
            ctx.fill()
            ellipse(ctx, x, y, s * 0.5, s * 0.45)
            rgba(ctx, c2)
            ctx.fill()
    return p


def motifs(kind, c, n=5, seed=5):
    """Small repeated pictures on fabric: planes, crowns, hearts, stars."""
    def p(ctx, w, h):
        r = Rand(seed)
        for k in range(n):
            x, y = (k + 0.5) / n * w, r.uniform(0.3, 0.7) * h
            s = min(w / n, h) * 0.32 + 1
            ctx.save()
            ctx.translate(x, y)
            if kind == 'planes':
                ctx.move_to(-s, 0)
                ctx.line_to(s, 0)
                ctx.move_to(-s * 0.1, -s * 0.8)
                ctx.line_to(s * 0.15, s * 0.8)
                ctx.move_to(-s * 0.9, -s * 0.4)
                ctx.line_to(-s * 0.9, s * 0.4)
                rgba(ctx, c)
                ctx.set_line_width(max(1.0, s * 0.28))
                ctx.stroke()
            elif kind == 'crowns':
                ctx.move_to(-s, s * 0.5)
                ctx.line_to(-s, -s * 0.4)
                ctx.line_to(-s * 0.5, s * 0.05)
                ctx.line_to(0, -s * 0.6)
                ctx.line_to(s * 0.5, s * 0.05)
                ctx.line_to(s, -s * 0.4)
                ctx.line_to(s, s * 0.5)
                ctx.close_path()
                rgba(ctx, c)
                ctx.fill()
            elif kind == 'hearts':
                heart(ctx, 0, 0, s)
                rgba(ctx, c)
                ctx.fill()
            else:
                star(ctx, 0, 0, s, s * 0.45)
                rgba(ctx, c)
                ctx.fill()
            ctx.restore()
    return p


def heart(ctx, x, y, s):
    ctx.move_to(x, y + s * 0.9)
    ctx.curve_to(x - s * 1.4, y - s * 0.1, x - s * 0.6, y - s * 1.2, x, y - s * 0.35)
    ctx.curve_to(x + s * 0.6, y - s * 1.2, x + s * 1.4, y - s * 0.1, x, y + s * 0.9)
    ctx.close_path()


def star(ctx, x, y, ro, ri, n=5):
    for k in range(2 * n):
        r = ro if k % 2 == 0 else ri
        a = -math.pi / 2 + k * math.pi / n
        (ctx.move_to if k == 0 else ctx.line_to)(x + r * math.cos(a), y + r * math.sin(a))
    ctx.close_path()


class Rand:
    """A small deterministic random source (no global state)."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def next(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / float(0x7FFFFFFF)

    def uniform(self, a, b):
        return a + (b - a) * self.next()

    def pick(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]


def drawers(n, c, knob='gold', cols=1):
    def p(ctx, w, h):
        for i in range(cols):
            for k in range(n):
                x0, y0 = w * i / cols + 1.5, h * k / n + 1.5
                dw, dh = w / cols - 3, h / n - 3
                ctx.rectangle(x0, y0, dw, dh)
                rgba(ctx, darker(c, 0.12))
                ctx.set_line_width(1)
                ctx.stroke()
                ellipse(ctx, x0 + dw / 2, y0 + dh / 2, 1.4, 1.2)
                rgba(ctx, knob)
                ctx.fill()
    return p


def doors(n, c, knob='gold', glass=False):
    def p(ctx, w, h):
        for k in range(n):
            x0 = w * k / n + 1.5
            dw = w / n - 3
            ctx.rectangle(x0, 1.5, dw, h - 3)
            if glass:
                rgba(ctx, 'glass', 0.6)
                ctx.fill_preserve()
            rgba(ctx, darker(c, 0.18))
            ctx.set_line_width(1)
            ctx.stroke()
            kx = x0 + (dw - 2.5 if k % 2 == 0 else 2.5)
            ellipse(ctx, kx, h / 2, 1.2, 1.6)
            rgba(ctx, knob)
            ctx.fill()
    return p


BOOK_COLOURS = ['red', 'blue', 'green', 'gold', 'cream', 'dkred', 'teal', 'purple', 'orange', 'navy']


def shelves(rows, c, seed=1, fill_frac=0.85, colours=None):
    """Shelves with books standing on them (a bookcase's front)."""
    colours = colours or BOOK_COLOURS

    def p(ctx, w, h):
        r = Rand(seed)
        ctx.rectangle(1.5, 1.5, w - 3, h - 3)
        rgba(ctx, darker(c, 0.45))
        ctx.fill()
        for k in range(rows):
            y0 = 1.5 + (h - 3) * k / rows
            y1 = 1.5 + (h - 3) * (k + 1) / rows - 1.5
            x = 2.5
            while x < w - 4:
                bw = r.uniform(1.6, 3.2)
                bh = (y1 - y0) * r.uniform(0.6, 0.95)
                if r.next() < fill_frac:
                    ctx.rectangle(x, y1 - bh, bw, bh)
                    rgba(ctx, r.pick(colours))
                    ctx.fill()
                x += bw + 0.4
            ctx.rectangle(0, y1, w, 1.5)
            rgba(ctx, c)
            ctx.fill()
    return p


def picture(kind, seed=1, frame='gold', mat=None):
    """A framed picture (posters and paintings)."""
    def p(ctx, w, h):
        fw = max(1.5, min(w, h) * 0.07)
        ctx.rectangle(0, 0, w, h)
        rgba(ctx, frame)
        ctx.fill()
        ix, iy, iw, ih = fw, fw, w - 2 * fw, h - 2 * fw
        if mat:
            ctx.rectangle(ix, iy, iw, ih)
            rgba(ctx, mat)
            ctx.fill()
            ix, iy, iw, ih = ix + fw, iy + fw, iw - 2 * fw, ih - 2 * fw
        ctx.save()
        ctx.rectangle(ix, iy, iw, ih)
        ctx.clip()
        ctx.translate(ix, iy)
        SCENES[kind](ctx, iw, ih, Rand(seed))
        ctx.restore()
    return p


def _sky(ctx, w, h, top='sky', bottom='cream'):
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *col(top))
    g.add_color_stop_rgb(1, *col(bottom))
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(g)
    ctx.fill()


def sc_landscape(ctx, w, h, r):
    _sky(ctx, w, h)
    ctx.move_to(0, h * 0.7)
    ctx.line_to(w * 0.35, h * 0.35)
    ctx.line_to(w * 0.6, h * 0.62)
    ctx.line_to(w * 0.8, h * 0.45)
    ctx.line_to(w, h * 0.66)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    rgba(ctx, 'steelblue')
    ctx.fill()
    ctx.rectangle(0, h * 0.75, w, h * 0.25)
    rgba(ctx, 'green')
    ctx.fill()
    ellipse(ctx, w * 0.78, h * 0.2, w * 0.08, w * 0.08)
    rgba(ctx, 'yellow')
    ctx.fill()


def sc_farm(ctx, w, h, r):
    _sky(ctx, w, h)
    ctx.rectangle(0, h * 0.65, w, h * 0.35)
    rgba(ctx, 'leaf')
    ctx.fill()
    bx, by, bw, bh = w * 0.2, h * 0.35, w * 0.4, h * 0.35
    ctx.rectangle(bx, by, bw, bh)
    rgba(ctx, 'red')
    ctx.fill()
    ctx.move_to(bx - 2, by)
    ctx.line_to(bx + bw / 2, by - bh * 0.5)
    ctx.line_to(bx + bw + 2, by)
    rgba(ctx, 'dkred')
    ctx.fill()
    ctx.rectangle(bx + bw * 0.35, by + bh * 0.4, bw * 0.3, bh * 0.6)
    rgba(ctx, 'white')
    ctx.fill()
    ctx.rectangle(w * 0.7, h * 0.3, w * 0.12, h * 0.4)
    rgba(ctx, 'ltgrey')
    ctx.fill()


def sc_rose(ctx, w, h, r):
    ctx.rectangle(0, 0, w, h)
    rgba(ctx, 'cream')
    ctx.fill()
    ctx.move_to(w * 0.5, h * 0.95)
    ctx.line_to(w * 0.5, h * 0.45)
    rgba(ctx, 'dkgreen')
    ctx.set_line_width(max(1, w * 0.05))
    ctx.stroke()
    ellipse(ctx, w * 0.38, h * 0.68, w * 0.12, h * 0.05)
    rgba(ctx, 'green')
    ctx.fill()
    for k, (rr, c) in enumerate(((0.26, 'red'), (0.18, 'dkred'), (0.1, 'red'))):
        ellipse(ctx, w * 0.5, h * 0.36, w * rr, w * rr * 0.9)
        rgba(ctx, c)
        ctx.fill()


def sc_art(ctx, w, h, r):
    ctx.rectangle(0, 0, w, h)
    rgba(ctx, 'white')
    ctx.fill()
    for c in ('red', 'blue', 'yellow', 'black', 'teal'):
        x, y = r.uniform(0, w * 0.7), r.uniform(0, h * 0.7)
        ctx.rectangle(x, y, r.uniform(0.2, 0.45) * w, r.uniform(0.15, 0.4) * h)
        rgba(ctx, c, 0.9)
        ctx.fill()


def sc_modern(ctx, w, h, r):
    ctx.rectangle(0, 0, w, h)
    rgba(ctx, r.pick(['cream', 'ltgrey', 'white', 'sand']))
    ctx.fill()
    for k in range(4):
        ellipse(ctx, r.uniform(0.1, 0.9) * w, r.uniform(0.1, 0.9) * h, r.uniform(0.1, 0.35) * w,
                r.uniform(0.1, 0.35) * h)
        rgba(ctx, r.pick(['red', 'blue', 'orange', 'teal', 'black', 'yellow', 'purple']), 0.85)
        ctx.fill()
    ctx.move_to(0, r.uniform(0.2, 0.8) * h)
    ctx.curve_to(w * 0.3, 0, w * 0.6, h, w, r.uniform(0.2, 0.8) * h)
    rgba(ctx, 'ink')
    ctx.set_line_width(max(1, w * 0.03))
    ctx.stroke()


def sc_seascape(ctx, w, h, r):
    _sky(ctx, w, h, 'sky', 'white')
    ctx.rectangle(0, h * 0.55, w, h * 0.45)
    rgba(ctx, 'blue')
    ctx.fill()
    for k in range(4):
        y = h * (0.62 + 0.09 * k)
        ctx.move_to(0, y)
        for i in range(8):
            ctx.curve_to(w * (i + 0.3) / 8, y - 2, w * (i + 0.6) / 8, y + 2, w * (i + 1) / 8, y)
        rgba(ctx, 'white', 0.6)
        ctx.set_line_width(0.8)
        ctx.stroke()
    ctx.move_to(w * 0.55, h * 0.55)
    ctx.line_to(w * 0.62, h * 0.2)
    ctx.line_to(w * 0.7, h * 0.55)
    rgba(ctx, 'white')
    ctx.fill()


def sc_doll(ctx, w, h, r):
    ctx.rectangle(0, 0, w, h)
    rgba(ctx, 'pink')
    ctx.fill()
    x = w / 2
    ctx.move_to(x, h * 0.4)
    ctx.line_to(x - w * 0.25, h * 0.92)
    ctx.line_to(x + w * 0.25, h * 0.92)
    rgba(ctx, 'purple')
    ctx.fill()
    ellipse(ctx, x, h * 0.3, w * 0.14, w * 0.15)
    rgba(ctx, 'skin')
    ctx.fill()
    ellipse(ctx, x, h * 0.22, w * 0.17, w * 0.1)
    rgba(ctx, 'yellow')
    ctx.fill()
    for k in range(3):
        star(ctx, w * (0.15 + 0.35 * k), h * 0.1, w * 0.06, w * 0.025)
        rgba(ctx, 'white')
        ctx.fill()


def sc_pets(ctx, w, h, r):
    ctx.rectangle(0, 0, w, h)
    rgba(ctx, 'mint')
    ctx.fill()
    # a cat and a dog face
    for cx, c, ears in ((w * 0.3, 'orange', 'cat'), (w * 0.7, 'brown', 'dog')):
        cy, s = h * 0.55, w * 0.17
        if ears == 'cat':
            for sgn in (-1, 1):
                ctx.move_to(cx + sgn * s * 0.9, cy - s * 0.2)
                ctx.line_to(cx + sgn * s * 0.7, cy - s * 1.3)
                ctx.line_to(cx + sgn * s * 0.1, cy - s * 0.8)
            rgba(ctx, c)
            ctx.fill()
        else:
            for sgn in (-1, 1):
                ellipse(ctx, cx + sgn * s * 0.95, cy, s * 0.35, s * 0.7)
            rgba(ctx, darker(c, 0.3))
            ctx.fill()
        ellipse(ctx, cx, cy, s, s * 0.9)
        rgba(ctx, c)
        ctx.fill()
        for sgn in (-1, 1):
            ellipse(ctx, cx + sgn * s * 0.38, cy - s * 0.15, s * 0.12, s * 0.14)
        ellipse(ctx, cx, cy + s * 0.3, s * 0.16, s * 0.11)
        rgba(ctx, 'ink')
        ctx.fill()


def sc_dino(ctx, w, h, r):
    _sky(ctx, w, h, 'lime', 'yellow')
    ctx.move_to(w * 0.1, h * 0.8)
    ctx.curve_to(w * 0.2, h * 0.45, w * 0.45, h * 0.45, w * 0.55, h * 0.55)
    ctx.curve_to(w * 0.62, h * 0.3, w * 0.7, h * 0.12, w * 0.8, h * 0.15)
    ctx.curve_to(w * 0.9, h * 0.18, w * 0.88, h * 0.28, w * 0.75, h * 0.3)
    ctx.curve_to(w * 0.72, h * 0.5, w * 0.75, h * 0.7, w * 0.7, h * 0.85)
    ctx.line_to(w * 0.6, h * 0.85)
    ctx.line_to(w * 0.58, h * 0.7)
    ctx.line_to(w * 0.35, h * 0.7)
    ctx.line_to(w * 0.33, h * 0.85)
    ctx.line_to(w * 0.25, h * 0.85)
    ctx.close_path()
    rgba(ctx, 'green')
    ctx.fill()


def sc_fish(ctx, w, h, r):
    _sky(ctx, w, h, 'sky', 'blue')
    for k in range(3):
        x, y, s = w * (0.25 + 0.25 * k), h * (0.3 + 0.2 * (k % 2)), w * 0.12
        ellipse(ctx, x, y, s, s * 0.6)
        ctx.move_to(x + s * 0.8, y)
        ctx.line_to(x + s * 1.5, y - s * 0.5)
        ctx.line_to(x + s * 1.5, y + s * 0.5)
        rgba(ctx, ('orange', 'yellow', 'red')[k])
        ctx.fill()
    for k in range(4):
        ellipse(ctx, w * (0.1 + 0.25 * k), h * (0.8 - 0.12 * (k % 2)), 1.2, 1.2)
        rgba(ctx, 'white')
        ctx.fill()


def sc_hearts(ctx, w, h, r):
    ctx.rectangle(0, 0, w, h)
    rgba(ctx, 'white')
    ctx.fill()
    for k in range(5):
        heart(ctx, r.uniform(0.15, 0.85) * w, r.uniform(0.2, 0.8) * h, w * r.uniform(0.08, 0.16))
        rgba(ctx, r.pick(['red', 'pink', 'rose']))
        ctx.fill()


def sc_mirror(ctx, w, h, r):
    g = cairo.LinearGradient(0, 0, w, h)
    g.add_color_stop_rgb(0, 0.85, 0.92, 0.96)
    g.add_color_stop_rgb(0.5, 0.62, 0.74, 0.82)
    g.add_color_stop_rgb(1, 0.86, 0.92, 0.95)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(g)
    ctx.fill()
    for k in range(2):
        ctx.move_to(w * (0.15 + 0.2 * k), h * 0.9)
        ctx.line_to(w * (0.55 + 0.2 * k), h * 0.1)
        rgba(ctx, 'white', 0.55)
        ctx.set_line_width(max(1, w * 0.06))
        ctx.stroke()


SCENES = {'landscape': sc_landscape, 'farm': sc_farm, 'rose': sc_rose, 'art': sc_art,
          'modern': sc_modern, 'seascape': sc_seascape, 'doll': sc_doll, 'pets': sc_pets,
          'dino': sc_dino, 'fish': sc_fish, 'hearts': sc_hearts, 'mirror': sc_mirror}


def label(s, c='ink', bg=None, size=None, border=None):
    def p(ctx, w, h):
        if bg:
            ctx.rectangle(0.5, 0.5, w - 1, h - 1)
            rgba(ctx, bg)
            ctx.fill()
        if border:
            ctx.rectangle(0.5, 0.5, w - 1, h - 1)
            rgba(ctx, border)
            ctx.set_line_width(1)
            ctx.stroke()
        iso.text_on(ctx, s, w, h, size=size, c=c)
    return p


def many(*painters):
    def p(ctx, w, h):
        for q in painters:
            if q:
                q(ctx, w, h)
    return p


def inset(painter, fx0, fy0, fx1, fy1):
    """A painter confined to a part of the face (fractions of w and h)."""
    def p(ctx, w, h):
        ctx.save()
        ctx.translate(w * fx0, h * fy0)
        iw, ih = w * (fx1 - fx0), h * (fy1 - fy0)
        ctx.rectangle(0, 0, iw, ih)
        ctx.clip()
        painter(ctx, iw, ih)
        ctx.restore()
    return p


def solid(c, a=1.0):
    def p(ctx, w, h):
        ctx.rectangle(0, 0, w, h)
        rgba(ctx, c, a)
        ctx.fill()
    return p


def grille(c='dkgrey'):
    def p(ctx, w, h):
        for k in range(1, 6):
            ctx.move_to(w * 0.1, h * k / 6)
            ctx.line_to(w * 0.9, h * k / 6)
        rgba(ctx, c)
        ctx.set_line_width(0.8)
        ctx.stroke()
    return p


def stains(c='brown', n=3, seed=9):
    def p(ctx, w, h):
        r = Rand(seed)
        for k in range(n):
            ellipse(ctx, r.uniform(0.15, 0.85) * w, r.uniform(0.2, 0.8) * h, w * r.uniform(0.05, 0.12),
                    h * r.uniform(0.1, 0.22))
            rgba(ctx, c, 0.35)
            ctx.fill()
    return p


def patches(c='tan', n=2, seed=4):
    def p(ctx, w, h):
        r = Rand(seed)
        for k in range(n):
            x, y = r.uniform(0.1, 0.7) * w, r.uniform(0.1, 0.6) * h
            pw, ph = w * 0.18, h * 0.35
            ctx.rectangle(x, y, pw, ph)
            rgba(ctx, c, 0.9)
            ctx.fill_preserve()
            ctx.set_dash([1.2, 1.0])
            rgba(ctx, darker(c, 0.4))
            ctx.set_line_width(0.7)
            ctx.stroke()
            ctx.set_dash([])
    return p
