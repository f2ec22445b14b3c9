"""Drawing helpers shared by the recipes: cairo canvases, shapes, text and the
conversion to Pillow images that the writer saves."""
import math

import cairo
from PIL import Image

FONT = "DejaVu Sans"
FONT_CONDENSED = "DejaVu Sans Condensed"
FONT_SERIF = "DejaVu Serif"

# The house palette: every recipe picks its colours from here so the set looks
# like one game.
PAL = {
    "ink": (0.16, 0.15, 0.20),
    "cream": (0.98, 0.94, 0.84),
    "paper": (0.99, 0.97, 0.91),
    "teal": (19 / 255, 91 / 255, 142 / 255),
    "navy": (5 / 255, 76 / 255, 128 / 255),
    "sky": (0.50, 0.76, 0.93),
    "orange": (0.91, 0.50, 0.15),
    "orange_dk": (0.72, 0.34, 0.06),
    "green": (0.36, 0.67, 0.25),
    "green_dk": (0.20, 0.46, 0.14),
    "red": (0.84, 0.25, 0.22),
    "red_dk": (0.60, 0.12, 0.12),
    "blue": (0.22, 0.50, 0.83),
    "blue_dk": (0.10, 0.30, 0.58),
    "purple": (0.55, 0.35, 0.72),
    "purple_dk": (0.36, 0.18, 0.52),
    "yellow": (0.98, 0.80, 0.22),
    "gold": (0.93, 0.70, 0.15),
    "brown": (0.55, 0.36, 0.20),
    "brown_dk": (0.36, 0.22, 0.11),
    "wood": (0.76, 0.56, 0.34),
    "grey": (0.62, 0.63, 0.66),
    "grey_dk": (0.36, 0.37, 0.40),
    "white": (1.0, 1.0, 1.0),
    "pink": (0.95, 0.55, 0.68),
    "leaf": (0.42, 0.70, 0.28),
    "water": (0.45, 0.72, 0.95),
    "skin": (0.96, 0.80, 0.65),
}


def col(name_or_rgb, a=1.0):
    if isinstance(name_or_rgb, str) and name_or_rgb.startswith("("):
        r, g, b = (float(v) for v in name_or_rgb.strip("()").split(","))
    elif isinstance(name_or_rgb, str):
        r, g, b = PAL[name_or_rgb]
    else:
        r, g, b = name_or_rgb[:3]
    return (r, g, b, a)


def mix(a, b, t):
    a = col(a)
    b = col(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def lighter(c, t=0.35):
    return mix(c, "white", t)


def darker(c, t=0.35):
    return mix(c, (0, 0, 0), t)


class Canvas:
    """A transparent ARGB cairo surface of w x h with its context."""

    def __init__(self, w, h):
        self.w, self.h = int(w), int(h)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.w, self.h)
        self.ctx = cairo.Context(self.surface)
        fo = cairo.FontOptions()
        fo.set_antialias(cairo.ANTIALIAS_GRAY)
        fo.set_hint_style(cairo.HINT_STYLE_NONE)
        fo.set_hint_metrics(cairo.HINT_METRICS_OFF)
        self.ctx.set_font_options(fo)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    def image(self):
        return to_pil(self.surface)


def to_pil(surface):
    surface.flush()
    w, h = surface.get_width(), surface.get_height()
    data = bytes(surface.get_data())
    stride = surface.get_stride()
    im = Image.frombuffer("RGBA", (w, h), data, "raw", "BGRa", stride, 1)
    return im.copy()


# --- shapes -----------------------------------------------------------------

def rrect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def poly(ctx, pts, close=True):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def star(ctx, cx, cy, r_out, r_in, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    poly(ctx, pts)


def heart(ctx, cx, cy, s):
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.35)
    ctx.curve_to(cx + s * 0.9, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)
    ctx.close_path()


def fill(ctx, c, a=1.0):
    ctx.set_source_rgba(*col(c, a))
    ctx.fill()


def fill_keep(ctx, c, a=1.0):
    ctx.set_source_rgba(*col(c, a))
    ctx.fill_preserve()


def stroke(ctx, c, wdt=1.0, a=1.0):
    ctx.set_source_rgba(*col(c, a))
    ctx.set_line_width(wdt)
    ctx.stroke()


def stroke_keep(ctx, c, wdt=1.0, a=1.0):
    ctx.set_source_rgba(*col(c, a))
    ctx.set_line_width(wdt)
    ctx.stroke_preserve()


