"""Full-screen backgrounds, story pages, logos and the life-event pictures."""
import math

import things as T
from artlib import (FONT, FONT_SERIF, Canvas, Rand, col, darker, ellipse, fill, fill_keep, heart, hgrad, lighter,
                    mix, poly, rgrad, rrect, seed_of, set_font, star, stroke, text, text_mid, text_width, vgrad)
from registry import recipe

TITLE = "Hearthwick 2"


def sky(ctx, w, h, top, bottom, horizon=0.65):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(ctx, 0, h * horizon, [(0, top, 1), (1, bottom, 1)]))
    ctx.fill()


def clouds(ctx, w, h, r, n, y0, y1, a=0.9):
    for _ in range(n):
        cx, cy = r.uniform(0, w), r.uniform(y0, y1)
        s = r.uniform(60, 150)
        T.cloud(ctx, cx - s, cy - s * 0.4, s * 2, s * 0.8, "white", False)
        _ = a


def hills(ctx, w, h, r, layers):
    for k, (base, amp, c) in enumerate(layers):
        ctx.move_to(0, h)
        n = 9
        phase = r.uniform(0, 6.28)
        for i in range(n * 8 + 1):
            x = w * i / (n * 8)
            y = h * base - amp * (0.6 * math.sin(x / w * 3.2 + phase) + 0.4 * math.sin(x / w * 7.1 + phase * 2))
            ctx.line_to(x, y)
        ctx.line_to(w, h)
        ctx.close_path()
        ctx.set_source(vgrad(ctx, h * base - amp, h, [(0, lighter(c, 0.15), 1), (1, darker(c, 0.25), 1)]))
        ctx.fill()


def trees_row(ctx, w, h, r, n, y, s0, s1, clear=None):
    """n trees along the horizon; with clear=(x0, x1) a tree that would stand in that
    span is moved just outside it, to the nearer side."""
    for _ in range(n):
        x = r.uniform(0, w)
        s = r.uniform(s0, s1)
        if clear and clear[0] - s / 2 < x < clear[1] + s / 2:
            mid = (clear[0] + clear[1]) / 2
            x = clear[0] - s / 2 if x < mid else clear[1] + s / 2
        T.tree(ctx, x - s / 2, y - s, s, s)


def flowers(ctx, w, h, r, n, y0, y1):
    for _ in range(n):
        T.flower(ctx, r.uniform(0, w), r.uniform(y0, y1), r.uniform(3, 6), ["white", "yellow", "pink", "sky"][r.int(4)], "orange")


def big_house(ctx, x, y, s):
    """The family's house: a wide cottage with a chimney and lit windows."""
    w, h = s * 1.6, s
    rrect(ctx, x + w * 0.68, y + h * 0.02, w * 0.08, h * 0.3, 2)
    T.body(ctx, "red_dk", y, y + h * 0.3)
    poly(ctx, [(x + w * 0.05, y + h * 0.45), (x + w * 0.3, y + h * 0.05), (x + w * 0.82, y + h * 0.05), (x + w * 0.98, y + h * 0.45)])
    T.body(ctx, "red", y, y + h * 0.45, 2.5)
    rrect(ctx, x + w * 0.1, y + h * 0.43, w * 0.84, h * 0.55, 4)
    T.body(ctx, "cream", y + h * 0.43, y + h * 0.98, 2.5)
    for px in (0.17, 0.36, 0.67, 0.82):
        rrect(ctx, x + w * px, y + h * 0.56, w * 0.1, h * 0.16, 2)
        ctx.set_source(vgrad(ctx, y + h * 0.56, y + h * 0.72, [(0, "yellow", 1), (1, "orange", 1)]))
        ctx.fill_preserve()
        stroke(ctx, T.LINE, 2)
        ctx.move_to(x + w * (px + 0.05), y + h * 0.56)
        ctx.line_to(x + w * (px + 0.05), y + h * 0.72)
        stroke(ctx, T.LINE, 1.5)
    rrect(ctx, x + w * 0.5, y + h * 0.64, w * 0.11, h * 0.34, 3)
    T.body(ctx, "brown", y + h * 0.64, y + h * 0.98, 2)
    ellipse(ctx, x + w * 0.59, y + h * 0.82, 2.5, 2.5)
    fill(ctx, "gold")
    for k in range(3):
        ctx.move_to(x + w * 0.72, y - h * 0.02 - k * h * 0.12)
        ctx.curve_to(x + w * 0.68, y - h * 0.08 - k * h * 0.12, x + w * 0.78, y - h * 0.12 - k * h * 0.12, x + w * 0.74, y - h * 0.16 - k * h * 0.12)
        stroke(ctx, "white", 4 - k, 0.7)


def title_banner(ctx, cx, cy, size, sub=None, max_w=None):
    """The game's title in its banner (shrunk to max_w when given)."""
    if max_w:
        set_font(ctx, size, True, FONT_SERIF)
        while size > 8 and text_width(ctx, TITLE) > max_w:
            size -= 1
            set_font(ctx, size, True, FONT_SERIF)
    text(ctx, TITLE, cx + 3, cy + 4, size, (0, 0, 0), align="center", face=FONT_SERIF, a=0.35)
    text(ctx, TITLE, cx, cy, size, "gold", align="center", face=FONT_SERIF, outline="brown_dk", outline_w=size / 9)
    text(ctx, TITLE, cx, cy, size, "gold", align="center", face=FONT_SERIF)
    if sub:
        text(ctx, sub, cx, cy + size * 0.55, size * 0.3, "white", align="center", outline="teal", outline_w=3)


