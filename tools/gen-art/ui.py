"""Buttons, dialog frames, controls, bars and panels of the interface."""
import math

import cairo

from artlib import (Canvas, col, darker, ellipse, fill, fill_keep, hgrad, lighter, mix, poly,
                    rgrad, rrect, stroke, stroke_keep, text, text_mid, vgrad, heart, star,
                    outline_fill, shaded)
from registry import recipe

STATES = ("normal", "hover", "pressed")

# The see-through lane behind the house view's notice line.
HUD_LANE = (0.03, 0.10, 0.16)
HUD_LANE_ALPHA = 0.64


def state_colour(base, state):
    if state == "hover":
        return lighter(base, 0.22)
    if state == "pressed":
        return darker(base, 0.18)
    return col(base)[:3]


def glossy_shape(ctx, path, x, y, w, h, base, state, r):
    """Fill a button shape: shaded body, dark rim, top gloss."""
    c = state_colour(base, state)
    path()
    ctx.set_source(vgrad(ctx, y, y + h, [(0, lighter(c, 0.35), 1), (0.5, c, 1), (1, darker(c, 0.25), 1)]))
    ctx.fill_preserve()
    stroke(ctx, darker(base, 0.55), 2.0)
    if state != "pressed":
        ctx.save()
        rrect(ctx, x + 3, y + 2.5, w - 6, h * 0.45, max(1, r - 2))
        ctx.clip()
        rrect(ctx, x + 3, y + 2.5, w - 6, h * 0.9, max(1, r - 2))
        ctx.set_source(vgrad(ctx, y, y + h * 0.5, [(0, "white", 0.55), (1, "white", 0.08)]))
        ctx.fill()
        ctx.restore()
    else:
        path()
        ctx.set_source(vgrad(ctx, y, y + h, [(0, (0, 0, 0), 0.25), (0.4, (0, 0, 0), 0.0)]))
        ctx.fill()
    if state == "hover":
        path()
        stroke(ctx, "white", 1.2, 0.7)


@recipe("button")
def button(e):
    """A three-state push button; the caption is drawn by the game unless label= is given."""
    base = e.arg("color", "orange")
    frames = []
    for i in range(e.frames):
        state = STATES[min(i, 2)]
        cv = Canvas(e.fw, e.fh)
        ctx = cv.ctx
        x, y, w, h = 1, 1, e.fw - 2, e.fh - 2
        r = min(h / 2, float(e.arg("radius", h / 2)))
        glossy_shape(ctx, lambda: rrect(ctx, x, y, w, h, r), x, y, w, h, base, state, r)
        label = e.arg("label")
        if label:
            dy = 1 if state == "pressed" else 0
            text_mid(ctx, label, e.fw / 2, e.fh / 2 + dy, float(e.arg("size", e.fh * 0.45)), "white",
                     outline=darker(base, 0.5), outline_w=2.5)
        frames.append(cv.image())
    return frames


@recipe("blank_button")
def blank_button(e):
    """A plain grey button strip without caption."""
    frames = []
    for i in range(e.frames):
        state = STATES[min(i, 2)]
        cv = Canvas(e.fw, e.fh)
        ctx = cv.ctx
        x, y, w, h = 1, 1, e.fw - 2, e.fh - 2
        r = 8
        glossy_shape(ctx, lambda: rrect(ctx, x, y, w, h, r), x, y, w, h, "grey", state, r)
        frames.append(cv.image())
    return frames


@recipe("invisible_button")
def invisible_button(e):
    """A hit area that shows nothing at rest (alpha 2, so alpha hit tests still find it),
    a soft light on hover and a soft shade while pressed."""
    shape = e.arg("shape", "round")
    frames = []
    for i in range(e.frames):
        state = STATES[min(i, 2)]
        cv = Canvas(e.fw, e.fh)
        ctx = cv.ctx
        r = 14 if shape == "round" else 6
        rrect(ctx, 1, 1, e.fw - 2, e.fh - 2, r)
        if state == "normal":
            ctx.set_source_rgba(1, 1, 1, 2 / 255)
            ctx.fill()
        elif state == "hover":
            ctx.set_source(rgrad(e.fw / 2, e.fh / 2, 0, max(e.fw, e.fh) * 0.6,
                                 [(0, "white", 0.30), (1, "white", 0.10)]))
            ctx.fill_preserve()
            stroke(ctx, "white", 2, 0.8)
        else:
            ctx.set_source_rgba(0, 0, 0, 0.22)
            ctx.fill_preserve()
            stroke(ctx, (0, 0, 0), 2, 0.35)
        frames.append(cv.image())
    return frames


@recipe("close_button")
def close_button(e):
    frames = []
    for i in range(e.frames):
        state = STATES[min(i, 2)]
        cv = Canvas(e.fw, e.fh)
        ctx = cv.ctx
        cx, cy, r = e.fw / 2, e.fh / 2, min(e.fw, e.fh) / 2 - 2
        c = state_colour("red", state)
        ellipse(ctx, cx, cy, r, r)
        ctx.set_source(vgrad(ctx, cy - r, cy + r, [(0, lighter(c, 0.35), 1), (1, darker(c, 0.3), 1)]))
        ctx.fill_preserve()
        stroke(ctx, "white", 3)
        ellipse(ctx, cx, cy, r + 1, r + 1)
        stroke(ctx, darker("red", 0.6), 1.2)
        d = r * 0.42
        ctx.move_to(cx - d, cy - d)
        ctx.line_to(cx + d, cy + d)
        ctx.move_to(cx + d, cy - d)
        ctx.line_to(cx - d, cy + d)
        stroke(ctx, "white", 4.5)
        frames.append(cv.image())
    return frames


