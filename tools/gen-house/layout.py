"""Reads the house layout (house.txt) and builds the 256 x 256 cell grid from it.

Coordinates are world pixels (x right, y down, 0..2047). Most of the house is laid out
along the two diagonal wall directions of the three-quarter view, so shapes are usually
given as "pq" boxes: p = y + x/2 grows towards the south-east, q = y - x/2 grows towards
the south-west, and a box p0..p1, q0..q1 is a diamond-shaped room. A cell belongs to a
shape when the centre of the cell lies inside it (p0 <= p < p1 and q0 <= q < q1).
"""

import math
import shlex

GRID = 256
CELL = 8
WORLD = GRID * CELL

# Terrain kinds the game knows.
T_WALL = 1       # walls: blocked, and never converted by a renovation
T_GRASS = 2      # open ground: weeds, birds, collectibles, snow
T_DIRT = 3       # bare earth and garden beds: footprints and dust
T_SPLASH = 4     # shallow water and mud: splashes
T_WATER = 5      # swimming water
T_DECK = 6       # outdoor floor: paving and decks
T_FLOOR = 7      # indoor floor


def _wall_picture():
    """How the map draws the walls (house-ids.txt "wall-picture"): a wall's height, the
    height a door cuts it open to, and how far the fence's posts rise."""
    import os
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'house-ids.txt')) as f:
        for raw in f:
            line = raw.split('#', 1)[0].split()
            if line and line[0] == 'wall-picture':
                return tuple(int(v) for v in line[1:4])
    raise SystemExit('house-ids.txt has no wall-picture line')


# A wall is drawn inside its own blocked cells: its base stands back from the footprint's
# north-west and north-east edges by the wall's height, so that its top, drawn that much
# higher, ends on the footprint's edge. Nobody stands on a painted wall.
WALL_H, DOOR_H, FENCE_H = _wall_picture()