def landscape(ctx, w, h, seed, tone="day", with_house=None, sun=(0.82, 0.18), cloud_band=(0.08, 0.35),
              trees_clear=None):
    r = Rand(seed)
    if tone == "day":
        sky(ctx, w, h, (0.45, 0.72, 0.95), (0.85, 0.93, 0.99))
    elif tone == "dusk":
        sky(ctx, w, h, (0.32, 0.35, 0.62), (0.98, 0.72, 0.5))
    else:
        sky(ctx, w, h, (0.62, 0.8, 0.92), (0.96, 0.95, 0.86))
    sx, sy = w * sun[0], h * sun[1]
    ellipse(ctx, sx, sy, 90, 90)
    ctx.set_source(rgrad(sx, sy, 10, 90, [(0, (1, 0.97, 0.8), 1), (0.5, (1, 0.9, 0.5), 0.9), (1, (1, 0.9, 0.5), 0)]))
    ctx.fill()
    ellipse(ctx, sx, sy, 40, 40)
    fill(ctx, (1, 0.93, 0.6))
    clouds(ctx, w, h, r, 5, h * cloud_band[0], h * cloud_band[1])
    hills(ctx, w, h, r, [(0.62, 40, (0.45, 0.68, 0.42)), (0.72, 45, (0.38, 0.62, 0.3))])
    trees_row(ctx, w, h, r, 9, h * 0.66, 50, 80, trees_clear)
    if with_house:
        hx, hy, hs = with_house
        big_house(ctx, hx, hy, hs)
    hills(ctx, w, h, r, [(0.86, 35, (0.42, 0.7, 0.28))])
    flowers(ctx, w, h, r, 90, h * 0.84, h * 0.99)


def panel(ctx, x, y, w, h, c="paper", a=0.88, rim="teal", r=20):
    rrect(ctx, x + 5, y + 7, w, h, r)
    fill(ctx, (0, 0, 0), 0.25)
    rrect(ctx, x, y, w, h, r)
    fill_keep(ctx, c, a)
    stroke(ctx, rim, 3)


# --- the intro story's two pictures ---------------------------------------------------
# The story writes its lines in white over them: on the hill at the upper left (centred on
# x 249 from y 130), on the house at the upper right (x 801, y 41) and along the bottom
# (x 400, y 618 to 666). Those places stay dark and quiet: an evening sky above, the
# meadow in the shade below.

def story_sky(ctx, w, h, r, glow_x):
    """An evening sky: deep blue above, a warm glow low down behind glow_x, a few stars."""
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(ctx, 0, h * 0.62, [(0, (0.07, 0.10, 0.27), 1), (0.45, (0.20, 0.21, 0.45), 1),
                                             (0.8, (0.62, 0.40, 0.52), 1), (1, (0.96, 0.66, 0.45), 1)]))
    ctx.fill()
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(rgrad(glow_x, h * 0.66, 10, w * 0.5, [(0, (1, 0.85, 0.55), 0.5), (1, (1, 0.8, 0.5), 0)]))
    ctx.fill()
    for _ in range(60):
        x, y = r.uniform(0, w), r.uniform(0, h * 0.38)
        star(ctx, x, y, r.uniform(1.2, 2.6), r.uniform(0.5, 1.0), 4)
        fill(ctx, "white", r.uniform(0.35, 0.85))


def story_ground(ctx, w, h, r, layers):
    """Rolling ground, each layer (base, height, colour) darker towards the front."""
    for base, amp, c in layers:
        ctx.move_to(0, h)
        phase = r.uniform(0, 6.28)
        for i in range(73):
            x = w * i / 72
            ctx.line_to(x, h * base - amp * (0.6 * math.sin(x / w * 3.2 + phase) + 0.4 * math.sin(x / w * 7.1 + phase * 2)))
        ctx.line_to(w, h)
        ctx.close_path()
        ctx.set_source(vgrad(ctx, h * base - amp, h, [(0, c, 1), (1, darker(c, 0.45), 1)]))
        ctx.fill()


def little_person(ctx, cx, by, s, shirt, hair, skin="skin", facing=0, bundle=False, arm_up=False, skirt=False):
    """One of the little people, s pixels tall standing on (cx, by); facing -1 left, 1 right."""
    head_r = s * 0.14
    hy = by - s + head_r
    # legs
    for sx in (-1, 1):
        rrect(ctx, cx + sx * s * 0.07 - s * 0.045, by - s * 0.34, s * 0.09, s * 0.34, s * 0.03)
        fill(ctx, "ink")
    # body (a dress flares)
    if skirt:
        poly(ctx, [(cx - s * 0.12, by - s * 0.7), (cx + s * 0.12, by - s * 0.7), (cx + s * 0.22, by - s * 0.26),
                   (cx - s * 0.22, by - s * 0.26)])
    else:
        rrect(ctx, cx - s * 0.16, by - s * 0.72, s * 0.32, s * 0.42, s * 0.1)
    T.body(ctx, shirt, by - s * 0.72, by - s * 0.26, 1.4)
    # arms
    for sx in (-1, 1):
        up = arm_up and sx == (facing or 1)
        ctx.move_to(cx + sx * s * 0.14, by - s * 0.66)
        if up:
            ctx.line_to(cx + sx * s * 0.34, by - s * 0.98)
        else:
            ctx.line_to(cx + sx * s * 0.22, by - s * 0.36)
        ctx.set_line_cap(1)
        stroke(ctx, shirt, s * 0.08)
        ctx.set_line_cap(0)
    # head and hair
    ellipse(ctx, cx, hy, head_r, head_r)
    T.flat(ctx, skin, 1.2)
    ctx.arc(cx, hy, head_r, math.pi * (1.0 - 0.08 * facing), math.pi * (2.0 - 0.08 * facing))
    ctx.close_path()
    T.flat(ctx, hair, 1.2)
    if facing == 0:
        for ex in (-1, 1):
            ellipse(ctx, cx + ex * head_r * 0.4, hy + head_r * 0.15, head_r * 0.12, head_r * 0.14)
            fill(ctx, "ink")
    if bundle:
        # a little suitcase in the hand
        side = facing or 1
        bx, by2 = cx + side * s * 0.24, by - s * 0.36
        ctx.move_to(bx - s * 0.05, by2 + s * 0.02)
        ctx.curve_to(bx - s * 0.05, by2 - s * 0.05, bx + s * 0.05, by2 - s * 0.05, bx + s * 0.05, by2 + s * 0.02)
        stroke(ctx, "brown_dk", max(1.5, s * 0.03))
        rrect(ctx, bx - s * 0.13, by2 + s * 0.02, s * 0.26, s * 0.18, s * 0.03)
        T.flat(ctx, "wood", 1.2)
        rrect(ctx, bx - s * 0.13, by2 + s * 0.09, s * 0.26, s * 0.03, 0)
        fill(ctx, "brown_dk")