def arrow_path(ctx, cx, cy, s, direction):
    """A chunky arrow pointing left, right, up or down, centred on (cx, cy), size s."""
    pts = [(-0.9, 0), (-0.05, -0.75), (-0.05, -0.32), (0.85, -0.32), (0.85, 0.32), (-0.05, 0.32), (-0.05, 0.75)]
    ang = {"left": 0, "up": math.pi / 2, "right": math.pi, "down": -math.pi / 2}[direction]
    out = []
    for px, py in pts:
        rx = px * math.cos(ang) - py * math.sin(ang)
        ry = px * math.sin(ang) + py * math.cos(ang)
        out.append((cx + rx * s, cy + ry * s))
    poly(ctx, out)


@recipe("arrow_button")
def arrow_button(e):
    """Round buttons with an arrow (previous / next, scroll up / down)."""
    direction = e.arg("dir", "left")
    base = e.arg("color", "teal")
    frames = []
    for i in range(e.frames):
        state = STATES[min(i, 2)]
        cv = Canvas(e.fw, e.fh)
        ctx = cv.ctx
        x, y, w, h = 1, 1, e.fw - 2, e.fh - 2
        r = min(w, h) / 2 if e.arg("shape", "round") == "round" else 5
        glossy_shape(ctx, lambda: rrect(ctx, x, y, w, h, r), x, y, w, h, base, state, r)
        dy = 1 if state == "pressed" else 0
        arrow_path(ctx, e.fw / 2, e.fh / 2 + dy, min(e.fw, e.fh) * 0.34, direction)
        fill_keep(ctx, "white")
        stroke(ctx, darker(base, 0.5), 1.2)
        frames.append(cv.image())
    return frames


@recipe("dialog_grid")
def dialog_grid(e):
    """Nine frames of a dialog frame: a model panel three tiles square is drawn and cut up.
    The right and bottom tiles carry the drop shadow in the 12 / 18 pixels that the
    dialog's overlaps reach beyond its size. Frame order: 0 top-right, 1 top, 2 right,
    3 left, 4 bottom, 5 bottom-left, 6 bottom-right, 7 centre, 8 top-left."""
    t = e.fw
    style = e.arg("style", "orange")
    W = H = 3 * t
    cv = Canvas(W, H)
    ctx = cv.ctx
    pw, ph = W - 12, H - 18
    rad = 16
    # shadow in the overlap band
    for k in range(6, 0, -1):
        rrect(ctx, 2 + k, 4 + k, pw - 2, ph - 4, rad)
        ctx.set_source_rgba(0, 0, 0, 0.05)
        ctx.fill()
    if style == "orange":
        # dark enough for the white texts on it (tips, titles) to read at 3:1 and better,
        # also where the tip bubble is drawn at 70 % over a white scene
        fillc = (165 / 255, 70 / 255, 12 / 255)
        rim = (0.45, 0.20, 0.03)
        inner = (250 / 255, 196 / 255, 120 / 255)
    else:  # letter paper
        fillc = (0.99, 0.97, 0.90)
        rim = (5 / 255, 76 / 255, 128 / 255)
        inner = (0.55, 0.72, 0.88)
    rrect(ctx, 1.5, 1.5, pw - 3, ph - 3, rad)
    fill_keep(ctx, fillc)
    stroke(ctx, rim, 3)
    rrect(ctx, 6, 6, pw - 12, ph - 12, rad - 5)
    stroke(ctx, inner, 2)
    if style == "letter":
        rrect(ctx, 10, 10, pw - 20, ph - 20, rad - 8)
        ctx.set_dash([4, 4])
        stroke(ctx, inner, 1)
        ctx.set_dash([])
    img = cv.image()
    cells = {}
    for r in range(3):
        for c in range(3):
            cells[(c, r)] = img.crop((c * t, r * t, (c + 1) * t, (r + 1) * t))
    order = [(2, 0), (1, 0), (2, 1), (0, 1), (1, 2), (0, 2), (2, 2), (1, 1), (0, 0)]
    return [cells[p] for p in order]


@recipe("radio_dot")
def radio_dot(e):
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    cx, cy, r = e.fw / 2, e.fh / 2, min(e.fw, e.fh) / 2 - 3
    ellipse(ctx, cx + 1, cy + 2, r, r)
    fill(ctx, (0, 0, 0), 0.25)
    ellipse(ctx, cx, cy, r, r)
    ctx.set_source(vgrad(ctx, cy - r, cy + r, [(0, "paper", 1), (1, (0.82, 0.80, 0.75), 1)]))
    ctx.fill_preserve()
    stroke(ctx, "navy", 2.5)
    if e.arg("selected") == "1":
        ellipse(ctx, cx, cy, r * 0.55, r * 0.55)
        ctx.set_source(rgrad(cx - 2, cy - 2, 1, r * 0.6, [(0, lighter("green", 0.5), 1), (1, "green_dk", 1)]))
        ctx.fill()
    return cv.image()


