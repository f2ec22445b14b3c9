"""Animated effects and particles, weather, light masks, birds and critters, screens
and machines of the furniture, food props and the holes in the lawn."""
import math

import cairo

import things as T
from artlib import (Canvas, Rand, col, darker, ellipse, fill, hgrad, lighter, mix, poly, rgrad, rrect, seed_of,
                    star, stroke, text_mid, vgrad)
from registry import recipe


def frames_of(e, fn):
    out = []
    for i in range(e.frames):
        cv = Canvas(e.fw, e.fh)
        fn(cv.ctx, i, e.frames, e.fw, e.fh)
        out.append(cv.image())
    return out


def soft_dot(ctx, cx, cy, r, c, a):
    ctx.save()
    ctx.arc(cx, cy, max(r, 0.1), 0, 2 * math.pi)
    ctx.set_source(rgrad(cx, cy, 0, max(r, 0.1), [(0, c, a), (1, c, 0)]))
    ctx.fill()
    ctx.restore()


def life(i, n):
    """0..1..0 over the frames: grow, then fade."""
    t = (i + 0.5) / n
    return math.sin(t * math.pi)


# --- sparkles and magic ---------------------------------------------------------------

@recipe("sparkle")
def sparkle(e):
    c = e.arg("color", "yellow")
    style = e.arg("style", "star")
    r = Rand(seed_of(e.file))
    extra = [(r.uniform(0.2, 0.8), r.uniform(0.2, 0.8), r.uniform(0.3, 0.8)) for _ in range(4)]

    def draw(ctx, i, n, w, h):
        k = life(i, n)
        cx, cy = w / 2, h / 2
        s = min(w, h) * 0.45 * (0.35 + 0.65 * k)
        if style == "blurry":
            soft_dot(ctx, cx, cy, s, c, 0.9 * k)
            soft_dot(ctx, cx, cy, s * 0.4, "white", k)
        else:
            soft_dot(ctx, cx, cy, s * 0.8, c, 0.45 * k)
            sharp = style == "sharp"
            star(ctx, cx, cy, s, s * (0.12 if sharp else 0.3), 4, i * (0.0 if sharp else 0.2))
            fill(ctx, lighter(c, 0.5), min(1, k * 1.3))
            star(ctx, cx, cy, s * 0.5, s * 0.12, 4, math.pi / 4 + i * 0.2)
            fill(ctx, "white", k)
        if style in ("strip", "star"):
            for px, py, ph in extra:
                kk = life((i + ph * n) % n, n)
                star(ctx, w * px, h * py, min(w, h) * 0.12 * kk, min(w, h) * 0.03, 4)
                fill(ctx, "white", kk)
    return frames_of(e, draw)


@recipe("rainbow")
def rainbow(e):
    def draw(ctx, i, n, w, h):
        a = life(i, n)
        cols = ["red", "orange", "yellow", "green", "blue", "purple"]
        for k, c in enumerate(cols):
            ctx.arc(w / 2, h * 0.95, w * 0.45 - k * 3.2, math.pi, 2 * math.pi)
            stroke(ctx, c, 3.4, 0.8 * a)
    return frames_of(e, draw)


# --- water and air ------------------------------------------------------------------------

@recipe("ripple")
def ripple(e):
    c = e.arg("color", "white")
    loop = e.arg("loop") == "1"

    def draw(ctx, i, n, w, h):
        for k in range(2):
            t = ((i + (k * n / 2 if loop else 0)) % n + 1) / n
            if not loop and k == 1:
                t = max(0.0, t - 0.35)
                if t <= 0:
                    continue
            a = (1 - t) * 0.9
            ellipse(ctx, w / 2, h / 2, w * 0.46 * t + 2, h * 0.22 * t + 1)
            stroke(ctx, c, 2.2, a)
            ellipse(ctx, w / 2, h / 2 + 1, w * 0.46 * t + 2, h * 0.22 * t + 1)
            stroke(ctx, "water", 1.2, a * 0.7)
    return frames_of(e, draw)


@recipe("splash")
def splash(e):
    def draw(ctx, i, n, w, h):
        t = (i + 1) / n
        a = 1 - t * 0.7
        for k in range(5):
            ang = math.pi * (1.1 + 0.2 * k)
            ctx.move_to(w / 2, h * 0.9)
            ctx.line_to(w / 2 + math.cos(ang) * w * 0.4 * t, h * 0.9 + math.sin(ang) * h * 0.8 * t)
            stroke(ctx, "water", 2, a)
        ellipse(ctx, w / 2, h * 0.9, w * 0.4 * t + 2, 2)
        stroke(ctx, "white", 1.5, a)
    return frames_of(e, draw)


@recipe("bubble_rise")
def bubble_rise(e):
    """One bubble (or several) rising and popping."""
    count = int(e.arg("count", 1))
    r = Rand(seed_of(e.file))
    starts = [(r.uniform(0.3, 0.7), r.uniform(0.0, 0.4)) for _ in range(count)]

    def draw(ctx, i, n, w, h):
        for bx, off in starts:
            t = min(1.0, i / (n - 1) + off * 0.2)
            y = h * (0.85 - 0.7 * t)
            x = w * bx + math.sin(i * 1.3 + off * 10) * w * 0.08
            rr = min(w, h) * (0.1 + 0.06 * t)
            if i == n - 1:
                for k in range(6):
                    a = k * math.pi / 3
                    ctx.move_to(x + math.cos(a) * rr * 0.8, y + math.sin(a) * rr * 0.8)
                    ctx.line_to(x + math.cos(a) * rr * 1.5, y + math.sin(a) * rr * 1.5)
                stroke(ctx, "white", 1.2, 0.8)
                continue
            ellipse(ctx, x, y, rr, rr)
            fill(ctx, "sky", 0.25)
            ellipse(ctx, x, y, rr, rr)
            stroke(ctx, "white", 1.2, 0.9)
            ellipse(ctx, x - rr * 0.35, y - rr * 0.35, rr * 0.25, rr * 0.18)
            fill(ctx, "white", 0.9)
    return frames_of(e, draw)


@recipe("soap_bubble")
def soap_bubble(e):
    """Soap bubbles of the bubble maker: wobbling rainbow film; the last frame pops."""
    hue = e.arg("hue", "pink")

    def draw(ctx, i, n, w, h):
        cx, cy = w / 2, h / 2
        r = min(w, h) * 0.4
        if i == n - 1:
            for k in range(8):
                a = k * math.pi / 4
                ctx.move_to(cx + math.cos(a) * r * 0.6, cy + math.sin(a) * r * 0.6)
                ctx.line_to(cx + math.cos(a) * r * 1.1, cy + math.sin(a) * r * 1.1)
            stroke(ctx, "white", 1.2, 0.9)
            return
        wob = 1 + 0.06 * math.sin(i * 1.7)
        ellipse(ctx, cx, cy, r * wob, r / wob)
        ctx.set_source(rgrad(cx - r * 0.3, cy - r * 0.3, r * 0.1, r * 1.1, [(0, "white", 0.05), (0.7, hue, 0.25), (1, "sky", 0.55)]))
        ctx.fill_preserve()
        stroke(ctx, "white", 1.1, 0.85)
        ellipse(ctx, cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.14)
        fill(ctx, "white", 0.9)
    return frames_of(e, draw)