def story_hill(ctx, w, h, seed):
    """Page 2: the little people, lost on a hill at dusk, waiting for somebody to take them in."""
    r = Rand(seed)
    story_sky(ctx, w, h, r, w * 0.7)
    story_ground(ctx, w, h, r, [(0.66, 26, (0.30, 0.42, 0.36)), (0.74, 30, (0.24, 0.40, 0.26))])
    # the hill itself, rising on the right
    ctx.move_to(w * 0.28, h)
    ctx.curve_to(w * 0.42, h * 0.6, w * 0.55, h * 0.5, w * 0.7, h * 0.5)
    ctx.curve_to(w * 0.86, h * 0.5, w * 0.96, h * 0.58, w * 1.02, h * 0.64)
    ctx.line_to(w, h)
    ctx.close_path()
    ctx.set_source(vgrad(ctx, h * 0.5, h, [(0, (0.38, 0.58, 0.30), 1), (1, (0.12, 0.26, 0.12), 1)]))
    ctx.fill()
    # a lone tree and a signpost pointing every way
    T.tree(ctx, w * 0.84, h * 0.36, 110, 130)
    sx, sy = w * 0.58, h * 0.53
    rrect(ctx, sx - 3, sy - 70, 6, 72, 2)
    T.flat(ctx, "wood", 1.2)
    for dy, ang in ((-62, -0.15), (-44, 0.25), (-28, -0.35)):
        ctx.save()
        ctx.translate(sx, sy + dy)
        ctx.rotate(ang)
        poly(ctx, [(-28, -6), (22, -6), (30, 0), (22, 6), (-28, 6)] if ang < 0 else [(28, -6), (-22, -6), (-30, 0), (-22, 6), (28, 6)])
        T.flat(ctx, "wood", 1.2)
        ctx.restore()
    # the little people on the hilltop, some looking about, one waving
    folk = [
        (w * 0.635, h * 0.52, 70, "blue", "brown_dk", -1, True, False, False),
        (w * 0.685, h * 0.512, 66, "red", "orange_dk", 0, False, False, True),
        (w * 0.725, h * 0.508, 40, "green", "wood", 0, False, True, False),
        (w * 0.76, h * 0.508, 34, "yellow", "brown_dk", 1, False, False, True),
        (w * 0.8, h * 0.512, 68, "purple", "grey", 1, True, False, False),
        (w * 0.845, h * 0.522, 44, "orange", "ink", 0, False, False, False),
    ]
    for cx, by, size, shirt, hair, facing, bundle, arm_up, skirt in folk:
        ellipse(ctx, cx, by + 2, size * 0.28, size * 0.06)
        fill(ctx, "ink", 0.3)
        little_person(ctx, cx, by, size, shirt, hair, facing=facing, bundle=bundle, arm_up=arm_up, skirt=skirt)
    # flowers in the grass, dim in the evening light
    for _ in range(50):
        T.flower(ctx, r.uniform(w * 0.4, w), r.uniform(h * 0.62, h * 0.98), r.uniform(2.5, 4.5),
                 ["white", "yellow", "pink"][r.int(3)], "orange")
    ctx.rectangle(0, h * 0.8, w, h * 0.2)
    ctx.set_source(vgrad(ctx, h * 0.8, h, [(0, (0.05, 0.08, 0.12), 0), (1, (0.05, 0.08, 0.12), 0.5)]))
    ctx.fill()


