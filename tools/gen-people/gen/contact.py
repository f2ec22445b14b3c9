"""A contact sheet: villagers and pets put together as the game draws them, then
every picture of this generator, small, with its file name."""
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from . import anchors
from .check import IMAGE_FILES, Images, image_rows
from .common import IMAGES

FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'
GRASS = (148, 184, 104, 255)


def font(size):
    try:
        return ImageFont.truetype(FONT, size)
    except OSError:
        return ImageFont.load_default()


def scaled(cell, scale):
    img = Image.fromarray(cell, 'RGBA')
    if scale == 1.0:
        return img
    w = max(1, int(cell.shape[1] * scale))
    h = max(1, int(cell.shape[0] * scale))
    return img.resize((w, h), Image.BILINEAR)


def villager(canvas, images, x, y, gender, outfit, head, age, frame, facing, head_dir):
    """Pastes one villager with its feet at (x, y), the way the house view does."""
    s = 1.0 if age >= 280 else age / 700.0 + 0.5
    hs = 1.0 if age >= 280 else (age / 14.0 + 80) / 100.0
    body = frame + 8 * facing if frame < 8 else frame
    image, column, attach, place = anchors.body_record(body, gender)
    shadow = np.asarray(Image.open(os.path.join(IMAGES, 'peep_shadow1.png')).convert('RGBA'))
    sh = scaled(shadow, s)
    canvas.alpha_composite(sh, (int(x - 34 * s), int(y - 32 * s)))
    cell = images.cell(image, column, outfit)
    px, py = int(place[0] * s + 0.5), int(place[1] * s + 0.5)
    ax, ay = int(attach[0] * s + 0.5), int(attach[1] * s + 0.5)
    bx, by = x - px, y - py
    canvas.alpha_composite(scaled(cell, s), (bx, by))
    himage, hcolumn, points = anchors.head_record(head_dir, gender)
    col = hcolumn + (images.rows[himage][1] // 2 if age >= 900 else 0)
    hcell = images.cell(himage, col, head)
    qx, qy = points[head]
    qx, qy = int(qx * hs + 0.5), int(qy * hs + 0.5)
    canvas.alpha_composite(scaled(hcell, hs), (bx + ax - qx, by + ay - qy))


def pet(canvas, images, x, y, look, column):
    cell = images.cell(7, column, look)
    fx, fy = anchors.pet_feet(column, look)
    fy += anchors.TARANTULA_CLIMB.get(column, 0) if look == 13 else 0
    s = 0.6 if look in (12, 13) else 0.8
    shadow = np.asarray(Image.open(os.path.join(IMAGES, 'peep_shadow1.png')).convert('RGBA'))
    if not (look == 13 and column >= 68):
        canvas.alpha_composite(scaled(shadow, s), (int(x - 34 * s), int(y - 32 * s)))
    canvas.alpha_composite(Image.fromarray(cell, 'RGBA'), (x - fx, y - fy))


def composite(images):
    W, H = 1600, 760
    canvas = Image.new('RGBA', (W, H), GRASS)
    d = ImageDraw.Draw(canvas)
    f = font(14)
    d.text((10, 6), 'As the game draws them: ages 5, 10, 30 and 60 years; walking NE, SE, SW, NW; standing; '
                    'actions; sitting and lying; pets', fill=(20, 30, 10, 255), font=f)
    people = [(0, 3, 0), (1, 6, 13), (0, 12, 30), (1, 33, 40), (0, 44, 25), (1, 20, 6), (0, 36, 45), (1, 24, 48)]
    ages = (100, 200, 600, 1200)
    x = 40
    for i, (g, o, v) in enumerate(people):
        for k, age in enumerate(ages):
            facing = (i + k) % 4
            head = (0, 1, 2, 3)[facing]
            villager(canvas, images, x + k * 46, 130 + (i % 2) * 0, g, o, v, age, 2, facing, head)
        x += 200 if i % 2 else 190
        if i == 3:
            x = 40
        if i >= 3:
            pass
    # Second line: every action of two adults.
    frames = [(32, 3, 3), (34, 3, 3), (36, 0, 4), (38, 3, 4), (40, 0, 0), (41, 1, 1), (42, 2, 2), (43, 3, 3),
              (44, 7, 6), (45, 5, 6), (46, 5, 6), (47, 0, 0), (48, 5, 6), (49, 3, 3), (50, 0, 0), (53, 3, 3),
              (54, 7, 1), (55, 9, 2), (46, 11, 6), (46, 9, 6)]
    for row, (g, o, v) in enumerate(((0, 32, 15), (1, 42, 11))):
        for k, (b, h, facing) in enumerate(frames):
            villager(canvas, images, 40 + k * 76, 300 + row * 120, g, o, v, 600, b, facing, h)
    # Pets walking in the eight directions, sitting, begging, lying.
    for look in range(14):
        cols = (2, 10, 18, 26, 34, 42, 50, 58, 64, 66, 67, 70)
        for k, c in enumerate(cols):
            pet(canvas, images, 40 + look * 112 + (k % 3) * 34, 540 + (k // 3) * 52, look, c)
    return canvas


def sheet_thumb(name, max_w, max_h):
    """A picture small enough for the sheet; tall sheets show their first rows at a
    readable size."""
    im = Image.open(os.path.join(IMAGES, name)).convert('RGBA')
    scale = min(1.0, max_w / im.width, max(0.4, max_h / im.height))
    shown = im
    if im.height * scale > max_h:
        shown = im.crop((0, 0, im.width, int(max_h / scale)))
    return shown.resize((max(1, int(shown.width * scale)), max(1, int(shown.height * scale))),
                        Image.BILINEAR), scale, shown.height


def write(path):
    images = Images(image_rows())
    panels = [('composite', composite(images))]
    box_w, box_h = 780, 700
    f = font(13)
    for name in IMAGE_FILES:
        thumb, scale, rows_shown = sheet_thumb(name, box_w, box_h)
        full = Image.open(os.path.join(IMAGES, name))
        panel = Image.new('RGBA', (box_w + 20, thumb.height + 30), (236, 236, 228, 255))
        checker = Image.new('RGBA', thumb.size, (210, 222, 200, 255))
        panel.alpha_composite(checker, (10, 24))
        panel.alpha_composite(thumb, (10, 24))
        part = '' if rows_shown == full.height else ', top %d px' % rows_shown
        ImageDraw.Draw(panel).text((10, 4), '%s  (%d x %d, shown at %d%%%s)' % (name, full.width, full.height,
                                                                              round(scale * 100), part),
                                   fill=(0, 0, 0, 255), font=f)
        panels.append((name, panel))
    # Lay out: the composite across the top, the sheets two per row below it.
    width = max(1620, 2 * (box_w + 30))
    y = panels[0][1].height + 20
    rows_h = []
    places = []
    x = 10
    row_h = 0
    for name, p in panels[1:]:
        if x + p.width > width:
            y += row_h + 10
            x, row_h = 10, 0
        places.append((p, x, y))
        x += p.width + 10
        row_h = max(row_h, p.height)
    height = y + row_h + 10
    out = Image.new('RGBA', (width, height), (255, 255, 255, 255))
    out.alpha_composite(panels[0][1], (10, 10))
    for p, px, py in places:
        out.alpha_composite(p, (px, py))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    out.convert('RGB').save(path)
