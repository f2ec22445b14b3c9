"""Anchor points of the villager sheets ("animpts.dat") and of the pet grid
("petanimpts.dat").

The villager pictures are drawn to one fixed set of points: every body cell
stands on its place point and takes the head at its attach point, every head
cell joins the body at its neck point. The same values are written for both
sides of every block, so the drawing and the alignment editor agree.
"""
import struct

BLOCKS = 57
BLOCK_SIZE = 3236
RECORD_SIZE = 808
HEAD_ROWS = 15

MALE, FEMALE = 0, 1
# Image ids of the sheets, by gender.
BODIES = (581, 577)
ACTIONS = (582, 578)
SITTING = (583, 579)
HEADS = (580, 576)
BIG_HEADS = 21
PORTRAIT_BODIES = 22


def body_record(block, gender):
    """(image id, column, attach point, place point) of a body frame."""
    g = gender
    if block < 32:
        return BODIES[g], block, (45, 19), (45, 70)
    if block == 32:
        return ACTIONS[g], 0, (45, 19), ((51, 55), (52, 55))[g]
    if block == 33:
        return ACTIONS[g], 1, (45, 19), ((62, 56), (62, 55))[g]
    if block in (34, 35):
        return ACTIONS[g], block - 32, (45, 19), ((67, 52), (67, 51))[g]
    if block <= 39:
        return ACTIONS[g], block - 32, (45, 19), (45, 66)
    if block <= 43:
        return ACTIONS[g], block - 32, (45, 19), (45, 69)
    if block <= 45:
        return ACTIONS[g], block - 32, (45, 19), (45, 70)
    if block == 46:
        return ACTIONS[g], 14, (45, 19), ((45, 70), (47, 70))[g]
    if block <= 53:
        return SITTING[g], block - 47, (45, 19), (45, 47)
    if block == 54:
        return SITTING[g], 7, (25, 19), (47, 37)
    if block == 55:
        return SITTING[g], 8, (65, 19), (41, 36)
    if block == 56:
        return PORTRAIT_BODIES, g, (82, 42), (82, 143)
    raise ValueError(block)


# Female head variants whose neck point sits higher in the cell (long hair
# hanging below the chin needs the room): head record row -> {variant: (dx, dy)}.
FEMALE_SHIFTS = {
    11: {v: (0, -2) for v in (6, 11, 13, 16, 19, 25, 38, 40, 48)},
    12: {1: (0, -9), 6: (0, -12), 11: (0, -12), 13: (0, -15), 16: (0, -15), 19: (0, -12), 20: (0, -9),
         25: (0, -15), 30: (0, -9), 36: (0, -9), 38: (0, -12), 40: (0, -15), 48: (0, -12)},
    13: {1: (0, -11), 6: (0, -13), 10: (0, -4), 11: (0, -13), 13: (0, -14), 16: (0, -14), 19: (0, -13),
         20: (0, -11), 23: (-1, 0), 25: (0, -14), 30: (0, -11), 36: (0, -11), 38: (0, -12), 40: (0, -14),
         43: (0, -4), 48: (0, -12)},
    14: {1: (0, -12), 6: (0, -14), 11: (0, -14), 13: (0, -14), 16: (0, -14), 19: (0, -14), 20: (0, -12),
         25: (0, -14), 30: (0, -12), 36: (0, -12), 38: (0, -14), 40: (0, -14), 48: (0, -14)},
}


def head_record(row, gender):
    """(image id, column, neck point per variant) of head record row 0..14."""
    if row < 12:
        image, column, base = HEADS[gender], row, (28, 36)
    else:
        image, column, base = BIG_HEADS, (row - 12) if gender == MALE else (row - 9), (50, 66)
    points = []
    for v in range(50):
        dx, dy = FEMALE_SHIFTS.get(row, {}).get(v, (0, 0)) if gender == FEMALE else (0, 0)
        points.append((base[0] + dx, base[1] + dy))
    return image, column, points


def neck_point(row, gender, variant):
    return head_record(row, gender)[2][variant]


def _record(image, column, attach, place):
    out = bytearray(struct.pack('<ii', image, column))
    for p in attach:
        out += struct.pack('<ii', *p)
    for p in place:
        out += struct.pack('<ii', *p)
    assert len(out) == RECORD_SIZE
    return out


def pack_villagers():
    blocks = bytearray()
    for b in range(BLOCKS):
        blocks += struct.pack('<i', 2)
        for side_gender in range(4):  # record side + 2 x gender
            g = side_gender // 2
            image, column, attach, place = body_record(b, g)
            blocks += _record(image, column, [attach] * 50, [place] * 50)
    assert len(blocks) == BLOCKS * BLOCK_SIZE
    heads = bytearray()
    for g in (MALE, FEMALE):
        for row in range(HEAD_ROWS):
            image, column, points = head_record(row, g)
            heads += _record(image, column, [(0, 0)] * 50, points)
    return struct.pack('<I', len(blocks)) + bytes(blocks) + struct.pack('<I', len(heads)) + bytes(heads)


# Pets: one record per grid column, 14 looks each.
PET_COLUMNS = 76
PET_LOOKS = 14
PET_RECORD_SIZE = 468
PET_GRID = 7


def pet_group(column):
    if column < 56:
        return column // 8 + 1
    if column < 64:
        return 0
    return column - 56


def pet_feet(column, look):
    """The pixel of a pet cell that stands on the pet's feet (before the climb
    offsets the game adds to the tarantula's columns 69..74)."""
    g = pet_group(column)
    if look <= 4:
        return (45, 48) if g in (0, 1, 6, 8, 9, 10, 11) else (45, 38)
    if look <= 9:
        return (45, 48) if g in (0, 1, 5, 6, 8, 9, 10, 11) else (45, 38)
    if look <= 12:
        return (46, 48)
    if g <= 11:
        return (45, 48)
    return (45, (55, 62, 69, 75, 75, 69, 62, 55)[g - 12])


# Added by the game to the tarantula's feet points after loading.
TARANTULA_CLIMB = {69: 8, 70: 15, 71: 22, 72: 22, 73: 15, 74: 8}


def pack_pets(mouth_points):
    """mouth_points[column][look]: the pixel of the cell at the pet's mouth."""
    out = bytearray()
    for c in range(PET_COLUMNS):
        half = bytearray(struct.pack('<ii', PET_GRID, c))
        for look in range(PET_LOOKS):
            half += struct.pack('<ii', *mouth_points[c][look])
        for look in range(PET_LOOKS):
            half += struct.pack('<ii', *pet_feet(c, look))
        out += struct.pack('<I', 1) + half + half
    assert len(out) == PET_COLUMNS * PET_RECORD_SIZE
    return struct.pack('<I', len(out)) + bytes(out)