@recipe("checkbox")
def checkbox(e):
    frames = []
    half = max(1, e.frames // 2)
    for i in range(e.frames):
        checked = i >= half
        cv = Canvas(e.fw, e.fh)
        ctx = cv.ctx
        m = 4
        rrect(ctx, m + 1, m + 2, e.fw - 2 * m, e.fh - 2 * m, 5)
        fill(ctx, (0, 0, 0), 0.25)
        rrect(ctx, m, m, e.fw - 2 * m, e.fh - 2 * m, 5)
        ctx.set_source(vgrad(ctx, m, e.fh - m, [(0, "paper", 1), (1, (0.83, 0.81, 0.76), 1)]))
        ctx.fill_preserve()
        stroke(ctx, "navy", 2.5)
        if checked:
            draw_tick(ctx, e.fw / 2, e.fh / 2, e.fw * 0.36, "green_dk", 4.5)
        frames.append(cv.image())
    return frames


def draw_tick(ctx, cx, cy, s, c, wdt):
    ctx.move_to(cx - s * 0.85, cy + s * 0.05)
    ctx.line_to(cx - s * 0.25, cy + s * 0.65)
    ctx.line_to(cx + s * 0.95, cy - s * 0.75)
    stroke(ctx, "white", wdt + 3)
    ctx.move_to(cx - s * 0.85, cy + s * 0.05)
    ctx.line_to(cx - s * 0.25, cy + s * 0.65)
    ctx.line_to(cx + s * 0.95, cy - s * 0.75)
    stroke(ctx, c, wdt)


@recipe("tick")
def tick(e):
    cv = Canvas(e.fw, e.fh)
    c = e.arg("color", "green_dk")
    if e.arg("stamp") == "1":
        ctx = cv.ctx
        r = min(e.fw, e.fh) / 2 - 4
        ellipse(ctx, e.fw / 2, e.fh / 2, r, r)
        stroke(ctx, c, 4, 0.85)
        ellipse(ctx, e.fw / 2, e.fh / 2, r - 6, r - 6)
        stroke(ctx, c, 1.5, 0.85)
    draw_tick(cv.ctx, e.fw / 2, e.fh / 2, min(e.fw, e.fh) * 0.36, c, max(3, e.fw / 9))
    return cv.image()


@recipe("slider_bar")
def slider_bar(e):
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    cy = e.fh / 2
    rrect(ctx, 3, cy - 6, e.fw - 6, 12, 6)
    ctx.set_source(vgrad(ctx, cy - 6, cy + 6, [(0, (0.1, 0.1, 0.12), 1), (1, "grey_dk", 1)]))
    ctx.fill_preserve()
    stroke(ctx, "white", 1.5, 0.8)
    # fill marks every tenth
    for k in range(11):
        x = 14 + k * (e.fw - 28) / 10
        ctx.move_to(x, cy + 9)
        ctx.line_to(x, cy + 13)
        stroke(ctx, "white", 1.2, 0.7)
    return cv.image()


@recipe("slider_knob")
def slider_knob(e):
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    rrect(ctx, 2, 2, e.fw - 4, e.fh - 4, 6)
    ctx.set_source(hgrad(ctx, 2, e.fw - 2, [(0, lighter("orange", 0.4), 1), (0.6, "orange", 1), (1, "orange_dk", 1)]))
    ctx.fill_preserve()
    stroke(ctx, darker("orange", 0.6), 2)
    for k in (-4, 0, 4):
        ctx.move_to(e.fw / 2 + k, e.fh * 0.3)
        ctx.line_to(e.fw / 2 + k, e.fh * 0.7)
        stroke(ctx, darker("orange", 0.5), 1.2)
    return cv.image()


@recipe("bar_fill")
def bar_fill(e):
    """Meter fill, end line and slices: a vertical gradient of the colour."""
    c = e.arg("color", "blue")
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    ctx.rectangle(0, 0, e.fw, e.fh)
    ctx.set_source(vgrad(ctx, 0, e.fh, [(0, lighter(c, 0.45), 1), (0.45, c, 1), (1, darker(c, 0.35), 1)]))
    ctx.fill()
    if e.arg("gloss", "1") == "1":
        ctx.rectangle(0, 2, e.fw, e.fh * 0.35)
        ctx.set_source_rgba(1, 1, 1, 0.25)
        ctx.fill()
    if e.arg("stripes") == "1":
        for x in range(-e.fh, e.fw, 18):
            poly(ctx, [(x, e.fh), (x + 8, e.fh), (x + 8 + e.fh, 0), (x + e.fh, 0)])
        ctx.set_source_rgba(1, 1, 1, 0.10)
        ctx.fill()
    return cv.image()


@recipe("bar_shine")
def bar_shine(e):
    """The rounded shiny end of a meter bar."""
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    ctx.rectangle(0, 0, e.fw, e.fh)
    ctx.set_source(hgrad(ctx, 0, e.fw, [(0, "white", 0.0), (0.7, "white", 0.35), (1, "white", 0.0)]))
    ctx.fill()
    ctx.rectangle(0, 0, e.fw, e.fh * 0.45)
    ctx.set_source_rgba(1, 1, 1, 0.25)
    ctx.fill()
    return cv.image()


@recipe("bar_track")
def bar_track(e):
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    rrect(ctx, 1, 1, e.fw - 2, e.fh - 2, e.fh / 2 - 1)
    ctx.set_source(vgrad(ctx, 0, e.fh, [(0, (0.08, 0.10, 0.14), 1), (1, (0.25, 0.28, 0.33), 1)]))
    ctx.fill_preserve()
    stroke(ctx, "white", 2, 0.9)
    return cv.image()


@recipe("plate")
def plate(e):
    """A rounded panel; args: color, rim, radius, alpha, corner (bottom-left plates)."""
    c = e.arg("color", "teal")
    rim = e.arg("rim", "white")
    r = float(e.arg("radius", 12))
    a = float(e.arg("alpha", 1))
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    x, y, w, h = 2, 2, e.fw - 4, e.fh - 4
    if e.arg("open_bottom") == "1":
        h += 20
    if e.arg("open_left") == "1":
        x -= 20
        w += 20
    rrect(ctx, x, y, w, h, r)
    ctx.set_source(vgrad(ctx, y, y + h, [(0, lighter(c, 0.25), a), (1, darker(c, 0.25), a)]))
    ctx.fill_preserve()
    stroke(ctx, rim, 2.5, 0.9)
    rrect(ctx, x + 5, y + 5, w - 10, h - 10, max(2, r - 4))
    stroke(ctx, lighter(c, 0.4), 1, 0.5 * a)
    label = e.arg("label")
    if label:
        text_mid(ctx, label, e.fw / 2, e.fh / 2, float(e.arg("size", 16)), "white",
                 outline=darker(c, 0.5), outline_w=2)
    return cv.image()


@recipe("row_box")
def row_box(e):
    """Rows of the goal and store lists: a dark translucent card with a light rim."""
    c = e.arg("color", "navy")
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    rrect(ctx, 2, 2, e.fw - 4, e.fh - 4, 10)
    ctx.set_source(vgrad(ctx, 0, e.fh, [(0, lighter(c, 0.15), 0.92), (1, darker(c, 0.3), 0.92)]))
    ctx.fill_preserve()
    stroke(ctx, e.arg("rim", "white"), 2, 0.85)
    icon_box = e.arg("icon_box")
    if icon_box:
        x0, y0, x1, y1 = [float(v) for v in icon_box.split(",")]
        rrect(ctx, x0, y0, x1 - x0, y1 - y0, 8)
        fill_keep(ctx, lighter(c, 0.55), 0.95)
        stroke(ctx, "white", 1.5, 0.8)
    if e.arg("done") == "1":
        # a gold band and medal for a reached goal
        ctx.save()
        rrect(ctx, 2, 2, e.fw - 4, e.fh - 4, 10)
        ctx.clip()
        ctx.rectangle(0, 0, e.fw, e.fh)
        ctx.set_source(hgrad(ctx, 0, e.fw, [(0, "gold", 0.35), (0.5, "gold", 0.05), (1, "gold", 0.35)]))
        ctx.fill()
        ctx.restore()
        rrect(ctx, 2, 2, e.fw - 4, e.fh - 4, 10)
        stroke(ctx, "gold", 3)
        medal(ctx, 32, e.fh / 2, 18)
    return cv.image()


def medal(ctx, cx, cy, r):
    poly(ctx, [(cx - r * 0.6, cy - r * 1.2), (cx - r * 0.1, cy - r * 0.2), (cx + r * 0.1, cy - r * 0.2), (cx + r * 0.6, cy - r * 1.2)])
    fill(ctx, "red")
    ellipse(ctx, cx, cy + r * 0.2, r * 0.8, r * 0.8)
    ctx.set_source(rgrad(cx - 3, cy - 3, 1, r, [(0, lighter("gold", 0.6), 1), (1, darker("gold", 0.3), 1)]))
    ctx.fill_preserve()
    stroke(ctx, darker("gold", 0.5), 1.5)
    star(ctx, cx, cy + r * 0.2, r * 0.5, r * 0.22)
    fill(ctx, "white", 0.9)


@recipe("progress_box")
def progress_box(e):
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    rrect(ctx, 1, 1, e.fw - 2, e.fh - 2, 5)
    fill_keep(ctx, (0.06, 0.08, 0.12), 0.85)
    stroke(ctx, "white", 2, 0.9)
    return cv.image()


@recipe("shadow_band")
def shadow_band(e):
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    ctx.rectangle(0, 0, e.fw, e.fh)
    ctx.set_source(vgrad(ctx, 0, e.fh, [(0, (0, 0, 0), 0.55), (1, (0, 0, 0), 0.0)]))
    ctx.fill()
    return cv.image()


@recipe("ring_button")
def ring_button(e):
    """The game menu's big round buttons: a ring around a transparent middle, so the
    picture drawn under it shows through; brighter when hovered, sunk when pressed."""
    frames = []
    for i in range(e.frames):
        state = STATES[min(i, 2)]
        cv = Canvas(e.fw, e.fh)
        ctx = cv.ctx
        cx, cy = e.fw / 2, e.fw / 2 + 2
        r = e.fw / 2 - 4
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ellipse(ctx, cx, cy, r, r)
        ellipse(ctx, cx, cy, r - 9, r - 9)
        c = {"normal": "gold", "hover": lighter("gold", 0.35), "pressed": darker("gold", 0.25)}[state]
        ctx.set_source(vgrad(ctx, cy - r, cy + r, [(0, lighter(c, 0.4), 1), (1, darker(c, 0.3), 1)]))
        ctx.fill()
        ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
        ellipse(ctx, cx, cy, r, r)
        stroke(ctx, darker("gold", 0.55), 2)
        ellipse(ctx, cx, cy, r - 9, r - 9)
        stroke(ctx, darker("gold", 0.55), 1.5)
        if state == "hover":
            ellipse(ctx, cx, cy, r + 2, r + 2)
            stroke(ctx, "white", 3, 0.7)
        if state == "pressed":
            ellipse(ctx, cx, cy, r - 10, r - 10)
            fill(ctx, (0, 0, 0), 0.25)
        frames.append(cv.image())
    return frames


@recipe("disc")
def disc(e):
    """The coloured disc under each game-menu picture."""
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    cx, cy = e.fw / 2, e.fw / 2 + 4
    r = e.fw / 2 - 6
    ellipse(ctx, cx + 2, cy + 3, r, r)
    fill(ctx, (0, 0, 0), 0.3)
    ellipse(ctx, cx, cy, r, r)
    ctx.set_source(rgrad(cx - r * 0.3, cy - r * 0.4, r * 0.1, r * 1.2,
                         [(0, lighter("sky", 0.6), 1), (0.7, "blue", 1), (1, "blue_dk", 1)]))
    ctx.fill()
    return cv.image()


@recipe("tip_arrow")
def tip_arrow(e):
    """Glowing yellow arrows of the tutorial; dir is where the arrow points."""
    d = e.arg("dir", "up")
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    cx, cy = e.fw / 2, e.fh / 2
    s = min(e.fw, e.fh) * 0.48
    for k, a in ((8, 0.10), (5, 0.18), (2.5, 0.3)):
        arrow_path(ctx, cx, cy, s, d)
        stroke(ctx, "yellow", k * 2, a)
    arrow_path(ctx, cx, cy, s, d)
    g = rgrad(cx, cy, 1, s, [(0, (1, 1, 0.8), 1), (1, "orange", 1)])
    ctx.set_source(g)
    ctx.fill_preserve()
    stroke(ctx, "orange_dk", 2)
    return cv.image()


@recipe("scroll_part")
def scroll_part(e):
    """Pieces of a vertical scroll bar: track, knob top, middle and bottom."""
    part = e.arg("part", "track")
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    if part == "track":
        rrect(ctx, w * 0.25, 1, w * 0.5, h - 2, w * 0.25)
        fill_keep(ctx, (0.1, 0.12, 0.16), 0.7)
        stroke(ctx, "white", 1.2, 0.6)
    else:
        ctx.save()
        ctx.rectangle(0, 0, w, h)
        ctx.clip()
        if part == "top":
            rrect(ctx, 2, 1, w - 4, h + 10, (w - 4) / 2)
        elif part == "bottom":
            rrect(ctx, 2, -10, w - 4, h + 9, (w - 4) / 2)
        else:
            ctx.rectangle(2, -2, w - 4, h + 4)
        ctx.set_source(hgrad(ctx, 2, w - 2, [(0, lighter("orange", 0.4), 1), (1, "orange_dk", 1)]))
        ctx.fill_preserve()
        stroke(ctx, darker("orange", 0.5), 1.5)
        ctx.restore()
    return cv.image()


@recipe("locked")
def locked(e):
    """Padlocks numbered with the generation that unlocks the item (frame k: k + 2)."""
    frames = []
    for i in range(e.frames):
        cv = Canvas(e.fw, e.fh)
        ctx = cv.ctx
        w, h = e.fw, e.fh
        ctx.arc(w / 2, h * 0.38, w * 0.24, math.pi, 0)
        stroke(ctx, "grey_dk", 5)
        ctx.arc(w / 2, h * 0.38, w * 0.24, math.pi, 0)
        stroke(ctx, "grey", 2.5)
        rrect(ctx, w * 0.12, h * 0.38, w * 0.76, h * 0.58, 5)
        ctx.set_source(vgrad(ctx, h * 0.38, h * 0.96, [(0, lighter("gold", 0.4), 1), (1, darker("gold", 0.3), 1)]))
        ctx.fill_preserve()
        stroke(ctx, darker("gold", 0.6), 1.8)
        text_mid(ctx, str(i + 2), w / 2, h * 0.68, h * 0.36, "brown_dk")
        frames.append(cv.image())
    return frames


@recipe("badge")
def badge(e):
    """A slanted tag with its label, such as SALE."""
    c = e.arg("color", "red")
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    poly(ctx, [(6, 3), (w - 3, 3), (w - 3, h - 3), (6, h - 3), (1, h / 2)])
    ctx.set_source(vgrad(ctx, 0, h, [(0, lighter(c, 0.3), 1), (1, darker(c, 0.25), 1)]))
    ctx.fill_preserve()
    stroke(ctx, "white", 2)
    ellipse(ctx, 8, h / 2, 2.5, 2.5)
    fill(ctx, "white")
    text_mid(ctx, e.arg("label", "SALE"), w / 2 + 4, h / 2, h * 0.42, "white", max_w=w - 18)
    return cv.image()


@recipe("focus_ring")
def focus_ring(e):
    """The flat ring under the feet of the selected villager."""
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    cx, cy = e.fw / 2, e.fh / 2
    rx, ry = e.fw / 2 - 4, e.fh * 0.22
    ellipse(ctx, cx, cy, rx, ry)
    stroke(ctx, "yellow", 6, 0.35)
    ellipse(ctx, cx, cy, rx, ry)
    stroke(ctx, "yellow", 3, 0.95)
    ellipse(ctx, cx, cy, rx - 5, ry - 3)
    stroke(ctx, "white", 1.2, 0.7)
    return cv.image()


@recipe("soft_ellipse")
def soft_ellipse(e):
    """A soft dark ellipse: ball and bird shadows."""
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    ctx.save()
    ctx.translate(e.fw / 2, e.fh / 2)
    ctx.scale(e.fw / 2, e.fh / 2)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(rgrad(0, 0, 0, 1, [(0, (0, 0, 0), 0.5), (1, (0, 0, 0), 0.0)]))
    # radial gradient in unit space: draw through a scaled context
    ctx.new_path()
    ctx.save()
    ctx.translate(e.fw / 2, e.fh / 2)
    ctx.scale(e.fw / 2, e.fh / 2)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.set_source(rgrad(0, 0, 0, 1, [(0, (0, 0, 0), float(e.arg("alpha", 0.5))), (0.7, (0, 0, 0), float(e.arg("alpha", 0.5)) * 0.6), (1, (0, 0, 0), 0.0)]))
    ctx.fill()
    ctx.restore()
    return cv.image()


@recipe("hand_cursor")
def hand_cursor(e):
    """The hand cursors; hot spot (21, 24) lies in the palm."""
    closed = e.arg("closed") == "1"
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    skin = (1.0, 0.93, 0.80)
    line = (0.25, 0.17, 0.10)

    def fingers():
        if closed:
            for k in range(4):
                x = 9 + k * 7.5
                rrect(ctx, x, 12, 8, 14, 4)
        else:
            tops = [10, 4, 2, 6]
            for k in range(4):
                x = 8 + k * 7.5
                rrect(ctx, x, tops[k], 8, 26 - tops[k], 4)

    def palm():
        rrect(ctx, 7, 18 if closed else 20, 31, 22 if closed else 22, 9)

    def thumb():
        ctx.save()
        ctx.translate(8, 30)
        ctx.rotate(-0.9 if not closed else -0.3)
        rrect(ctx, -14 if not closed else -9, -4, 16, 8, 4)
        ctx.restore()

    for path in (thumb, fingers, palm):
        path()
        fill_keep(ctx, skin)
        stroke(ctx, line, 2)
    palm()
    fill(ctx, skin)
    fingers()
    fill(ctx, skin)
    # finger creases
    for k in range(1, 4):
        x = 8 + k * 7.5
        ctx.move_to(x + 0.5, 22 if not closed else 18)
        ctx.line_to(x + 0.5, 28 if not closed else 25)
        stroke(ctx, line, 1.2, 0.8)
    rrect(ctx, 9, 40, 27, 6, 2)
    fill_keep(ctx, "blue")
    stroke(ctx, line, 1.5)
    return cv.image()


@recipe("pointer_icon")
def pointer_icon(e):
    """A finger pointing at a small figure: click a villager to select it. With a plate
    size, the icon stands at the plate's left end on a dark plate that the "Click to
    select..." line is written on, over the empty portrait and name lanes."""
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    plate = e.arg("plate", "")
    if plate:
        rrect(ctx, 1, 1, w - 2, h - 2, 8)
        fill_keep(ctx, (19 / 255, 91 / 255, 142 / 255))
        stroke(ctx, "gold", 2)
        w, h = (int(v) for v in plate.split("x"))
    ellipse(ctx, w * 0.35, h * 0.22, w * 0.17, w * 0.17)
    fill_keep(ctx, "skin")
    stroke(ctx, "brown_dk", 1.3)
    rrect(ctx, w * 0.18, h * 0.36, w * 0.34, h * 0.36, 5)
    fill_keep(ctx, "green")
    stroke(ctx, "brown_dk", 1.3)
    ctx.move_to(w * 0.95, h * 0.95)
    ctx.line_to(w * 0.58, h * 0.58)
    stroke(ctx, "white", 5)
    poly(ctx, [(w * 0.5, h * 0.5), (w * 0.78, h * 0.58), (w * 0.58, h * 0.78)])
    fill_keep(ctx, "white")
    stroke(ctx, "ink", 1.2)
    return cv.image()


@recipe("rotate_button")
def rotate_button(e):
    """The rotate buttons beside a hovered decor item (turn left, turn right)."""
    d = e.arg("dir", "left")
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    rrect(ctx, 3, h * 0.2, w - 6, h * 0.6, 10)
    ctx.set_source(vgrad(ctx, h * 0.2, h * 0.8, [(0, lighter("teal", 0.35), 0.95), (1, darker("teal", 0.2), 0.95)]))
    ctx.fill_preserve()
    stroke(ctx, "white", 2)
    cx, cy, r = w / 2, h / 2, w * 0.26
    if d == "left":
        ctx.arc_negative(cx, cy, r, math.pi * 0.25, -math.pi * 0.9)
    else:
        ctx.arc(cx, cy, r, math.pi * 0.75, math.pi * 1.9)
    stroke(ctx, "white", 4)
    if d == "left":
        ax, ay = cx + r * math.cos(-math.pi * 0.9), cy + r * math.sin(-math.pi * 0.9)
        poly(ctx, [(ax - 6, ay + 1), (ax + 5, ay - 6), (ax + 4, ay + 6)])
    else:
        ax, ay = cx + r * math.cos(math.pi * 1.9), cy + r * math.sin(math.pi * 1.9)
        poly(ctx, [(ax + 6, ay + 1), (ax - 5, ay - 6), (ax - 4, ay + 6)])
    fill(ctx, "white")
    return cv.image()


@recipe("storage_slot")
def storage_slot(e):
    """One slot of the decorating storage tray: a shelf cubby."""
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(ctx, 0, h, [(0, lighter("wood", 0.1), 1), (1, darker("wood", 0.25), 1)]))
    ctx.fill()
    rrect(ctx, 7, 7, w - 14, h - 14, 8)
    ctx.set_source(vgrad(ctx, 7, h - 7, [(0, darker("wood", 0.55), 1), (1, darker("wood", 0.3), 1)]))
    ctx.fill_preserve()
    stroke(ctx, darker("wood", 0.6), 2)
    ctx.rectangle(0, 0, w, h)
    stroke(ctx, darker("wood", 0.5), 2)
    for x, y in ((4, 4), (w - 4, 4), (4, h - 4), (w - 4, h - 4)):
        ellipse(ctx, x, y, 1.8, 1.8)
        fill(ctx, "grey")
    return cv.image()