@recipe("foam")
def foam(e):
    r = Rand(seed_of(e.file))
    blobs = [(r.uniform(0.15, 0.85), r.uniform(0.3, 0.8), r.uniform(0.1, 0.22)) for _ in range(9)]

    def draw(ctx, i, n, w, h):
        for k, (px, py, rr) in enumerate(blobs):
            s = rr * (0.8 + 0.3 * math.sin(i * 0.9 + k))
            ellipse(ctx, w * px, h * py, w * s, w * s * 0.8)
            fill(ctx, "white", 0.9)
            ellipse(ctx, w * px, h * py, w * s, w * s * 0.8)
            stroke(ctx, (0.75, 0.85, 0.95), 1, 0.9)
    return frames_of(e, draw)


@recipe("algae")
def algae(e):
    r = Rand(seed_of(e.file))
    blobs = [(r.uniform(0.1, 0.9), r.uniform(0.2, 0.85), r.uniform(0.08, 0.2)) for _ in range(10)]

    def draw(ctx, i, n, w, h):
        for k, (px, py, rr) in enumerate(blobs):
            s = rr * (0.8 + 0.25 * math.sin(i * 2 * math.pi / n + k))
            ellipse(ctx, w * px, h * py, w * s, h * s * 0.7)
            fill(ctx, (0.3, 0.55, 0.2), 0.55)
        for k in range(3):
            x = w * (0.2 + 0.3 * k)
            ctx.move_to(x, h * 0.9)
            ctx.curve_to(x + 6 * math.sin(i * 0.4 + k), h * 0.6, x - 6 * math.sin(i * 0.4 + k), h * 0.4, x + 4, h * 0.2)
            stroke(ctx, (0.25, 0.5, 0.15), 2.5, 0.7)
    return frames_of(e, draw)


@recipe("water_stream")
def water_stream(e):
    """Running water: a tap's stream, a shower's rain, a leak's spray or a drip."""
    style = e.arg("style", "faucet")
    r = Rand(seed_of(e.file))
    drops = [(r.uniform(0, 1), r.uniform(0, 1)) for _ in range(24)]

    def draw(ctx, i, n, w, h):
        t = i / n
        if style == "faucet":
            rrect(ctx, w * 0.35, 0, w * 0.3, h * 0.9, w * 0.12)
            ctx.set_source(hgrad(ctx, w * 0.35, w * 0.65, [(0, "water", 0.5), (0.5, "white", 0.8), (1, "water", 0.5)]))
            ctx.fill()
            for k in range(3):
                y = ((t + k / 3) % 1) * h * 0.85
                ctx.move_to(w * 0.45, y)
                ctx.line_to(w * 0.45, y + 5)
                stroke(ctx, "white", 1.5, 0.9)
            ellipse(ctx, w / 2, h * 0.92, w * 0.45, h * 0.06)
            fill(ctx, "white", 0.6)
        elif style == "shower":
            for px, py in drops:
                y = ((py + t) % 1) * h
                x = w * (0.1 + 0.8 * px) + (y / h) * (px - 0.5) * 6
                ctx.move_to(x, y)
                ctx.line_to(x, y + 5)
                stroke(ctx, "water", 1.6, 0.85)
                ctx.move_to(x - 0.5, y)
                ctx.line_to(x - 0.5, y + 3)
                stroke(ctx, "white", 0.8, 0.9)
        elif style == "spray":
            for k, (px, py) in enumerate(drops):
                d = (py + t) % 1
                ang = -math.pi * (0.15 + 0.7 * px)
                x = w / 2 + math.cos(ang) * d * w * 0.48
                y = h * 0.9 + math.sin(ang) * d * h * 0.85 + d * d * h * 0.3
                ellipse(ctx, x, y, 1.6, 2.2)
                fill(ctx, "water", 0.9 * (1 - d * 0.5))
        elif style == "drip":
            grow = min(1, t * 1.6)
            if t < 0.6:
                T.drop(ctx, w / 2, h * 0.12 + grow * 3, 2 + grow * 2.5, "water")
            else:
                y = h * 0.15 + (t - 0.6) / 0.4 * h * 0.7
                T.drop(ctx, w / 2, y, 3.5, "water")
    return frames_of(e, draw)


@recipe("puffs")
def puffs(e):
    """Rising puffs: smoke, steam, dust, sawdust."""
    c = e.arg("color", "grey")
    style = e.arg("style", "rise")
    r = Rand(seed_of(e.file))
    seeds = [(r.uniform(0.3, 0.7) if style == "rise" else (k + r.uniform(0.1, 0.9)) / 6, r.uniform(0, 1), r.uniform(0.6, 1.0))
             for k in range(6 if style != "rise" else 5)]

    def draw(ctx, i, n, w, h):
        t = (i + 1) / n
        for px, off, s in seeds:
            tt = (t + off * 0.3) % 1.0 if style == "rise" else t
            if style == "rise":
                x = w * px + math.sin(tt * 6 + off * 9) * w * 0.12
                y = h * (0.9 - 0.75 * tt)
                rr = min(w, h) * (0.12 + 0.22 * tt) * s
                a = 0.75 * math.sin(tt * math.pi)
            else:  # burst out from the middle bottom
                ang = -math.pi * (0.1 + 0.8 * px)
                x = w / 2 + math.cos(ang) * w * 0.4 * tt * s
                y = h * 0.8 + math.sin(ang) * h * 0.6 * tt * s
                rr = min(w, h) * (0.1 + 0.18 * tt)
                a = 0.85 * (1 - tt)
            soft_dot(ctx, x, y, rr, c, a)
            if style == "chips":
                rrect(ctx, x - 2, y - 1, 4, 2.5, 1)
                fill(ctx, "wood", a)
    return frames_of(e, draw)


@recipe("boiling")
def boiling(e):
    def draw(ctx, i, n, w, h):
        ellipse(ctx, w / 2, h * 0.7, w * 0.42, h * 0.18)
        fill(ctx, "water", 0.8)
        r = Rand(seed_of(e.file) + i)
        for k in range(6):
            bx, by = w * r.uniform(0.2, 0.8), h * r.uniform(0.58, 0.8)
            rr = r.uniform(1.5, 4)
            ellipse(ctx, bx, by, rr, rr)
            stroke(ctx, "white", 1.2, 0.9)
        for k in range(2):
            x = w * (0.35 + 0.3 * k)
            y = h * (0.5 - 0.3 * ((i / n + k * 0.5) % 1))
            soft_dot(ctx, x, y, 6, "white", 0.6)
    return frames_of(e, draw)


