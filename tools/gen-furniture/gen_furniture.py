#!/usr/bin/python3
"""Draws the furniture ("Furniture/*") and the career-room upgrades ("Upgrades/*") of
the image table and writes a ".fmap" footprint for every decor item's picture.

    gen_furniture.py                  pictures into assets/images, footprints into assets/assets
    gen_furniture.py --contact FILE   also a contact sheet of every picture with its cells
    gen_furniture.py --only TEXT      only the files whose name contains TEXT
    gen_furniture.py --check          check the table against the image table and catalogue

Sources: furniture.txt (one row per picture) and the game's own tables
(core/CImageTableData.cpp for frame layouts, world/CDecorCatalogData.cpp for the items
and their effect offsets, tools/gen-art/art_table.txt for the effect frame sizes).
"""

import argparse
import io
import os
import re
import sys

import cairo
from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))

import fmap  # noqa: E402
import layout  # noqa: E402
import recipes  # noqa: E402
import recipes_more  # noqa: E402,F401 (registers its recipes)
import recipes_small  # noqa: E402,F401
import upgrades  # noqa: E402

IMAGES = os.path.join(ROOT, 'assets', 'images')
ASSETS = os.path.join(ROOT, 'assets', 'assets')
FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'

# Floating-animation kinds the furniture starts, and their strips.
EFFECT_STRIPS = {
    10: 'petalstrip.png', 19: 'smokestriplight.png', 25: 'TVAnimBig.png', 26: 'TVAnimSmall.png',
    41: 'TVAnimSmallE.png', 42: 'TVAnimBigE.png', 45: 'WasherAnimSE.png', 46: 'WasherAnimSW.png',
    47: 'fishTankAnimStrip.png', 48: 'fishTankAnimStripSW.png', 49: 'fireplaceAnimSE.png',
    50: 'fireplaceAnimSW.png', 51: 'PinballAnimStripSE.png', 52: 'PinballAnimStripSW.png',
    53: 'PachinkoAnimStripSE.png', 54: 'PachinkoAnimStripSW.png', 55: 'SlotMachineAnimStripSE.png',
    56: 'SlotMachineAnimStripSW.png', 62: 'PetBowlsFull_SE.png', 63: 'PetBowlsFull_SW.png',
}
BUBBLE_MAKER = 480
BUBBLE_POINT = (66, 120)  # the emitter, from the object's position

PLACES = {'floor': fmap.T_FLOOR, 'top': fmap.T_FLOOR, 'wall': fmap.T_FLOOR, 'rug': fmap.T_FLOOR,
          'yard': fmap.T_GRASS}


# ------------------------------------------------------------------ the game's tables ---
def image_table():
    text = open(os.path.join(ROOT, 'core', 'CImageTableData.cpp')).read()
    rows = {}
    for m in re.finditer(r'\{(\d+), "([^"]+)", (\d+), (\d+),', text):
        rows.setdefault(m.group(2), (int(m.group(1)), int(m.group(3)), int(m.group(4))))
    return rows


def decor_catalogue():
    """id -> (image id, name, layer, effect kinds, dx, dy)."""
    text = open(os.path.join(ROOT, 'world', 'CDecorCatalogData.cpp')).read()
    out = {}
    pat = (r'\{(\d+), (\d+), \d+, \d+, (\d+), \d+, \d+, \d+, -?\d+, \{([^}]*)\}, \{([^}]*)\}, '
           r'\{([^}]*)\}, \d+, "([^"]*)"\}')
    for m in re.finditer(pat, text):
        ints = lambda s: [int(v) for v in s.split(',')]
        out[int(m.group(1))] = (int(m.group(2)), m.group(7), int(m.group(3)), ints(m.group(4)),
                                ints(m.group(5)), ints(m.group(6)))
    return out


def effect_sizes():
    sizes = {}
    for line in open(os.path.join(ROOT, 'tools', 'gen-art', 'art_table.txt')):
        parts = [p.strip() for p in line.split('|')]
        if len(parts) >= 3 and not line.startswith('#') and 'x' in parts[2]:
            try:
                w, h = (int(v) for v in parts[2].split('x'))
            except ValueError:
                continue
            sizes[parts[0]] = (w, h)
    return sizes