@recipe("tray_tab")
def tray_tab(e):
    """The lower rim of the storage tray with the pull tab; the game writes "Decorate"
    on the tab."""
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    ctx.rectangle(0, 0, w, 16)
    ctx.set_source(vgrad(ctx, 0, 16, [(0, darker("wood", 0.2), 1), (1, darker("wood", 0.5), 1)]))
    ctx.fill()
    x0, x1 = 285, 580
    ctx.move_to(x0 - 12, 14)
    ctx.curve_to(x0, 14, x0, 16, x0 + 4, 24)
    ctx.line_to(x0 + 10, h - 12)
    ctx.curve_to(x0 + 12, h - 3, x0 + 18, h - 2, x0 + 28, h - 2)
    ctx.line_to(x1 - 28, h - 2)
    ctx.curve_to(x1 - 18, h - 2, x1 - 12, h - 3, x1 - 10, h - 12)
    ctx.line_to(x1 - 4, 24)
    ctx.curve_to(x1, 16, x1, 14, x1 + 12, 14)
    ctx.close_path()
    ctx.set_source(vgrad(ctx, 10, h, [(0, lighter("purple", 0.2), 1), (1, "purple_dk", 1)]))
    ctx.fill_preserve()
    stroke(ctx, "white", 2)
    ctx.move_to(0, 15)
    ctx.line_to(w, 15)
    stroke(ctx, darker("wood", 0.7), 2)
    return cv.image()