def vgrad(ctx, y0, y1, stops):
    """Vertical linear gradient; stops = [(t, colour, alpha), ...]."""
    g = cairo.LinearGradient(0, y0, 0, y1)
    for t, c, a in stops:
        g.add_color_stop_rgba(t, *col(c, a))
    return g


def hgrad(ctx, x0, x1, stops):
    g = cairo.LinearGradient(x0, 0, x1, 0)
    for t, c, a in stops:
        g.add_color_stop_rgba(t, *col(c, a))
    return g


def rgrad(cx, cy, r0, r1, stops):
    g = cairo.RadialGradient(cx, cy, r0, cx, cy, r1)
    for t, c, a in stops:
        g.add_color_stop_rgba(t, *col(c, a))
    return g


def shaded(ctx, c, y0, y1, a=1.0):
    """Fill the current path with a soft top-light shading of colour c."""
    ctx.set_source(vgrad(ctx, y0, y1, [(0, lighter(c, 0.30), a), (0.55, c, a), (1, darker(c, 0.22), a)]))


def outline_fill(ctx, c, line=None, wdt=1.5, y0=None, y1=None, a=1.0):
    """Fill the current path shaded (when a y range is given) or flat, then outline it."""
    if y0 is not None:
        shaded(ctx, c, y0, y1, a)
        ctx.fill_preserve()
    else:
        fill_keep(ctx, c, a)
    stroke(ctx, line if line is not None else darker(c, 0.45), wdt, a)


def drop_shadow(ctx, path_fn, dx=2, dy=3, a=0.3):
    ctx.save()
    ctx.translate(dx, dy)
    path_fn()
    ctx.set_source_rgba(0, 0, 0, a)
    ctx.fill()
    ctx.restore()


# --- text -------------------------------------------------------------------

def set_font(ctx, size, bold=True, face=FONT, italic=False):
    ctx.select_font_face(face, cairo.FONT_SLANT_ITALIC if italic else cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)


def text_width(ctx, s):
    return ctx.text_extents(s).x_advance


def text(ctx, s, x, y, size, c="ink", bold=True, align="left", face=FONT, a=1.0,
         outline=None, outline_w=2.0, italic=False, max_w=None):
    """Draw s with its baseline at y; align left, center or right about x.
    A max width shrinks the font until the text fits."""
    set_font(ctx, size, bold, face, italic)
    if max_w is not None:
        while size > 6 and text_width(ctx, s) > max_w:
            size -= 0.5
            set_font(ctx, size, bold, face, italic)
    w = text_width(ctx, s)
    if align == "center":
        x -= w / 2
    elif align == "right":
        x -= w
    ctx.move_to(x, y)
    ctx.text_path(s)
    if outline is not None:
        ctx.set_source_rgba(*col(outline, a))
        ctx.set_line_width(outline_w)
        ctx.stroke_preserve()
    ctx.set_source_rgba(*col(c, a))
    ctx.fill()
    return w


def text_mid(ctx, s, cx, cy, size, c="ink", bold=True, **kw):
    """Text centred on (cx, cy), vertically by the cap height."""
    set_font(ctx, size, bold, kw.get("face", FONT))
    ext = ctx.text_extents("Hg")
    return text(ctx, s, cx, cy + (-ext.y_bearing) / 2 - ext.height * 0.12, size, c, bold,
                align="center", **kw)


# --- images -----------------------------------------------------------------

def sheet(frames, cols, rows, fw, fh):
    """Lay frames out row by row into a cols x rows sheet of fw x fh cells."""
    out = Image.new("RGBA", (cols * fw, rows * fh), (0, 0, 0, 0))
    for i, f in enumerate(frames):
        if i >= cols * rows:
            break
        if f.size != (fw, fh):
            raise ValueError(f"frame {i} is {f.size}, expected {(fw, fh)}")
        out.paste(f, ((i % cols) * fw, (i // cols) * fh))
    return out


class Rand:
    """A small deterministic random source (the recipes must not depend on the
    Python version's random module)."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF or 1

    def next(self):
        x = self.s
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.s = x & 0xFFFFFFFF
        return self.s

    def uniform(self, a=0.0, b=1.0):
        return a + (b - a) * (self.next() / 4294967296.0)

    def int(self, n):
        return self.next() % n


def seed_of(name):
    h = 2166136261
    for ch in name.encode():
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h