def broken_house(ctx, x, y, w, h, r):
    """A big two-storey house gone to ruin: holes in the roof, boarded and broken windows,
    a hanging shutter, a leaning chimney, a sagging porch."""
    wall, wall_dk = (0.72, 0.66, 0.55), (0.50, 0.45, 0.38)
    roof = (0.42, 0.30, 0.30)
    # leaning chimney
    ctx.save()
    ctx.translate(x + w * 0.72, y + h * 0.1)
    ctx.rotate(0.12)
    rrect(ctx, -w * 0.035, -h * 0.2, w * 0.07, h * 0.3, 2)
    T.body(ctx, "red_dk", -h * 0.2, h * 0.1)
    for k in range(3):
        rrect(ctx, -w * 0.035, -h * 0.16 + k * h * 0.05, w * 0.07, 1, 0)
        stroke(ctx, T.LINE, 1)
    rrect(ctx, -w * 0.045, -h * 0.22, w * 0.09, h * 0.03, 1)
    T.flat(ctx, "red_dk", 1.4)
    ctx.restore()
    # roof with a hole and missing shingles
    roof_pts = [(x - w * 0.03, y + h * 0.34), (x + w * 0.14, y + h * 0.06), (x + w * 0.86, y + h * 0.06), (x + w * 1.03, y + h * 0.34)]
    poly(ctx, roof_pts)
    T.body(ctx, roof, y + h * 0.06, y + h * 0.34, 2.5)
    ctx.save()
    poly(ctx, roof_pts)
    ctx.clip()
    for row in range(5):
        yy = y + h * (0.1 + row * 0.05)
        ctx.move_to(x + w * 0.02, yy)
        ctx.line_to(x + w * 0.98, yy)
        stroke(ctx, darker(roof, 0.3), 1.2)
    for _ in range(9):
        sx, sy = r.uniform(x + w * 0.12, x + w * 0.88), r.uniform(y + h * 0.09, y + h * 0.3)
        rrect(ctx, sx, sy, w * 0.03, h * 0.025, 1)
        fill(ctx, darker(roof, 0.5))
    ctx.restore()
    poly(ctx, [(x + w * 0.3, y + h * 0.12), (x + w * 0.39, y + h * 0.1), (x + w * 0.42, y + h * 0.2), (x + w * 0.33, y + h * 0.23)])
    T.flat(ctx, (0.1, 0.08, 0.1), 1.5)
    for k in range(3):
        ctx.move_to(x + w * (0.31 + k * 0.035), y + h * 0.12)
        ctx.line_to(x + w * (0.33 + k * 0.035), y + h * 0.22)
        stroke(ctx, "wood", 2)
    # walls, with stains and cracks
    rrect(ctx, x + w * 0.03, y + h * 0.33, w * 0.94, h * 0.64, 3)
    ctx.set_source(vgrad(ctx, y + h * 0.33, y + h * 0.97, [(0, wall, 1), (1, wall_dk, 1)]))
    ctx.fill_preserve()
    stroke(ctx, T.LINE, 2.5)
    for k in range(14):
        yy = y + h * (0.37 + k * 0.043)
        ctx.move_to(x + w * 0.04, yy)
        ctx.line_to(x + w * 0.96, yy)
        stroke(ctx, darker(wall, 0.15), 1)
    for _ in range(5):
        ellipse(ctx, r.uniform(x + w * 0.1, x + w * 0.9), r.uniform(y + h * 0.4, y + h * 0.9), r.uniform(14, 30), r.uniform(8, 18))
        fill(ctx, (0.35, 0.32, 0.22), 0.25)
    ctx.move_to(x + w * 0.2, y + h * 0.34)
    ctx.line_to(x + w * 0.22, y + h * 0.42)
    ctx.line_to(x + w * 0.2, y + h * 0.47)
    ctx.line_to(x + w * 0.23, y + h * 0.55)
    stroke(ctx, T.LINE, 1.5)
    # windows: upstairs and down; dark, boarded, broken, one with a hanging shutter
    def window(wx, wy, ww, wh, state):
        rrect(ctx, wx, wy, ww, wh, 2)
        T.flat(ctx, (0.12, 0.12, 0.18), 2)
        if state == "cracked":
            ctx.move_to(wx + ww * 0.2, wy + wh * 0.1)
            ctx.line_to(wx + ww * 0.5, wy + wh * 0.45)
            ctx.line_to(wx + ww * 0.35, wy + wh * 0.9)
            ctx.move_to(wx + ww * 0.5, wy + wh * 0.45)
            ctx.line_to(wx + ww * 0.85, wy + wh * 0.3)
            stroke(ctx, (0.75, 0.8, 0.9), 1.5)
        elif state == "boarded":
            for k, ang in enumerate((0.35, -0.3)):
                ctx.save()
                ctx.translate(wx + ww / 2, wy + wh * (0.35 + 0.3 * k))
                ctx.rotate(ang)
                rrect(ctx, -ww * 0.62, -wh * 0.1, ww * 1.24, wh * 0.2, 1)
                T.flat(ctx, "wood", 1.2)
                ctx.restore()
        elif state == "broken":
            poly(ctx, [(wx, wy), (wx + ww * 0.6, wy), (wx + ww * 0.2, wy + wh * 0.4)])
            fill(ctx, (0.55, 0.65, 0.8), 0.6)
        ctx.move_to(wx + ww / 2, wy)
        ctx.line_to(wx + ww / 2, wy + wh)
        ctx.move_to(wx, wy + wh / 2)
        ctx.line_to(wx + ww, wy + wh / 2)
        stroke(ctx, T.LINE, 2)
        rrect(ctx, wx - 4, wy + wh, ww + 8, 6, 1)
        T.flat(ctx, wall_dk, 1.2)
    ww, wh = w * 0.1, h * 0.15
    for px, state in ((0.1, "boarded"), (0.3, "cracked"), (0.6, "plain"), (0.8, "broken")):
        window(x + w * px, y + h * 0.4, ww, wh, state)
    for px, state in ((0.1, "plain"), (0.3, "boarded"), (0.8, "cracked")):
        window(x + w * px, y + h * 0.68, ww, wh, state)
    # a shutter hanging by one hinge
    ctx.save()
    ctx.translate(x + w * 0.6 + ww + 2, y + h * 0.4)
    ctx.rotate(0.5)
    rrect(ctx, 0, 0, ww * 0.45, wh, 2)
    T.flat(ctx, (0.35, 0.45, 0.35), 1.4)
    for k in range(4):
        ctx.move_to(2, wh * (0.2 + k * 0.2))
        ctx.line_to(ww * 0.43, wh * (0.2 + k * 0.2))
        stroke(ctx, T.LINE, 1)
    ctx.restore()
    # the front door, ajar, under a sagging porch roof
    dx, dy, dw, dh = x + w * 0.5, y + h * 0.62, w * 0.13, h * 0.35
    rrect(ctx, dx, dy, dw, dh, 2)
    T.flat(ctx, (0.08, 0.06, 0.08), 2)
    poly(ctx, [(dx, dy), (dx + dw * 0.6, dy + 6), (dx + dw * 0.6, dy + dh - 2), (dx, dy + dh)])
    T.body(ctx, "brown", dy, dy + dh, 1.6)
    poly(ctx, [(dx - w * 0.06, dy - h * 0.02), (dx + dw + w * 0.06, dy - h * 0.05), (dx + dw + w * 0.07, dy + h * 0.01),
               (dx - w * 0.05, dy + h * 0.04)])
    T.body(ctx, roof, dy - h * 0.05, dy + h * 0.04, 1.6)
    rrect(ctx, dx - w * 0.05, dy + h * 0.03, 5, dh - h * 0.03, 1)
    T.flat(ctx, "wood", 1.2)
    ctx.save()
    ctx.translate(dx + dw + w * 0.055, dy)
    ctx.rotate(-0.2)
    rrect(ctx, 0, 0, 5, dh * 0.9, 1)
    T.flat(ctx, "wood", 1.2)
    ctx.restore()
    # broken steps
    for k in range(2):
        rrect(ctx, dx - 10 + k * 6, y + h * 0.97 + k * 8, dw + 20 - k * 12, 8, 1)
        T.flat(ctx, (0.55, 0.5, 0.45), 1.2)
    # weeds along the wall
    for _ in range(18):
        T.weed(ctx, r.uniform(x, x + w * 0.95), y + h * 0.93, r.uniform(16, 30), r.uniform(18, 34), "green_dk")