class Shape:
    """A region of the world: a pq diamond, an xy rectangle, a polygon or a circle."""

    def __init__(self, kind, nums):
        self.kind = kind
        self.nums = nums
        if kind == 'pq':
            p0, p1, q0, q1 = nums
            self.poly = [pq_to_xy(p0, q0), pq_to_xy(p1, q0), pq_to_xy(p1, q1), pq_to_xy(p0, q1)]
        elif kind == 'xy':
            x0, y0, x1, y1 = nums
            self.poly = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
        elif kind == 'poly':
            self.poly = [(nums[i], nums[i + 1]) for i in range(0, len(nums), 2)]
        elif kind == 'circle':
            cx, cy, r = nums
            self.poly = [(cx + r * math.cos(a * math.pi / 16), cy + r * math.sin(a * math.pi / 16))
                         for a in range(32)]
        else:
            raise ValueError('unknown shape ' + kind)

    def contains(self, x, y):
        if self.kind == 'pq':
            p0, p1, q0, q1 = self.nums
            p, q = y + x / 2.0, y - x / 2.0
            return p0 <= p < p1 and q0 <= q < q1
        if self.kind == 'xy':
            x0, y0, x1, y1 = self.nums
            return x0 <= x < x1 and y0 <= y < y1
        if self.kind == 'circle':
            cx, cy, r = self.nums
            return (x - cx) ** 2 + (y - cy) ** 2 < r * r
        return point_in_poly(x, y, self.poly)

    def under_picture(self, x, y, h):
        """Whether (x, y) lies under the picture of this footprint drawn as an upright
        box h pixels high: the footprint moved up by anything from 0 to h pixels."""
        if self.kind == 'pq':
            p0, p1, q0, q1 = self.nums
            p, q = y + x / 2.0, y - x / 2.0
            return max(0.0, p0 - p, q0 - q) < min(float(h), p1 - p, q1 - q)
        if self.kind == 'xy':
            x0, y0, x1, y1 = self.nums
            return x0 <= x < x1 and y0 - h <= y < y1
        return self.contains(x, y)

    def picture_cells(self, h):
        """The cells whose centre lies under the picture of the shape drawn h high."""
        x0, y0, x1, y1 = self.bbox()
        c0, c1 = max(0, int(x0) // CELL - 1), min(GRID - 1, int(x1) // CELL + 1)
        r0, r1 = max(0, int(y0 - h) // CELL - 1), min(GRID - 1, int(y1) // CELL + 1)
        return [(r, c) for r in range(r0, r1 + 1) for c in range(c0, c1 + 1)
                if self.under_picture(c * CELL + 4, r * CELL + 4, h)]

    def cells(self):
        xs = [p[0] for p in self.poly]
        ys = [p[1] for p in self.poly]
        c0 = max(0, int(min(xs)) // CELL - 1)
        c1 = min(GRID - 1, int(max(xs)) // CELL + 1)
        r0 = max(0, int(min(ys)) // CELL - 1)
        r1 = min(GRID - 1, int(max(ys)) // CELL + 1)
        out = []
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                if self.contains(c * CELL + 4, r * CELL + 4):
                    out.append((r, c))
        return out

    def bbox(self):
        xs = [p[0] for p in self.poly]
        ys = [p[1] for p in self.poly]
        return min(xs), min(ys), max(xs), max(ys)

    def centre(self):
        x0, y0, x1, y1 = self.bbox()
        return (x0 + x1) / 2.0, (y0 + y1) / 2.0


def pq_to_xy(p, q):
    return (p - q, (p + q) / 2.0)


def xy_to_pq(x, y):
    return (y + x / 2.0, y - x / 2.0)


def point_in_poly(x, y, poly):
    inside = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


class Item:
    """One statement of the layout."""

    def __init__(self, cmd, name, opts, shape, line):
        self.cmd = cmd
        self.name = name
        self.opts = opts
        self.shape = shape
        self.line = line

    def opt(self, key, default=None):
        return self.opts.get(key, default)

    def iopt(self, key, default=0):
        v = self.opts.get(key)
        return default if v is None else int(v)


SHAPE_ARGS = {'pq': 4, 'xy': 4, 'circle': 3}


def parse(path):
    items = []
    with open(path) as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.split('#', 1)[0].strip()
            if not line:
                continue
            toks = shlex.split(line)
            cmd, name = toks[0], toks[1]
            opts = {}
            if cmd in ('light', 'waypoint'):
                # light KIND NAME X Y, waypoint NAME X Y
                if cmd == 'light':
                    opts['label'] = toks[2]
                x, y = int(toks[-2]), int(toks[-1])
                items.append(Item(cmd, name, opts, None, lineno))
                items[-1].point = (x, y)
                continue
            shape = None
            i = 2
            while i < len(toks):
                t = toks[i]
                if t in SHAPE_ARGS or t == 'poly':
                    kind = t
                    rest = toks[i + 1:]
                    if kind == 'poly':
                        nums = [float(v) for v in rest]
                    else:
                        nums = [float(v) for v in rest[:SHAPE_ARGS[kind]]]
                        if len(rest) != SHAPE_ARGS[kind]:
                            raise ValueError('%s:%d: shape %s takes %d numbers' %
                                             (path, lineno, kind, SHAPE_ARGS[kind]))
                    shape = Shape(kind, nums)
                    break
                if '=' in t:
                    k, v = t.split('=', 1)
                    opts[k] = v
                elif 'label' not in opts:
                    opts['label'] = t
                else:
                    raise ValueError('%s:%d: unexpected %r' % (path, lineno, t))
                i += 1
            items.append(Item(cmd, name, opts, shape, lineno))
    return items


class Grid:
    """The cell fields before they are packed into words."""

    def __init__(self):
        n = GRID * GRID
        self.blocked = bytearray(n)
        self.terrain = bytearray(n)
        self.zone = bytearray(n)
        self.hotspot = bytearray(n)
        self.route = bytearray(n)

    @staticmethod
    def idx(r, c):
        return r * GRID + c

    def word(self, i):
        t = self.terrain[i]
        z = self.zone[i]
        w = self.blocked[i] & 1
        w |= (t & 7) << 1
        w |= ((t >> 3) & 3) << 30
        w |= (z & 0x7F) << 11
        w |= ((z >> 7) & 1) << 29
        w |= (self.hotspot[i] & 0x7F) << 18
        w |= (self.route[i] & 0xF) << 25
        return w

    def to_bytes(self):
        out = bytearray()
        for i in range(GRID * GRID):
            out += self.word(i).to_bytes(4, 'little')
        return bytes(out)

    def copy(self):
        g = Grid()
        for f in ('blocked', 'terrain', 'zone', 'hotspot', 'route'):
            setattr(g, f, bytearray(getattr(self, f)))
        return g

    def free(self, i):
        return not self.blocked[i]

    def convert(self, from_t, to_t, hotspot_id, zone_id):
        """What buying a renovation does to the grid."""
        for i in range(GRID * GRID):
            if self.terrain[i] == from_t:
                self.blocked[i] = 0
                self.terrain[i] = to_t
                if self.hotspot[i] == hotspot_id:
                    self.hotspot[i] = 0
                if zone_id and self.zone[i] == zone_id:
                    self.zone[i] = 0


# Statements that change the grid, and what each sets.
def wall_base(it):
    """The base a wall is drawn on, and its height: house walls stand back inside their
    footprint by their height; the fence is drawn on its own cells, its posts rising
    above them."""
    if it.shape.kind == 'pq':
        p0, p1, q0, q1 = it.shape.nums
        return Shape('pq', [p0 + WALL_H, p1, q0 + WALL_H, q1]), WALL_H
    return it.shape, FENCE_H


def door_openings(items):
    """The cells the doors cut out of the walls' pictures."""
    out = set()
    for it in items:
        if it.cmd == 'door' and it.shape is not None:
            out.update(it.shape.picture_cells(DOOR_H))
    return out


def wall_picture_cells(items):
    """Every cell under a wall's picture as the map draws it, doors cut out."""
    openings = door_openings(items)
    out = set()
    for it in items:
        if it.cmd == 'wall':
            base, h = wall_base(it)
            out.update(rc for rc in base.picture_cells(h) if rc not in openings)
    return out


def build_grid(items):
    g = Grid()
    openings = door_openings(items)
    for it in items:
        if it.shape is None:
            continue
        cmd = it.cmd
        cells = it.shape.cells()
        if cmd in ('ground', 'room'):
            t = it.iopt('terrain')
            for r, c in cells:
                i = g.idx(r, c)
                g.terrain[i] = t
                g.blocked[i] = 1 if it.iopt('blocked') else 0
        elif cmd == 'wall':
            base, h = wall_base(it)
            drawn = [rc for rc in base.picture_cells(h) if rc not in openings]
            for r, c in set(cells) | set(drawn):
                i = g.idx(r, c)
                g.terrain[i] = it.iopt('terrain', T_WALL)
                g.blocked[i] = 1
        elif cmd == 'door':
            t = it.opt('terrain')
            for r, c in cells:
                i = g.idx(r, c)
                g.blocked[i] = 0
                g.terrain[i] = int(t) if t is not None else T_FLOOR
        elif cmd == 'block':
            t = it.opt('terrain')
            for r, c in cells:
                i = g.idx(r, c)
                g.blocked[i] = 1
                if t is not None:
                    g.terrain[i] = int(t)
                elif g.terrain[i] >= 8 or g.terrain[i] == 0:
                    # Fixtures inside a closed room keep their cells blocked after
                    # the renovation: they must not carry the closed terrain.
                    g.terrain[i] = T_FLOOR
            # A fixture's cells carry its own hotspot, or none.
            hs = it.iopt('hotspot')
            for r, c in cells:
                g.hotspot[g.idx(r, c)] = hs
        elif cmd == 'zone':
            z = int(it.name)
            for r, c in cells:
                g.zone[g.idx(r, c)] = z
        elif cmd == 'hotspot':
            h = int(it.name)
            only = it.opt('terrain')
            for r, c in cells:
                i = g.idx(r, c)
                if only is not None and g.terrain[i] != int(only):
                    continue
                g.hotspot[i] = h
        elif cmd == 'route':
            rid = int(it.name)
            for r, c in cells:
                g.route[g.idx(r, c)] = rid
        elif cmd == 'free':
            for r, c in cells:
                g.blocked[g.idx(r, c)] = 0
    return g