@recipe("bits_toss")
def bits_toss(e):
    """Chopped greens and salad leaves flying up and falling back."""
    r = Rand(seed_of(e.file))
    colours = e.arg("colours", "leaf,green,green_dk").split(",")
    bits = [(r.uniform(-1, 1), r.uniform(0.6, 1.0), r.uniform(0, 6.28), colours[r.int(len(colours))]) for _ in range(9)]

    def draw(ctx, i, n, w, h):
        t = (i + 1) / (n + 1)
        for vx, vy, rot, c in bits:
            x = w / 2 + vx * w * 0.4 * t
            y = h * 0.85 - vy * h * 1.6 * t + h * 1.4 * t * t
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(rot + t * 6)
            ellipse(ctx, 0, 0, 4, 2.2)
            ctx.restore()
            fill(ctx, c)
    return frames_of(e, draw)


@recipe("petals")
def petals(e):
    r = Rand(seed_of(e.file))
    ps = [(r.uniform(0.1, 0.9), r.uniform(0, 1), r.uniform(0, 6.28)) for _ in range(6)]

    def draw(ctx, i, n, w, h):
        t = i / n
        for px, off, rot in ps:
            y = h * ((off + t) % 1.0)
            x = w * px + math.sin(t * 12 + rot) * 5
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(rot + t * 8)
            ellipse(ctx, 0, 0, 4, 2.5)
            ctx.restore()
            fill(ctx, (0.86, 0.15, 0.3), 0.95)
    return frames_of(e, draw)


@recipe("flame")
def flame(e):
    def draw(ctx, i, n, w, h):
        k = math.sin(i * 2 * math.pi / n)
        cx = w / 2 + k * 1.2
        soft_dot(ctx, cx, h * 0.45, w * 0.5, "yellow", 0.35)
        ctx.move_to(cx, h * (0.12 - 0.04 * k))
        ctx.curve_to(cx + w * 0.35, h * 0.4, cx + w * 0.3, h * 0.75, cx, h * 0.8)
        ctx.curve_to(cx - w * 0.3, h * 0.75, cx - w * 0.35, h * 0.4, cx, h * (0.12 - 0.04 * k))
        ctx.set_source(vgrad(ctx, h * 0.1, h * 0.8, [(0, "orange", 0.9), (0.6, "yellow", 1), (1, "white", 1)]))
        ctx.fill()
        rrect(ctx, w * 0.46, h * 0.78, w * 0.08, h * 0.1, 1)
        fill(ctx, "ink", 0.8)
    return frames_of(e, draw)


@recipe("spray_mist")
def spray_mist(e):
    c = e.arg("color", "white")
    r = Rand(seed_of(e.file))
    dots = [(r.uniform(0, 1), r.uniform(-1, 1)) for _ in range(30)]

    def draw(ctx, i, n, w, h):
        t = (i + 1) / n
        for d, s in dots:
            dd = d * t
            x = w * 0.08 + dd * w * 0.85
            y = h / 2 + s * dd * h * 0.4
            soft_dot(ctx, x, y, 2 + dd * 5, c, 0.8 * (1 - dd * 0.6))
    return frames_of(e, draw)


@recipe("footprints")
def footprints(e):
    """A pair of footprints fading away over the frames."""
    def draw(ctx, i, n, w, h):
        a = 0.55 * (1 - i / n)
        for sx, sy in ((0.32, 0.58), (0.66, 0.38)):
            ellipse(ctx, w * sx, h * sy, w * 0.11, h * 0.2)
            fill(ctx, (0.3, 0.22, 0.12), a)
            ellipse(ctx, w * sx, h * (sy - 0.26), w * 0.09, h * 0.08)
            fill(ctx, (0.3, 0.22, 0.12), a)
    return frames_of(e, draw)


@recipe("raindrop_splash")
def raindrop_splash(e):
    def draw(ctx, i, n, w, h):
        t = (i + 1) / n
        ellipse(ctx, w / 2, h * 0.75, w * 0.45 * t, h * 0.2 * t)
        stroke(ctx, "white", 1.4, 1 - t * 0.6)
        for k in (-1, 0, 1):
            ctx.move_to(w / 2 + k * 3, h * 0.7)
            ctx.line_to(w / 2 + k * w * 0.3 * t, h * (0.7 - 0.5 * math.sin(t * math.pi)))
        stroke(ctx, "water", 1.4, 1 - t * 0.5)
    return frames_of(e, draw)


@recipe("envelope")
def envelope(e):
    def draw(ctx, i, n, w, h):
        lit = i == 0
        if lit:
            soft_dot(ctx, w / 2, h / 2, min(w, h) * 0.6, "yellow", 0.6)
        rrect(ctx, w * 0.12, h * 0.22, w * 0.76, h * 0.56, 3)
        T.body(ctx, "white", h * 0.22, h * 0.78, 1.3)
        poly(ctx, [(w * 0.12, h * 0.24), (w * 0.5, h * 0.55), (w * 0.88, h * 0.24)], close=False)
        stroke(ctx, "grey_dk", 1.3)
        if lit:
            ellipse(ctx, w * 0.82, h * 0.24, min(w, h) * 0.14, min(w, h) * 0.14)
            T.flat(ctx, "red", 1)
    return frames_of(e, draw)


# --- critters -----------------------------------------------------------------------------

def insect_walk(ctx, x, y, s, phase, c, ant=False, facing=1):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(facing, 1)
    for k in range(3):
        a = (k - 1) * 0.6 + (0.3 if (k + phase) % 2 else -0.3)
        for sd in (-1, 1):
            ctx.move_to(s * (k - 1) * 0.4, 0)
            ctx.line_to(s * ((k - 1) * 0.4 + math.sin(a) * 0.4), sd * s * 0.5)
    stroke(ctx, darker(c, 0.4), max(0.8, s / 6))
    if ant:
        for k, rr in enumerate((0.22, 0.18, 0.3)):
            ellipse(ctx, s * (0.45 - 0.42 * k), 0, s * rr, s * rr * 0.8)
            fill(ctx, c)
    else:
        ellipse(ctx, 0, 0, s * 0.6, s * 0.3)
        T.body(ctx, c, -s * 0.3, s * 0.3, max(0.8, s / 8))
        ellipse(ctx, s * 0.62, 0, s * 0.16, s * 0.16)
        fill(ctx, darker(c, 0.4))
        for sd in (-1, 1):
            ctx.move_to(s * 0.7, 0)
            ctx.line_to(s * 1.1, sd * s * 0.35)
        stroke(ctx, darker(c, 0.4), 0.8)
    ctx.restore()


@recipe("roach")
def roach(e):
    def draw(ctx, i, n, w, h):
        x = w * (0.1 + 0.8 * i / (n - 1))
        insect_walk(ctx, x, h / 2, h * 0.42, i, (0.45, 0.25, 0.12))
    return frames_of(e, draw)