def story_house(ctx, w, h, seed):
    """Page 3: the big, broken house on its hill, and the little people arriving up the path."""
    r = Rand(seed)
    story_sky(ctx, w, h, r, w * 0.2)
    story_ground(ctx, w, h, r, [(0.7, 20, (0.30, 0.42, 0.36))])
    # its hill, and a dead tree beside it
    ellipse(ctx, w * 0.58, h * 0.8, w * 0.62, h * 0.3)
    ctx.set_source(vgrad(ctx, h * 0.52, h, [(0, (0.36, 0.52, 0.30), 1), (1, (0.12, 0.24, 0.12), 1)]))
    ctx.fill()
    tx, ty = w * 0.93, h * 0.6
    ctx.move_to(tx, ty)
    ctx.line_to(tx - 4, ty - 150)
    for bx, by2, ex, ey in ((-4, -110, -40, -160), (-3, -130, 30, -185), (-4, -150, -20, -200), (-4, -80, 35, -115)):
        ctx.move_to(tx + bx, ty + by2)
        ctx.line_to(tx + ex, ty + ey)
    ctx.set_line_cap(1)
    stroke(ctx, (0.25, 0.18, 0.14), 7)
    ctx.set_line_cap(0)
    broken_house(ctx, w * 0.36, h * 0.15, w * 0.5, h * 0.48, r)
    # a broken fence in front
    fy = h * 0.665
    for k in range(16):
        if k in (4, 5, 11):
            continue
        px = w * 0.3 + k * 26
        ctx.save()
        ctx.translate(px, fy)
        ctx.rotate((r.uniform(-1, 1)) * 0.18)
        poly(ctx, [(-5, 0), (5, 0), (5, -36), (0, -42), (-5, -36)])
        T.flat(ctx, (0.7, 0.66, 0.58), 1.2)
        ctx.restore()
    ctx.move_to(w * 0.3 - 8, fy - 24)
    ctx.line_to(w * 0.3 + 95, fy - 22)
    ctx.move_to(w * 0.3 + 160, fy - 24)
    ctx.line_to(w * 0.3 + 400, fy - 27)
    stroke(ctx, (0.6, 0.55, 0.48), 4)
    # the path up to the door, and the family walking up it
    ctx.move_to(w * 0.0, h * 0.86)
    ctx.curve_to(w * 0.2, h * 0.78, w * 0.4, h * 0.74, w * 0.61, h * 0.64)
    ctx.line_to(w * 0.67, h * 0.64)
    ctx.curve_to(w * 0.46, h * 0.8, w * 0.3, h * 0.86, w * 0.14, h * 1.0)
    ctx.line_to(0, h)
    ctx.close_path()
    ctx.set_source(vgrad(ctx, h * 0.64, h, [(0, (0.58, 0.48, 0.36), 1), (1, (0.26, 0.22, 0.17), 1)]))
    ctx.fill()
    folk = [
        (w * 0.4, h * 0.725, 60, "blue", "brown_dk", 1, False, True, False),
        (w * 0.355, h * 0.74, 56, "red", "orange_dk", 1, True, False, True),
        (w * 0.315, h * 0.75, 36, "green", "wood", 1, False, False, False),
        (w * 0.28, h * 0.76, 30, "yellow", "brown_dk", 1, False, False, True),
        (w * 0.235, h * 0.772, 58, "purple", "grey", 1, True, False, False),
        (w * 0.19, h * 0.785, 40, "orange", "ink", 1, False, False, False),
    ]
    for cx, by, size, shirt, hair, facing, bundle, arm_up, skirt in folk:
        ellipse(ctx, cx, by + 2, size * 0.28, size * 0.06)
        fill(ctx, "ink", 0.3)
        little_person(ctx, cx, by, size, shirt, hair, facing=facing, bundle=bundle, arm_up=arm_up, skirt=skirt)
    # tall weeds in the front yard, and the shade where the lines are written
    for _ in range(30):
        T.weed(ctx, r.uniform(w * 0.45, w * 0.95), r.uniform(h * 0.68, h * 0.76), r.uniform(14, 26), r.uniform(16, 30), "green_dk")
    ctx.rectangle(0, h * 0.78, w, h * 0.22)
    ctx.set_source(vgrad(ctx, h * 0.78, h, [(0, (0.05, 0.08, 0.12), 0), (0.4, (0.05, 0.08, 0.12), 0.35), (1, (0.05, 0.08, 0.12), 0.6)]))
    ctx.fill()


@recipe("scene")
def scene(e):
    kind = e.arg("kind")
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    seed = seed_of(e.file)
    if kind == "hill":
        story_hill(ctx, w, h, seed)
    elif kind == "house":
        story_house(ctx, w, h, seed)
    elif kind == "menu":
        # the buttons stand in x 384..640 from y 373 to 542: no tree behind them
        landscape(ctx, w, h, seed, "day", with_house=(690, 500, 170), sun=(0.1, 0.42), cloud_band=(0.36, 0.5),
                  trees_clear=(384, 640))
        # a soft light behind the buttons in the middle
        ellipse(ctx, w / 2, 460, 260, 170)
        ctx.set_source(rgrad(w / 2, 460, 20, 260, [(0, "white", 0.45), (1, "white", 0.0)]))
        ctx.fill()
        title_banner(ctx, w / 2, 200, 96)
    elif kind == "splash":
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(rgrad(w / 2, h * 0.45, 50, w * 0.7, [(0, (0.2, 0.45, 0.62), 1), (1, (0.05, 0.12, 0.2), 1)]))
        ctx.fill()
        big_house(ctx, w / 2 - 150, 230, 190)
        ctx.move_to(w / 2 - 260, 422)
        ctx.line_to(w / 2 + 260, 422)
        stroke(ctx, "gold", 3)
        title_banner(ctx, w / 2, 530, 88)
    elif kind == "loading":
        landscape(ctx, w, h, seed, "dusk", with_house=(40, 612, 100), sun=(0.86, 0.3), cloud_band=(0.28, 0.36))
        title_banner(ctx, w / 2, 150, 84)
        # The random tip is written centred on x 512 at y 338 in the 32-pixel bold font,
        # up to 832 pixels wide; "Loading..." at y 550, the bar at (375, 500).
        panel(ctx, 72, 300, 880, 290, "paper", 0.9)
    elif kind == "awards":
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(vgrad(ctx, 0, h, [(0, (0.12, 0.36, 0.55), 1), (1, (0.05, 0.16, 0.28), 1)]))
        ctx.fill()
        r = Rand(seed)
        for _ in range(70):
            star(ctx, r.uniform(0, w), r.uniform(70, h), r.uniform(2, 5), r.uniform(0.8, 2), 4)
            fill(ctx, "white", r.uniform(0.1, 0.3))
        ctx.rectangle(0, 0, w, 72)
        ctx.set_source(vgrad(ctx, 0, 72, [(0, (0.9, 0.55, 0.2), 1), (1, (0.7, 0.35, 0.08), 1)]))
        ctx.fill()
        ctx.move_to(0, 72)
        ctx.line_to(w, 72)
        stroke(ctx, "gold", 3)
        T.trophy(ctx, 24, 6, 60, 60)
        T.trophy(ctx, w - 84, 6, 60, 60)
    elif kind == "collections":
        landscape(ctx, w, h, seed, "soft")
        ctx.rectangle(0, 0, w, h)
        fill(ctx, "white", 0.25)
    elif kind == "family_tree":
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(vgrad(ctx, 0, h, [(0, (0.98, 0.95, 0.86), 1), (1, (0.92, 0.86, 0.72), 1)]))
        ctx.fill()
        rrect(ctx, 88, 180, 877, 600, 18)
        fill_keep(ctx, (0.18, 0.38, 0.3), 0.92)
        stroke(ctx, (10 / 255, 128 / 255, 102 / 255), 3)
        # two slim trees in the margins beside the rows
        tree_art(ctx, 0, 60, 88, 708, seed)
        tree_art(ctx, w - 86, 60, 88, 708, seed + 1)
        for x0 in (300, 700):
            T.leaf(ctx, x0, 100, 40, 0.0, "leaf")
            T.leaf(ctx, x0 + 24, 100, 40, math.pi, "leaf")
    elif kind == "help":
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(vgrad(ctx, 0, h, [(0, (0.97, 0.95, 0.88), 1), (1, (0.9, 0.86, 0.75), 1)]))
        ctx.fill()
        ctx.rectangle(0, 0, w, 144)
        ctx.set_source(vgrad(ctx, 0, 144, [(0, (0.16, 0.5, 0.72), 1), (1, (0.07, 0.3, 0.48), 1)]))
        ctx.fill()
        ctx.move_to(0, 143)
        ctx.line_to(w, 143)
        stroke(ctx, "gold", 3)
        T.question(ctx, 40, 22, 100, 100)
        text(ctx, "Help", 170, 92, 58, "white", face=FONT_SERIF, outline="navy", outline_w=3)
        text(ctx, TITLE, w - 40, 92, 30, "gold", align="right", face=FONT_SERIF)
        help_text(ctx, w, h)
    elif kind == "profile":
        profile_bg(ctx, w, h, seed)
    elif kind == "dating":
        certificate_bg(ctx, w, h, seed, "hearts", portrait=(205, 425))
    elif kind == "adoption":
        certificate_bg(ctx, w, h, seed, "stars", portrait=(235, 410), notice_band=572)
    else:
        raise SystemExit(f"{e.file}: unknown scene kind {kind}")
    return cv.image()