# ------------------------------------------------------------------ the source table ----
class Item:
    def __init__(self, line_no, cells):
        self.line = line_no
        (self.file, self.recipe, size, colours, self.place, zones, hotspot, args) = cells
        self.size = [float(v) for v in size.split('x')] if size not in ('', '-') else []
        self.colours = [c.strip() for c in colours.split(',')] if colours not in ('', '-') else []
        self.zones, self.seats = {}, 0
        for part in zones.split():
            if part == '-':
                continue
            k, v = part.split('=')
            if k == 'seats':
                self.seats = int(v)
            else:
                self.zones[k] = int(v)
        self.hotspot = int(hotspot) if hotspot not in ('', '-') else 0
        self.args = {}
        for part in args.split(';'):
            part = part.strip()
            if part:
                k, _, v = part.partition('=')
                self.args[k.strip()] = v.strip()
        if self.place not in PLACES and self.place != 'upgrade':
            raise SystemExit('furniture.txt:%d: unknown place %s' % (line_no, self.place))
        self.terrain = PLACES.get(self.place, fmap.T_FLOOR)
        self.frames = 1
        self.overlay = None
        self.point_at = self.point_rel = None
        self.decor = []

    def arg(self, key, default=None):
        return self.args.get(key, default)

    def c(self, i, default='grey'):
        return self.colours[i] if i < len(self.colours) else default


def read_table(path):
    items = []
    for n, line in enumerate(open(path), 1):
        s = line.strip()
        if not s or s.startswith('#'):
            continue
        cells = [c.strip() for c in line.rstrip('\n').split('|')]
        if len(cells) != 8:
            raise SystemExit('%s:%d: expected 8 columns, found %d' % (path, n, len(cells)))
        items.append(Item(n, cells))
    return items


def attach_game_facts(items):
    """Frame counts from the image table, effect overlays and decor ids from the
    catalogue; refuses a table that misses or misnames a picture."""
    images = image_table()
    catalogue = decor_catalogue()
    sizes = effect_sizes()
    by_file = {it.file: it for it in items}
    wanted = sorted(f for f in images if f.startswith('Furniture/') or f.startswith('Upgrades/'))
    missing = [f for f in wanted if f not in by_file]
    extra = [f for f in by_file if f not in images]
    if missing or extra:
        raise SystemExit('furniture.txt does not match the image table: missing %s, unknown %s'
                         % (missing, extra))
    id_to_file = {v[0]: f for f, v in images.items()}
    for it in items:
        _, columns, rows = images[it.file]
        it.frames = max(1, columns) if rows == 0 else columns * rows
        if it.file.startswith('Furniture/') and it.frames not in (2, 4):
            raise SystemExit('%s: %d frames' % (it.file, it.frames))
    for did, (image, name, layer, kinds, dx, dy) in sorted(catalogue.items()):
        f = id_to_file.get(image)
        if f not in by_file:
            continue
        it = by_file[f]
        it.decor.append((did, name, layer))
        if kinds[0] and kinds[1]:
            ow, _ = sizes[EFFECT_STRIPS[kinds[0]]]
            it.overlay = ((dx[0], dy[0]), (dx[1], dy[1]), ow)
        if did == BUBBLE_MAKER:
            it.point_rel = BUBBLE_POINT
            it.point_at = (BUBBLE_POINT[0] + 8, BUBBLE_POINT[1] + 8)
    names = {}
    for it in items:
        if it.decor:
            base = os.path.basename(it.file) + '.fmap'
            if base in names:
                raise SystemExit('two pictures share the footprint name %s' % base)
            names[base] = it
    return items


# ------------------------------------------------------------------ output -------------
def to_pil(surf):
    w, h = surf.get_width(), surf.get_height()
    img = Image.frombuffer('RGBA', (w, h), bytes(surf.get_data()), 'raw', 'BGRa', surf.get_stride(), 1)
    return img.copy()