@recipe("ants")
def ants(e):
    count = int(e.arg("count", 5))
    r = Rand(seed_of(e.file))
    path = [(r.uniform(0, 1), r.uniform(0.25, 0.75)) for _ in range(count)]

    def draw(ctx, i, n, w, h):
        for k, (px, py) in enumerate(path):
            x = w * ((px + i / (n * 3)) % 1.0) * 0.9 + w * 0.05
            y = h * py + math.sin(x / 7 + k) * 2
            insect_walk(ctx, x, y, 5, i + k, (0.15, 0.08, 0.06), ant=True)
    return frames_of(e, draw)


@recipe("bees")
def bees(e):
    def draw(ctx, i, n, w, h):
        for k in range(3):
            a = i * 2 * math.pi / n * (1 + 0.3 * k) + k * 2.1
            x = w / 2 + math.cos(a) * w * (0.25 + 0.06 * k)
            y = h / 2 + math.sin(a * 1.3) * h * 0.25
            for sd in (-1, 1):
                ellipse(ctx, x + sd * 2, y - 4 - (i % 2) * 1.5, 3.5, 2.5)
                fill(ctx, "white", 0.75)
            ellipse(ctx, x, y, 5, 3.5)
            fill(ctx, "yellow")
            for dx in (-1.5, 1.5):
                ctx.move_to(x + dx, y - 3.3)
                ctx.line_to(x + dx, y + 3.3)
            stroke(ctx, "ink", 1.3)
    return frames_of(e, draw)


@recipe("fish_swim")
def fish_swim(e):
    c = e.arg("color", "orange")
    c2 = e.arg("color2", "white")

    def draw(ctx, i, n, w, h):
        t = i / n
        # the fish turns round halfway through its frames
        facing = 1 if t < 0.5 else -1
        bob = math.sin(t * 4 * math.pi) * h * 0.08
        ctx.save()
        ctx.translate(w / 2, h / 2 + bob)
        ctx.scale(facing, 1)
        wag = math.sin(i * 1.4) * 0.35
        ctx.save()
        ctx.translate(-w * 0.28, 0)
        ctx.rotate(wag)
        poly(ctx, [(0, 0), (-w * 0.2, -h * 0.3), (-w * 0.2, h * 0.3)])
        T.flat(ctx, darker(c, 0.1), 1.2)
        ctx.restore()
        ellipse(ctx, 0, 0, w * 0.32, h * 0.3)
        T.body(ctx, c, -h * 0.3, h * 0.3, 1.2)
        for k in (-0.1, 0.1):
            ctx.move_to(w * k, -h * 0.28)
            ctx.line_to(w * k, h * 0.28)
        stroke(ctx, c2, 2.5, 0.9)
        ellipse(ctx, w * 0.2, -h * 0.06, 2.5, 2.5)
        fill(ctx, "white")
        ellipse(ctx, w * 0.21, -h * 0.06, 1.2, 1.2)
        fill(ctx, "ink")
        ctx.restore()
    return frames_of(e, draw)