# The help text: how a new player looks after the family. Headings and paragraphs,
# wrapped to the page; the bottom 80 rows stay clear of the house view's bar that the
# help scene draws over them at the end of the scroll.
HELP_TEXT = [
    ("Your family", "The villagers of your house live their own lives. Each one has needs: health, energy, "
     "happiness, hunger, grime and bladder. Left alone they choose what to do by themselves, but they do much "
     "better with your help. Watch the bars on a villager's profile (the Profile button, or D) to see what "
     "they need."),
    ("Picking up and carrying", "Press on a villager, move the mouse a little and carry them anywhere. Drop "
     "them on a bed to sleep, on the shower to wash, on the fridge or the table to eat, on the toilet, the TV, "
     "the computer or a toy. Whatever you drop them on is what they will do next. Drop a villager on another "
     "family member to make them chat, play or fall in love."),
    ("Praise and scold", "Take the praising glove or the scolding glove from the belt on the left and press "
     "it on a villager. Praise makes what they are doing now more likely in future; scolding makes it rarer. "
     "This is how you teach your family good habits."),
    ("Moving around", "Drag open ground to move over the house and yard, or press the keys 1 to 9 to jump to "
     "a room. Space pauses and resumes the time. Click things in the house to use them: sinks, the shower, "
     "the fridge, the toilet and the TV."),
    ("Coins and the store", "Grown-ups with a career earn coins, and the bank pays interest every day. Spend "
     "them in the Store (S) on food, medicine, furniture, room renovations and upgrades. Keep the pantry full: "
     "hungry villagers are unhappy villagers."),
    ("Health", "A sick villager coughs, sneezes or itches. Buy the right medicine in the store and use it on "
     "them from the belt, or book a doctor's visit to learn exactly what is wrong."),
    ("Growing up", "Adults marry, have babies and grow old. Children grow up, find careers of their own and "
     "one day start the next generation. The Family tree (F) remembers everyone."),
    ("More to find", "Goals (T) pay coins when you reach them. Collections (C) fill up with the treasures your "
     "family finds in the yard. Letters, bills and visitors arrive now and then: answer them with care."),
    ("The menu", "Escape or the Menu button opens the game menu: settings for sound, music, full screen and "
     "the clock, your goals, the family tree, this help and the title screen. Press F1 or Done to go back "
     "to your house."),
]


def wrap_words(ctx, words, width):
    lines, line = [], ""
    for word in words.split():
        trial = (line + " " + word).strip()
        if line and text_width(ctx, trial) > width:
            lines.append(line)
            line = word
        else:
            line = trial
    if line:
        lines.append(line)
    return lines


def help_text(ctx, w, h):
    left, right = 70, w - 70
    y = 200
    for heading, body in HELP_TEXT:
        text(ctx, heading, left, y, 30, "navy", face=FONT_SERIF)
        ctx.move_to(left, y + 10)
        ctx.line_to(left + 120, y + 10)
        stroke(ctx, "gold", 3)
        y += 46
        set_font(ctx, 21, False, FONT)
        for line in wrap_words(ctx, body, right - left):
            text(ctx, line, left, y, 21, "ink", bold=False)
            y += 30
        y += 26
    if y > h - 80:
        raise SystemExit(f"help.jpg: the help text needs {y + 80} rows, the picture has {h}")


def tree_art(ctx, x, y, w, h, seed):
    r = Rand(seed)
    ctx.move_to(x + w / 2, y + h)
    ctx.curve_to(x + w * 0.45, y + h * 0.6, x + w * 0.6, y + h * 0.4, x + w / 2, y + h * 0.1)
    stroke(ctx, "brown_dk", 16)
    ctx.move_to(x + w / 2, y + h)
    ctx.curve_to(x + w * 0.45, y + h * 0.6, x + w * 0.6, y + h * 0.4, x + w / 2, y + h * 0.1)
    stroke(ctx, "brown", 10)
    for k in range(9):
        yy = y + h * (0.15 + 0.08 * k)
        s = -1 if k % 2 else 1
        ctx.move_to(x + w / 2, yy)
        ctx.curve_to(x + w / 2 + s * w * 0.2, yy - 20, x + w / 2 + s * w * 0.35, yy - 10, x + w / 2 + s * w * 0.45, yy - 35)
        stroke(ctx, "brown", 4)
        for j in range(4):
            T.leaf(ctx, x + w / 2 + s * w * (0.2 + 0.08 * j), yy - 15 - r.uniform(0, 20), 22, r.uniform(-2, 2), "leaf")