def png_bytes(img):
    # A small palette keeps the strips small; the alpha edge stays.
    q = img.quantize(colors=255, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    buf = io.BytesIO()
    q.save(buf, 'PNG', optimize=True)
    return buf.getvalue()


def write_if_changed(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, 'rb') as f:
            if f.read() == data:
                return False
    with open(path, 'wb') as f:
        f.write(data)
    return True


def make(item):
    """(picture, footprint A, footprint B or None, frame size, layout facts)."""
    if item.place == 'upgrade':
        img = upgrades.draw(item)
        return img, None, None, img.size, None
    model = recipes.build(item)
    placements, w, h = layout.lay_out(model, item)
    surf = layout.render(model, item, placements, w, h)
    img = to_pil(surf)
    fa = placements[0].fp
    fb = placements[1].fp if len(placements) > 1 else None
    return img, fa, fb, (w, h), placements


def upgrade_bases(results):
    """Where each career-room prop meets its counter or floor, in world pixels: the house
    layout puts its counters, desks and benches under these points."""
    lines = ['# Written by gen_furniture.py: the career-room props and where they stand.',
             '#   picture | drawn at (top-left) | size | base point (world) | base on picture', '']
    for it, img, fa, fb, size, placements in results:
        if it.place != 'upgrade':
            continue
        bx, by = it.base
        for at in it.arg('at').split():
            x, y = (int(v) for v in at.split(','))
            lines.append('%s | %d,%d | %dx%d | %d,%d | %d,%d' % (it.file, x, y, img.width, img.height,
                                                              round(x + bx), round(y + by), round(bx), round(by)))
    return '\n'.join(lines) + '\n'


def contact_sheet(results, path):
    """Every picture with its frames, the footprint cells drawn over a copy."""
    font = ImageFont.truetype(FONT, 11)
    cells = []
    for it, img, fa, fb, (w, h), placements in results:
        n = it.frames
        tile = Image.new('RGBA', (w * n, h * 2 + 4), (236, 232, 222, 255))
        tile.alpha_composite(img, (0, 0))
        over = img.copy()
        d = ImageDraw.Draw(over, 'RGBA')
        if placements:
            for f in range(n):
                q = placements[f // 2]
                fp = q.fp if f % 2 == 0 else q.fp.mirrored(w)
                gl = fmap.grid_left(fp.ox)
                gt = fmap.grid_left(fp.oy)
                for r, row in enumerate(fp.cells):
                    for c, word in enumerate(row):
                        if not word:
                            continue
                        info = fmap.decode(word)
                        x0, y0 = f * w + gl + 8 * c, gt + 8 * r
                        colr = (200, 40, 40, 110) if info['blocked'] else (40, 90, 220, 90)
                        if info['zone']:
                            colr = (40, 170, 60, 120)
                            if info['zone'] in fmap.SEAT_ZONES:
                                colr = (230, 170, 20, 140)
                        if info['terrain'] == fmap.T_WALL:
                            colr = (90, 90, 90, 140)
                        if info['terrain'] == fmap.T_WATER:
                            colr = (40, 200, 230, 110)
                        d.rectangle((x0, y0, x0 + 7, y0 + 7), fill=colr, outline=(0, 0, 0, 60))
        tile.alpha_composite(over, (0, h + 4))
        d2 = ImageDraw.Draw(tile)
        for f in range(1, n):
            d2.line((f * w, 0, f * w, tile.height), fill=(150, 150, 150, 255))
        cells.append((it, tile))
    sheet_w = 1800
    x = y = 0
    rowh = 0
    placed = []
    for it, tile in cells:
        tw, th = tile.size[0], tile.size[1] + 14
        if x + tw > sheet_w:
            x, y, rowh = 0, y + rowh + 8, 0
        placed.append((it, tile, x, y))
        x += tw + 8
        rowh = max(rowh, th)
    sheet = Image.new('RGB', (sheet_w, y + rowh + 8), (70, 74, 82))
    d = ImageDraw.Draw(sheet)
    for it, tile, x, y in placed:
        sheet.paste(tile.convert('RGB'), (x, y + 14))
        d.text((x, y), os.path.basename(it.file)[:40], fill=(255, 255, 255), font=font)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    sheet.save(path)
    print('contact sheet: %s' % path)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--contact', metavar='FILE')
    ap.add_argument('--only', metavar='TEXT')
    ap.add_argument('--check', action='store_true')
    args = ap.parse_args()
    items = attach_game_facts(read_table(os.path.join(HERE, 'furniture.txt')))
    if args.check:
        print('furniture table: %d pictures, matching the image table' % len(items))
        return 0
    if args.only:
        items = [it for it in items if args.only in it.file]
    results, written, changed = [], 0, []
    for it in items:
        img, fa, fb, size, placements = make(it)
        results.append((it, img, fa, fb, size, placements))
        outs = [(os.path.join(IMAGES, it.file), png_bytes(img))]
        if it.decor:
            data = fmap.fmap_bytes(fa, fb if it.frames == 4 else None)
            outs.append((os.path.join(ASSETS, os.path.basename(it.file) + '.fmap'), data))
        for path, data in outs:
            written += 1
            if write_if_changed(path, data):
                changed.append(os.path.relpath(path, ROOT))
    if not args.only:
        data = upgrade_bases(results).encode()
        path = os.path.join(HERE, 'upgrade-bases.txt')
        written += 1
        if write_if_changed(path, data):
            changed.append(os.path.relpath(path, ROOT))
    print('furniture: %d files written, %d changed' % (written, len(changed)))
    for c in changed[:20]:
        print('  ' + c)
    if len(changed) > 20:
        print('  ...')
    if args.contact:
        contact_sheet(results, args.contact)
    return 0


if __name__ == '__main__':
    sys.exit(main())
