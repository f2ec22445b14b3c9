"""Reads the written data files back by their byte layout and checks them and
the pictures against each other and against the game's image table."""
import math
import os
import re
import struct

import numpy as np
from PIL import Image

from . import anchors
from .common import ASSETS, HERE, IMAGES, ROOT

# Image ids of this generator's pictures.
IMAGE_IDS = (7, 21, 22, 576, 577, 578, 579, 580, 581, 582, 583, 584)
IMAGE_FILES = ('pet_grid.png', 'bigheads00.png', 'bigheads10.png', 'highrez_bodies_final2.png',
               'female_heads00.png', 'female_heads10.png', 'female_bodies00.png', 'female_actions00.png',
               'female_sit00.png', 'male_heads00.png', 'male_heads10.png', 'male_bodies00.png',
               'male_actions00.png', 'male_sit00.png', 'peep_shadow1.png')
SIZE_BUDGET = 6 * 1024 * 1024

# The animations the game addresses by index: name, mode, speed, frames. Kept
# here a second time, on purpose, so that an edit of anims.txt cannot move them.
F14, F7, F28, F314 = 1 / 14, 1 / 7, 3 / 28, 3 / 14
BUILT_IN = [
    ('Walk NE', 1, 0, [(b, -2 if b in (0, 4) else -1, -1) for b in range(0, 8)]),
    ('Walk SE', 1, 0, [(b, -2 if b in (8, 12) else -1, 1) for b in range(8, 16)]),
    ('Walk SW', 1, 0, [(b, -2 if b in (16, 20) else -1, 2) for b in range(16, 24)]),
    ('Walk NW', 1, 0, [(b, -2 if b in (24, 28) else -1, 3) for b in range(24, 32)]),
    ('Bend', 2, F14, [(b, -2, 3) for b in range(32, 36)]),
    ('Cheer', 1, F14, [(44, 7, 6), (46, 5, 3)] * 3),
    ('Climb', 2, F14, [(b, -2, 4) for b in range(36, 40)]),
    ('Dance', 1, 0.125, [(-2, -2, -2)]),
    ('Dive', 0, 0, [(-2, -2, -1), (48, -2, 6)]),
    ('Embrace', 0, 1.0, [(0, -2, 0)]),
    ('Exorcist', 1, 0.1285714, [(43, 1, 3), (43, 4, 3), (43, 6, 3), (43, 2, 3), (43, 3, 3), (43, 0, 3)]),
    ('Joy Twirl CW', 1, F7, [(0, 0, 0), (1, 7, 1), (44, 7, 6), (1, 7, 2), (45, 3, 3)]),
    ('Jump', 0, 0.125, [(-1, -2, 1), (3, -2, -2)]),
    ('Twirl CCW', 1, 0.2714286, [(-1, 2, 3), (-1, 1, 2), (-1, 0, 1), (-1, 3, 0)]),
    ('Twirl CW', 1, 0.2714286, [(-1, 1, 0), (-1, 2, 1), (-1, 3, 2), (-1, 0, 3)]),
    ('Disco', 1, 0.1285714, [(42, 1, 2), (44, 7, 2), (41, 2, 1), (0, 2, 1), (42, 1, 2), (48, 1, 2), (41, 2, 1),
                             (1, 2, 1), (42, 1, 2), (44, 1, 2), (41, 2, 1), (3, 2, 1), (42, 1, 2), (48, 1, 1),
                             (41, 2, 1), (0, 2, 1)]),
    ('Do The Monkey', 1, 0.1285714, [(36, -2, 4), (40, 0, 0), (37, -2, 6), (38, 3, 4), (43, 3, 3), (39, -2, 4)]),
    ('Revel', 1, F28, [(42, 7, 2), (44, 7, 6), (44, 7, 6), (44, 6, 6), (41, 7, 1), (44, 7, 6)]),
    ('Lie Down', 0, F14, [(43, -2, 3), (32, -2, 3), (33, -2, 3), (34, -2, 3), (35, -2, 3), (54, 1, 1)]),
    ('Scrub', 1, F28, [(36, 3, 3), (37, 3, 3), (38, 3, 3), (39, 3, 3), (43, 3, 3), (36, 3, 3), (37, 3, 3),
                       (43, 2, 2), (35, 2, 2), (34, 2, 2), (33, 2, 2), (32, 2, 2)]),
    ('Shake Head', 2, 0.5, [(-1, 1, 1), (-1, 4, 1), (-1, 5, 1), (-1, 6, 1), (-1, 2, 1)]),
    ('Swim On Back', 1, F14, [(54, 7, 1)]),
    ('Work', 2, F14, [(b, -2, 4) for b in range(36, 40)]),
    ('Pushups', 2, F314, [(34, -2, 3), (35, -2, 3)]),
    ('Sit NE', 0, F28, [(47, -2, 0)]),
    ('Sit NW', 0, F28, [(49, -2, 3)]),
    ('Sit In Chair NE', 1, F28, [(51, -2, 0), (50, -2, 0)]),
    ('Sit In Chair NW', 1, F28, [(53, -2, 3), (52, -2, 3)]),
    ('Lie SW', 0, F28, [(55, 9, 2)]),
]


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def image_rows():
    """{id: (file, columns, rows, tile extension, across, down)} from the game's table."""
    text = open(os.path.join(ROOT, 'core', 'CImageTableData.cpp'), encoding='utf-8').read()
    rows = {}
    pat = re.compile(r'\{(\d+), "([^"]*)", (\d+), (\d+), (nullptr|"[^"]*"), (\d+), (\d+),')
    for m in pat.finditer(text):
        i = int(m.group(1))
        if i in rows:
            continue
        ext = None if m.group(5) == 'nullptr' else m.group(5).strip('"')
        rows[i] = (m.group(2), int(m.group(3)), int(m.group(4)), ext, int(m.group(6)), int(m.group(7)))
    return rows