def profile_bg(ctx, w, h, seed):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(ctx, 0, h, [(0, (0.10, 0.28, 0.44), 1), (1, (0.04, 0.12, 0.22), 1)]))
    ctx.fill()
    panel(ctx, 20, 100, 384, 600, (0.12, 0.36, 0.55), 0.85, "gold")
    panel(ctx, 414, 14, 592, 700, (0.12, 0.36, 0.55), 0.85, "gold")
    # portrait frame between the previous and next buttons, round the figure the scene
    # stands with its feet on (168, 253): a tall adult's head reaches up to y 100
    rrect(ctx, 98, 84, 136, 196, 14)
    ctx.set_source(vgrad(ctx, 84, 280, [(0, "sky", 1), (1, lighter("sky", 0.6), 1)]))
    ctx.fill_preserve()
    stroke(ctx, "gold", 4)
    rrect(ctx, 70, 300, 200, 36, 10)
    fill_keep(ctx, (0.04, 0.12, 0.22), 0.7)
    stroke(ctx, "gold", 1.5)
    # meter tracks (the bars are drawn at x 617, 290 x 33)
    for y in (188, 272, 323, 374, 427):
        rrect(ctx, 613, y - 3, 298, 39, 8)
        fill_keep(ctx, (0.02, 0.06, 0.1), 0.9)
        stroke(ctx, "white", 1.5, 0.6)
    # row lines; the one under Gender stops short of the age sort box (290, 527)
    for y in (425, 493, 566, 638):
        ctx.move_to(44, y + 36)
        ctx.line_to(282 if y == 493 else 384, y + 36)
    for y in (33, 83, 136, 577, 633, 677):
        ctx.move_to(440, y + 36)
        ctx.line_to(985, y + 36)
    stroke(ctx, "white", 1, 0.15)
    # sort choices for the family order: by age, as they are, by health; each named beside
    # its box, clear of the rows above and below
    for x, lbl, icon in ((290, "Age", "age"), (516, "Order", "list"), (740, "Health", "heart")):
        rrect(ctx, x, 527, 32, 32, 8)
        fill_keep(ctx, "paper", 0.95)
        stroke(ctx, "gold", 2)
        if icon == "age":
            T.hourglass(ctx, x + 4, 531, 24, 24)
        elif icon == "list":
            for k in range(3):
                ctx.move_to(x + 8, 535 + 8 * k)
                ctx.line_to(x + 24, 535 + 8 * k)
            stroke(ctx, "navy", 3)
        else:
            heart(ctx, x + 16, 545, 10)
            fill(ctx, "red")
        text(ctx, lbl, x + 38, 548, 12, "white")


def certificate_bg(ctx, w, h, seed, motif, portrait, notice_band=None):
    r = Rand(seed)
    ctx.rectangle(0, 0, w, h)
    if motif == "hearts":
        ctx.set_source(vgrad(ctx, 0, h, [(0, (0.95, 0.62, 0.7), 1), (1, (0.7, 0.3, 0.42), 1)]))
    else:
        ctx.set_source(vgrad(ctx, 0, h, [(0, (0.55, 0.75, 0.9), 1), (1, (0.25, 0.45, 0.65), 1)]))
    ctx.fill()
    for _ in range(40):
        x, y = r.uniform(0, w), r.uniform(0, h)
        if motif == "hearts":
            heart(ctx, x, y, r.uniform(6, 16))
        else:
            star(ctx, x, y, r.uniform(6, 14), r.uniform(3, 5))
        fill(ctx, "white", 0.18)
    rrect(ctx, 46, 40, w - 92, h - 70, 26)
    fill(ctx, (0, 0, 0), 0.25)
    rrect(ctx, 40, 32, w - 92, h - 70, 26)
    ctx.set_source(vgrad(ctx, 32, h - 38, [(0, (0.99, 0.97, 0.9), 1), (1, (0.95, 0.9, 0.78), 1)]))
    ctx.fill_preserve()
    stroke(ctx, (133 / 255, 66 / 255, 64 / 255), 4)
    rrect(ctx, 54, 46, w - 120, h - 98, 18)
    ctx.set_dash([10, 6])
    stroke(ctx, "gold", 2)
    ctx.set_dash([])
    # portrait frame; the candidate is drawn standing with its feet near the point
    px, py = portrait
    rrect(ctx, px - 78, py - 180, 156, 200, 16)
    ctx.set_source(vgrad(ctx, py - 180, py + 20, [(0, "sky", 1), (1, (0.85, 0.95, 0.8), 1)]))
    ctx.fill_preserve()
    stroke(ctx, "gold", 5)
    ellipse(ctx, px, py + 40, 70, 12)
    fill(ctx, (133 / 255, 66 / 255, 64 / 255), 0.15)
    # a plate for the white notice line (font 0, centred on x 400, its top at notice_band),
    # below the last row: as wide as the longest notice the scene shows (392 pixels) and
    # a margin, and only as dark as white letters need (4.5:1)
    if notice_band is not None:
        rrect(ctx, 400 - 214, notice_band + 5, 432, 28, 14)
        fill(ctx, (0, 0, 0), 0.12)
        rrect(ctx, 400 - 216, notice_band + 2, 432, 28, 14)
        fill(ctx, (160 / 255, 95 / 255, 89 / 255))
    # corner ornaments
    for cx, cy in ((90, 80), (w - 130, 80), (90, h - 110), (w - 130, h - 110)):
        if motif == "hearts":
            heart(ctx, cx + 20, cy + 15, 16)
            T.flat(ctx, "pink", 1.5)
        else:
            star(ctx, cx + 20, cy + 15, 18, 8)
            T.flat(ctx, "gold", 1.5)
    if motif == "stars":
        # a seal at the lower right
        ellipse(ctx, w - 180, h - 170, 46, 46)
        ctx.set_source(rgrad(w - 190, h - 180, 5, 50, [(0, lighter("red", 0.3), 1), (1, "red_dk", 1)]))
        ctx.fill_preserve()
        stroke(ctx, "gold", 3)
        star(ctx, w - 180, h - 170, 26, 11)
        fill(ctx, "gold")


