"""Villager sheets: bodies, actions, sitting, portrait bodies, heads, big heads."""
import cairo
import numpy as np

from . import anchors, body, heads, looks, rig
from .common import cairo_to_rgba

BODY_CELL = (90, 80)
PORTRAIT_CELL = (164, 160)
PORTRAIT_SCALE = 101.0 / 51.0
HEAD_CELL = (56, 48)
HEAD_RADIUS = 11.5
BIG_CELL = (100, 100)
BIG_RADIUS = 19.5
HEAD_SS, BIG_SS = 4, 3

# Body frames of each sheet, in column order.
SHEET_FRAMES = {
    'bodies': list(range(0, 32)),
    'actions': list(range(32, 47)),
    'sit': list(range(47, 56)),
}


def body_row(task):
    """All body cells of one outfit for one gender: {sheet: RGBA row}."""
    gender, oid = task
    outfit = looks.outfits()[oid]
    look = outfit.looks[gender]
    build = rig.Build(gender)
    out = {}
    for sheet, frames in SHEET_FRAMES.items():
        w, h = BODY_CELL
        surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w * len(frames), h)
        ctx = cairo.Context(surf)
        for i, frame in enumerate(frames):
            ctx.save()
            ctx.translate(i * w, 0)
            ctx.rectangle(0, 0, w, h)
            ctx.clip()
            body.draw(ctx, rig.place(build, frame), look)
            ctx.restore()
        out[sheet] = cairo_to_rgba(surf)
    w, h = PORTRAIT_CELL
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surf)
    body.draw(ctx, rig.place(build, 56, PORTRAIT_SCALE), look)
    out['portrait'] = cairo_to_rgba(surf)
    return out


def head_row(task):
    """All head cells of one variant for one gender: 24 small cells (12
    directions, then the same as an elder) and 6 big cells (3 expressions,
    young then elder)."""
    gender, vid = task
    look = looks.heads()[vid].looks[gender]
    small = []
    for elder in (False, True):
        for d in range(12):
            neck = anchors.neck_point(d, gender, vid)
            wanted = heads.HeadRequest(look, gender, vid, elder, direction=d)
            small.append(heads.render(wanted, HEAD_CELL[0], HEAD_CELL[1], neck, HEAD_RADIUS, HEAD_SS, False))
    big = []
    for elder in (False, True):
        for e in range(3):
            neck = anchors.neck_point(12 + e, gender, vid)
            wanted = heads.HeadRequest(look, gender, vid, elder, expression=e)
            big.append(heads.render(wanted, BIG_CELL[0], BIG_CELL[1], neck, BIG_RADIUS, BIG_SS, True))
    return np.concatenate(small, axis=1), big


def shadow():
    """The soft shadow under a villager or a pet, centred on (34, 32)."""
    w, h = 68, 64
    yy, xx = np.mgrid[0:h, 0:w]
    d = ((xx + 0.5 - 34) / 21.0) ** 2 + ((yy + 0.5 - 32) / 7.5) ** 2
    a = np.clip(1.15 - d, 0, 1) ** 0.8 * 0.42
    out = np.zeros((h, w, 4), dtype=np.uint8)
    out[..., 0:3] = (20, 24, 18)
    out[..., 3] = np.round(a * 255).astype(np.uint8)
    return out