@recipe("corner_badge")
def corner_badge(e):
    """The profile's upgrade corner: a folded ribbon with its label."""
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    poly(ctx, [(0, 0), (w, 0), (0, h)])
    ctx.set_source(vgrad(ctx, 0, h, [(0, lighter("gold", 0.3), 1), (1, "orange", 1)]))
    ctx.fill_preserve()
    stroke(ctx, "orange_dk", 2)
    ctx.save()
    ctx.translate(w * 0.34, h * 0.34)
    ctx.rotate(-math.pi / 4)
    star(ctx, 0, -15, 8, 3.5)
    fill(ctx, "white")
    text(ctx, e.arg("label", "Upgrade!"), 0, 8, 13, "white", align="center", outline="orange_dk", outline_w=2.5)
    ctx.restore()
    return cv.image()


@recipe("card_frame")
def card_frame(e):
    """Family tree portrait cards: a framed window (opaque everywhere inside the
    card, transparent round the corners) where the portrait is drawn."""
    win = [float(v) for v in e.arg("window").split(",")]
    top = float(e.arg("top", 1))
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    rrect(ctx, 2, top + 2, w - 4, h - top - 3, 10)
    fill(ctx, (0, 0, 0), 0.3)
    rrect(ctx, 1, top, w - 4, h - top - 3, 10)
    ctx.set_source(vgrad(ctx, top, h, [(0, lighter("gold", 0.45), 1), (1, darker("gold", 0.25), 1)]))
    ctx.fill_preserve()
    stroke(ctx, "brown_dk", 2)
    x0, y0, x1, y1 = win
    rrect(ctx, x0 - 2, y0 - 2, x1 - x0 + 4, y1 - y0 + 4, 9)
    fill(ctx, "brown_dk")
    rrect(ctx, x0, y0, x1 - x0, y1 - y0, 8)
    ctx.set_source(vgrad(ctx, y0, y1, [(0, "sky", 1), (1, lighter("sky", 0.6), 1)]))
    ctx.fill()
    return cv.image()