class Images:
    """The sheets as RGBA arrays, assembled from their tiles like the game does."""

    def __init__(self, rows):
        self.rows = rows
        self.cache = {}

    def files(self, image_id):
        name, cols, rws, ext, across, down = self.rows[image_id]
        if ext:
            return [['%s%d%d%s' % (name, c, r, ext) for c in range(across)] for r in range(down)]
        return [[name]]

    def get(self, image_id):
        if image_id not in self.cache:
            tiles = [[np.asarray(Image.open(os.path.join(IMAGES, f)).convert('RGBA')) for f in row]
                     for row in self.files(image_id)]
            self.cache[image_id] = np.concatenate([np.concatenate(r, axis=1) for r in tiles], axis=0)
        return self.cache[image_id]

    def cell(self, image_id, column, row):
        name, cols, rws, ext, across, down = self.rows[image_id]
        pic = self.get(image_id)
        w, h = pic.shape[1] // cols, pic.shape[0] // max(1, rws)
        return pic[row * h:(row + 1) * h, column * w:(column + 1) * w]


def opaque_near(cell, x, y, radius, threshold=128):
    h, w = cell.shape[:2]
    x0, x1 = max(0, x - radius), min(w, x + radius + 1)
    y0, y1 = max(0, y - radius), min(h, y + radius + 1)
    if x0 >= x1 or y0 >= y1:
        return False
    return bool((cell[y0:y1, x0:x1, 3] >= threshold).any())


def read_anims(problems):
    path = os.path.join(ASSETS, 'anims.dat')
    data = open(path, 'rb').read()
    size, count = struct.unpack_from('<ii', data, 0)
    if size != count * 236 or len(data) != 8 + size:
        problems.append('anims.dat: size %d, count %d, length %d' % (size, count, len(data)))
        return []
    if not 29 <= count <= 129:
        problems.append('anims.dat: %d records' % count)
    records = []
    for i in range(count):
        rec = data[8 + i * 236: 8 + (i + 1) * 236]
        raw = rec[:32]
        name = raw.split(b'\0', 1)[0].decode('ascii', 'replace')
        if b'\0' not in raw or raw[len(name):].strip(b'\0'):
            problems.append('anims.dat record %d: name not terminated and padded with zeros' % i)
        frames = [struct.unpack_from('<3i', rec, 32 + 12 * k) for k in range(16)]
        n, speed, mode = struct.unpack_from('<ifi', rec, 224)
        records.append((name, mode, speed, frames[:max(0, min(n, 16))], n, frames[n:] if 0 <= n <= 16 else []))
    return records


