"""Self-check of the generated grid: fixed points, zones, hotspots, reachability,
renovations and walls without diagonal gaps. Prints every failure; returns their count."""

import collections
import os

import layout
from layout import GRID, CELL, T_WATER, T_FLOOR, T_DECK

HERE = os.path.dirname(os.path.abspath(__file__))

def load_ids(path=None):
    """The ids file shared with the content audit test."""
    path = path or os.path.join(HERE, 'house-ids.txt')
    ids = {'renovation': [], 'room-overlay': []}
    with open(path) as f:
        for raw in f:
            line = raw.split('#', 1)[0].split()
            if not line:
                continue
            key, rest = line[0], line[1:]
            if key in ('map-zones', 'work-zones'):
                ids[key] = [int(v) for v in rest]
            elif key == 'map-hotspots':
                ids[key] = dict((int(a), int(b)) for a, b in (v.split(':') for v in rest))
            elif key == 'renovation':
                ids[key].append(tuple(int(v) for v in rest))
            elif key == 'route-1':
                ids[key] = [tuple(int(c) for c in v.split(',')) for v in rest]
            elif key == 'room-overlay':
                x, y = rest[1].split(',')
                ids[key].append((rest[0], int(x), int(y), int(rest[2])))
    return ids


IDS = load_ids()
MAP_ZONES = IDS['map-zones']
WORK_ZONES = IDS['work-zones']
MAP_HOTSPOTS = IDS['map-hotspots']
RENOVATIONS = IDS['renovation']
ROUTE1_POINTS = IDS['route-1']
ROOM_OVERLAYS = IDS['room-overlay']

OUTDOOR = {2, 3, 4, 6, 16, 17}


def parse_range(s):
    if '..' in s:
        a, b = s.split('..')
        return int(a), int(b)
    return int(s), int(s)


def load_points(path=None):
    path = path or os.path.join(HERE, 'fixed-points.txt')
    out = []
    with open(path) as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith('#'):
                continue
            left, text = line.split('|', 1)
            fields = left.split()
            cls, _, mode = fields[2].partition('/')
            out.append({'x': parse_range(fields[0]), 'y': parse_range(fields[1]),
                        'cls': cls, 'mode': mode or 'all', 'group': fields[3],
                        'text': text.strip(), 'line': lineno})
    return out