@recipe("hud_tray")
def hud_tray(e):
    """The item belt's column at the left edge: nine wooden slots 73 pixels apart
    (drawn from y = -6)."""
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    ctx.rectangle(0, 0, w - 4, h)
    ctx.set_source(hgrad(ctx, 0, w, [(0, darker("wood", 0.25), 1), (0.5, "wood", 1), (1, darker("wood", 0.3), 1)]))
    ctx.fill()
    ctx.rectangle(w - 5, 0, 5, h)
    ctx.set_source(hgrad(ctx, w - 5, w, [(0, darker("wood", 0.6), 1), (1, (0, 0, 0), 0.0)]))
    ctx.fill()
    for i in range(9):
        y = 6 + 73 * i
        rrect(ctx, 4, y + 4, w - 13, 65, 10)
        ctx.set_source(vgrad(ctx, y, y + 70, [(0, darker("wood", 0.55), 1), (1, darker("wood", 0.35), 1)]))
        ctx.fill_preserve()
        stroke(ctx, lighter("wood", 0.3), 1.5)
        if i < 2:
            # the two glove slots are marked
            rrect(ctx, 4, y + 4, w - 13, 65, 10)
            stroke(ctx, "gold" if i == 0 else "red", 2, 0.8)
    return cv.image()


@recipe("hud_bar")
def hud_bar(e):
    """The house view's bottom bar (drawn with its bottom on the screen's bottom): a
    light panel from y 56 for the villager's name, action and status, the portrait
    frame at the left, a dark band along the bottom for the buttons and the bank plate
    at the right with the balance field."""
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    W, H = e.fw, e.fh
    top = H - 112  # the panel starts at screen y 656
    band = H - 38  # the button band at screen y 730
    # The notice line is written in white at screen y 633, just above the panel, over
    # whatever floor the view shows: a dark see-through lane behind that row keeps it
    # readable (4.5:1 and better) over the lightest floor, white. It runs from the belt
    # tray's edge across the view, its top fading in over a few rows.
    lane_top, lane_fade = 28, 4  # screen y 628; solid from 632
    lane_x = 74
    ctx.rectangle(lane_x, lane_top, W - lane_x, top - lane_top + 2)
    ctx.set_source(vgrad(ctx, lane_top, lane_top + lane_fade,
                         [(0, HUD_LANE, 0.0), (1, HUD_LANE, HUD_LANE_ALPHA)]))
    ctx.fill()
    # panel body
    ctx.move_to(0, top + 8)
    ctx.curve_to(0, top, 4, top, 12, top)
    ctx.line_to(W - 200, top)
    ctx.line_to(W - 190, top + 2)
    ctx.line_to(W, top + 2)
    ctx.line_to(W, H)
    ctx.line_to(0, H)
    ctx.close_path()
    ctx.set_source(vgrad(ctx, top, band, [(0, (0.93, 0.96, 0.99), 1), (1, (0.78, 0.87, 0.95), 1)]))
    ctx.fill()
    ctx.move_to(0, top + 1)
    ctx.line_to(W, top + 1)
    stroke(ctx, "teal", 3)
    # text lanes: name (55..240), action (247..590), status (594..820)
    for x0, x1 in ((52, 240), (244, 588), (591, 824)):
        rrect(ctx, x0, top + 4, x1 - x0, band - top - 8, 8)
        fill_keep(ctx, "white", 0.55)
        stroke(ctx, lighter("teal", 0.45), 1.2)
    # portrait frame around the box (3, 661)-(47, 712) -> panel y 5..56
    rrect(ctx, 1, top + 3, 48, 55, 7)
    fill_keep(ctx, (19 / 255, 91 / 255, 142 / 255))
    stroke(ctx, "gold", 2.5)
    # button band
    ctx.rectangle(0, band, W, H - band)
    ctx.set_source(vgrad(ctx, band, H, [(0, lighter("teal", 0.1), 1), (1, darker("teal", 0.35), 1)]))
    ctx.fill()
    ctx.move_to(0, band)
    ctx.line_to(W, band)
    stroke(ctx, "gold", 2)
    # bank plate (button at screen x 831..1024, y 656..756)
    bx = W - 193
    rrect(ctx, bx + 2, top + 4, 189, H - top - 8, 12)
    ctx.set_source(vgrad(ctx, top, H, [(0, lighter("green", 0.1), 1), (1, "green_dk", 1)]))
    ctx.fill_preserve()
    stroke(ctx, "gold", 2.5)
    # coin emblem on the plate
    coin(ctx, bx + 30, top + 30, 15)
    # balance field, the balance is written right-aligned at screen x 1015, y 726
    rrect(ctx, bx + 10, top + 62, 175, 28, 8)
    fill_keep(ctx, "paper")
    stroke(ctx, darker("green", 0.5), 1.5)
    return cv.image()


def coin(ctx, cx, cy, r, shade=1.0):
    ellipse(ctx, cx + 1, cy + 1.5, r, r)
    fill(ctx, (0, 0, 0), 0.25)
    ellipse(ctx, cx, cy, r, r)
    ctx.set_source(rgrad(cx - r * 0.35, cy - r * 0.35, r * 0.1, r * 1.1,
                         [(0, lighter("gold", 0.6), 1), (0.7, "gold", 1), (1, darker("gold", 0.35), 1)]))
    ctx.fill_preserve()
    stroke(ctx, darker("gold", 0.55), max(1, r / 8))
    ellipse(ctx, cx, cy, r * 0.72, r * 0.72)
    stroke(ctx, darker("gold", 0.3), max(0.8, r / 12))
    star(ctx, cx, cy, r * 0.42, r * 0.18)
    fill(ctx, darker("gold", 0.25))