def check_anims(records, problems, images):
    names = [r[0] for r in records]
    for i, (name, mode, speed, frames, n, unused) in enumerate(records):
        where = 'animation %d %r' % (i, name)
        if not name or len(name) > 31:
            problems.append(where + ': bad name')
        if names.index(name) != i:
            problems.append(where + ': the name is taken by record %d' % names.index(name))
        if not 1 <= n <= 16:
            problems.append(where + ': %d frames' % n)
        if any(f != (0, 0, 0) for f in unused):
            problems.append(where + ': unused frames not zero')
        if mode not in (0, 1, 2):
            problems.append(where + ': play mode %d' % mode)
        if not (math.isfinite(speed) and 0 <= speed <= 2):
            problems.append(where + ': speed %r' % speed)
        for k, (b, h, d) in enumerate(frames):
            if not (-2 <= b <= 56 and -3 <= h <= 14 and -2 <= d <= 7):
                problems.append(where + ': frame %d out of range %r' % (k, (b, h, d)))
            if i >= 29 and d in (-1, 4, 5, 6, 7) and b != -1 and 0 <= b < 8 or i >= 29 and b == -2 and d != -2:
                problems.append(where + ': walking frame %d could be turned by a cardinal facing' % k)
    for i, (name, mode, speed, frames) in enumerate(BUILT_IN):
        if i >= len(records):
            problems.append('built-in %d %r missing' % (i, name))
            continue
        r = records[i]
        if (r[0], r[1], r[3]) != (name, mode, frames) or r[2] != f32(speed):
            problems.append('built-in %d %r differs from the game\'s own' % (i, name))
    listed = open(os.path.join(HERE, 'anim-names.txt'), encoding='ascii').read().split('\n')
    if listed[-1] == '':
        listed.pop()
    if listed != names:
        problems.append('anim-names.txt does not list the records of anims.dat in order')
    # Every body frame and head direction an animation names is drawn.
    bodies, heads = set(), set()
    for _, _, _, frames, _, _ in records:
        for b, h, d in frames:
            if b >= 0:
                bodies.add(b if b >= 8 or d < 0 else b + 8 * d)
            elif b == -2:
                bodies.update(range(8))
            if h >= 0:
                heads.add(h)
    bodies.update(range(32))
    for b in sorted(bodies):
        for g in (0, 1):
            image, column, attach, place = anchors.body_record(b, g)
            for row in range(50):
                cell = images.cell(image, column, row)
                if cell[..., 3].max() < 128:
                    problems.append('body frame %d, gender %d, outfit %d is not drawn' % (b, g, row))
                elif not opaque_near(cell, place[0], place[1], 4 if b != 56 else 8):
                    problems.append('body frame %d, gender %d, outfit %d: nothing stands on its place point' % (b, g, row))
                elif not opaque_near(cell, attach[0], attach[1] + 2, 3 if b != 56 else 6):
                    problems.append('body frame %d, gender %d, outfit %d: no shoulders at its attach point' % (b, g, row))
    for h in sorted(heads | set(range(15))):
        for g in (0, 1):
            image, column, points = anchors.head_record(h, g)
            cols = images.rows[image][1]
            for elder in (0, 1):
                col = column + elder * cols // 2
                for row in range(50):
                    cell = images.cell(image, col, row)
                    x, y = points[row]
                    if not opaque_near(cell, x, y - 2, 2):
                        problems.append('head %d, gender %d, elder %d, variant %d: no neck at its neck point'
                                        % (h, g, elder, row))