def bird_shape(ctx, x, y, s, facing, pose, frame):
    """A little songbird; pose 'stand', 'peck' or 'fly' (frame = wing phase)."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(facing, 1)
    body_c = (0.45, 0.55, 0.8)
    if pose == "fly":
        up = frame % 2 == 0
        poly(ctx, [(-s * 0.1, -s * 0.05), (-s * 0.55, -s * (0.55 if up else -0.35)), (s * 0.15, -s * 0.05)])
        T.flat(ctx, darker(body_c, 0.15), 1)
    ellipse(ctx, 0, 0, s * 0.45, s * 0.28)
    T.body(ctx, body_c, -s * 0.28, s * 0.28, 1.1)
    ellipse(ctx, s * 0.05, s * 0.08, s * 0.28, s * 0.16)
    fill(ctx, (0.95, 0.6, 0.35))
    poly(ctx, [(-s * 0.4, -s * 0.05), (-s * 0.75, -s * 0.2), (-s * 0.7, s * 0.08)])
    T.flat(ctx, darker(body_c, 0.2), 1)
    hx, hy = (s * 0.42, -s * 0.12) if pose != "peck" else (s * 0.48, s * 0.12)
    ellipse(ctx, hx, hy, s * 0.2, s * 0.19)
    T.body(ctx, body_c, hy - s * 0.2, hy + s * 0.2, 1.1)
    poly(ctx, [(hx + s * 0.17, hy - s * 0.03), (hx + s * 0.36, hy + s * 0.03), (hx + s * 0.17, hy + s * 0.08)])
    T.flat(ctx, "orange", 0.8)
    ellipse(ctx, hx + s * 0.06, hy - s * 0.05, 1.4, 1.4)
    fill(ctx, "ink")
    if pose != "fly":
        for dx in (-0.05, 0.08):
            ctx.move_to(s * dx, s * 0.25)
            ctx.line_to(s * dx, s * 0.48)
        stroke(ctx, "orange_dk", 1.3)
    else:
        up = frame % 2 == 0
        poly(ctx, [(-s * 0.1, -s * 0.02), (-s * 0.35, -s * (0.6 if up else -0.45)), (s * 0.25, -s * 0.02)])
        T.flat(ctx, lighter(body_c, 0.15), 1)
    ctx.restore()


@recipe("bird")
def bird(e):
    """Frames 0-1 standing and pecking facing right, 2-3 the same facing left, 4-7 flying
    right, 8-11 flying left."""
    def draw(ctx, i, n, w, h):
        s = h * 0.9
        if i < 4:
            facing = 1 if i < 2 else -1
            bird_shape(ctx, w / 2, h * 0.55, s, facing, "peck" if i % 2 else "stand", 0)
        else:
            facing = 1 if i < 8 else -1
            bird_shape(ctx, w / 2, h * 0.55, s, facing, "fly", i)
    return frames_of(e, draw)


BUTTERFLY = [((0.45, 0.78, 0.3), "yellow"), ((0.3, 0.55, 0.95), "white"), ((0.98, 0.6, 0.15), "ink"),
             ((0.98, 0.88, 0.3), "orange"), ((0.7, 0.45, 0.9), "pink")]


@recipe("butterfly")
def butterfly(e):
    """Rows are colours; columns 0, 1 face left (wings open, closed), 2, 3 face right."""
    def draw(ctx, i, n, w, h):
        row, c = i // 4, i % 4
        main, spot = BUTTERFLY[row % len(BUTTERFLY)]
        facing = -1 if c < 2 else 1
        open_ = c % 2 == 0
        ctx.save()
        ctx.translate(w / 2, h / 2)
        ctx.scale(facing, 1)
        sx = 1.0 if open_ else 0.35
        for sd in (-1, 1):
            ellipse(ctx, sd * w * 0.2 * sx, -h * 0.12, w * 0.22 * sx, h * 0.26)
            T.body(ctx, main, -h * 0.38, h * 0.14, 1.1)
            ellipse(ctx, sd * w * 0.16 * sx, h * 0.18, w * 0.15 * sx, h * 0.17)
            T.body(ctx, darker(main, 0.1), 0, h * 0.35, 1.1)
            ellipse(ctx, sd * w * 0.22 * sx, -h * 0.14, w * 0.06 * sx, h * 0.07)
            fill(ctx, spot)
        rrect(ctx, -2, -h * 0.3, 4, h * 0.6, 2)
        fill(ctx, "ink")
        for sd in (-1, 1):
            ctx.move_to(0, -h * 0.28)
            ctx.line_to(sd * w * 0.08 + w * 0.06, -h * 0.45)
        stroke(ctx, "ink", 1)
        ctx.restore()
    return frames_of(e, draw)


@recipe("dragonfly")
def dragonfly(e):
    cols = ["blue", "green", "red", "purple"]

    def draw(ctx, i, n, w, h):
        row, c = i // e.cols, i % e.cols
        body_c = cols[row % 4]
        up = math.sin(c * 2 * math.pi / e.cols)
        ctx.save()
        ctx.translate(w / 2, h / 2)
        for k, dx in enumerate((-4, 4)):
            for sd in (-1, 1):
                ctx.save()
                ctx.translate(dx, 0)
                ctx.rotate(sd * (0.15 + 0.2 * up) * (1 if k else -1))
                ellipse(ctx, 0, sd * h * 0.22, w * 0.06, h * 0.22)
                ctx.restore()
                fill(ctx, (0.85, 0.95, 1.0), 0.65)
        rrect(ctx, -w * 0.42, -2, w * 0.7, 4, 2)
        T.body(ctx, body_c, -2, 2, 0.8)
        ellipse(ctx, w * 0.3, 0, 4, 4)
        T.flat(ctx, darker(body_c, 0.2), 0.8)
        ctx.restore()
    return frames_of(e, draw)


@recipe("hummingbird")
def hummingbird(e):
    def draw(ctx, i, n, w, h):
        facing = -1 if i < e.cols else 1
        ph = i % e.cols
        ctx.save()
        ctx.translate(w / 2, h / 2)
        ctx.scale(facing, 1)
        wing = math.sin(ph * 2 * math.pi / e.cols)
        ellipse(ctx, -2, -h * 0.05 - wing * h * 0.2, w * 0.12, h * 0.28)
        fill(ctx, (0.8, 0.95, 0.9), 0.7)
        ellipse(ctx, 0, 0, w * 0.2, h * 0.16)
        T.body(ctx, (0.2, 0.7, 0.45), -h * 0.16, h * 0.16, 1)
        ellipse(ctx, w * 0.05, h * 0.07, w * 0.08, h * 0.07)
        fill(ctx, "red")
        poly(ctx, [(-w * 0.18, 0), (-w * 0.38, -h * 0.06), (-w * 0.36, h * 0.1)])
        T.flat(ctx, (0.15, 0.45, 0.3), 0.8)
        ellipse(ctx, w * 0.2, -h * 0.08, w * 0.09, h * 0.1)
        T.flat(ctx, (0.2, 0.7, 0.45), 0.8)
        ctx.move_to(w * 0.28, -h * 0.07)
        ctx.line_to(w * 0.46, -h * 0.02)
        stroke(ctx, "ink", 1.2)
        ctx.restore()
    return frames_of(e, draw)


# --- weather ------------------------------------------------------------------------------

@recipe("fog_patch")
def fog_patch(e):
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    r = Rand(seed_of(e.file))
    for _ in range(14):
        x, y = r.uniform(0.25, 0.75) * e.fw, r.uniform(0.35, 0.65) * e.fh
        soft_dot(ctx, x, y, r.uniform(0.18, 0.32) * e.fw, (0.92, 0.94, 0.97), 0.28)
    return cv.image()


@recipe("sunbeam")
def sunbeam(e):
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    poly(ctx, [(w * 0.55, 0), (w * 0.95, 0), (w * 0.45, h), (w * 0.05, h)])
    ctx.set_source(vgrad(ctx, 0, h, [(0, (1, 0.97, 0.8), 0.45), (1, (1, 0.97, 0.8), 0.0)]))
    ctx.fill()
    poly(ctx, [(w * 0.66, 0), (w * 0.8, 0), (w * 0.3, h), (w * 0.16, h)])
    ctx.set_source(vgrad(ctx, 0, h, [(0, "white", 0.3), (1, "white", 0.0)]))
    ctx.fill()
    return cv.image()


@recipe("snowflake")
def snowflake(e):
    cv = Canvas(e.fw, e.fh)
    soft_dot(cv.ctx, e.fw / 2, e.fh / 2, e.fw / 2, "white", 0.5)
    T.snowflake(cv.ctx, e.fw / 2, e.fh / 2, e.fw * 0.42, "white", 1.3)
    return cv.image()


@recipe("hailstone")
def hailstone(e):
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    ellipse(ctx, e.fw / 2, e.fh / 2, e.fw * 0.4, e.fh * 0.4)
    ctx.set_source(rgrad(e.fw * 0.4, e.fh * 0.4, 0.5, e.fw * 0.45, [(0, "white", 1), (1, (0.75, 0.85, 0.95), 1)]))
    ctx.fill_preserve()
    stroke(ctx, (0.55, 0.65, 0.8), 1)
    return cv.image()


@recipe("falling_leaf")
def falling_leaf(e):
    cv = Canvas(e.fw, e.fh)
    c = e.arg("color", "orange")
    T.leaf(cv.ctx, e.fw * 0.12, e.fh * 0.62, e.fw * 0.78, -0.5, c)
    return cv.image()


@recipe("light_mask")
def light_mask(e):
    """Light of a lamp at night: the alpha is the light's strength, full in the middle and
    falling off to nothing at the edge (the frames of a strip flicker a little)."""
    steps = 64

    def draw(ctx, i, n, w, h):
        k = 1.0 - 0.05 * math.sin(i * 2.3) if n > 1 else 1.0
        cx, cy, r = w / 2, h / 2, min(w, h) / 2 * k
        g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
        for s in range(steps + 1):
            t = s / steps
            a = (1 - t) ** 1.6 if t < 1 else 0
            g.add_color_stop_rgba(t, 1, 0.95, 0.8, a)
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(g)
        ctx.fill()
    # only the alpha counts: one colour everywhere keeps the files small
    from PIL import Image
    out = []
    for f in frames_of(e, draw):
        a = f.getchannel("A")
        solid = Image.new("RGBA", f.size, (255, 242, 204, 255))
        solid.putalpha(a)
        out.append(solid)
    return out


# --- screens and machines of the furniture ------------------------------------------------

def screen_quad(w, h, slant):
    """The screen's corners: a parallelogram leaning by slant pixels (+ faces south-east,
    - south-west)."""
    return [(2, 2 + max(0, slant)), (w - 2, 2 + max(0, -slant)), (w - 2, h - 2 - max(0, slant)), (2, h - 2 - max(0, -slant))]


def tv_programme(ctx, i, n, w, h):
    """Something on the television: a cartoon sun rising over hills, a bouncing ball, a
    newsreader, and a test pattern, in turns."""
    show = (i * 4) // n
    t = (i % max(1, n // 4)) / max(1, n // 4)
    if show == 0:
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(vgrad(ctx, 0, h, [(0, (0.95, 0.6, 0.4), 1), (1, (1, 0.9, 0.6), 1)]))
        ctx.fill()
        ellipse(ctx, w * 0.6, h * (0.8 - 0.4 * t), h * 0.18, h * 0.18)
        fill(ctx, "yellow")
        ctx.rectangle(0, h * 0.7, w, h * 0.3)
        fill(ctx, "green")
    elif show == 1:
        ctx.rectangle(0, 0, w, h)
        fill(ctx, (0.3, 0.6, 0.9))
        ctx.rectangle(0, h * 0.8, w, h * 0.2)
        fill(ctx, "wood")
        y = h * (0.75 - 0.5 * abs(math.sin(t * math.pi * 2)))
        ellipse(ctx, w * (0.2 + 0.6 * t), y, h * 0.1, h * 0.1)
        fill(ctx, "red")
    elif show == 2:
        ctx.rectangle(0, 0, w, h)
        fill(ctx, (0.15, 0.25, 0.45))
        T.person(ctx, w / 2, h * 1.05, h * 0.9, "red")
        if i % 2:
            ellipse(ctx, w / 2, h * 0.42, 2, 1.2)
            fill(ctx, "ink")
        ctx.rectangle(0, h * 0.8, w, h * 0.2)
        fill(ctx, "white", 0.85)
    else:
        bars = ["white", "yellow", "sky", "green", "pink", "red", "blue"]
        for k, c in enumerate(bars):
            ctx.rectangle(w * k / 7, 0, w / 7 + 1, h)
            fill(ctx, c)
        ctx.rectangle(0, h * 0.75, w, h * 0.25)
        fill(ctx, (0.1, 0.1, 0.1))


def clip_quad(ctx, pts):
    poly(ctx, pts)
    ctx.clip()


@recipe("screen_anim")
def screen_anim(e):
    """Screens of televisions and computers, drawn on a leaning quad that the furniture's
    screen sits under (see the table for each offset)."""
    slant = int(e.arg("slant", 0))
    what = e.arg("what", "tv")

    def draw(ctx, i, n, w, h):
        pts = screen_quad(w, h, slant)
        ctx.save()
        clip_quad(ctx, pts)
        if what == "tv":
            tv_programme(ctx, i, n, w, h)
        else:
            ctx.rectangle(0, 0, w, h)
            ctx.set_source(vgrad(ctx, 0, h, [(0, (0.15, 0.45, 0.75), 1), (1, (0.05, 0.2, 0.4), 1)]))
            ctx.fill()
            r = Rand(seed_of(e.file) + i)
            rows = max(3, h // 6)
            for k in range(rows):
                y = 4 + k * (h - 8) / rows
                ln = r.uniform(0.3, 0.85) * w
                ctx.move_to(w * 0.12, y)
                ctx.line_to(w * 0.12 + ln * 0.7, y)
                stroke(ctx, "white" if k % 3 else "yellow", 1.5, 0.85)
            ctx.rectangle(w * 0.55, h * 0.15, w * 0.35, h * 0.35)
            fill(ctx, "white", 0.25)
            if i % 2 == 0:
                ctx.rectangle(w * 0.12 + (i % 5) * 3, h - 8, 4, 2)
                fill(ctx, "white")
        soft_dot(ctx, w * 0.3, h * 0.3, w * 0.35, "white", 0.15)
        ctx.restore()
        poly(ctx, pts)
        stroke(ctx, (0.05, 0.05, 0.08), 1.5)
    return frames_of(e, draw)


@recipe("fish_tank")
def fish_tank(e):
    slant = int(e.arg("slant", 0))

    def draw(ctx, i, n, w, h):
        pts = screen_quad(w, h, slant)
        ctx.save()
        clip_quad(ctx, pts)
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(vgrad(ctx, 0, h, [(0, (0.5, 0.8, 0.95), 0.55), (1, (0.1, 0.4, 0.6), 0.65)]))
        ctx.fill()
        t = i / n
        T.fish(ctx, w * (0.05 + 0.6 * t), h * 0.3, w * 0.3, h * 0.3, "orange", 1)
        T.fish(ctx, w * (0.65 - 0.6 * t), h * 0.55, w * 0.24, h * 0.25, "yellow", -1)
        for k in range(3):
            y = h * (0.9 - ((t + k / 3) % 1) * 0.8)
            ellipse(ctx, w * (0.8 + 0.04 * k), y, 1.6, 1.6)
            stroke(ctx, "white", 0.8)
        for k in range(3):
            x = w * (0.15 + 0.3 * k)
            ctx.move_to(x, h)
            ctx.curve_to(x + 4 * math.sin(t * 6.28 + k), h * 0.7, x - 4 * math.sin(t * 6.28 + k), h * 0.55, x + 2, h * 0.45)
            stroke(ctx, "green", 2.2, 0.9)
        ctx.restore()
    return frames_of(e, draw)


@recipe("fire")
def fire(e):
    """Flames on logs for the hearth; the flames fill the box given by area=x,y,w,h."""
    ax, ay, aw, ah = [float(v) for v in e.arg("area").split(",")]

    def draw(ctx, i, n, w, h):
        r = Rand(seed_of(e.file) + i * 7)
        for k in range(2):
            ctx.save()
            ctx.translate(ax + aw * (0.35 + 0.3 * k), ay + ah * 0.9)
            ctx.rotate(0.25 if k else -0.25)
            rrect(ctx, -aw * 0.32, -ah * 0.06, aw * 0.64, ah * 0.12, ah * 0.05)
            ctx.restore()
            T.body(ctx, "brown", ay + ah * 0.84, ay + ah * 0.96, 1.2)
        soft_dot(ctx, ax + aw / 2, ay + ah * 0.7, aw * 0.6, "orange", 0.35)
        for k, (px, s) in enumerate(((0.3, 0.7), (0.5, 1.0), (0.7, 0.75))):
            fx = ax + aw * px + r.uniform(-2, 2)
            top = ay + ah * (0.85 - 0.75 * s * r.uniform(0.8, 1.0))
            ctx.move_to(fx, top)
            ctx.curve_to(fx + aw * 0.18 * s, ay + ah * 0.55, fx + aw * 0.15 * s, ay + ah * 0.85, fx, ay + ah * 0.88)
            ctx.curve_to(fx - aw * 0.15 * s, ay + ah * 0.85, fx - aw * 0.18 * s, ay + ah * 0.55, fx, top)
            ctx.set_source(vgrad(ctx, top, ay + ah * 0.88, [(0, "red", 0.9), (0.5, "orange", 1), (1, "yellow", 1)]))
            ctx.fill()
    return frames_of(e, draw)


@recipe("arcade_lights")
def arcade_lights(e):
    """Blinking lights and a running ball for pinball and pachinko machines; slot machines
    spin their reels."""
    style = e.arg("style", "pinball")

    def draw(ctx, i, n, w, h):
        if style == "slot":
            rrect(ctx, 2, 2, w - 4, h - 4, 4)
            T.flat(ctx, "white", 1.5)
            syms = ["cherry", "bell", "seven", "star"]
            for k in range(3):
                x0 = 4 + k * (w - 8) / 3
                ctx.save()
                ctx.rectangle(x0, 4, (w - 8) / 3, h - 8)
                ctx.clip()
                spin = (i + k * 2) % n
                sym = syms[(spin // 2) % 4] if i < n - 2 else ["seven", "seven", "seven"][k]
                cy = h / 2 + ((spin % 2) * 0.5 - 0.25) * h * (0 if i >= n - 2 else 1)
                cx = x0 + (w - 8) / 6
                if sym == "cherry":
                    ellipse(ctx, cx - 3, cy + 3, 3.5, 3.5)
                    fill(ctx, "red")
                    ellipse(ctx, cx + 3, cy + 4, 3.5, 3.5)
                    fill(ctx, "red")
                elif sym == "bell":
                    ctx.arc(cx, cy, 5, math.pi, 0)
                    ctx.line_to(cx + 6, cy + 5)
                    ctx.line_to(cx - 6, cy + 5)
                    ctx.close_path()
                    fill(ctx, "gold")
                elif sym == "seven":
                    text_mid(ctx, "7", cx, cy, h * 0.5, "red")
                else:
                    star(ctx, cx, cy, 6, 2.5)
                    fill(ctx, "gold")
                ctx.restore()
                ctx.move_to(x0, 4)
                ctx.line_to(x0, h - 4)
                stroke(ctx, "grey", 1)
            return
        r = Rand(seed_of(e.file))
        lights = [(r.uniform(0.1, 0.9), r.uniform(0.1, 0.9), ["red", "yellow", "sky", "green", "pink"][r.int(5)]) for _ in range(10)]
        for k, (px, py, c) in enumerate(lights):
            on = (k + i) % 3 == 0
            if on:
                soft_dot(ctx, w * px, h * py, 6, c, 0.9)
            ellipse(ctx, w * px, h * py, 2.2, 2.2)
            fill(ctx, c if on else darker(c, 0.5), 1 if on else 0.6)
        t = i / n
        if style == "pachinko":
            for k in range(3):
                y = h * ((t + k / 3) % 1)
                x = w * (0.3 + 0.2 * k) + math.sin(y / 6) * 4
                ellipse(ctx, x, y, 2.5, 2.5)
                ctx.set_source(rgrad(x - 1, y - 1, 0.2, 2.5, [(0, "white", 1), (1, "grey", 1)]))
                ctx.fill()
        else:
            x = w * (0.5 + 0.35 * math.sin(t * 2 * math.pi))
            y = h * (0.5 + 0.35 * math.sin(t * 4 * math.pi))
            ellipse(ctx, x, y, 3, 3)
            ctx.set_source(rgrad(x - 1, y - 1, 0.2, 3, [(0, "white", 1), (1, "grey", 1)]))
            ctx.fill()
    return frames_of(e, draw)


@recipe("washer_door")
def washer_door(e):
    def draw(ctx, i, n, w, h):
        cx, cy, r = w / 2, h / 2, min(w, h) * 0.44
        ellipse(ctx, cx, cy, r, r)
        ctx.set_source(rgrad(cx, cy, 1, r, [(0, (0.6, 0.8, 0.95), 0.9), (1, (0.2, 0.4, 0.6), 0.95)]))
        ctx.fill()
        a0 = i * 2 * math.pi / n
        for k, c in enumerate(("red", "blue", "yellow")):
            a = a0 + k * 2.1
            ellipse(ctx, cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5, r * 0.3, r * 0.2)
            fill(ctx, c, 0.9)
        for k in range(5):
            a = -a0 * 1.5 + k * 1.25
            ellipse(ctx, cx + math.cos(a) * r * 0.75, cy + math.sin(a) * r * 0.75, 1.5, 1.5)
            fill(ctx, "white", 0.9)
        ellipse(ctx, cx, cy, r, r)
        stroke(ctx, "grey_dk", 2)
        ellipse(ctx, cx - r * 0.35, cy - r * 0.4, r * 0.2, r * 0.12)
        fill(ctx, "white", 0.6)
    return frames_of(e, draw)


@recipe("grill_meat")
def grill_meat(e):
    def draw(ctx, i, n, w, h):
        for k in range(5):
            ctx.move_to(w * 0.05, h * (0.45 + 0.1 * k))
            ctx.line_to(w * 0.95, h * (0.45 + 0.1 * k))
        stroke(ctx, "grey_dk", 1.5)
        for k, px in enumerate((0.3, 0.68)):
            T.steak(ctx, w * (px - 0.22), h * 0.35, w * 0.44, h * 0.5)
            for j in range(2):
                ctx.move_to(w * (px - 0.12 + 0.12 * j), h * 0.45)
                ctx.line_to(w * (px - 0.05 + 0.12 * j), h * 0.75)
            stroke(ctx, "brown_dk", 2)
        for k in range(3):
            t = ((i / n) + k / 3) % 1
            soft_dot(ctx, w * (0.25 + 0.25 * k), h * (0.4 - 0.35 * t), 6 + 6 * t, "grey", 0.5 * (1 - t))
        if i % 4 == 0:
            soft_dot(ctx, w * 0.5, h * 0.8, 8, "orange", 0.8)
    return frames_of(e, draw)


# --- food props, holes and others ----------------------------------------------------------

FOOD = {
    "breads": lambda c, w, h: (T.bread(c, 0, h * 0.2, w * 0.6, h * 0.7), T.baguette(c, w * 0.3, 0, w * 0.7, h * 0.8, -0.3),
                               T.bread(c, w * 0.35, h * 0.35, w * 0.6, h * 0.65)),
    "cans": lambda c, w, h: (T.can(c, -w * 0.1, h * 0.1, w * 0.6, h * 0.9, "red"), T.can(c, w * 0.2, 0, w * 0.6, h * 0.9, "green"),
                             T.can(c, w * 0.5, h * 0.1, w * 0.6, h * 0.9, "blue")),
    "meal": lambda c, w, h: (T.plate(c, 0, -h * 0.1, w * 0.6, h, "meal"), T.plate(c, w * 0.4, 0, w * 0.6, h, "meal"),
                             T.cup(c, w * 0.35, h * 0.05, w * 0.3, h * 0.6, "white", "red", False)),
    "bbqmeat": lambda c, w, h: (T.steak(c, 0, h * 0.1, w * 0.55, h * 0.8), T.drumstick(c, w * 0.4, 0, w * 0.6, h)),
    "recipe": lambda c, w, h: recipe_book(c, w, h),
}


def recipe_book(ctx, w, h):
    poly(ctx, [(w * 0.05, h * 0.3), (w * 0.5, h * 0.2), (w * 0.5, h * 0.9), (w * 0.05, h * 0.95)])
    T.body(ctx, "paper", h * 0.2, h * 0.95)
    poly(ctx, [(w * 0.5, h * 0.2), (w * 0.95, h * 0.3), (w * 0.95, h * 0.95), (w * 0.5, h * 0.9)])
    T.body(ctx, "paper", h * 0.2, h * 0.95)
    for k in range(4):
        ctx.move_to(w * 0.12, h * (0.42 + 0.12 * k))
        ctx.line_to(w * 0.42, h * (0.36 + 0.12 * k))
        ctx.move_to(w * 0.58, h * (0.36 + 0.12 * k))
        ctx.line_to(w * 0.88, h * (0.42 + 0.12 * k))
    stroke(ctx, "grey", 1.2)
    T.chef_hat(ctx, w * 0.6, h * 0.0, w * 0.3, h * 0.35)


@recipe("food_prop")
def food_prop(e):
    what = e.arg("what")

    def draw(ctx, i, n, w, h):
        if what == "foodwork":
            if i == 0:
                rrect(ctx, w * 0.05, h * 0.45, w * 0.8, h * 0.45, 4)
                T.body(ctx, "wood", h * 0.45, h * 0.9)
                T.carrot(ctx, w * 0.1, h * 0.1, w * 0.4, h * 0.7, 1.3)
                T.tomato(ctx, w * 0.45, h * 0.2, w * 0.3, h * 0.6)
                rrect(ctx, w * 0.7, h * 0.55, w * 0.28, h * 0.08, 2)
                T.flat(ctx, "grey", 1)
            else:
                ctx.move_to(w * 0.1, h * 0.4)
                ctx.curve_to(w * 0.1, h * 1.0, w * 0.9, h * 1.0, w * 0.9, h * 0.4)
                ctx.close_path()
                T.body(ctx, "white", h * 0.4, h * 0.95)
                ellipse(ctx, w * 0.5, h * 0.42, w * 0.38, h * 0.1)
                fill(ctx, (0.95, 0.85, 0.6))
                ctx.move_to(w * 0.55, h * 0.45)
                ctx.line_to(w * 0.85, h * 0.05)
                stroke(ctx, "wood", 3)
        else:
            FOOD[what](ctx, w, h)
    return frames_of(e, draw)


@recipe("hole")
def hole(e):
    """Holes dug in the lawn (the hole sits at the bottom of the frame) and the gopher
    peeking out of the large one."""
    size = e.arg("size", "small")
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    big = size != "small"
    rx, ry = (w * 0.42, h * 0.22) if big else (w * 0.26, h * 0.15)
    cy = h - ry - 4
    r = Rand(seed_of(e.file))
    for _ in range(10):
        ellipse(ctx, w / 2 + r.uniform(-rx * 1.3, rx * 1.3), cy + r.uniform(-ry, ry * 0.5), r.uniform(3, 7), r.uniform(2, 4))
        fill(ctx, (0.5, 0.36, 0.2))
    ellipse(ctx, w / 2, cy, rx, ry)
    T.body(ctx, (0.45, 0.3, 0.16), cy - ry, cy + ry, 1.5)
    ellipse(ctx, w / 2, cy + ry * 0.12, rx * 0.78, ry * 0.7)
    fill(ctx, (0.16, 0.1, 0.05))
    if size == "gopher":
        gx, gy = w / 2, cy - ry * 0.1
        ctx.save()
        ctx.rectangle(0, 0, w, gy + 2)
        ctx.clip()
        ellipse(ctx, gx, gy - h * 0.12, w * 0.2, h * 0.3)
        T.body(ctx, (0.62, 0.45, 0.28), gy - h * 0.42, gy, 1.5)
        ctx.restore()
        for sd in (-1, 1):
            ellipse(ctx, gx + sd * w * 0.12, gy - h * 0.36, w * 0.05, w * 0.05)
            T.flat(ctx, (0.62, 0.45, 0.28), 1.2)
            ellipse(ctx, gx + sd * w * 0.07, gy - h * 0.28, 2, 2.2)
            fill(ctx, "ink")
        ellipse(ctx, gx, gy - h * 0.2, w * 0.06, h * 0.05)
        fill(ctx, "pink")
        rrect(ctx, gx - 3, gy - h * 0.15, 6, 5, 1)
        T.flat(ctx, "white", 0.8)
        for sd in (-1, 1):
            ellipse(ctx, gx + sd * w * 0.13, gy - 1, w * 0.06, h * 0.04)
            T.flat(ctx, (0.62, 0.45, 0.28), 1)
    return cv.image()


@recipe("mound")
def mound(e):
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    ctx.move_to(w * 0.05, h * 0.8)
    ctx.curve_to(w * 0.2, h * 0.25, w * 0.8, h * 0.25, w * 0.95, h * 0.8)
    ctx.close_path()
    T.body(ctx, (0.62, 0.48, 0.3), h * 0.3, h * 0.8, 1.4)
    ctx.save()
    ctx.translate(w * 0.55, h * 0.45)
    ctx.rotate(-0.5)
    rrect(ctx, -w * 0.2, -h * 0.05, w * 0.4, h * 0.1, h * 0.05)
    ctx.restore()
    fill(ctx, (0.95, 0.9, 0.8))
    return cv.image()


@recipe("status_light")
def status_light(e):
    c = e.arg("color", "green")
    cv = Canvas(e.fw, e.fh)
    soft_dot(cv.ctx, e.fw / 2, e.fh / 2, e.fw / 2, c, 0.6)
    ellipse(cv.ctx, e.fw / 2, e.fh / 2, e.fw * 0.28, e.fh * 0.28)
    cv.ctx.set_source(rgrad(e.fw * 0.42, e.fh * 0.42, 0.5, e.fw * 0.3, [(0, "white", 1), (1, c, 1)]))
    cv.ctx.fill()
    return cv.image()


@recipe("thing")
def thing(e):
    """One drawing of things.py fitted into the picture: args fn (name) and pad."""
    fn = getattr(T, e.arg("fn"))
    pad = int(e.arg("pad", 2))
    cv = Canvas(e.fw, e.fh)
    fn(cv.ctx, pad, pad, e.fw - 2 * pad, e.fh - 2 * pad)
    return cv.image()


@recipe("pet_bowls")
def pet_bowls(e):
    """Food and water in the pet bowls (drawn over the bowls picture); the two facings
    mirror each other."""
    mirror = e.arg("facing") == "sw"
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    if mirror:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    for k, (px, fillc) in enumerate(((0.3, (0.55, 0.35, 0.18)), (0.7, "water"))):
        ellipse(ctx, w * px, h * 0.62, w * 0.22, h * 0.22)
        T.body(ctx, "red" if k == 0 else "blue", h * 0.4, h * 0.85, 1.3)
        ellipse(ctx, w * px, h * 0.55, w * 0.18, h * 0.12)
        fill(ctx, fillc)
        if k == 0:
            for j in range(5):
                ellipse(ctx, w * (px - 0.1 + 0.05 * j), h * (0.52 + 0.03 * (j % 2)), 2, 1.5)
                fill(ctx, (0.4, 0.22, 0.1))
    return cv.image()