def range_cells(pt):
    (x0, x1), (y0, y1) = pt['x'], pt['y']
    x0, x1 = max(0, x0), min(GRID * CELL - 1, x1)
    y0, y1 = max(0, y0), min(GRID * CELL - 1, y1)
    return [(r, c) for r in range(y0 // CELL, y1 // CELL + 1)
            for c in range(x0 // CELL, x1 // CELL + 1)]


def cell_ok(g, r, c, cls):
    i = r * GRID + c
    if g.blocked[i]:
        return False
    t = g.terrain[i]
    if cls == 'W':
        return t != T_WATER
    if cls == 'Y':
        return t in OUTDOOR
    if cls == 'G':
        return t == 2
    if cls == 'L':
        return t == 2 and g.zone[i] == 0 and g.hotspot[i] == 0
    if cls == 'O':
        return t == 2 and g.zone[i] == 0
    if cls == 'F':
        return t == T_FLOOR
    if cls == 'I':
        return 7 <= t <= 15
    if cls.startswith('T'):
        return t == int(cls[1:])
    raise ValueError(cls)


def flood(g, starts):
    """Breadth-first search over free cells, four neighbours, like the path planner;
    the outer ring of the grid counts as blocked."""
    seen = bytearray(GRID * GRID)
    dq = collections.deque()
    for i in starts:
        if not g.blocked[i]:
            seen[i] = 1
            dq.append(i)
    while dq:
        i = dq.popleft()
        r, c = divmod(i, GRID)
        for dr, dc in ((0, -1), (0, 1), (-1, 0), (1, 0)):
            rr, cc = r + dr, c + dc
            if rr <= 0 or cc <= 0 or rr >= GRID - 1 or cc >= GRID - 1:
                continue
            j = rr * GRID + cc
            if not seen[j] and not g.blocked[j]:
                seen[j] = 1
                dq.append(j)
    return seen


def zone_cells(g, z):
    return [i for i in range(GRID * GRID) if g.zone[i] == z]


def check(g, report=print):
    fails = []

    def fail(msg):
        fails.append(msg)
        report('FAIL ' + msg)

    # Walls without diagonal gaps: the planner's downhill step may cut a corner
    # between two blocked cells.
    for r in range(GRID - 1):
        for c in range(GRID - 1):
            a = g.blocked[r * GRID + c]
            b = g.blocked[r * GRID + c + 1]
            d = g.blocked[(r + 1) * GRID + c]
            e = g.blocked[(r + 1) * GRID + c + 1]
            if (not a and not e and b and d) or (a and e and not b and not d):
                fail('diagonal gap at cells (row %d, col %d) .. (%d, %d), pixel (%d, %d)'
                     % (r, c, r + 1, c + 1, c * CELL + 8, r * CELL + 8))

    door = zone_cells(g, 122)
    if not door:
        fail('zone 122 (front door) missing')
        reach = bytearray(GRID * GRID)
    else:
        reach = flood(g, door)

    for z in MAP_ZONES:
        cells = zone_cells(g, z)
        free = [i for i in cells if not g.blocked[i]]
        if not free:
            fail('zone %d has no free cell' % z)
            continue
        if any(i // GRID == 0 or i % GRID == 0 for i in cells):
            fail('zone %d touches row 0 or column 0' % z)
        if not any(reach[i] for i in free):
            fail('zone %d is not reachable from the front door' % z)

    for h in MAP_HOTSPOTS:
        if not any(g.hotspot[i] == h for i in range(GRID * GRID)):
            fail('hotspot %d missing' % h)

    for pt in load_points():
        cells = range_cells(pt)
        good = [rc for rc in cells if cell_ok(g, rc[0], rc[1], pt['cls'])]
        where = '%s..%s, %s..%s' % (pt['x'][0], pt['x'][1], pt['y'][0], pt['y'][1])
        name = '%s (%s) line %d' % (pt['group'], pt['text'], pt['line'])
        if pt['mode'] == 'all' and len(good) != len(cells):
            bad = [rc for rc in cells if rc not in good][:3]
            fail('point %s at %s: %d of %d cells not %s, e.g. %s' % (
                name, where, len(cells) - len(good), len(cells), pt['cls'],
                ', '.join('(%d,%d)' % (c * CELL, r * CELL) for r, c in bad)))
        elif pt['mode'] == 'any' and not good:
            fail('point %s at %s: no %s cell' % (name, where, pt['cls']))
        elif pt['mode'] == 'most' and len(good) * 4 < len(cells) * 3:
            fail('point %s at %s: only %d of %d cells %s' % (
                name, where, len(good), len(cells), pt['cls']))
        unreached = [rc for rc in good if not reach[rc[0] * GRID + rc[1]]]
        if unreached:
            fail('point %s at %s: %d cells not reachable from the front door' % (
                name, where, len(unreached)))

    # Renovations.
    for item, closed, open_t, hs, wz in RENOVATIONS:
        cells = [i for i in range(GRID * GRID) if g.terrain[i] == closed]
        if not cells:
            fail('renovation %d: no cell of terrain %d' % (item, closed))
            continue
        if not any(g.hotspot[i] == hs for i in cells):
            fail('renovation %d: hotspot %d not on terrain %d' % (item, hs, closed))
        if any(g.hotspot[i] == hs for i in range(GRID * GRID) if g.terrain[i] != closed):
            fail('renovation %d: hotspot %d outside terrain %d' % (item, hs, closed))
        if not any(g.zone[i] == wz and not g.blocked[i] for i in cells):
            fail('renovation %d: work zone %d not on free terrain %d' % (item, wz, closed))
        if any(g.blocked[i] for i in cells):
            fail('renovation %d: %d blocked cells of terrain %d' % (
                item, sum(1 for i in cells if g.blocked[i]), closed))
        if not all(reach[i] for i in cells):
            fail('renovation %d: closed area not all reachable' % item)
    after = g.copy()
    for item, closed, open_t, hs, wz in RENOVATIONS:
        after.convert(closed, open_t, hs, wz)
    reach2 = flood(after, [i for i in range(GRID * GRID) if after.zone[i] == 122])
    for item, closed, open_t, hs, wz in RENOVATIONS:
        cells = [i for i in range(GRID * GRID) if g.terrain[i] == closed]
        if any(after.terrain[i] != open_t or after.blocked[i] for i in cells):
            fail('renovation %d: area did not become free terrain %d' % (item, open_t))
        if not all(reach2[i] for i in cells):
            fail('renovation %d: opened area not all reachable' % item)
    for z in MAP_ZONES:
        if z in WORK_ZONES:
            continue
        if not any(after.zone[i] == z and not after.blocked[i] and reach2[i]
                   for i in range(GRID * GRID)):
            fail('zone %d lost or unreachable once every renovation is bought' % z)

    # Route 1: its four walk points free and reachable, and no route cell next to them.
    for x, y in ROUTE1_POINTS:
        i = (y // CELL) * GRID + x // CELL
        if g.blocked[i] or not reach[i]:
            fail('route 1 point (%d, %d) blocked or unreachable' % (x, y))
        r0, c0 = y // CELL, x // CELL
        for r in range(r0 - 3, r0 + 4):
            for c in range(c0 - 3, c0 + 4):
                if g.route[r * GRID + c]:
                    fail('route cell next to route 1 point (%d, %d)' % (x, y))
    if not any(g.route[i] == 1 for i in range(GRID * GRID)):
        fail('no route 1 cell')
    if any(g.route[i] > 1 for i in range(GRID * GRID)):
        fail('route ids above 1 have no script')

    # A villager dropped on a blocked cell of a fixture's hotspot is pushed off it in
    # the hotspot's direction: it must land on free, dry floor it can walk from, near.
    for i in range(GRID * GRID):
        h = g.hotspot[i]
        if not h or not g.blocked[i]:
            continue
        if h not in MAP_HOTSPOTS:
            fail('hotspot %d on blocked cells is not a map hotspot' % h)
            continue
        r, c = divmod(i, GRID)
        x, y = c * CELL + 4, r * CELL + 4
        px, py = push_out(g, x, y, MAP_HOTSPOTS[h])
        j = (py // CELL) * GRID + px // CELL
        far = abs(px - x) + abs(py - y)
        if not reach[j] or (MAP_HOTSPOTS[h] != -1 and far > 96):
            fail('hotspot %d at (%d, %d) pushes a dropped villager to (%d, %d)' % (h, x, y, px, py))

    # The default push-out point.
    i = (1500 // CELL) * GRID + 795 // CELL
    if g.blocked[i] or g.terrain[i] == T_WATER:
        fail('default push-out point (795, 1500) blocked or water')
    return fails


def push_out(g, x, y, direction, off_water=True):
    """Where a point on a blocked cell is pushed to, two pixels at a time."""
    def bad(px, py):
        i = (py // CELL) * GRID + px // CELL
        return g.blocked[i] or (off_water and g.terrain[i] == T_WATER)

    def step(px, py, d):
        if d == 4:
            return px, py - 2
        if d == 5:
            return px + 2, py
        if d == 6:
            return px, py + 2
        if d == 7:
            return px - 2, py
        sx = (795 > px) - (795 < px)
        sy = (1500 > py) - (1500 < py)
        return px + 2 * sx, py + 2 * sy
    x = min(max(x, 0), GRID * CELL - 1)
    y = min(max(y, 0), GRID * CELL - 1)
    sx, sy = x, y
    d = direction
    for _ in range(10000):
        if not bad(x, y):
            return x, y
        nx, ny = step(x, y, d)
        if not (0 <= nx < GRID * CELL and 0 <= ny < GRID * CELL):
            x, y, d = sx, sy, -1
            continue
        x, y = nx, ny
    return x, y


def check_walls(items, g, report=print):
    """No free cell under a wall's picture (the shelf niches freed on purpose aside): a
    villager pushed out of a wall must not come to stand on its painted top."""
    niches = set()
    for it in items:
        if it.cmd == 'free':
            niches.update(it.shape.cells())
    fails = []
    for r, c in sorted(layout.wall_picture_cells(items) - niches):
        if not g.blocked[r * GRID + c]:
            msg = 'free cell (%d, %d) under a wall\'s picture' % (c * CELL, r * CELL)
            fails.append(msg)
            report('FAIL ' + msg)
    return fails


def check_overlays(g, pictures, report=print):
    """Every cell of a closed room lies under an opaque pixel of its room's picture."""
    fails = []
    for name, ax, ay, terrain in ROOM_OVERLAYS:
        rgba = pictures[name]
        h, w = rgba.shape[0], rgba.shape[1]
        missed = []
        for i in range(GRID * GRID):
            if g.terrain[i] != terrain:
                continue
            r, c = divmod(i, GRID)
            x, y = c * CELL + 4 - ax, r * CELL + 4 - ay
            if not (0 <= x < w and 0 <= y < h) or rgba[y, x, 3] < 128:
                missed.append((c * CELL + 4, r * CELL + 4))
        if missed:
            msg = '%s leaves %d cells of terrain %d uncovered, e.g. %s' % (name, len(missed), terrain, missed[:3])
            fails.append(msg)
            report('FAIL ' + msg)
    return fails