def check_animpts(problems, rows):
    data = open(os.path.join(ASSETS, 'animpts.dat'), 'rb').read()
    size1 = struct.unpack_from('<I', data, 0)[0]
    if size1 != 184452:
        problems.append('animpts.dat: first size %d' % size1)
        return
    size2 = struct.unpack_from('<I', data, 4 + size1)[0]
    if size2 != 24240 or len(data) != 8 + size1 + size2:
        problems.append('animpts.dat: second size %d, length %d' % (size2, len(data)))
        return

    def record(offset):
        image, column = struct.unpack_from('<ii', data, offset)
        pts = struct.unpack_from('<200i', data, offset + 8)
        attach = [(pts[2 * k], pts[2 * k + 1]) for k in range(50)]
        place = [(pts[100 + 2 * k], pts[101 + 2 * k]) for k in range(50)]
        return image, column, attach, place

    for b in range(57):
        base = 4 + b * 3236
        mark = struct.unpack_from('<i', data, base)[0]
        if mark != 2:
            problems.append('animpts.dat block %d: mark %d' % (b, mark))
        for k in range(4):
            side, g = k % 2, k // 2
            image, column, attach, place = record(base + 4 + k * 808)
            want = anchors.body_record(b, g)
            if (image, column, attach, place) != (want[0], want[1], [want[2]] * 50, [want[3]] * 50):
                problems.append('animpts.dat block %d record %d differs from the fixed points' % (b, k))
            if image not in rows or not 0 <= column < rows[image][1]:
                problems.append('animpts.dat block %d record %d: no cell %d of image %d' % (b, k, column, image))
    for k in range(30):
        g, row = k // 15, k % 15
        image, column, attach, place = record(8 + size1 + k * 808)
        want = anchors.head_record(row, g)
        if (image, column, place) != want or image not in rows or not 0 <= column < rows[image][1] // 2:
            problems.append('animpts.dat head record %d differs' % k)


def check_pets(problems, images):
    data = open(os.path.join(ASSETS, 'petanimpts.dat'), 'rb').read()
    n = struct.unpack_from('<I', data, 0)[0]
    if n != 35568 or len(data) != 4 + n:
        problems.append('petanimpts.dat: size %d, length %d' % (n, len(data)))
        return
    for c in range(76):
        base = 4 + c * 468
        flag = struct.unpack_from('<I', data, base)[0]
        image, column = struct.unpack_from('<ii', data, base + 4)
        pts = struct.unpack_from('<56i', data, base + 12)
        a = [(pts[2 * k], pts[2 * k + 1]) for k in range(14)]
        b = [(pts[28 + 2 * k], pts[29 + 2 * k]) for k in range(14)]
        if flag != 1 or image != 7 or column != c:
            problems.append('petanimpts.dat record %d: flag %d image %d column %d' % (c, flag, image, column))
        if data[base + 4:base + 236] != data[base + 236:base + 468]:
            problems.append('petanimpts.dat record %d: halves differ' % c)
        for look in range(14):
            if b[look] != anchors.pet_feet(c, look):
                problems.append('petanimpts.dat column %d look %d: feet %r' % (c, look, b[look]))
            cell = images.cell(7, c, look)
            fx, fy = b[look]
            fy += anchors.TARANTULA_CLIMB.get(c, 0) if look == 13 else 0
            if cell[..., 3].max() < 128:
                problems.append('pet column %d look %d is not drawn' % (c, look))
            elif not (look == 13 and c >= 68) and not opaque_near(cell, fx, fy - 3, 6):
                problems.append('pet column %d look %d: nothing stands on its feet point' % (c, look))
            h, w = cell.shape[:2]
            if not (0 <= a[look][0] < w and 0 <= a[look][1] < h):
                problems.append('pet column %d look %d: mouth point outside the cell' % (c, look))


def check_images(problems, rows):
    total = 0
    for i in IMAGE_IDS:
        name, cols, rws, ext, across, down = rows[i]
        files = ['%s%d%d%s' % (name, c, r, ext) for r in range(down) for c in range(across)] if ext else [name]
        for f in files:
            path = os.path.join(IMAGES, f)
            if not os.path.exists(path):
                problems.append('missing %s' % f)
                continue
            total += os.path.getsize(path)
            im = Image.open(path)
            if im.mode != 'P':
                problems.append('%s is not a palette picture' % f)
            w, h = im.size
            tcols = cols // max(1, across) if cols else 1
            trows = rws // max(1, down) if rws else 1
            if w % tcols or h % trows or w // tcols < 1 or h // trows < 1:
                problems.append('%s: %d x %d does not cut into %d x %d frames' % (f, w, h, tcols, trows))
    if total > SIZE_BUDGET:
        problems.append('the pictures take %d bytes, more than %d' % (total, SIZE_BUDGET))
    return total


def run():
    problems = []
    rows = image_rows()
    for i in IMAGE_IDS:
        if i not in rows:
            problems.append('image %d has no row in the image table' % i)
    if problems:
        return problems
    check_images(problems, rows)
    if problems:
        return problems
    images = Images(rows)
    check_anims(read_anims(problems), problems, images)
    check_animpts(problems, rows)
    check_pets(problems, images)
    return problems