@recipe("logo")
def logo(e):
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    style = e.arg("style", "game")
    if style == "engine":
        rrect(ctx, 4, 4, w - 8, h - 8, h * 0.25)
        ctx.set_source(vgrad(ctx, 0, h, [(0, (0.2, 0.55, 0.8), 1), (1, (0.08, 0.25, 0.45), 1)]))
        ctx.fill_preserve()
        stroke(ctx, "white", 4)
        text_mid(ctx, "qev", w / 2, h * 0.45, h * 0.5, "white", face=FONT)
        text_mid(ctx, "engine", w / 2, h * 0.8, h * 0.14, "sky", face=FONT)
        return cv.image()
    s = h / 200
    big_house(ctx, w / 2 - 100 * s, 6 * s, 90 * s)
    title_banner(ctx, w / 2, h * 0.86, h * 0.36, max_w=w - 16)
    return cv.image()


@recipe("life_event")
def life_event(e):
    """Pictures of the announcement cards: wedding, birth, college, promotion, death."""
    kind = e.arg("kind")
    cv = Canvas(e.fw, e.fh)
    ctx = cv.ctx
    w, h = e.fw, e.fh
    r = Rand(seed_of(e.file))
    tops = {"wedding": ((0.98, 0.8, 0.86), (1.0, 0.95, 0.9)), "birth": ((0.75, 0.88, 1.0), (1.0, 0.92, 0.95)),
            "college": ((0.45, 0.68, 0.92), (0.9, 0.95, 1.0)), "promotion": ((0.35, 0.6, 0.45), (0.9, 0.96, 0.85)),
            "death": ((0.35, 0.38, 0.55), (0.85, 0.72, 0.62))}[kind]
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(ctx, 0, h, [(0, tops[0], 1), (1, tops[1], 1)]))
    ctx.fill()
    if kind == "wedding":
        for _ in range(30):
            heart(ctx, r.uniform(0, w), r.uniform(0, h), r.uniform(5, 12))
            fill(ctx, "pink", 0.35)
        for k, cx in enumerate((w * 0.43, w * 0.57)):
            ctx.save()
            ctx.translate(cx, h * 0.5)
            ctx.scale(1, 0.85)
            ctx.arc(0, 0, 48, 0, 2 * math.pi)
            ctx.restore()
            stroke(ctx, darker("gold", 0.5), 14)
            ctx.save()
            ctx.translate(cx, h * 0.5)
            ctx.scale(1, 0.85)
            ctx.arc(0, 0, 48, 0, 2 * math.pi)
            ctx.restore()
            stroke(ctx, "gold", 9)
        star(ctx, w * 0.43, h * 0.5 - 48, 12, 5, 4)
        fill(ctx, "white")
        for k in range(5):
            T.flower(ctx, w * (0.15 + 0.17 * k), h * 0.88, 14, "white", "yellow")
    elif kind == "birth":
        for _ in range(25):
            star(ctx, r.uniform(0, w), r.uniform(0, h * 0.6), r.uniform(3, 7), 1.5, 4)
            fill(ctx, "white", 0.8)
        T.cloud(ctx, w * 0.25, h * 0.55, w * 0.5, h * 0.45, "white")
        T.stork_baby(ctx, w * 0.34, h * 0.1, w * 0.32, h * 0.7)
        T.baby_bottle(ctx, w * 0.72, h * 0.4, 70, 90)
    elif kind == "college":
        hills(ctx, w, h, r, [(0.85, 15, (0.45, 0.7, 0.35))])
        T.school(ctx, w * 0.52, h * 0.22, w * 0.4, h * 0.6)
        T.mortarboard(ctx, w * 0.08, h * 0.12, w * 0.36, h * 0.55)
        rrect(ctx, w * 0.12, h * 0.7, w * 0.3, h * 0.12, 8)
        T.body(ctx, "paper", h * 0.7, h * 0.82)
        ctx.rectangle(w * 0.25, h * 0.7, w * 0.04, h * 0.12)
        fill(ctx, "red")
    elif kind == "promotion":
        for k, hh in enumerate((0.25, 0.4, 0.55, 0.72)):
            rrect(ctx, w * (0.1 + 0.12 * k), h * (0.9 - hh), w * 0.09, h * hh, 3)
            T.body(ctx, "green", h * (0.9 - hh), h * 0.9)
        T.briefcase(ctx, w * 0.58, h * 0.35, w * 0.34, h * 0.55, "brown")
        from ui import arrow_path
        ctx.save()
        ctx.translate(w * 0.35, h * 0.32)
        ctx.rotate(-0.6)
        arrow_path(ctx, 0, 0, 60, "right")
        ctx.restore()
        T.flat(ctx, "orange", 2)
        for px, py in ((0.6, 0.15), (0.85, 0.22), (0.75, 0.08)):
            star(ctx, w * px, h * py, 14, 6)
            T.flat(ctx, "gold", 1.5)
    elif kind == "death":
        ellipse(ctx, w * 0.75, h * 0.3, 40, 40)
        fill(ctx, (1, 0.85, 0.6), 0.7)
        hills(ctx, w, h, r, [(0.8, 20, (0.3, 0.4, 0.35))])
        rrect(ctx, w * 0.42, h * 0.38, w * 0.16, h * 0.48, 6)
        T.body(ctx, "cream", h * 0.38, h * 0.86)
        ctx.move_to(w * 0.5, h * 0.38)
        ctx.line_to(w * 0.5, h * 0.3)
        stroke(ctx, "ink", 2)
        ellipse(ctx, w * 0.5, h * 0.24, 10, 18)
        ctx.set_source(rgrad(w * 0.5, h * 0.26, 2, 20, [(0, (1, 1, 0.8), 1), (0.6, "orange", 0.9), (1, "orange", 0)]))
        ctx.fill()
        for s in (-1, 1):
            for k in range(3):
                T.flower(ctx, w * (0.5 + s * (0.16 + 0.07 * k)), h * (0.8 - 0.05 * k), 11, "white", "yellow")
    return cv.image()
