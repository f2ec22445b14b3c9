"""Footprints of the furniture: grid cells under a picture, their words, where the game
puts picture and cells for each direction, and the ".fmap" files.

The game (house objects and collision grid):
- stamps a footprint with its top-left cell at ((x - origin x) / 8, (y - origin y) / 8),
  x and y being the object's position (on the 8-pixel grid once placed);
- draws the picture at x + (origin x rem 8) - 8, y + (origin y rem 8) - 8 (C remainder,
  with the sign of the origin);
- sends villagers to x - origin x + 8 c + 4 for the cell in column c;
- makes direction 1 (and 3) from footprint A (B) by reversing each row and setting
  origin x = 8 width - (frame width + origin x).
Functions here work those rules out in picture pixels, so that the drawing, the cells
and the spots agree in every direction.
"""

import math
import struct

CELL = 8

# Terrain kinds and placement rules of the grid.
T_WALL, T_GRASS, T_DIRT, T_WATER, T_DECK, T_FLOOR = 1, 2, 3, 5, 6, 7
RULE_NONE, RULE_BLOCKED, RULE_TERRAIN, RULE_ZONE, RULE_BLOCKED_TERRAIN = 0, 1, 2, 3, 4

SEAT_ZONES = (19, 20, 83, 84)


def encode(blocked, terrain, zone, hotspot, rule):
    w = 1 if blocked else 0
    w |= (terrain & 7) << 1
    w |= ((terrain >> 3) & 3) << 30
    w |= (zone & 0x7F) << 11
    w |= ((zone >> 7) & 1) << 29
    w |= (hotspot & 0x7F) << 18
    w |= (rule & 0xF) << 25
    return w


def decode(w):
    return {
        'blocked': w & 1,
        'terrain': ((w >> 1) & 7) | (((w >> 30) & 3) << 3),
        'zone': ((w >> 11) & 0x7F) | (((w >> 29) & 1) << 7),
        'hotspot': (w >> 18) & 0x7F,
        'rule': (w >> 25) & 0xF,
    }


def crem(a, b=CELL):
    """C's remainder: the sign of the dividend."""
    return int(math.fmod(a, b))


def cdiv(a, b=CELL):
    """C's division, truncating toward zero."""
    q = abs(a) // b
    return q if a >= 0 else -q


# A position on the grid far from the world's edges, for working out offsets.
PROBE = 800


def grid_left(origin):
    """Where the footprint's first cell column starts, in pixels from the picture's
    left edge, for a placed object (position on the 8-pixel grid)."""
    pic = PROBE + crem(origin) - CELL
    col0 = cdiv(PROBE - origin)
    return col0 * CELL - pic


def spot_offset(origin):
    """Where a spot falls inside its cell (0..7 is inside) for this origin."""
    return (PROBE - origin + 4) - cdiv(PROBE - origin) * CELL


def origin_valid(origin):
    return 0 <= spot_offset(origin) < CELL


def origin_for_left(left):
    """An origin that puts the first cell column at `left` pixels in the picture, with
    spots in their cells; None when there is none."""
    for o in range(-512, 513):
        if grid_left(o) == left and origin_valid(o):
            return o
    return None


def mirrored_origin(width_cells, frame_w, origin):
    return width_cells * CELL - (frame_w + origin)


class Footprint:
    """Cells of one footprint: rows x cols words, with the origin."""

    def __init__(self, cells, origin_x, origin_y):
        self.cells = cells  # list of rows, each a list of words (0 = not part)
        self.ox, self.oy = origin_x, origin_y

    @property
    def height(self):
        return len(self.cells)

    @property
    def width(self):
        return len(self.cells[0]) if self.cells else 0

    def mirrored(self, frame_w):
        return Footprint([list(reversed(r)) for r in self.cells],
                         mirrored_origin(self.width, frame_w, self.ox), self.oy)

    def blob(self):
        out = struct.pack('<iiii', self.ox, self.oy, self.width, self.height)
        for r in self.cells:
            out += struct.pack('<%dI' % len(r), *r)
        return out

    def zones(self):
        return sorted({decode(w)['zone'] for r in self.cells for w in r if w} - {0})


def fmap_bytes(a, b=None):
    """A ".fmap" file: "PAMF" with footprint A only, "QAMF" with A and B."""
    blob_a = a.blob()
    if b is None:
        return b'PAMF' + struct.pack('<III', 0, 16, 16) + blob_a
    blob_b = b.blob()
    return b'QAMF' + struct.pack('<III', 0, 16, 16 + len(blob_a)) + blob_a + blob_b


def point_in_poly(x, y, poly):
    inside = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y):
            xc = xi + (y - yi) * (xj - xi) / (yj - yi)
            if x < xc:
                inside = not inside
        j = i
    return inside


def rasterize(regions, to_ground, x_range, y_range):
    """The cells (column, row) -> word of the regions, later regions over earlier ones.

    regions: list of (ground polygon, word); to_ground(px, py) gives the ground point
    under a picture pixel; cells are 8 x 8 pixels from picture (0, 0), a cell belongs to
    a region when its centre lies inside."""
    cells = {}
    for cy in range(y_range[0], y_range[1]):
        for cx in range(x_range[0], x_range[1]):
            gx, gy = to_ground(cx * CELL + 4, cy * CELL + 4)
            for poly, word in regions:
                if point_in_poly(gx, gy, poly):
                    cells[(cx, cy)] = word
    return cells


def build(cells):
    """Footprint rows and the (column, row) of its top-left cell, from a cell dict."""
    if not cells:
        return None, None
    c0 = min(c for c, _ in cells)
    c1 = max(c for c, _ in cells)
    r0 = min(r for _, r in cells)
    r1 = max(r for _, r in cells)
    rows = [[cells.get((c, r), 0) for c in range(c0, c1 + 1)] for r in range(r0, r1 + 1)]
    return rows, (c0, r0)
